// Files made by Microsoft Access or the Jet engine, read through the query
// layer: deleted rows, moved rows, deleted columns, compressed and plain
// Unicode text, long values in one row and in chains, dates, decimals.

#include "DataTestSupport.h"
#include "JetDatabase.h"
#include "JetTable.h"

#include <QDir>
#include <QSet>

TEST(RealFile, SkipsDeletedRows)
{
    REQUIRE_FIXTURE(path, "jackcess_delTestV2000.mdb");
    QueryOn db(path);
    db.run("Select * from [Table]");
    EXPECT_EQ(db.query.recordCount(), 2);
    EXPECT_EQ(db.column(0), QStringList({"z", "v"}));
    EXPECT_EQ(db.column(1), QStringList({"y", "u"}));
}

TEST(RealFile, ReadsMovedRowsOnceEach)
{
    REQUIRE_FIXTURE(path, "jackcess_overflowTestV2000.mdb");
    QueryOn db(path);
    db.run("Select data1, data3, data6, data7, data9 from Table1");
    ASSERT_EQ(db.query.recordCount(), 7);
    QSet<QString> rows;
    for (int row = 0; row < 7; ++row) {
        QStringList fields;
        for (int field = 0; field < db.query.fieldCount(); ++field)
            fields.append(db.query.text(row, field));
        rows.insert(fields.join('|'));
    }
    const QSet<QString> expected = {"row1col1||||", "row2col1|row2col3|||", "row4col1|row4col2|||", "|row6col2|||",
                                    "row7col1|||row7col7|", "|row3col3|||row3col9", "|row5col2|||"};
    EXPECT_EQ(rows, expected);
}

TEST(RealFile, ReadsTablesWithDeletedColumns)
{
    REQUIRE_FIXTURE(path, "jackcess_delColTestV2000.mdb");
    QueryOn db(path);
    db.run("Select * from Table1 order by id");
    EXPECT_EQ(db.query.fieldCount(), 4);
    EXPECT_EQ(db.query.fieldName(2), "data");
    EXPECT_EQ(db.column(0), QStringList({"0", "3"}));
    EXPECT_EQ(db.column(1), QStringList({"2", "5"}));
    EXPECT_EQ(db.column(2), QStringList({"foo", "bar"}));
    EXPECT_EQ(db.column(3), QStringList({"foo2", "bar2"}));
}

TEST(RealFile, ReadsCompressedAndPlainUnicode)
{
    REQUIRE_FIXTURE(path, "jackcess_testUnicodeCompV2003.mdb");
    QueryOn db(path);
    db.run("Select Unicode from [Table] order by ID");
    const QStringList values = db.column(0);
    ASSERT_EQ(values.size(), 8);
    EXPECT_EQ(values[0], "only ascii chars");
    EXPECT_EQ(values[1], QStringLiteral("ääkkösiä"));
    EXPECT_EQ(values[2], QStringLiteral("Мир"));
    EXPECT_EQ(values[4], QStringLiteral("漢字仮名交じり文"));
    db.run("Select ID from [Table] where Unicode like ?", QStringLiteral("%мир%"));
    EXPECT_EQ(db.column(0), QStringList({"3"}));
}

TEST(RealFile, ReadsDatesAsShortDatesAndMemosWhole)
{
    REQUIRE_FIXTURE(path, "mdbtestdata_DateTestDatabase.mdb");
    QueryOn db(path);
    db.run("Select IDCol, DateCol, LongTextCol, ShortTextCol from DateTest order by IDCol");
    ASSERT_EQ(db.query.recordCount(), 6);
    EXPECT_EQ(db.column(1), QStringList({"2021/12/2", "9999/1/1", "1899/1/1", "0633/1/1", "2021/12/2", "2021/12/2"}));
    EXPECT_EQ(db.query.text(5, 2), "New line\r\nin field");
    EXPECT_EQ(db.query.text(1, 3), "Year 1999");
}

TEST(RealFile, ReadsLongValuesInOneRowAndInChains)
{
    REQUIRE_FIXTURE(path, "jackcess_test2V2000.mdb");
    QueryOn db(path);
    db.run("Select PROJ_PROP_TITLE, RESERVED_BINARY_DATA, PROJ_INFO_CURRENT_DATE, PROJ_OPT_CALC_ACT_COSTS from MSP_PROJECTS");
    ASSERT_EQ(db.query.recordCount(), 1);
    EXPECT_EQ(db.query.fieldText(1).size(), 22970);   // six LVAL pages
    EXPECT_EQ(db.query.fieldText(2), "2006/2/3 8:00:00");
    EXPECT_EQ(db.query.fieldText(3), "True");
}

TEST(RealFile, ReadsDecimals)
{
    REQUIRE_FIXTURE(path, "jackcess_fixedNumericTestV2000.mdb");
    QueryOn db(path);
    db.run("Select * from test");
    ASSERT_EQ(db.query.recordCount(), 1);
    QStringList values;
    for (int field = 0; field < db.query.fieldCount(); ++field)
        values.append(db.query.fieldText(field));
    EXPECT_EQ(values, QStringList({"some data", "1", "0", "0", "4", "-1", "1"}));
}

TEST(RealFile, OrdersDescendingByANumber)
{
    REQUIRE_FIXTURE(path, "jackcess_compIndexTestV2000.mdb");
    QueryOn db(path);
    db.run("Select CD_AGENTE from Table1 order by CD_AGENTE desc");
    const QStringList values = db.column(0);
    ASSERT_EQ(values.size(), 512);
    EXPECT_EQ(values[0], "4813");
    for (int i = 1; i < 510; ++i)
        ASSERT_GT(values[i - 1].toInt(), values[i].toInt()) << i;
    EXPECT_EQ(values.mid(510), QStringList({"", ""}));   // nulls last when descending
    db.run("Select CD_AGENTE from Table1 order by CD_AGENTE");
    EXPECT_EQ(db.column(0).mid(0, 3), QStringList({"", "", "19"}));   // and first when ascending
}

// Every table of every real file reads, and as many rows as its definition counts.
TEST(RealFile, EveryTableReadsItsCountedRows)
{
    const QString folder = QStringLiteral(QORVANI_SHARED_DIR "/fixtures/jet4");
    if (!QDir(folder).exists())
        GTEST_SKIP() << "shared fixtures are absent";
    const QStringList files = QDir(folder).entryList({"*.mdb"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString path = folder + '/' + file;
        JetDatabase database(JetImage::load(path));
        for (const QString& name : database.tableNames()) {
            const auto table = database.openTable(name);
            std::vector<int> all(table->columns().size());
            for (std::size_t i = 0; i < all.size(); ++i)
                all[i] = int(i);
            int rows = 0;
            table->scan(all, [&](JetRow& row) {
                for (std::size_t i = 0; i < all.size(); ++i)
                    row.value(i);
                ++rows;
            });
            EXPECT_EQ(rows, int(table->recordedRowCount())) << file.toStdString() << ' ' << name.toStdString();
        }
    }
}
