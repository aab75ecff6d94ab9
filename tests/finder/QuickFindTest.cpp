// The quick find box (Ctrl+K) in the window, typed into and clicked as a
// user does: results as typed, keys that move in them, a choice shown as a
// click on the term's row would show it, and the term list and the status
// bar left as they were; closing it gives the keyboard back where it was.
#include "HostRun.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

const QString LoadingNote = QStringLiteral("全文检索正在准备，暂时只查标题和拼音");

// The title a result row names, without the marks around the hit.
QString TitleOf(const QJsonValue& item)
{
    return item.toString().section(QStringLiteral("    …"), 0, 0).remove(u'【').remove(u'】');
}

QString PageOf(const ProgramFolderUnderTest& folder, const QString& title)
{
    return folder.file(QStringLiteral("Temp/") + title + QStringLiteral(".htm"));
}

// How many term pages the browser loaded.
qsizetype TermPagesLoaded(const HostRun& run)
{
    qsizetype pages = 0;
    for (const QJsonObject& loaded : run.ofType("loaded"))
        pages += loaded["url"].toString().contains(QStringLiteral("/Temp/")) ? 1 : 0;
    return pages;
}

TEST(QuickFind, PinyinChoiceShowsTheTermAndLeavesTheList)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"state", "grid", "keys:Ctrl+K", "quickfind", "type:QuickFindEdit=baizhu",
                                    "quickfind", "keys:Down", "quickfind", "keys:Up", "keys:Return", "browser",
                                    "quickfind", "state", "grid", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> boxes = run.ofType("quickfind");
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_TRUE(boxes[0]["visible"].toBool());
    EXPECT_TRUE(boxes[0]["editFocused"].toBool());
    EXPECT_TRUE(boxes[0]["prompt"].toString().contains(QStringLiteral("拼音、简繁、全文")));
    // 白术 is bái zhú, not the "bái shù" a machine reading gives.
    EXPECT_EQ(boxes[1]["text"].toString(), QStringLiteral("baizhu"));
    ASSERT_FALSE(boxes[1]["items"].toArray().isEmpty());
    EXPECT_EQ(boxes[1]["items"].toArray().first().toString(), QStringLiteral("【白术】"));
    EXPECT_EQ(boxes[1]["currentRow"].toInt(), 0);
    EXPECT_EQ(boxes[2]["currentRow"].toInt(), 1);
    EXPECT_FALSE(boxes[3]["visible"].toBool());

    const QJsonObject browser = run.first("browser");
    EXPECT_EQ(browser["requested"].toString(), folder.file(QStringLiteral("Temp/白术.htm")));
    EXPECT_TRUE(browser["text"].toString().contains(QStringLiteral("白术")));
    const QList<QJsonObject> states = run.ofType("state");
    const QList<QJsonObject> grids = run.ofType("grid");
    ASSERT_EQ(states.size(), 2);
    ASSERT_EQ(grids.size(), 2);
    EXPECT_EQ(states[1]["panel1"], states[0]["panel1"]);
    EXPECT_EQ(states[1]["panel2"], states[0]["panel2"]);
    EXPECT_EQ(grids[1]["rows"], grids[0]["rows"]);
    EXPECT_EQ(grids[1]["recNo"], grids[0]["recNo"]);
    EXPECT_TRUE(run.ofType("message").isEmpty());
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

