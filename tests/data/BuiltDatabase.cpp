#include "BuiltDatabase.h"

#include "DatabaseWriter.h"

namespace {

jet::Value text(const std::optional<QString>& value)
{
    return value ? jet::Value(value->toStdU16String()) : jet::Value();
}

jet::TableDef articleTable()
{
    jet::TableDef table;
    table.name = u"Article";
    table.columns = {jet::AutoNumberColumn(u"编号"), jet::TextColumn(u"标题", 50), jet::MemoColumn(u"内容"),
                     jet::DateTimeColumn(u"Editdate"), jet::TextColumn(u"ClassName", 50)};
    table.indexes = {jet::PrimaryKeyIndex(0)};
    return table;
}

jet::TableDef classTable()
{
    jet::TableDef table;
    table.name = u"Class";
    table.columns = {jet::AutoNumberColumn(u"Classid"), jet::TextColumn(u"ClassName", 50), jet::LongColumn(u"ParentID"),
                     jet::LongColumn(u"ClassOrderId"), jet::MemoColumn(u"ClassCon"), jet::MemoColumn(u"ClassIDPath"),
                     jet::MemoColumn(u"ClassUrl"), jet::YesNoColumn(u"ClassWrite")};
    table.indexes = {jet::PrimaryKeyIndex(0)};
    return table;
}

} // namespace

QByteArray buildDatabase(const std::vector<ArticleRow>& articles, const std::vector<ClassRow>& classes)
{
    jet::UserTable article{articleTable(), {}};
    for (const ArticleRow& row : articles)
        article.rows.push_back({std::int32_t(row.number), text(row.title), text(row.content),
                                row.editDate ? jet::Value(*row.editDate) : jet::Value(), text(row.className)});
    jet::UserTable category{classTable(), {}};
    for (const ClassRow& row : classes)
        category.rows.push_back({std::int32_t(row.classId), text(row.name), std::int32_t(row.parentId), std::int32_t(0),
                                 jet::Value(), text(row.path), jet::Value(), true});
    const jet::Bytes bytes = jet::WriteDatabase({article, category}, 41294.0).ToBytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}
