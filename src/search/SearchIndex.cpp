#include "SearchIndex.h"

#include "CandidateList.h"
#include "HanCharacters.h"
#include "PinyinText.h"
#include "Simplified.h"
#include "Snippet.h"

#include <algorithm>

namespace {

MatchKind TitleKind(qsizetype hitStart, qsizetype hitLength, qsizetype titleLength)
{
    if (hitStart > 0)
        return MatchKind::TitleInside;
    return hitLength == titleLength ? MatchKind::Title : MatchKind::TitleStart;
}

// The input in simplified characters, and as typed when that differs: some
// characters that ICU simplifies are also written in simplified text, as
// 癥 in 癥瘕 or 著 in 著作.
QStringList Needles(const QString& input)
{
    const QString typed = input.simplified();
    if (typed.isEmpty())
        return {};
    const QString simplified = ToSimplified(typed);
    return simplified == typed ? QStringList{typed} : QStringList{simplified, typed};
}

bool IsReading(MatchKind kind)
{
    return kind == MatchKind::ReadingStart || kind == MatchKind::ReadingInside;
}

}   // namespace

SearchIndex::SearchIndex(const QList<TitleEntry>& entries)
{
    numbers_.reserve(static_cast<std::size_t>(entries.size()));
    termsByNumber_.reserve(static_cast<std::size_t>(entries.size()));
    for (const TitleEntry& entry : entries) {
        termsByNumber_.emplace_back(entry.number, titles_.count());
        numbers_.push_back(entry.number);
        titles_.append(entry.title);
        readings_.append(entry.title, entry.reading);
    }
    std::stable_sort(termsByNumber_.begin(), termsByNumber_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    titles_.squeeze();
    readings_.squeeze();
}

void SearchIndex::setDefinitions(DefinitionIndex definitions)
{
    definitions_ = std::move(definitions);
}

QList<SearchResult> SearchIndex::search(const QString& input, int limit) const
{
    const QStringList needles = Needles(input);
    if (needles.isEmpty() || limit <= 0)
        return {};
    CandidateList found(termCount(), limit);
    for (const QString& needle : needles)
        findInTitles(needle, found);
    if (!found.full())
        findInReadings(PinyinQueryLetters(input), found);
    if (definitions_ && !found.full())
        for (const QString& needle : needles)
            findInDefinitions(needle, found);
    QList<SearchResult> results;
    for (const Candidate& candidate : found.takeBest())
        results.append(resultFor(candidate));
    return results;
}

std::size_t SearchIndex::heldBytes() const
{
    return sizeof(*this) + titles_.heldBytes() + readings_.heldBytes() + numbers_.capacity() * sizeof(int) +
           termsByNumber_.capacity() * sizeof(std::pair<int, qsizetype>) +
           (definitions_ ? definitions_->heldBytes() : 0);
}

void SearchIndex::findInTitles(QStringView text, CandidateList& found) const
{
    titles_.forEachFirstHit(text, [&](qsizetype term, qsizetype offset) {
        const MatchKind kind = TitleKind(offset, text.size(), titles_.length(term));
        found.add(candidateFor(term, kind, offset, text.size()));
    });
}

void SearchIndex::findInReadings(const QString& pinyin, CandidateList& found) const
{
    const QByteArray letters = pinyin.toLatin1();
    const std::string_view query(letters.constData(), static_cast<std::size_t>(letters.size()));
    if (query.empty() || query.size() > LongestPinyinQuery)
        return;
    readings_.forEachMatch(
        query, [&](qsizetype term) { return found.has(term); },
        [&](qsizetype term, const PinyinSpan& span) {
            const MatchKind kind = span.firstSyllable == 0 ? MatchKind::ReadingStart : MatchKind::ReadingInside;
            found.add(candidateFor(term, kind, span.firstSyllable, span.syllableCount));
        });
}

void SearchIndex::findInDefinitions(QStringView text, CandidateList& found) const
{
    definitions_->texts().forEachFirstHit(text, [&](qsizetype definition, qsizetype offset) {
        const qsizetype term = termOfNumber(definitions_->number(definition), definition);
        if (term < 0 || found.has(term))
            return;
        Candidate candidate = candidateFor(term, MatchKind::Definition, offset, text.size());
        candidate.definition = definition;
        found.add(candidate);
    });
}

Candidate SearchIndex::candidateFor(qsizetype term, MatchKind kind, qsizetype hitStart, qsizetype hitLength) const
{
    Candidate candidate;
    candidate.term = term;
    candidate.kind = kind;
    candidate.number = numbers_[static_cast<std::size_t>(term)];
    candidate.titleLength = titles_.length(term);
    candidate.hitStart = hitStart;
    candidate.hitLength = hitLength;
    return candidate;
}

SearchResult SearchIndex::resultFor(const Candidate& candidate) const
{
    SearchResult result;
    result.number = candidate.number;
    result.title = titles_.written(candidate.term);
    result.kind = candidate.kind;
    result.hitStart = candidate.hitStart;
    result.hitLength = candidate.hitLength;
    if (IsReading(candidate.kind)) {
        const TextSpan span = HanSpan(result.title, candidate.hitStart, candidate.hitLength);
        result.hitStart = span.start;
        result.hitLength = span.length;
    } else if (candidate.kind == MatchKind::Definition) {
        const Snippet snippet =
            SnippetAround(definitions_->text(candidate.definition), candidate.hitStart, candidate.hitLength);
        result.snippet = snippet.text;
        result.hitStart = snippet.hitStart;
    }
    return result;
}

qsizetype SearchIndex::termOfNumber(int number, qsizetype likelyTerm) const
{
    if (likelyTerm < termCount() && numbers_[static_cast<std::size_t>(likelyTerm)] == number)
        return likelyTerm;
    const auto place = std::lower_bound(termsByNumber_.begin(), termsByNumber_.end(), number,
                                        [](const auto& entry, int wanted) { return entry.first < wanted; });
    return place != termsByNumber_.end() && place->first == number ? place->second : -1;
}
