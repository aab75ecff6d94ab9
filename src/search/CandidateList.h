#pragma once
// The terms a search has found so far, and their order in the results.

#include "SearchResult.h"

#include <QtGlobal>

#include <cstdint>
#include <vector>

struct Candidate {
    qsizetype term = 0;   // the term's place in the index
    MatchKind kind = MatchKind::Title;
    int number = 0;
    qsizetype titleLength = 0;
    // In the title; in the definition for Definition; in syllables for a reading.
    qsizetype hitStart = 0;
    qsizetype hitLength = 0;
    qsizetype definition = -1;   // Definition only: the definition's place in its index
};

// Better kinds first; within a kind, shorter titles, then lower numbers.
bool RanksBefore(const Candidate& a, const Candidate& b);

// Keeps only the best `limit` candidates found, in a heap with the worst on
// top, so that a search that finds a great many terms stays small. A term
// found more than once keeps the best kind it was found by.
class CandidateList {
public:
    CandidateList(qsizetype termCount, int limit);

    bool has(qsizetype term) const { return bestKind_[static_cast<std::size_t>(term)] != NotFound; }
    void add(const Candidate& candidate);
    // Once full, a search for worse kinds than those kept cannot add anything.
    bool full() const { return best_.size() >= limit_; }

    // The candidates kept, best first.
    std::vector<Candidate> takeBest();

private:
    static constexpr std::uint8_t NotFound = 0xff;
    void keep(const Candidate& candidate);
    bool replaceKept(const Candidate& candidate);

    std::vector<std::uint8_t> bestKind_;   // of each term, NotFound until found
    std::vector<Candidate> best_;
    std::size_t limit_;
};
