#pragma once
// The readings of all titles as toneless syllables ("yin yang"), one title
// after another in one string, with the letters of each as a mask that rules
// out most titles before the matcher is asked.

#include "PinyinMatch.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ReadingTable {
public:
    // A reading that does not fit its title (see ReadingFitsTitle) is kept
    // empty: it matches nothing.
    void append(const QString& title, const QString& reading);
    void squeeze();

    // Calls found(term, span) for each term whose syllables the query
    // (PinyinQueryLetters) matches, leaving out those for which skip(term).
    template<typename Skip, typename Found>
    void forEachMatch(std::string_view query, Skip&& skip, Found&& found) const
    {
        const std::uint32_t queryLetters = PinyinLetterMask(query);
        for (std::size_t term = 0; term < letters_.size(); ++term) {
            if ((queryLetters & ~letters_[term]) != 0 || skip(static_cast<qsizetype>(term)))
                continue;
            if (const std::optional<PinyinSpan> span = MatchPinyin(query, syllablesOf(term)))
                found(static_cast<qsizetype>(term), *span);
        }
    }

    std::size_t heldBytes() const;

private:
    std::string_view syllablesOf(std::size_t term) const;

    std::string syllables_;
    std::vector<std::size_t> starts_{0};  // where each title's syllables begin, and the end
    std::vector<std::uint32_t> letters_;  // PinyinLetterMask of each title's syllables
};
