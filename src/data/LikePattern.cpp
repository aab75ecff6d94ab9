#include "LikePattern.h"

#include "DatabaseError.h"

namespace {

char16_t fold(char16_t c)
{
    // Most compared characters are ASCII (paths, hex) or CJK, which folds to
    // itself; only the rest go through Unicode's folding.
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    if (c >= 0x4E00 && c <= 0x9FFF)
        return c;
    return QChar(c).toCaseFolded().unicode();
}

[[noreturn]] void invalid(const QString& pattern, const QString& why)
{
    throw DatabaseError(QStringLiteral("Invalid pattern string \"%1\": %2.").arg(pattern, why));
}

} // namespace

LikePattern::LikePattern(const QString& pattern)
{
    for (qsizetype at = 0; at < pattern.size();) {
        const char16_t c = pattern.at(at).unicode();
        if (c == u'%') {
            if (elements_.empty() || elements_.back().kind != Element::AnyRun)
                elements_.push_back(Element{Element::AnyRun, 0, false, {}});
            ++at;
        } else if (c == u'_') {
            elements_.push_back(Element{Element::AnyOne, 0, false, {}});
            ++at;
        } else if (c == u'[') {
            compileList(pattern, at);
        } else {
            elements_.push_back(Element{Element::Literal, fold(c), false, {}});
            ++at;
        }
    }
    findCaselessInfix();
}

// "%text%" where no character of the text has a case (digits, commas, Han
// characters): a plain substring search gives the same answer, much faster.
// These are the shapes of the title search and the category filter.
void LikePattern::findCaselessInfix()
{
    if (elements_.size() < 3 || elements_.front().kind != Element::AnyRun || elements_.back().kind != Element::AnyRun)
        return;
    QString infix;
    for (std::size_t i = 1; i + 1 < elements_.size(); ++i) {
        const Element& element = elements_[i];
        const QChar c(element.character);
        if (element.kind != Element::Literal || c.toLower() != c || c.toUpper() != c || c.toCaseFolded() != c)
            return;
        infix += c;
    }
    caselessInfix_ = infix;
}

// Reads "[...]" from `at` (the opening bracket) and leaves `at` after it.
void LikePattern::compileList(const QString& pattern, qsizetype& at)
{
    const qsizetype close = pattern.indexOf(QLatin1Char(']'), at + 1);
    if (close < 0)
        invalid(pattern, QStringLiteral("the [ at position %1 has no closing ]").arg(at + 1));
    const QStringView body = QStringView(pattern).mid(at + 1, close - at - 1);
    at = close + 1;
    if (body.isEmpty())
        return;
    Element element{Element::List, 0, false, {}};
    qsizetype i = 0;
    if (body.at(0) == QLatin1Char('!')) {
        element.negated = true;
        i = 1;
    }
    for (; i < body.size(); ++i) {
        const char16_t first = body.at(i).unicode();
        if (i + 2 < body.size() && body.at(i + 1) == QLatin1Char('-')) {
            const char16_t last = body.at(i + 2).unicode();
            if (last < first)
                invalid(pattern, QStringLiteral("the range %1-%2 runs backwards").arg(QChar(first)).arg(QChar(last)));
            element.ranges.push_back({first, last});
            i += 2;
        } else {
            element.ranges.push_back({first, first});
        }
    }
    elements_.push_back(std::move(element));
}

bool LikePattern::listHas(const Element& element, char16_t c)
{
    const char16_t variants[] = {c, QChar(c).toLower().unicode(), QChar(c).toUpper().unicode()};
    for (const Range& range : element.ranges)
        for (const char16_t variant : variants)
            if (variant >= range.first && variant <= range.last)
                return true;
    return false;
}

bool LikePattern::elementMatches(const Element& element, char16_t c) const
{
    switch (element.kind) {
    case Element::AnyOne: return true;
    case Element::Literal: return element.character == fold(c);
    case Element::List: return listHas(element, c) != element.negated;
    case Element::AnyRun: break;
    }
    return false;
}

// Every element but % takes exactly one character, so on a mismatch it is
// enough to let the last % take one character more and try again.
bool LikePattern::matches(QStringView text) const
{
    if (caselessInfix_)
        return text.contains(*caselessInfix_);
    std::size_t element = 0;
    qsizetype at = 0;
    std::size_t runElement = elements_.size();   // the last % seen, none yet
    qsizetype runEnd = 0;
    while (at < text.size()) {
        if (element < elements_.size() && elements_[element].kind == Element::AnyRun) {
            runElement = element++;
            runEnd = at;
        } else if (element < elements_.size() && elementMatches(elements_[element], text.at(at).unicode())) {
            ++element;
            ++at;
        } else if (runElement < elements_.size()) {
            element = runElement + 1;
            at = ++runEnd;
        } else {
            return false;
        }
    }
    while (element < elements_.size() && elements_[element].kind == Element::AnyRun)
        ++element;
    return element == elements_.size();
}
