// The program's statements against databases the project's writer makes: a
// table of statements, parameters and the rows they must give.

#include "BuiltDatabase.h"
#include "DataTestSupport.h"

#include <algorithm>

namespace {

constexpr double Day20130120 = 41294.0;

QString hexText(int characters)
{
    QString text;
    text.reserve(characters);
    for (int i = 0; i < characters; ++i)
        text.append(QLatin1Char("0123456789ABCDEF"[(i * 7 + i / 16) % 16]));
    return text;
}

std::vector<ArticleRow> articles()
{
    const auto row = [](int number, std::optional<QString> title, std::optional<QString> path, QString content = "0A1B") {
        return ArticleRow{number, std::move(title), std::move(content), Day20130120 + number, std::move(path)};
    };
    return {
        row(1, QStringLiteral("阴阳"), "0,27,28,"),
        row(2, QStringLiteral("阴阳五行"), "0,27,28,"),
        row(3, "Abc Def", "0,27,29,"),
        row(4, "abc_x", "0,27,29,"),
        row(5, "a%b", "0,27,30,"),
        ArticleRow{6, std::nullopt, std::nullopt, std::nullopt, std::nullopt},   // every column null but the number
        row(7, "", "0,27,31,", ""),                                               // empty texts
        row(8, QStringLiteral("长文"), "0,27,32,", hexText(65536)),              // a 64 KiB memo
        row(10, QStringLiteral("脏腑"), "0,27,29,"),
    };
}

std::vector<ClassRow> classes()
{
    return {{27, QStringLiteral("中医术语"), 0, "0,27,"},
            {28, QStringLiteral("阴阳五行"), 27, "0,27,28,"},
            {29, QStringLiteral("脏腑"), 27, "0,27,29,"},
            {30, std::nullopt, 27, std::nullopt}};
}

class BuiltDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        path = new QString(folder->filePath("data.mdb"));
        ASSERT_TRUE(writeBytes(*path, buildDatabase(articles(), classes())));
    }
    static void TearDownTestSuite()
    {
        delete path;
        delete folder;
    }
    static QTemporaryDir* folder;
    static QString* path;
};
QTemporaryDir* BuiltDatabase::folder = nullptr;
QString* BuiltDatabase::path = nullptr;

} // namespace

TEST_F(BuiltDatabase, StatementsGiveTheirRows)
{
    const struct {
        const char* sql;
        const char* parameter;
        std::vector<int> numbers;   // 编号 of the rows, in order when the statement orders them
        bool ordered;
    } cases[] = {
        {"Select * from Article", nullptr, {1, 2, 3, 4, 5, 6, 7, 8, 10}, false},
        {"Select 编号,标题,内容 from Article order by 编号 desc", nullptr, {10, 8, 7, 6, 5, 4, 3, 2, 1}, true},
        {"select 编号 from article ORDER BY 编号", nullptr, {1, 2, 3, 4, 5, 6, 7, 8, 10}, true},
        {"Select * from Article where 标题 like ?", "%阴阳%", {1, 2}, false},
        {"Select * from Article where 标题 like ?", "%五行%", {2}, false},
        {"Select * from Article where 标题 like ?", "%ABC%", {3, 4}, false},        // letter case is ignored
        {"Select * from Article where 标题 like ?", "%abc%", {3, 4}, false},
        {"Select * from Article where 标题 like ?", "%c_x%", {4}, false},           // _ is any one character
        {"Select * from Article where 标题 like ?", "%c[_]x%", {4}, false},
        {"Select * from Article where 标题 like ?", "%%", {1, 2, 3, 4, 5, 7, 8, 10}, false},   // not the null title
        {"Select * from Article where 标题 like ?", "%_%", {1, 2, 3, 4, 5, 8, 10}, false},    // nor the empty one
        {"Select * from Article where 标题 like ?", "%a%b%", {3, 4, 5}, false},
        {"Select * from Article where 标题 like ?", "%a[%]b%", {5}, false},
        {"Select * from Article where 标题 like ?", "%请输入搜索关键词%", {}, false},
        {"Select * from Article where ClassName like ?", "%0,27,%", {1, 2, 3, 4, 5, 7, 8, 10}, false},
        {"Select * from Article where ClassName like ?", "%0,27,28,%", {1, 2}, false},
        {"Select * from Article where ClassName like ?", "%0,27,29,%", {3, 4, 10}, false},
        {"Select * from Article where ClassName like ?", "%0,27,33,%", {}, false},
    };
    QueryOn db(*path);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sql) + " with " + (c.parameter ? c.parameter : "no parameter"));
        AdoQuery& q = c.parameter ? db.run(QString::fromUtf8(c.sql), QString::fromUtf8(c.parameter)) : db.run(QString::fromUtf8(c.sql));
        std::vector<int> numbers;
        for (const QString& number : db.column(0))
            numbers.push_back(number.toInt());
        if (!c.ordered)
            std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(q.recordCount(), int(c.numbers.size()));
        EXPECT_EQ(q.eof(), c.numbers.empty());
    }
}

