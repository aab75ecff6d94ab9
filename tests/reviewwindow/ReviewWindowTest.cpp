// The review window as a user meets it, in the form host: Ctrl+R on the main
// window, then keys and clicks on the review window, shown and active; what
// it shows, and what the store holds afterwards.
#include "CarriedData.h"
#include "HostRun.h"
#include "ReviewHostStore.h"
#include "TermPageDatabase.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QJsonArray NewCardGrades{"重来\n1分钟", "困难\n6分钟", "良好\n10分钟", "简单\n16天"};

// The first terms of the carried data by number, as new cards come.
QList<CarriedTerm> FirstTerms(int count)
{
    std::vector<CarriedTerm> terms = CarriedTerms();
    std::sort(terms.begin(), terms.end(), [](const CarriedTerm& a, const CarriedTerm& b) { return a.number < b.number; });
    return QList<CarriedTerm>(terms.begin(), terms.begin() + count);
}

// The text a term page shows, as plain text, without its line breaks.
QString PlainStart(const QString& text)
{
    return text.section(QStringLiteral("<br>"), 0, 0).left(20);
}

class ReviewWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.ready());
        ASSERT_TRUE(user.ready());
    }

    HostRun Run(const QStringList& actions)
    {
        return program.run(actions + QStringList{"close:button"});
    }

    ProgramFolderUnderTest program;
    UserFolders user{program};
};

TEST_F(ReviewWindowTest, KeysShowTheAnswerGradeAndClose)
{
    const QList<CarriedTerm> terms = FirstTerms(3);
    user.markFavourites(terms);
    const HostRun run = Run({"keys:Ctrl+R", "review",                                  // 0
                             "reviewkeys:Space", "review",                             // 1
                             "reviewkeys:3", "review",                                 // 2
                             "reviewkeys:Return", "review", "reviewkeys:1", "review",  // 3, 4
                             "reviewkeys:Space", "reviewkeys:4", "review",             // 5
                             "reviewkeys:Escape", "review"});                          // 6
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> seen = run.ofType("review");
    ASSERT_EQ(seen.size(), 7);

    EXPECT_TRUE(seen[0]["active"].toBool());
    EXPECT_FALSE(seen[0]["modal"].toBool());
    EXPECT_EQ(seen[0]["title"].toString(), QStringLiteral("复习 - 收藏夹"));
    EXPECT_EQ(seen[0]["counts"].toString(), QStringLiteral("新词 3　学习中 0　待复习 0"));
    EXPECT_EQ(seen[0]["card"].toString(), terms[0].title);
    EXPECT_EQ(seen[0]["answer"].toString(), QString());
    EXPECT_EQ(seen[0]["grades"].toArray(), (QJsonArray{"", "", "", ""}));

    const QString answer = seen[1]["answer"].toString();
    EXPECT_TRUE(answer.contains(terms[0].title)) << answer.toStdString();
    EXPECT_TRUE(answer.contains(PlainStart(SourceTextOf(terms[0].title)))) << answer.toStdString();
    EXPECT_EQ(seen[1]["grades"].toArray(), NewCardGrades);

    EXPECT_EQ(seen[2]["card"].toString(), terms[1].title);
    EXPECT_EQ(seen[2]["counts"].toString(), QStringLiteral("新词 2　学习中 1　待复习 0"));
    EXPECT_EQ(seen[2]["answer"].toString(), QString());
    EXPECT_EQ(seen[3]["grades"].toArray(), NewCardGrades);
    EXPECT_EQ(seen[4]["card"].toString(), terms[2].title);

    // Both learning cards wait for their minutes.
    EXPECT_EQ(seen[5]["card"].toString(), QString());
    EXPECT_EQ(seen[5]["counts"].toString(), QStringLiteral("新词 0　学习中 2　待复习 0"));
    EXPECT_TRUE(seen[5]["empty"].toString().startsWith(QStringLiteral("今天的卡片复习完了。下一张卡片 ")));
    EXPECT_FALSE(seen[6]["open"].toBool());
    EXPECT_TRUE(run.ofType("error").isEmpty());
    EXPECT_TRUE(run.ofType("message").isEmpty());

    const QList<LoggedAnswer> answers = user.answers();
    ASSERT_EQ(answers.size(), 3);
    const int grades[] = {3, 1, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(answers[i].termNumber, terms[i].number);
        EXPECT_EQ(answers[i].title, terms[i].title);
        EXPECT_EQ(answers[i].grade, grades[i]);
        EXPECT_EQ(answers[i].stateBefore, QStringLiteral("new"));
    }
    EXPECT_EQ(answers[2].stateAfter, QStringLiteral("review"));
}

