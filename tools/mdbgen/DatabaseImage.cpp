#include "DatabaseImage.h"

#include "Gbk.h"
#include "JetDate.h"
#include "TermCipher.h"

#include <algorithm>
#include <map>

namespace mdbgen {

namespace {

// When there are no terms: the release date of the program's data.
constexpr CalendarDate kEmptySourceDate{2013, 1, 20};

jet::TableDef ArticleTable()
{
    jet::TableDef table;
    table.name = u"Article";
    table.columns = {jet::AutoNumberColumn(u"编号"), jet::TextColumn(u"标题", 50), jet::MemoColumn(u"内容"),
                     jet::DateTimeColumn(u"Editdate"), jet::TextColumn(u"ClassName", 50)};
    table.columns[3].properties.defaultValue = u"Date()";
    table.indexes = {jet::PrimaryKeyIndex(0)};
    return table;
}

jet::TableDef ClassTable()
{
    jet::TableDef table;
    table.name = u"Class";
    table.columns = {jet::AutoNumberColumn(u"Classid"), jet::TextColumn(u"ClassName", 50), jet::LongColumn(u"ParentID"),
                     jet::LongColumn(u"ClassOrderId"), jet::MemoColumn(u"ClassCon"), jet::MemoColumn(u"ClassIDPath"),
                     jet::MemoColumn(u"ClassUrl"), jet::YesNoColumn(u"ClassWrite")};
    table.columns[2].properties.defaultValue = u"0";
    table.columns[3].properties.defaultValue = u"0";
    table.columns[7].properties.defaultValue = u"Yes";
    // Access numbers the indexes in the order of their names.
    table.indexes = {jet::PlainIndex(u"ClassOrderId", 3), jet::PlainIndex(u"ParentID", 2), jet::PrimaryKeyIndex(0)};
    return table;
}

double ToJetDate(const CalendarDate& date)
{
    return jet::JetDateFromCivil(date.year, date.month, date.day);
}

std::vector<jet::Row> ClassRows(const TermSource& source)
{
    std::vector<const Category*> ordered;
    for (const Category& category : source.categories)
        ordered.push_back(&category);
    std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) { return a->classId < b->classId; });
    std::vector<jet::Row> rows;
    for (const Category* category : ordered)
        rows.push_back({category->classId, category->name.toStdU16String(), category->parentId, category->orderId,
                        std::monostate{}, category->path.toStdU16String(), std::monostate{}, true});
    return rows;
}

std::vector<jet::Row> ArticleRows(const TermSource& source, const std::string& keyText)
{
    std::map<std::int32_t, std::u16string> paths;
    for (const Category& category : source.categories)
        paths[category.classId] = category.path.toStdU16String();
    std::vector<const Term*> ordered;
    for (const Term& term : source.terms)
        ordered.push_back(&term);
    std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) { return a->number < b->number; });
    std::vector<jet::Row> rows;
    rows.reserve(ordered.size());
    for (const Term* term : ordered) {
        const std::string hex = EncipherTermText(ToGbk(term->content), keyText);
        rows.push_back({term->number, term->title.toStdU16String(), std::u16string(hex.begin(), hex.end()),
                        ToJetDate(term->editDate), paths.at(term->classId)});
    }
    return rows;
}

}   // namespace

DatabaseImage BuildDatabaseImage(const TermSource& source, const std::string& keyText)
{
    DatabaseImage image;
    image.tables.push_back({ArticleTable(), ArticleRows(source, keyText)});
    image.tables.push_back({ClassTable(), ClassRows(source)});
    if (source.terms.empty()) {
        image.creationDate = ToJetDate(kEmptySourceDate);
        return image;
    }
    const auto latest = std::max_element(source.terms.begin(), source.terms.end(), [](const Term& a, const Term& b) {
        return ToJetDate(a.editDate) < ToJetDate(b.editDate);
    });
    image.creationDate = ToJetDate(latest->editDate);
    return image;
}

}   // namespace mdbgen
