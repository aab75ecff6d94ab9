// The database image the build makes from data/, read as the program reads it.

#include "DataTestSupport.h"
#include "JetDatabase.h"
#include "JetTable.h"

#include <QRegularExpression>

namespace {

class DatabaseImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral(QORVANI_DATABASE_IMAGE)))
            GTEST_SKIP() << "the database image has not been built";
        db = std::make_unique<QueryOn>(QStringLiteral(QORVANI_DATABASE_IMAGE));
    }
    int count(const char* sql, const QString& parameter = {})
    {
        return (parameter.isNull() ? db->run(QString::fromUtf8(sql)) : db->run(QString::fromUtf8(sql), parameter)).recordCount();
    }
    std::unique_ptr<QueryOn> db;
};

// As many rows as libmdb's own row loop finds, with nothing between us and it.
int libmdbRowCount(const QString& path, const char* table)
{
    QByteArray name = path.toLocal8Bit();
    MdbHandle* mdb = mdb_open(name.constData(), MDB_NOFLAGS);
    if (!mdb)
        return -1;
    mdb_read_catalog(mdb, MDB_TABLE);
    QByteArray tableName(table);
    MdbTableDef* definition = mdb_read_table_by_name(mdb, tableName.data(), MDB_TABLE);
    int rows = -1;
    if (definition && mdb_read_columns(definition)) {
        rows = 0;
        mdb_rewind_table(definition);
        while (mdb_fetch_row(definition))
            ++rows;
    }
    if (definition)
        mdb_free_tabledef(definition);
    mdb_close(mdb);
    return rows;
}

} // namespace

TEST_F(DatabaseImage, EveryStatementSeesEveryTerm)
{
    const int terms = count("Select * from Article");
    EXPECT_GT(terms, 0);
    EXPECT_EQ(terms, libmdbRowCount(QStringLiteral(QORVANI_DATABASE_IMAGE), "Article"));
    EXPECT_EQ(count("Select 编号,标题,内容 from Article order by 编号 desc"), terms);
    EXPECT_EQ(count("Select * from Article where ClassName like ?", "%0,27,%"), terms);   // 中医术语 and all below it
    EXPECT_EQ(count("Select * from Article where 标题 like ?", "%"), terms);
}

TEST_F(DatabaseImage, ListsNewestFirst)
{
    db->run("Select 编号,标题,内容 from Article order by 编号 desc");
    const QStringList numbers = db->column(0);
    for (int i = 1; i < numbers.size(); ++i)
        ASSERT_GT(numbers[i - 1].toInt(), numbers[i].toInt()) << i;
    const QRegularExpression hexText(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    for (const QString& content : db->column(2))
        ASSERT_TRUE(hexText.match(content).hasMatch()) << content.left(40).toStdString();
}

TEST_F(DatabaseImage, FindsTheTermsOfTheExamples)
{
    EXPECT_EQ(count("Select * from Article where 标题 like ?", QStringLiteral("%阴阳%")), 14);
    EXPECT_EQ(count("Select * from Article where ClassName like ?", QStringLiteral("%0,27,28,%")), 74);
    EXPECT_EQ(count("Select * from Article where 标题 like ?", QStringLiteral("%请输入搜索关键词%")), 0);
}

TEST_F(DatabaseImage, HoldsTheSixteenCategories)
{
    db->run("Select Classid,ClassName,ClassIDPath from Class");
    EXPECT_EQ(db->column(1), QStringList({QStringLiteral("中医术语"), QStringLiteral("阴阳五行"), QStringLiteral("脏腑"),
                                         QStringLiteral("精气神"), QStringLiteral("经络腧穴"), QStringLiteral("病因病机"),
                                         QStringLiteral("诊断"), QStringLiteral("治则治法"), QStringLiteral("方药"),
                                         QStringLiteral("针灸疗法"), QStringLiteral("内科"), QStringLiteral("儿科杂病"),
                                         QStringLiteral("妇科"), QStringLiteral("外科骨伤科"), QStringLiteral("五官科"),
                                         QStringLiteral("医史")}));
    const QStringList paths = db->column(2);
    int inChildren = 0;
    for (int i = 1; i < paths.size(); ++i)
        inChildren += QueryOn(QStringLiteral(QORVANI_DATABASE_IMAGE))
                          .run("Select * from Article where ClassName like ?", '%' + paths[i] + '%')
                          .recordCount();
    EXPECT_EQ(inChildren, count("Select * from Article"));   // every term in one of the 15 children
}