// The keys that edit text reach the box whether it lists anything or not;
// only Up, Down, Page Up and Page Down move in a list that has rows. A box
// opened again has its text selected, and typing replaces it.
TEST(QuickFind, KeysThatEditReachTheBoxWhateverItLists)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({
        "keys:Ctrl+K", "type:QuickFindEdit=baizhu", "quickfind",                                       // 0
        "type:QuickFindEdit=q1", "quickfind",                                                          // 1
        "keys:Left", "keys:Left", "keys:Right", "keys:Delete", "keys:Backspace", "quickfind",          // 2
        "setclipboard:dihuang", "type:QuickFindEdit=zz", "keys:Ctrl+A", "keys:Ctrl+V", "quickfind",    // 3
        "keys:Ctrl+A", "type:QuickFindEdit=di", "keys:Down", "quickfind",                              // 4
        "keys:PgDown", "quickfind", "keys:PgUp", "quickfind",                                          // 5 6
        "keys:Return", "browser", "keys:Ctrl+K", "quickfind", "type:QuickFindEdit=baizhu", "quickfind",  // 7 8
        "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> boxes = run.ofType("quickfind");
    ASSERT_EQ(boxes.size(), 9);
    const auto text = [&](int at) { return boxes[at]["text"].toString(); };
    const auto items = [&](int at) { return boxes[at]["items"].toArray(); };
    EXPECT_EQ(text(0), QStringLiteral("baizhu"));
    ASSERT_FALSE(items(0).isEmpty());
    EXPECT_EQ(items(0).first().toString(), QStringLiteral("【白术】"));
    EXPECT_EQ(text(1), QStringLiteral("baizhuq1"));
    EXPECT_TRUE(items(1).isEmpty());
    EXPECT_EQ(text(2), QStringLiteral("baizhu"));
    EXPECT_EQ(items(2), items(0));
    EXPECT_EQ(text(3), QStringLiteral("dihuang"));
    ASSERT_GE(items(3).size(), 6);
    EXPECT_EQ(items(3).first().toString(), QStringLiteral("【地黄】饮子"));
    // The moves in a list longer than the box: one down, a page down, a page
    // up; the text stays.
    ASSERT_GT(items(4).size(), 30);
    EXPECT_EQ(boxes[4]["currentRow"].toInt(), 1);
    EXPECT_GT(boxes[5]["currentRow"].toInt(), 5);
    EXPECT_LT(boxes[5]["currentRow"].toInt(), items(4).size() - 1);
    EXPECT_EQ(boxes[6]["currentRow"].toInt(), 1);
    for (int at : {4, 5, 6})
        EXPECT_EQ(text(at), QStringLiteral("di"));
    EXPECT_EQ(run.first("browser")["requested"].toString(), PageOf(folder, TitleOf(items(4)[1])));
    EXPECT_TRUE(boxes[7]["visible"].toBool());
    EXPECT_EQ(boxes[7]["selected"].toString(), QStringLiteral("di"));
    EXPECT_EQ(text(8), QStringLiteral("baizhu"));
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

// A click on a result shows it; a double click shows it and nothing else:
// its second click does not reach the term list under the closed box.
TEST(QuickFind, ClickOrDoubleClickOnAResultShowsThatResultAlone)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"grid", "keys:Ctrl+K", "type:QuickFindEdit=baizhu", "quickfind",
                                    "clickresult:0", "browser", "keys:Ctrl+K", "type:QuickFindEdit=dihuang",
                                    "quickfind", "dblclickresult:1", "wait:500", "browser", "quickfind", "grid",
                                    "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> boxes = run.ofType("quickfind");
    const QList<QJsonObject> browsers = run.ofType("browser");
    const QList<QJsonObject> grids = run.ofType("grid");
    ASSERT_EQ(boxes.size(), 3);
    ASSERT_EQ(browsers.size(), 2);
    ASSERT_EQ(grids.size(), 2);
    ASSERT_GE(boxes[1]["items"].toArray().size(), 2);
    EXPECT_EQ(browsers[0]["requested"].toString(), PageOf(folder, QStringLiteral("白术")));
    EXPECT_EQ(browsers[1]["requested"].toString(), PageOf(folder, TitleOf(boxes[1]["items"].toArray()[1])));
    EXPECT_FALSE(boxes[2]["visible"].toBool());
    EXPECT_EQ(grids[1]["currentRow"], grids[0]["currentRow"]);
    EXPECT_EQ(grids[1]["recNo"], grids[0]["recNo"]);
    EXPECT_EQ(TermPagesLoaded(run), 2);
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

// Esc or a click outside (on the banner) closes the box and gives the
// keyboard back where it was: the page with no link focused, so that Enter
// opens nothing; the search box.
TEST(QuickFind, ClosingGivesTheKeyboardBackWhereItWas)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"clickterm:阴阳", "browser", "keys:Ctrl+K", "type:QuickFindEdit=wuxing",
                                    "keys:Escape", "quickfind", "focus", "keys:Return", "wait:300", "browser",
                                    "keys:Ctrl+K", "clickat:Image1", "quickfind", "focus", "keys:Return", "wait:300",
                                    "browser", "clickat:searchkeyword", "keys:Ctrl+K", "keys:Escape", "focus",
                                    "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> boxes = run.ofType("quickfind");
    const QList<QJsonObject> focus = run.ofType("focus");
    const QList<QJsonObject> browsers = run.ofType("browser");
    ASSERT_EQ(boxes.size(), 2);
    ASSERT_EQ(focus.size(), 3);
    ASSERT_EQ(browsers.size(), 3);
    for (int at : {0, 1}) {
        SCOPED_TRACE(at);
        EXPECT_FALSE(boxes[at]["visible"].toBool());
        EXPECT_TRUE(focus[at]["inBrowser"].toBool());
        EXPECT_EQ(focus[at]["pageElement"].toString(), QStringLiteral("BODY"));
        EXPECT_FALSE(focus[at]["pageFocusRing"].toBool());
        EXPECT_EQ(browsers[at + 1]["requested"].toString(), PageOf(folder, QStringLiteral("阴阳")));
    }
    EXPECT_EQ(focus[2]["name"].toString(), QStringLiteral("searchkeyword"));
    EXPECT_EQ(TermPagesLoaded(run), 1);
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

// Ctrl+K on another tab brings 信息管理 to the front first; the choice
// shows there.
TEST(QuickFind, CtrlKOnAnotherTabBringsTheTermPageToTheFront)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"tab:1", "focus", "keys:Ctrl+K", "focus", "quickfind", "type:QuickFindEdit=baizhu",
                                    "keys:Return", "browser", "tab:2", "keys:Ctrl+K", "focus", "quickfind",
                                    "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> focus = run.ofType("focus");
    const QList<QJsonObject> boxes = run.ofType("quickfind");
    ASSERT_EQ(focus.size(), 3);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(focus[0]["currentTab"].toInt(), 1);
    for (int at : {1, 2}) {
        EXPECT_EQ(focus[at]["currentTab"].toInt(), 0);
        EXPECT_EQ(focus[at]["name"].toString(), QStringLiteral("QuickFindEdit"));
        EXPECT_TRUE(boxes[at - 1]["visible"].toBool());
    }
    const QJsonObject browser = run.first("browser");
    EXPECT_EQ(browser["requested"].toString(), PageOf(folder, QStringLiteral("白术")));
    EXPECT_TRUE(browser["focusInBrowser"].toBool());
}

// A phrase of a definition typed right after start-up: while the text
// search is being made, a note says so and only titles and readings are
// found; the open box finds the phrase once it is ready. How soon that is
// depends on the machine, so the first look takes whichever it finds.
TEST(QuickFind, DefinitionTextOnceReadyWithANoteUntilThen)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"keys:Ctrl+K", "type:QuickFindEdit=挥霍撩乱", "quickfind", "findready",
                                    "quickfind", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> boxes = run.ofType("quickfind");
    ASSERT_EQ(boxes.size(), 2);
    const QJsonArray found = boxes[1]["items"].toArray();
    EXPECT_TRUE(boxes[1]["note"].toString().isEmpty());
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found.first().toString().startsWith(QStringLiteral("霍乱    …")));
    EXPECT_TRUE(found.first().toString().contains(QStringLiteral("【挥霍撩乱】")));
    if (boxes[0]["note"].toString().isEmpty()) {
        EXPECT_EQ(boxes[0]["items"].toArray(), found);
    } else {
        EXPECT_EQ(boxes[0]["note"].toString(), LoadingNote);
        EXPECT_TRUE(boxes[0]["items"].toArray().isEmpty());
    }
}

