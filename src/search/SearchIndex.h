#pragma once
// The find index behind the quick find box (Ctrl+K): finds terms by their
// title, by the pinyin of their title and by the text of their definition.

#include "DefinitionIndex.h"
#include "ReadingTable.h"
#include "SearchResult.h"
#include "TitleTable.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

struct TitleEntry {
    int number = 0;
    QString title;     // in simplified characters
    QString reading;   // one pinyin syllable with tone marks per Han character: "dì huáng"
};

struct Candidate;
class CandidateList;

class SearchIndex {
public:
    // A reading that does not fit its title (see ReadingFitsTitle) is left
    // out: that term is found by its title and definition only.
    explicit SearchIndex(const QList<TitleEntry>& entries);

    // Hands over the definitions' part, built on any thread. Call it on the
    // thread that searches; until then, searches look at titles and readings.
    void setDefinitions(DefinitionIndex definitions);
    bool textSearchReady() const { return definitions_.has_value(); }

    // The terms found for what was typed, best first (see MatchKind), at
    // most `limit`; within a kind, shorter titles first, then lower numbers.
    // A term comes once, under the best kind it was found by. The input is
    // looked for in simplified characters and as typed, and input in Latin
    // letters is tried as pinyin too. Blank input finds nothing.
    QList<SearchResult> search(const QString& input, int limit) const;

    qsizetype termCount() const { return titles_.count(); }
    // The memory the index holds, its definitions included.
    std::size_t heldBytes() const;

private:
    void findInTitles(QStringView text, CandidateList& found) const;
    void findInReadings(const QString& pinyin, CandidateList& found) const;
    void findInDefinitions(QStringView text, CandidateList& found) const;
    Candidate candidateFor(qsizetype term, MatchKind kind, qsizetype hitStart, qsizetype hitLength) const;
    SearchResult resultFor(const Candidate& candidate) const;
    // -1 when there is none. Definitions usually come in the order of the
    // titles, so the term at the definition's own place is tried first.
    qsizetype termOfNumber(int number, qsizetype likelyTerm) const;

    TitleTable titles_;
    ReadingTable readings_;
    std::vector<int> numbers_;
    std::vector<std::pair<int, qsizetype>> termsByNumber_;   // sorted by number
    std::optional<DefinitionIndex> definitions_;
};
