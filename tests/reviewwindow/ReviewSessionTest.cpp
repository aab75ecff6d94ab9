// A sitting of review over a store on disk, with a clock of the test's: new
// cards enter from a source and come at most N a day, every answer is in
// the store at once, and cards come back when their day comes.
#include "ReviewSession.h"
#include "UserStore.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

constexpr int China = 8 * 3600;
constexpr std::int64_t Evening = 1709632800;   // 2024-03-05 18:00 in China

const QList<TermToAdd> FiveTerms{{11, "阴阳"}, {12, "五行"}, {13, "藏象"}, {14, "经络"}, {15, "气血"}};

class ReviewSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(store.open(folder.filePath("study.sqlite")).isEmpty());
    }

    ReviewClock Clock()
    {
        return {[this] { return now; }, StudyClock(China)};
    }

    std::unique_ptr<ReviewSession> Session(int newCardsPerDay)
    {
        return std::make_unique<ReviewSession>(store, Clock(), ReviewSettings{newCardsPerDay, 0.9});
    }

    int Count(const QString& sql)
    {
        QSqlQuery query(store.database());
        return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
    }

    QTemporaryDir folder;
    UserStore store;
    std::int64_t now = Evening;
};

// Each shown card answered with one grade until none is left to show today.
int AnswerAll(ReviewSession& session, Grade grade)
{
    int answered = 0;
    while (session.current() && answered < 100) {
        EXPECT_TRUE(session.answer(grade));
        ++answered;
    }
    return answered;
}

TEST_F(ReviewSessionTest, NewCardsComeAtMostNADayCountedFromTheLog)
{
    auto session = Session(3);
    session->setDeck(FavouritesSource(), FiveTerms);
    EXPECT_EQ(session->head().counts, (QueueCounts{3, 0, 0}));
    EXPECT_EQ(AnswerAll(*session, Grade::Easy), 3);
    EXPECT_EQ(session->head().counts, (QueueCounts{0, 0, 0}));
    // The allowance is spent until the day turns at 04:00.
    EXPECT_EQ(session->head().nextDue, Evening + 10 * 3600);

    // Another sitting the same evening knows it from the log.
    auto again = Session(3);
    again->setDeck(FavouritesSource(), FiveTerms);
    EXPECT_EQ(again->current(), nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM review_card"), 5);

    now = Evening + 10 * 3600;
    again->pick();
    EXPECT_EQ(again->head().counts.newCards, 2);
}

TEST_F(ReviewSessionTest, EveryAnswerIsInTheStoreAtOnce)
{
    auto session = Session(20);
    session->setDeck(FavouritesSource(), FiveTerms.mid(0, 2));
    ASSERT_NE(session->current(), nullptr);
    const int first = session->current()->termNumber;
    ASSERT_TRUE(session->answer(Grade::Good));
    // Nothing waits for the window to close: a killed program keeps this.
    QSqlQuery log(store.database());
    ASSERT_TRUE(log.exec("SELECT term_number, title, grade, json_extract(state_before, '$.state'), "
                         "json_extract(state_after, '$.state'), reviewed_at, interval_seconds FROM review_log"));
    ASSERT_TRUE(log.next());
    EXPECT_EQ(log.value(0).toInt(), first);
    EXPECT_EQ(log.value(1).toString(), QStringLiteral("阴阳"));
    EXPECT_EQ(log.value(2).toInt(), 3);
    EXPECT_EQ(log.value(3).toString(), QStringLiteral("new"));
    EXPECT_EQ(log.value(4).toString(), QStringLiteral("learning"));
    EXPECT_EQ(log.value(5).toLongLong(), Evening);
    EXPECT_EQ(log.value(6).toLongLong(), 600);
    EXPECT_FALSE(log.next());
    EXPECT_EQ(Count("SELECT state FROM review_card WHERE term_number = 11"), 1);
}

TEST_F(ReviewSessionTest, CardsComeBackOnTheDayTheyAreDue)
{
    auto session = Session(20);
    session->setDeck(FavouritesSource(), FiveTerms.mid(0, 2));
    EXPECT_EQ(AnswerAll(*session, Grade::Easy), 2);
    ASSERT_TRUE(session->head().nextDue);
    const std::int64_t due = *session->head().nextDue;
    // Whole study days later, from the day's turn at 04:00.
    const std::int64_t todayStarted = Evening - 14 * 3600;
    EXPECT_EQ((due - todayStarted) % 86400, 0);
    EXPECT_GT(due - todayStarted, 86400);

    now = due - 60;
    session->pick();
    EXPECT_EQ(session->current(), nullptr);
    EXPECT_EQ(session->head().counts, (QueueCounts{0, 0, 0}));
    now = due;
    session->pick();
    EXPECT_EQ(session->head().counts, (QueueCounts{0, 0, 2}));
    ASSERT_NE(session->current(), nullptr);
    EXPECT_EQ(session->current()->schedule.state, CardState::Review);
}

// A deck is its source's terms: one card per term wherever it came from, so
// an answer in one deck counts in every deck holding the term.
TEST_F(ReviewSessionTest, ATermHasOneCardInEveryDeck)
{
    auto favourites = Session(20);
    favourites->setDeck(FavouritesSource(), {{12, "五行"}});
    ASSERT_TRUE(favourites->answer(Grade::Easy));

    auto category = Session(20);
    category->setDeck(CategorySource("基础理论"), FiveTerms);
    EXPECT_EQ(category->head().counts, (QueueCounts{4, 0, 0}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM review_card"), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM review_card WHERE source = 'favourites'"), 1);
    while (category->current()) {
        EXPECT_NE(category->current()->termNumber, 12);
        category->answer(Grade::Easy);
    }
}

}   // namespace
