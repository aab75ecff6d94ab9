// The term list: the full list, newest first, with the title column alone;
// the title search with its bound LIKE pattern, its two messages and the
// fallback to the whole table; and failures of the query layer, which end in
// the error report while the program goes on.
#include "CarriedData.h"
#include "HostRun.h"

#include <QJsonArray>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QString NotFound = QStringLiteral("对不起没有找到相关信息！请重新输入关键词");
const QJsonArray FullListColumns{"编号", "标题", "内容"};
const QJsonArray SearchColumnsShown{"标题", "Editdate", "ClassName"};

// The data as carried: 2,648 terms, which the database built from data/ holds.
constexpr int TermsCarried = 2648;

QString CountPanel()
{
    return QStringLiteral("共%1条信息").arg(TermsCarried);
}

QString VersionPanel(const QString& version)
{
    return QStringLiteral("当前软件版本:%1 数据库版本:%2").arg(version).arg(TermsCarried);
}

int NewestNumber()
{
    const auto& terms = CarriedTerms();
    return std::max_element(terms.begin(), terms.end(), [](const auto& a, const auto& b) {
               return a.number < b.number;
           })->number;
}

int TitlesMatching(const QString& expression)
{
    const QRegularExpression pattern(expression);
    const auto& terms = CarriedTerms();
    return int(std::count_if(terms.begin(), terms.end(),
                             [&](const CarriedTerm& term) { return pattern.match(term.title).hasMatch(); }));
}

// The full list: title column alone, 300 pixels wide, newest first, the
// first row current.
void ExpectFullList(const QJsonObject& grid)
{
    EXPECT_TRUE(grid["modelIsDataSource1"].toBool());
    EXPECT_EQ(grid["columns"].toArray(), FullListColumns);
    EXPECT_EQ(grid["visibleColumns"].toArray(), QJsonArray{"标题"});
    EXPECT_EQ(grid["widths"].toObject()["标题"].toInt(), 300);
    EXPECT_EQ(grid["rows"].toInt(), TermsCarried);
    EXPECT_EQ(CarriedTermCount(), TermsCarried);
    EXPECT_EQ(grid["currentRow"].toInt(), 0);
    EXPECT_EQ(grid["recNo"].toInt(), 0);
    const QJsonArray numbers = grid["firstNumbers"].toArray();
    ASSERT_EQ(numbers.size(), 5);
    EXPECT_EQ(numbers[0].toInt(), NewestNumber());
    for (int i = 1; i < numbers.size(); ++i)
        EXPECT_GT(numbers[i - 1].toInt(), numbers[i].toInt());
}

void ExpectSearchColumns(const QJsonObject& grid, int rows)
{
    EXPECT_EQ(grid["visibleColumns"].toArray(), SearchColumnsShown);
    EXPECT_EQ(grid["widths"].toObject()["标题"].toInt(), 300);
    EXPECT_EQ(grid["rows"].toInt(), rows);
    EXPECT_EQ(grid["currentRow"].toInt(), rows > 0 ? 0 : -1);
}

TEST(TermList, StartUpListsTheTitlesNewestFirst)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"grid", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QJsonObject created = run.first("created");
    EXPECT_EQ(created["panel1"].toString(), CountPanel());
    EXPECT_EQ(created["panel2"].toString(), VersionPanel("1.1.20130120"));
    ExpectFullList(run.first("grid"));
    EXPECT_TRUE(run.ofType("message").isEmpty());
}

// Each step searches the keyword (an empty box when it is empty); the
// expression picks the titles that its LIKE pattern should find.
struct SearchStep {
    const char* keyword;
    const char* titles;
};