// Ctrl+K from the page (the focus is in the browser after a click):
// traditional characters, pinyin.
TEST(QuickFind, TraditionalInputAndPinyinFromThePage)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"clickterm:阴阳", "browser", "keys:Ctrl+K", "type:QuickFindEdit=陰陽", "quickfind",
                                    "keys:Ctrl+A", "type:QuickFindEdit=dihuang", "quickfind", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> boxes = run.ofType("quickfind");
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0]["visible"].toBool());
    ASSERT_FALSE(boxes[0]["items"].toArray().isEmpty());
    EXPECT_EQ(boxes[0]["items"].toArray().first().toString(), QStringLiteral("【阴阳】"));
    // 地黄 is dì huáng: the titles holding it, those that begin with it first.
    const QJsonArray dihuang = boxes[1]["items"].toArray();
    ASSERT_GE(dihuang.size(), 6);
    EXPECT_EQ(dihuang.first().toString(), QStringLiteral("【地黄】饮子"));
    EXPECT_TRUE(dihuang.contains(QStringLiteral("熟【地黄】")));
}

// A result wider than the box shows whole in a tooltip; one that fits has none.
TEST(QuickFind, AResultTooWideForTheBoxShowsWholeInATooltip)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"findready", "keys:Ctrl+K", "type:QuickFindEdit=baizhu", "hoverresult:0",
                                    "tooltip", "hoverat:Image1", "keys:Ctrl+A", "type:QuickFindEdit=挥霍撩乱",
                                    "quickfind", "hoverresult:0", "tooltip", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> tips = run.ofType("tooltip");
    ASSERT_EQ(tips.size(), 2);
    const QJsonArray items = run.first("quickfind")["items"].toArray();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(tips[0]["text"].toString(), QString());
    EXPECT_EQ(tips[1]["text"].toString(), items.first().toString());
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

}   // namespace
