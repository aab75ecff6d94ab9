#include "SmallDatabase.h"

#include "DatabaseWriter.h"

namespace {

jet::Value Text(const QString& text)
{
    return jet::Value(text.toStdU16String());
}

jet::UserTable ArticleTable(const std::vector<SmallTerm>& terms)
{
    jet::UserTable table;
    table.definition.name = u"Article";
    table.definition.columns = {jet::AutoNumberColumn(u"编号"), jet::TextColumn(u"标题", 50), jet::MemoColumn(u"内容"),
                                jet::DateTimeColumn(u"Editdate"), jet::TextColumn(u"ClassName", 50)};
    table.definition.indexes = {jet::PrimaryKeyIndex(0)};
    std::int32_t number = 0;
    for (const SmallTerm& term : terms)
        table.rows.push_back({++number, Text(term.title), Text(QStringLiteral("00")), 41294.0, Text(term.className)});
    return table;
}

jet::UserTable ClassTable(const std::vector<SmallCategory>& categories)
{
    jet::UserTable table;
    table.definition.name = u"Class";
    table.definition.columns = {jet::AutoNumberColumn(u"Classid"), jet::TextColumn(u"ClassName", 50),
                                jet::LongColumn(u"ParentID"),      jet::LongColumn(u"ClassOrderId"),
                                jet::MemoColumn(u"ClassCon"),      jet::MemoColumn(u"ClassIDPath"),
                                jet::MemoColumn(u"ClassUrl"),      jet::YesNoColumn(u"ClassWrite")};
    table.definition.indexes = {jet::PrimaryKeyIndex(0)};
    std::int32_t id = 0;
    for (const SmallCategory& category : categories)
        table.rows.push_back({++id, Text(category.name), std::int32_t(0), std::int32_t(0), jet::Value(),
                              Text(category.path), jet::Value(), true});
    return table;
}

}   // namespace

QByteArray BuildSmallDatabase(const std::vector<SmallTerm>& terms, const std::vector<SmallCategory>& categories)
{
    std::vector<jet::UserTable> tables{ArticleTable(terms)};
    if (!categories.empty())
        tables.push_back(ClassTable(categories));
    const jet::Bytes bytes = jet::WriteDatabase(tables, 41294.0).ToBytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}