TEST(TermList, SearchListsTheMatchingTitlesOrTheWholeTable)
{
    const SearchStep steps[] = {
        {"阴阳", "阴阳"},
        {"", nullptr},                          // nothing changes
        {"阴%阳", "阴.*阳"},                    // % and _ keep their LIKE meaning
        {"_阳", ".阳"},
        {"请输入搜索关键词", "请输入搜索关键词"},   // found nowhere: the whole table
        {" ", " "},                             // not trimmed
    };
    ASSERT_EQ(TitlesMatching("阴阳"), 14);
    QStringList actions;
    for (const SearchStep& step : steps)
        actions << "clickat:searchkeyword" << QStringLiteral("type:searchkeyword=") + QString::fromUtf8(step.keyword)
                << "click:Button_Search" << "grid" << "state";
    actions << "close:button";

    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run(actions);
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> grids = run.ofType("grid");
    const QList<QJsonObject> states = run.ofType("state");
    const QList<QJsonObject> messages = run.ofType("message");
    ASSERT_EQ(grids.size(), std::size(steps));
    ASSERT_EQ(states.size(), std::size(steps));
    qsizetype message = 0;
    QString panel = CountPanel();
    int rows = CarriedTermCount();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const QString keyword = QString::fromUtf8(steps[i].keyword);
        SCOPED_TRACE(keyword.toStdString());
        if (keyword.isEmpty()) {
            ASSERT_LT(message, messages.size());
            EXPECT_EQ(messages[message++]["text"].toString(), QStringLiteral("请输入搜索关键词！"));
        } else {
            const int found = TitlesMatching(QString::fromUtf8(steps[i].titles));
            panel = QStringLiteral("关于%1的信息,共搜索到%2条").arg(keyword).arg(found);
            rows = found;
            if (found == 0) {
                ASSERT_LT(message, messages.size());
                const QJsonObject box = messages[message++];
                EXPECT_EQ(box["text"].toString(), NotFound);
                EXPECT_EQ(box["icon"].toInt(), int(QMessageBox::NoIcon));
                EXPECT_EQ(box["panel1"].toString(), panel);
                EXPECT_EQ(box["gridRows"].toInt(), 0);
                rows = CarriedTermCount();
            }
            ExpectSearchColumns(grids[i], rows);
        }
        EXPECT_EQ(grids[i]["rows"].toInt(), rows);
        EXPECT_EQ(states[i]["panel1"].toString(), panel);
        EXPECT_EQ(states[i]["panel2"].toString(), VersionPanel("1.1.20130120"));
    }
    EXPECT_EQ(message, messages.size());
}

TEST(TermList, RefreshRestoresTheFullListWithTheCurrentVersionText)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"clickat:searchkeyword", "type:searchkeyword=阴阳", "click:Button_Search",
                                    "click:Button_Refresh", "grid", "state", "click:Button1",
                                    "choose:ListBox_ClassName=阴阳五行", "tab:1", "clickat:Edit_SoftVer", "keys:Ctrl+A",
                                    "type:Edit_SoftVer=2.0.1", "tab:0", "click:Button_Refresh", "grid", "state",
                                    "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> grids = run.ofType("grid");
    const QList<QJsonObject> states = run.ofType("state");
    ASSERT_EQ(grids.size(), 2);
    ASSERT_EQ(states.size(), 2);
    for (const QJsonObject& grid : grids)
        ExpectFullList(grid);
    EXPECT_EQ(states[0]["panel1"].toString(), CountPanel());
    EXPECT_EQ(states[0]["panel2"].toString(), VersionPanel("1.1.20130120"));
    EXPECT_EQ(states[1]["panel1"].toString(), CountPanel());
    EXPECT_EQ(states[1]["panel2"].toString(), VersionPanel("2.0.1"));
    EXPECT_TRUE(run.ofType("message").isEmpty());
}

// A pattern the query layer refuses (a [ without its ]) fails the open: the
// error report shows, the query stays closed with the grid empty and the
// panels as they were, and the next full list works.
TEST(TermList, RefusedSearchEndsInTheErrorReportAndTheProgramGoesOn)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"clickat:searchkeyword", "type:searchkeyword=[阴", "click:Button_Search", "grid",
                                    "state", "click:Button_Refresh", "grid", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> messages = run.ofType("message");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["icon"].toInt(), int(QMessageBox::Critical));
    EXPECT_EQ(messages[0]["title"].toString(), QStringLiteral("Qorvani"));
    EXPECT_FALSE(messages[0]["text"].toString().isEmpty());
    const QList<QJsonObject> grids = run.ofType("grid");
    ASSERT_EQ(grids.size(), 2);
    EXPECT_FALSE(grids[0]["queryActive"].toBool());
    EXPECT_EQ(grids[0]["rows"].toInt(), 0);
    EXPECT_EQ(run.first("state")["panel1"].toString(), CountPanel());
    ExpectFullList(grids[1]);
    EXPECT_EQ(run.ofType("close").size(), 1);
    EXPECT_EQ(run.exitCode, 0);
}

}   // namespace