TEST_F(BuiltDatabase, FieldsReadAsTheWindowShowsThem)
{
    QueryOn db(*path);
    AdoQuery& q = db.run("Select * from Article where 标题 like ?", QStringLiteral("阴阳五行"));
    ASSERT_EQ(q.recordCount(), 1);
    ASSERT_EQ(q.fieldCount(), 5);
    const QStringList names = {QStringLiteral("编号"), QStringLiteral("标题"), QStringLiteral("内容"), "Editdate", "ClassName"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(q.fieldName(i), names[i]);
    EXPECT_EQ(q.fieldText(0), "2");
    EXPECT_EQ(q.fieldText(1), QStringLiteral("阴阳五行"));
    EXPECT_EQ(q.fieldText(2), "0A1B");
    EXPECT_EQ(q.fieldText(3), "2013/1/22");
    EXPECT_EQ(q.fieldByName("classname"), "0,27,28,");

    db.run("Select * from Article where 标题 like ?", "%");
    db.run("Select * from Article");
    for (db.query.first(); !db.query.eof(); db.query.next()) {
        if (db.query.fieldText(0) != "6")
            continue;
        for (int i = 1; i < 5; ++i)   // nulls read as empty text
            EXPECT_EQ(db.query.fieldText(i), "");
    }
}

TEST_F(BuiltDatabase, AMemoOf64KiBArrivesWhole)
{
    QueryOn db(*path);
    AdoQuery& q = db.run("Select 编号,标题,内容 from Article order by 编号 desc");
    q.next();
    EXPECT_EQ(q.fieldText(0), "8");
    EXPECT_EQ(q.fieldText(2).size(), 65536);
    EXPECT_EQ(q.fieldText(2), hexText(65536));
}

TEST_F(BuiltDatabase, TheCategoryStatementGivesNamesAndPaths)
{
    QueryOn db(*path);
    db.run("Select Classid,ClassName,ClassIDPath from Class");
    EXPECT_EQ(db.column(0), QStringList({"27", "28", "29", "30"}));
    EXPECT_EQ(db.column(1), QStringList({QStringLiteral("中医术语"), QStringLiteral("阴阳五行"), QStringLiteral("脏腑"), ""}));
    EXPECT_EQ(db.column(2), QStringList({"0,27,", "0,27,28,", "0,27,29,", ""}));
}

TEST(BuiltEmptyDatabase, GivesEmptyResults)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("data.mdb");
    ASSERT_TRUE(writeBytes(path, buildDatabase({}, {})));
    QueryOn db(path);
    EXPECT_EQ(db.run("Select * from Article").recordCount(), 0);
    EXPECT_TRUE(db.query.eof());
    EXPECT_EQ(db.run("Select 编号,标题,内容 from Article order by 编号 desc").recordCount(), 0);
    EXPECT_EQ(db.run("Select Classid,ClassName,ClassIDPath from Class").recordCount(), 0);
}
