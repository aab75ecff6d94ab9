// The history in the window: every way of showing a term is recorded; Ctrl+H
// opens the 历史 box over the term list, newest first under the headings of
// their days; its filter, keys and clicks; 清除历史 asks first.
#include "ShelfFixture.h"

#include "History.h"
#include "UserStore.h"

#include <QRegularExpression>

namespace {

// Visits of earlier days, made through the store as the program made them.
void RecordEarlierVisits(const QString& storePath, const QDateTime& yesterday, const QDateTime& earlier)
{
    UserStore store;
    ASSERT_EQ(store.open(storePath), QString());
    History history(store);
    ASSERT_TRUE(history.record({1271, QStringLiteral("气血")}, earlier.toUTC()));
    ASSERT_TRUE(history.record({1001, QStringLiteral("阴阳")}, yesterday.toUTC()));
}

QString DateHeading(const QDate& day)
{
    const QString monthDay = QStringLiteral("%1月%2日").arg(day.month()).arg(day.day());
    return day.year() == QDate::currentDate().year() ? monthDay : QStringLiteral("%1年").arg(day.year()) + monthDay;
}

// "HH:mm  title" rows as their titles; headings as they are.
QStringList Titles(const QJsonObject& box)
{
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d  "));
    QStringList titles;
    for (QString row : Rows(box))
        titles.append(row.remove(time));
    return titles;
}

TEST_F(ShelfTest, EveryTermShownIsRecordedAndListedByDay)
{
    const QDate today = QDate::currentDate();
    const QDateTime yesterday(today.addDays(-1), QTime(9, 0));
    const QDateTime earlier(today.addDays(-3), QTime(10, 0));
    RecordEarlierVisits(storePath(), yesterday, earlier);
    const QString dateHeading = DateHeading(earlier.date());

    const HostRun hostRun = run({
        "--answer-after=1500",
        "clickterm:五行", "browser",                                                          // a click
        "keys:Ctrl+K", "type:QuickFindEdit=baizhu", "keys:Return", "browser",                 // quick find
        "clickterm:阴阳", "browser", "followlink:素问", "browser",                             // a link
        "keys:Alt+Left", "browser",                                                            // back
        "keys:Ctrl+H", "shelfbox:HistoryBox",                                                  // 0
        "type:HistoryFilter=qixue", "shelfbox:HistoryBox",                                     // 1
        "keys:Return", "browser", "keys:Ctrl+H", "shelfbox:HistoryBox",                        // 2
        "keys:Backspace", "keys:PgDown", "keys:Up", "shelfbox:HistoryBox",                     // 3
        "dblclickitem:HistoryList=0", "shelfbox:HistoryBox",                                   // 4
        "dblclickitem:HistoryList=8", "wait:500", "browser", "keys:Ctrl+H",
        "async:clickat:HistoryClear", "wait:300", "dialog", "dialogkeys:Escape", "shelfbox:HistoryBox",  // 5
        "keys:Tab", "focus", "keys:Return", "shelfbox:HistoryBox", "close:button"});          // 6
    SCOPED_TRACE(hostRun.describe().toStdString());
    const QList<QJsonObject> boxes = hostRun.ofType("shelfbox");
    ASSERT_EQ(boxes.size(), 7);
    EXPECT_TRUE(boxes[0]["visible"].toBool());
    EXPECT_TRUE(boxes[0]["filterFocused"].toBool());
    EXPECT_EQ(Titles(boxes[0]), (QStringList{"今天", "阴阳", "素问", "阴阳", "白术", "五行", "昨天", "阴阳", dateHeading, "气血"}));
    EXPECT_EQ(Rows(boxes[0])[7], QStringLiteral("09:00  阴阳"));
    EXPECT_EQ(Rows(boxes[0])[9], QStringLiteral("10:00  气血"));
    EXPECT_EQ(boxes[0]["headings"].toArray(), (QJsonArray{0, 6, 8}));
    EXPECT_EQ(boxes[0]["currentRow"].toInt(), 1);
    EXPECT_EQ(boxes[0]["count"].toString(), QStringLiteral("共 7 条"));

    EXPECT_EQ(Titles(boxes[1]), (QStringList{dateHeading, "气血"}));
    EXPECT_EQ(boxes[1]["currentRow"].toInt(), 1);
    const QList<QJsonObject> browsers = hostRun.ofType("browser");
    ASSERT_EQ(browsers.size(), 7);
    EXPECT_TRUE(browsers[5]["requested"].toString().endsWith(QStringLiteral("/Temp/气血.htm")));
    EXPECT_EQ(Titles(boxes[2]), (QStringList{"今天", "气血", dateHeading, "气血"}));
    EXPECT_EQ(boxes[2]["selected"].toString(), QStringLiteral("qixue"));
    // Page Down to the last row, Up over the heading before it.
    EXPECT_EQ(Rows(boxes[3]).size(), 11);
    EXPECT_EQ(boxes[3]["currentRow"].toInt(), 8);
    EXPECT_EQ(Rows(boxes[3])[8], QStringLiteral("09:00  阴阳"));
    // A heading shows nothing.
    EXPECT_TRUE(boxes[4]["visible"].toBool());
    EXPECT_TRUE(browsers[6]["requested"].toString().endsWith(QStringLiteral("/Temp/阴阳.htm")));

    // 清除历史 asks first: Esc keeps the history, 确定 clears it. Tab reaches
    // the button from the filter, and Enter presses it.
    EXPECT_EQ(hostRun.first("dialog")["class"].toString(), QStringLiteral("QMessageBox"));
    EXPECT_EQ(Rows(boxes[5]).size(), 12);
    const QList<QJsonObject> messages = hostRun.ofType("message");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["title"].toString(), QStringLiteral("Qorvani"));
    EXPECT_EQ(messages[0]["text"].toString(), QStringLiteral("清除全部历史记录吗？收藏和笔记不受影响。"));
    EXPECT_EQ(messages[0]["buttons"].toArray().size(), 2);
    EXPECT_EQ(hostRun.first("focus")["name"].toString(), QStringLiteral("HistoryClear"));
    EXPECT_TRUE(boxes[6]["visible"].toBool());
    EXPECT_TRUE(Rows(boxes[6]).isEmpty());
    EXPECT_EQ(boxes[6]["count"].toString(), QStringLiteral("还没有看过的词条"));
}

}   // namespace
