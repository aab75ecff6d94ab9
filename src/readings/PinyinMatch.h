#pragma once
// Finding what was typed as pinyin among a title's syllables.

#include <cstdint>
#include <optional>
#include <string_view>

struct PinyinSpan {
    int firstSyllable = 0;   // from 0; 0 is the better match
    int syllableCount = 0;
};

// The longest query tried: longer ones match nothing. 63 letters are more
// than ten syllables spelled out in full.
constexpr std::size_t LongestPinyinQuery = 63;

// The query (lower-case letters, as PinyinQueryLetters gives them) matches
// when it splits into consecutive pieces, each a whole syllable or a
// beginning of one (an initial like "zh", or what is typed so far), laid over
// consecutive syllables: "yy", "yiny" and "yinyangwx" all match
// "yin yang wu xing". Syllables are lower-case letters with one space between
// two. u and v (ü) count as the same letter, so "lue" finds "lve".
// The earliest first syllable wins, then the fewest syllables.
std::optional<PinyinSpan> MatchPinyin(std::string_view query, std::string_view syllables);

// The letters a-z that the text holds, one bit each, u and v counting as one.
// A query can only match syllables whose mask holds all of the query's bits,
// which rules out most titles before MatchPinyin is asked.
std::uint32_t PinyinLetterMask(std::string_view letters);
