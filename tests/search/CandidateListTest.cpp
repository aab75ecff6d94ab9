#include "CandidateList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Candidate Found(qsizetype term, MatchKind kind, qsizetype titleLength = 2)
{
    Candidate candidate;
    candidate.term = term;
    candidate.kind = kind;
    candidate.number = 1000 + static_cast<int>(term);
    candidate.titleLength = titleLength;
    return candidate;
}

std::vector<std::pair<qsizetype, MatchKind>> TermsAndKinds(const std::vector<Candidate>& candidates)
{
    std::vector<std::pair<qsizetype, MatchKind>> kept;
    for (const Candidate& candidate : candidates)
        kept.emplace_back(candidate.term, candidate.kind);
    return kept;
}

TEST(CandidateList, KeepsATermFoundTwiceUnderItsBetterKind)
{
    CandidateList list(4, 10);
    list.add(Found(0, MatchKind::TitleInside));
    list.add(Found(1, MatchKind::Title));
    list.add(Found(0, MatchKind::Title));        // found again, better
    list.add(Found(1, MatchKind::Definition));   // found again, worse
    const std::vector<std::pair<qsizetype, MatchKind>> expected = {{0, MatchKind::Title}, {1, MatchKind::Title}};
    EXPECT_EQ(TermsAndKinds(list.takeBest()), expected);
}

TEST(CandidateList, KeepsTheBestUpToItsLimitWhateverTheOrderOfFinding)
{
    CandidateList list(6, 3);
    list.add(Found(0, MatchKind::Definition));
    list.add(Found(1, MatchKind::ReadingInside));
    list.add(Found(2, MatchKind::TitleInside, 5));
    EXPECT_TRUE(list.full());
    list.add(Found(3, MatchKind::TitleInside, 3));
    list.add(Found(4, MatchKind::Definition));
    list.add(Found(0, MatchKind::TitleStart));   // a term dropped, found again by a better kind
    const std::vector<std::pair<qsizetype, MatchKind>> expected = {
        {0, MatchKind::TitleStart}, {3, MatchKind::TitleInside}, {2, MatchKind::TitleInside}};
    EXPECT_EQ(TermsAndKinds(list.takeBest()), expected);
}

}   // namespace
