/*
 * Answers two questions about a favourite from the dictionary's database: what is held under its
 * number, and which number a title has. Two tables, categories by term number and numbers by
 * title, are filled on first use and kept for the life of the object, so later changes in the
 * database do not reach them. The term itself is looked up anew on each call. Database errors are
 * caught here and turn into missing answers.
 */
#include "KeptTermDetails.h"

#include "AdoQuery.h"
#include "TermLookup.h"
#include "TermPlainText.h"
#include "TermText.h"
#include "TitleReadings.h"

#include "BuildSettings.h"

namespace {

const QString TermCategoriesSql = QStringLiteral("Select 编号,ClassName from Article");
const QString CategoryNamesSql = QStringLiteral("Select ClassName,ClassIDPath from Class");

// Rows of a statement as pairs of texts; none when it cannot be read (a
// database without the table Class).
QList<std::pair<QString, QString>> TextPairs(AdoConnection& connection, const QString& sql)
{
    QList<std::pair<QString, QString>> pairs;
    try {
        AdoQuery query(connection);
        query.setSql(sql);
        query.open();
        for (int row = 0; row < query.recordCount(); ++row)
            pairs.append({query.text(row, 0), query.text(row, 1)});
    } catch (const DatabaseError&) {
    }
    return pairs;
}

}   // namespace

KeptTermDetails::KeptTermDetails(TermLookup& terms, AdoConnection& connection, TitleReadings& readings)
    : terms_(terms), connection_(connection), readings_(readings)
{
}

std::optional<TermDetails> KeptTermDetails::details(const TermKey& term)
{
    std::optional<TermLookup::Term> found;
    try {
        found = terms_.byNumber(term.number);
    } catch (const DatabaseError&) {
    }
    // The number alone is not enough: it may belong to another term in the present data, so the
    // title must agree too.
    if (!found || found->title != term.title)
        return std::nullopt;
    loadCategories();
    const QString page = TermAsPlainText(term.title, DecipherTermText(found->hexText, ContentKey));
    // The plain text starts with the title; the cut drops it and the one character after it, so a
    // title of 2 characters leaves the text from index 3.
    return TermDetails{readings_.of(term), categories_->value(term.number), page.mid(term.title.size() + 1)};
}

std::optional<int> KeptTermDetails::numberOf(const QString& title)
{
    if (!numbers_) {
        // The table exists before the read, so a failed read leaves it empty and is not tried
        // again on every title.
        numbers_.emplace();
        try {
            // Newest first: a title that two terms share is the newer one's.
            for (const auto& [number, held] : terms_.titles())
                if (!numbers_->contains(held))
                    numbers_->insert(held, number);
        } catch (const DatabaseError&) {
        }
    }
    const auto found = numbers_->constFind(title);
    return found == numbers_->constEnd() ? std::nullopt : std::optional<int>(*found);
}

void KeptTermDetails::loadCategories()
{
    if (categories_)
        return;
    QHash<QString, QString> names;   // by path
    for (const auto& [name, path] : TextPairs(connection_, CategoryNamesSql))
        names.insert(path, name);
    // Each term carries a category path, which is turned into the name here; a path without a name
    // gives an empty text.
    categories_.emplace();
    for (const auto& [number, path] : TextPairs(connection_, TermCategoriesSql))
        categories_->insert(number.toInt(), names.value(path));
}