TEST_F(ReviewWindowTest, ClicksOnTheButtonsGradeAsTheKeysDo)
{
    const QList<CarriedTerm> terms = FirstTerms(2);
    user.markFavourites(terms);
    const HostRun run = Run({"keys:Ctrl+R", "clickat:ShowAnswer", "review", "clickat:Grade2", "review",
                             "clickat:ShowAnswer", "clickat:Grade4", "review"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> seen = run.ofType("review");
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0]["grades"].toArray(), NewCardGrades);
    EXPECT_EQ(seen[1]["card"].toString(), terms[1].title);
    EXPECT_EQ(seen[2]["counts"].toString(), QStringLiteral("新词 0　学习中 1　待复习 0"));
    EXPECT_TRUE(run.ofType("error").isEmpty());
    const QList<LoggedAnswer> answers = user.answers();
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].grade, 2);
    EXPECT_EQ(answers[0].stateAfter, QStringLiteral("learning"));
    EXPECT_EQ(answers[1].grade, 4);
}

// The whole way: terms marked in the main window with Ctrl+D are the cards
// of the review window.
TEST_F(ReviewWindowTest, TermsMarkedWithCtrlDAreTheFavouritesCards)
{
    const CarriedTerm first = CarriedTermTitled(QStringLiteral("白术"));
    const CarriedTerm second = CarriedTermTitled(QStringLiteral("阴阳"));
    ASSERT_NE(first.number, 0);
    ASSERT_NE(second.number, 0);
    const HostRun run = Run({"clickterm:白术", "keys:Ctrl+D", "clickterm:阴阳", "keys:Ctrl+D", "keys:Ctrl+R", "review"});
    SCOPED_TRACE(run.describe().toStdString());
    const QJsonObject seen = run.first("review");
    EXPECT_EQ(seen["counts"].toString(), QStringLiteral("新词 2　学习中 0　待复习 0"));
    EXPECT_EQ(seen["card"].toString(), first.number < second.number ? first.title : second.title);
    EXPECT_EQ(user.cards(QStringLiteral("source = 'favourites'")), 2);
}

// Not modal: the main window takes clicks while it is open; a second
// Ctrl+R brings the same window to the front.
TEST_F(ReviewWindowTest, OneWindowAtATimeBesideTheMainWindow)
{
    user.markFavourites(FirstTerms(2));
    const HostRun run = Run({"keys:Ctrl+R", "reviewkeys:Space", "reviewkeys:3", "review",
                             "clickat:searchkeyword", "focus", "review",
                             "keys:Ctrl+R", "review"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> seen = run.ofType("review");
    ASSERT_EQ(seen.size(), 3);
    EXPECT_TRUE(seen[0]["active"].toBool());
    EXPECT_EQ(run.first("focus")["name"].toString(), QStringLiteral("searchkeyword"));
    EXPECT_FALSE(seen[1]["active"].toBool());
    EXPECT_TRUE(seen[1]["visible"].toBool());
    EXPECT_EQ(seen[2]["windows"].toInt(), 1);
    EXPECT_TRUE(seen[2]["active"].toBool());
    // The same window, where the user left it.
    EXPECT_EQ(seen[2]["card"], seen[0]["card"]);
    EXPECT_EQ(seen[2]["counts"].toString(), QStringLiteral("新词 1　学习中 1　待复习 0"));
}

// A category chosen in the window: its terms enter as new cards, at most N
// a day as the user's settings say.
TEST_F(ReviewWindowTest, ACategoryChosenByItsListEntersAsNewCards)
{
    user.writeSettings("NewCardsPerDay=5\n");
    const auto categories = CategorySource();
    ASSERT_GE(categories.size(), 2U);
    const QString chosen = categories[1].first;
    int inCategory = 0;
    int first = 0;
    for (const CarriedTerm& term : CarriedTerms())
        if (term.className.contains(categories[1].second)) {
            ++inCategory;
            first = first == 0 ? term.number : std::min(first, term.number);
        }
    ASSERT_GT(inCategory, 5);

    const HostRun run = Run({"keys:Ctrl+R", "review", "clickat:ReviewSource", "reviewkeys:Down", "reviewkeys:Down",
                             "reviewkeys:Return", "review"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> seen = run.ofType("review");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0]["empty"].toString(), QStringLiteral("这里还没有卡片：在主窗口按 Ctrl+D 收藏词条，或在上面选一个分类。"));
    EXPECT_EQ(seen[1]["source"].toString(), chosen);
    EXPECT_EQ(seen[1]["title"].toString(), QStringLiteral("复习 - ") + chosen);
    EXPECT_EQ(seen[1]["counts"].toString(), QStringLiteral("新词 5　学习中 0　待复习 0"));
    EXPECT_EQ(seen[1]["card"].toString(), CarriedTermTitled(seen[1]["card"].toString()).title);
    EXPECT_EQ(CarriedTermTitled(seen[1]["card"].toString()).number, first);
    EXPECT_EQ(user.cards(QStringLiteral("source = 'category:") + chosen + u'\''), inCategory);
}

// Days simulated by the host's clock: cards learnt today come back on the
// day they are due, not before.
TEST_F(ReviewWindowTest, DueCardsComeBackOnTheirDay)
{
    const QList<CarriedTerm> terms = FirstTerms(2);
    user.markFavourites(terms);
    const HostRun run = Run({"keys:Ctrl+R", "reviewkeys:Space", "reviewkeys:4", "reviewkeys:Space", "reviewkeys:4",
                             "review",                                  // 0
                             "reviewclock:86400", "review",             // 1
                             "reviewclock:1382400", "review",           // 2: 16 days on
                             "reviewkeys:Space", "review"});            // 3
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> seen = run.ofType("review");
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0]["counts"].toString(), QStringLiteral("新词 0　学习中 0　待复习 0"));
    EXPECT_TRUE(seen[0]["empty"].toString().endsWith(QStringLiteral(" 04:00 到期。"))) << seen[0]["empty"].toString().toStdString();
    EXPECT_EQ(seen[1]["counts"], seen[0]["counts"]);
    EXPECT_EQ(seen[1]["empty"], seen[0]["empty"]);
    EXPECT_EQ(seen[2]["counts"].toString(), QStringLiteral("新词 0　学习中 0　待复习 2"));
    EXPECT_EQ(seen[2]["card"].toString(), terms[0].title);
    // A review card's buttons: relearning minutes for 重来, days for the rest.
    const QJsonArray grades = seen[3]["grades"].toArray();
    ASSERT_EQ(grades.size(), 4);
    EXPECT_EQ(grades[0].toString(), QStringLiteral("重来\n10分钟"));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(grades[i].toString().contains(QRegularExpression(QStringLiteral("\n[0-9.]+(天|个月|年)$"))))
            << grades[i].toString().toStdString();
}

