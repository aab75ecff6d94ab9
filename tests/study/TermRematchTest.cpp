// A data update that renumbers: every table follows the titles.

#include "StoreFixture.h"
#include "StoreSql.h"
#include "TermRematch.h"

#include <QSqlQuery>

namespace {

const QStringList Tables = {"favourite", "note", "review_card", "history", "review_log"};

// Each table's rows as "number title", sorted.
QStringList RowsOf(const QSqlDatabase& database, const QString& table)
{
    QStringList rows;
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT term_number, title FROM %1 ORDER BY term_number, title").arg(table));
    while (query.next())
        rows.append(query.value(0).toString() + u' ' + query.value(1).toString());
    return rows;
}

// Two rows in each table that keeps many per term.
bool Log(QSqlDatabase& database, const QVariantList& values)
{
    return RunStatement(database, QStringLiteral("INSERT INTO history(term_number, title, shown) VALUES(?, ?, 0)"), values) &&
           RunStatement(database, QStringLiteral("INSERT INTO review_log(term_number, title, reviewed_at, grade, "
                                                 "state_before, state_after, interval_seconds) VALUES(?, ?, 0, 3, '', '', 0)"),
                        values);
}

bool Put(QSqlDatabase& database, int number, const QString& title)
{
    const QVariantList values = {number, title};
    return RunStatement(database, QStringLiteral("INSERT INTO favourite VALUES(?, ?, 0)"), values) &&
           RunStatement(database, QStringLiteral("INSERT INTO note VALUES(?, ?, 'n', 0)"), values) &&
           RunStatement(database, QStringLiteral("INSERT INTO review_card(term_number, title, source, state, step, "
                                                 "due, added) VALUES(?, ?, 'f', 0, 0, 0, 0)"),
                        values) &&
           Log(database, values) && Log(database, values);
}

}   // namespace

class TermRematchTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        ASSERT_TRUE(store_.runAction([](QSqlDatabase& database) {
            return Put(database, 1, QStringLiteral("阴阳")) && Put(database, 2, QStringLiteral("五行")) &&
                   Put(database, 3, QStringLiteral("癥瘕"));
        }));
    }

    void expectEveryTable(const QStringList& keyed, const QStringList& logged)
    {
        for (const QString& table : Tables) {
            const bool isLog = table == QLatin1String("history") || table == QLatin1String("review_log");
            EXPECT_EQ(RowsOf(store_.database(), table), isLog ? logged : keyed) << table.toStdString();
        }
    }
};

// 阴阳 and 五行 swap numbers, 癥瘕 leaves the data and 3 goes to a new term.
TEST_F(TermRematchTest, SwappedNumbersFollowTheirTitlesAndALostTitleIsParked)
{
    const RematchOutcome outcome = RematchTerms(
        store_, {{2, QStringLiteral("阴阳")}, {1, QStringLiteral("五行")}, {3, QStringLiteral("新词条")}});
    ASSERT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.renumbered, 2 * (3 + 4));   // two titles, one row in three tables and two in two
    EXPECT_EQ(outcome.parked, 3 + 4);
    expectEveryTable({"-1 癥瘕", "1 五行", "2 阴阳"}, {"-1 癥瘕", "-1 癥瘕", "1 五行", "1 五行", "2 阴阳", "2 阴阳"});

    // A later update brings it back; one that changes nothing changes nothing.
    const QList<TermKey> later = {{2, QStringLiteral("阴阳")}, {1, QStringLiteral("五行")}, {7, QStringLiteral("癥瘕")}};
    ASSERT_TRUE(RematchTerms(store_, later).saved);
    expectEveryTable({"1 五行", "2 阴阳", "7 癥瘕"}, {"1 五行", "1 五行", "2 阴阳", "2 阴阳", "7 癥瘕", "7 癥瘕"});
    const RematchOutcome again = RematchTerms(store_, later);
    EXPECT_EQ(again.renumbered + again.parked, 0);
}

// Two lost titles, one of them already parked: they never share a number,
// and none is taken by a term of the data.
TEST_F(TermRematchTest, ParkedTitlesKeepApartFromEachOtherAndFromTheData)
{
    ASSERT_TRUE(RematchTerms(store_, {{1, QStringLiteral("阴阳")}, {2, QStringLiteral("五行")}}).saved);
    ASSERT_TRUE(RematchTerms(store_, {{1, QStringLiteral("阴阳")}}).saved);
    expectEveryTable({"-2 五行", "-1 癥瘕", "1 阴阳"}, {"-2 五行", "-2 五行", "-1 癥瘕", "-1 癥瘕", "1 阴阳", "1 阴阳"});
}

// Only a data update calls for one: a number that holds another title or
// none, or a parked title back in the data.
TEST_F(TermRematchTest, NeededOnlyAfterADataUpdate)
{
    const QList<TermKey> same = {{1, QStringLiteral("阴阳")}, {2, QStringLiteral("五行")}, {3, QStringLiteral("癥瘕")},
                                 {4, QStringLiteral("新词条")}};
    EXPECT_FALSE(RematchNeeded(store_, same));
    EXPECT_TRUE(RematchNeeded(store_, {{1, QStringLiteral("阴阳")}, {2, QStringLiteral("五行")}}));
    EXPECT_TRUE(RematchNeeded(store_, {{2, QStringLiteral("阴阳")}, {1, QStringLiteral("五行")}, {3, QStringLiteral("癥瘕")}}));
    ASSERT_TRUE(RematchTerms(store_, {{1, QStringLiteral("阴阳")}, {2, QStringLiteral("五行")}}).saved);
    EXPECT_FALSE(RematchNeeded(store_, {{1, QStringLiteral("阴阳")}, {2, QStringLiteral("五行")}}));
    EXPECT_TRUE(RematchNeeded(store_, same));
}
