#include "PinyinMatch.h"

#include <bit>
#include <cstdint>

namespace {

bool SameLetter(char a, char b)
{
    const auto isUOrV = [](char letter) { return letter == 'u' || letter == 'v'; };
    return a == b || (isUOrV(a) && isUOrV(b));
}

// How many letters of the query, from `from` on, agree with the start of the syllable.
std::size_t AgreeingLetters(std::string_view query, std::size_t from, std::string_view syllable)
{
    std::size_t count = 0;
    while (count < syllable.size() && from + count < query.size() && SameLetter(query[from + count], syllable[count]))
        ++count;
    return count;
}

std::string_view SyllableAt(std::string_view syllables, std::size_t start)
{
    const std::size_t end = syllables.find(' ', start);
    return syllables.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The syllables needed to cover the whole query from the syllable at `start`
// on, or 0. Bit p of `reached` says that the first p letters of the query are
// covered by the syllables passed so far; every syllable takes at least one
// letter, so none is skipped.
int SyllablesToCover(std::string_view query, std::string_view syllables, std::size_t start)
{
    const std::uint64_t done = std::uint64_t{1} << query.size();
    std::uint64_t reached = 1;
    for (int used = 1; start < syllables.size(); ++used) {
        const std::string_view syllable = SyllableAt(syllables, start);
        std::uint64_t next = 0;
        for (std::uint64_t rest = reached; rest != 0; rest &= rest - 1) {
            const auto covered = static_cast<std::size_t>(std::countr_zero(rest));
            const std::size_t agreeing = AgreeingLetters(query, covered, syllable);
            next |= ((std::uint64_t{1} << agreeing) - 1) << (covered + 1);
        }
        if (next & done)
            return used;
        if (next == 0)
            return 0;
        reached = next;
        start += syllable.size() + 1;
    }
    return 0;
}

}   // namespace

std::optional<PinyinSpan> MatchPinyin(std::string_view query, std::string_view syllables)
{
    if (query.empty() || query.size() > LongestPinyinQuery)
        return std::nullopt;
    int syllable = 0;
    for (std::size_t start = 0; start < syllables.size(); ++syllable) {
        if (SameLetter(syllables[start], query.front()))
            if (const int used = SyllablesToCover(query, syllables, start))
                return PinyinSpan{syllable, used};
        const std::size_t space = syllables.find(' ', start);
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    return std::nullopt;
}

std::uint32_t PinyinLetterMask(std::string_view letters)
{
    constexpr std::uint32_t uAndV = 1u << ('u' - 'a') | 1u << ('v' - 'a');
    std::uint32_t mask = 0;
    for (const char letter : letters)
        if (letter >= 'a' && letter <= 'z')
            mask |= 1u << (letter - 'a');
    return mask & uAndV ? mask | uAndV : mask;
}