// The statistics page draws today's answers and the days cards fall due;
// the grade keys do nothing there.
TEST_F(ReviewWindowTest, StatisticsPageDrawsTheAnswersAndTheDaysAhead)
{
    user.markFavourites(FirstTerms(3));
    const HostRun run = Run({"keys:Ctrl+R", "reviewkeys:Space", "reviewkeys:4", "reviewkeys:Space", "reviewkeys:3",
                             "reviewkeys:Space", "reviewkeys:1", "reviewtab:1", "reviewstats", "review",
                             "reviewkeys:2", "reviewtab:0", "review"});
    SCOPED_TRACE(run.describe().toStdString());
    const QJsonObject stats = run.first("reviewstats");
    ASSERT_FALSE(stats.isEmpty());
    EXPECT_TRUE(stats["visible"].toBool());
    QJsonArray reviews(QJsonArray::fromVariantList(QVariantList(59, 0)));
    reviews[29] = 3;
    QJsonArray due(QJsonArray::fromVariantList(QVariantList(59, 0)));
    due[29] = 2;        // the two learning cards, later today
    due[29 + 16] = 1;   // 简单: sixteen days on
    EXPECT_EQ(stats["reviews"].toArray(), reviews);
    EXPECT_EQ(stats["due"].toArray(), due);
    EXPECT_EQ(stats["states"].toString(), QStringLiteral("新词 0　学习中 2　复习中 1　重新学习 0"));
    EXPECT_TRUE(stats["days"].toArray().contains(QStringLiteral("今天")));

    const QList<QJsonObject> seen = run.ofType("review");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0]["page"].toString(), QStringLiteral("统计"));
    EXPECT_EQ(seen[0]["counts"].toString(), QStringLiteral("新词 0　学习中 2　待复习 0"));
    EXPECT_EQ(seen[1]["page"].toString(), QStringLiteral("复习"));
    EXPECT_EQ(user.answers().size(), 3);
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

// Each answer is in the store the moment it is given: a program killed
// right after keeps them all.
TEST_F(ReviewWindowTest, AKilledProgramKeepsEveryAnswerGiven)
{
    user.markFavourites(FirstTerms(3));
    const HostRun run = program.run({"keys:Ctrl+R", "reviewkeys:Space", "reviewkeys:3", "reviewkeys:Space",
                                     "reviewkeys:2", "kill"});
    SCOPED_TRACE(run.describe().toStdString());
    EXPECT_TRUE(run.ofType("ended").isEmpty());
    const QList<LoggedAnswer> answers = user.answers();
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].grade, 3);
    EXPECT_EQ(answers[1].grade, 2);
    EXPECT_EQ(user.cards(QStringLiteral("state = 1")), 2);
}

}   // namespace
