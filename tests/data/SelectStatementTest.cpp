#include "DatabaseError.h"
#include "SelectStatement.h"

#include <gtest/gtest.h>

namespace {

SelectStatement parse(const char* sql)
{
    return parseSelect(QString::fromUtf8(sql));
}

} // namespace

TEST(SelectStatement, ParsesTheProgramsStatements)
{
    const SelectStatement all = parse("Select * from Article");
    EXPECT_TRUE(all.columns.isEmpty());
    EXPECT_EQ(all.table, "Article");
    EXPECT_TRUE(all.likeColumn.isEmpty());
    EXPECT_TRUE(all.orderColumn.isEmpty());
    EXPECT_EQ(all.parameterCount, 0);

    const SelectStatement list = parse("Select 编号,标题,内容 from Article order by 编号 desc");
    EXPECT_EQ(list.columns, QStringList({QStringLiteral("编号"), QStringLiteral("标题"), QStringLiteral("内容")}));
    EXPECT_EQ(list.orderColumn, QStringLiteral("编号"));
    EXPECT_TRUE(list.descending);

    const SelectStatement search = parse("Select * from Article where 标题 like ?");
    EXPECT_EQ(search.likeColumn, QStringLiteral("标题"));
    EXPECT_EQ(search.parameterCount, 1);

    const SelectStatement filter = parse("Select * from Article where ClassName like ?");
    EXPECT_EQ(filter.likeColumn, "ClassName");

    const SelectStatement classes = parse("Select Classid,ClassName,ClassIDPath from Class");
    EXPECT_EQ(classes.columns, QStringList({"Classid", "ClassName", "ClassIDPath"}));
    EXPECT_EQ(classes.table, "Class");
}

TEST(SelectStatement, TakesKeywordsInAnyCaseAndNamesInBrackets)
{
    const SelectStatement s = parse("  SELECT [编号], [Edit date] FROM [Table] WHERE [ClassName] LIKE ? ORDER BY [Edit date] ASC ; ");
    EXPECT_EQ(s.columns, QStringList({QStringLiteral("编号"), "Edit date"}));
    EXPECT_EQ(s.table, "Table");
    EXPECT_EQ(s.likeColumn, "ClassName");
    EXPECT_EQ(s.orderColumn, "Edit date");
    EXPECT_FALSE(s.descending);
    EXPECT_EQ(parse("sElEcT * fRoM a OrDeR bY b DeSc").descending, true);
    EXPECT_EQ(parse("select [from] from [select]").columns, QStringList({"from"}));
}

TEST(SelectStatement, RefusesEverythingElse)
{
    const char* cases[] = {
        "",
        "Select",
        "Select * from",
        "Select * from Article where 标题 like '%阴阳%'",   // patterns only as parameters
        "Select * from Article where 标题 = ?",
        "Select * from Article where 标题 like ? or 内容 like ?",
        "Select * from Article; Delete from Article",
        "Delete from Article",
        "Update Article set 标题 = ?",
        "Select *, 标题 from Article",
        "Select 标题, from Article",
        "Select * from Article, Class",
        "Select * from Article order 编号",
        "Select * from Article order by 编号 desc asc",
        "Select * from [Article",
        "Select [] from Article",
        "Select from from Article",
        "Select * from Article -- comment",
        "Select count(*) from Article",
    };
    for (const char* sql : cases)
        EXPECT_THROW(parse(sql), DatabaseError) << sql;
}

TEST(SelectStatement, NamesTheStatementAndTheFaultInItsMessage)
{
    try {
        parse("Select * form Article");
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        const QString message = QString::fromStdString(error.what());
        EXPECT_TRUE(message.contains("Select * form Article")) << error.what();
        EXPECT_TRUE(message.contains("FROM")) << error.what();
        EXPECT_TRUE(message.contains("\"form\" at position 10")) << error.what();
    }
}
