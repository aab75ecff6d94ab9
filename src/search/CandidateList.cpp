#include "CandidateList.h"

#include <algorithm>
#include <tuple>

bool RanksBefore(const Candidate& a, const Candidate& b)
{
    return std::tie(a.kind, a.titleLength, a.number, a.term) < std::tie(b.kind, b.titleLength, b.number, b.term);
}

CandidateList::CandidateList(qsizetype termCount, int limit)
    : bestKind_(static_cast<std::size_t>(termCount), NotFound)
    , limit_(static_cast<std::size_t>(std::max(limit, 0)))
{
    best_.reserve(limit_);
}

void CandidateList::add(const Candidate& candidate)
{
    std::uint8_t& bestKind = bestKind_[static_cast<std::size_t>(candidate.term)];
    const auto kind = static_cast<std::uint8_t>(candidate.kind);
    if (bestKind <= kind)
        return;
    const bool foundBefore = bestKind != NotFound;
    bestKind = kind;
    if (!foundBefore || !replaceKept(candidate))
        keep(candidate);
}

std::vector<Candidate> CandidateList::takeBest()
{
    std::sort_heap(best_.begin(), best_.end(), RanksBefore);
    return std::move(best_);
}

void CandidateList::keep(const Candidate& candidate)
{
    if (best_.size() < limit_) {
        best_.push_back(candidate);
        std::push_heap(best_.begin(), best_.end(), RanksBefore);
    } else if (limit_ > 0 && RanksBefore(candidate, best_.front())) {
        std::pop_heap(best_.begin(), best_.end(), RanksBefore);
        best_.back() = candidate;
        std::push_heap(best_.begin(), best_.end(), RanksBefore);
    }
}

// Found again by a better kind: it takes the place of the one kept, if any.
bool CandidateList::replaceKept(const Candidate& candidate)
{
    const auto kept = std::find_if(best_.begin(), best_.end(),
                                   [&](const Candidate& held) { return held.term == candidate.term; });
    if (kept == best_.end())
        return false;
    *kept = candidate;
    std::make_heap(best_.begin(), best_.end(), RanksBefore);
    return true;
}
