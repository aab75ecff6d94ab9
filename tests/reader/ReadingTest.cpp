// Reading in the term view: links between terms, back and forward over the
// terms shown, zoom, find in the page and copying.
#include "HostRun.h"
#include "TermPageDatabase.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString LinkPrefix = QStringLiteral("qorvani-page://temp/?term=");

// Numbered 1, 2, ... in this order.
const std::vector<PageTerm> Terms{
    {QStringLiteral("气"), QStringLiteral("气是构成人体的基本物质。")},
    {QStringLiteral("阴阳"), QStringLiteral("阴阳者，天地之道也。")},
    {QStringLiteral("五行学说"), QStringLiteral("五行学说研究木火土金水。")},
    {QStringLiteral("五行"), QStringLiteral("木火土金水。")},
    // Names itself, 阴阳 twice, 五行学说 (holding 五行) and the one-character 气.
    {QStringLiteral("脏腑"), QStringLiteral("脏腑之气与阴阳相关，五行学说论之；阴阳二字再见。")},
    {QStringLiteral("经络"), QStringLiteral("经络者，血之道路；经络通则血行，<br>经络阻则病生。")},
    {QStringLiteral("标点"), QStringLiteral("第一段&lt;甲&gt;\r\n续<br>第二段")},
};

class Reading : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.ready());
        ASSERT_TRUE(settings_.isValid());
        folder_.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), settings_.path());
        ASSERT_TRUE(WriteFile(folder_.file("data.mdb"), BuildTermPageDatabase(Terms)));
    }

    HostRun run(const QStringList& actions) const
    {
        HostRun hostRun = folder_.run(actions);
        EXPECT_EQ(hostRun.exitCode, 0) << hostRun.describe().toStdString();
        return hostRun;
    }

    // The page names of the terms shown, one per "browser" report.
    static QStringList PagesShown(const HostRun& run)
    {
        QStringList pages;
        for (const QJsonObject& browser : run.ofType("browser"))
            pages << QFileInfo(browser["requested"].toString()).fileName();
        return pages;
    }

    ProgramFolderUnderTest folder_;
    QTemporaryDir settings_;
};

TEST_F(Reading, TermTextLinksOtherTitlesOnceAndLinksShowTheirTerms)
{
    const HostRun hostRun = run({"clickterm:脏腑", "browser", "links", "grid", "followlink:五行学说", "browser",
                                 "keys:Alt+Left", "browser", "keys:Alt+Right", "browser", "grid",
                                 "file:Temp/脏腑.htm", "close:button"});
    SCOPED_TRACE(hostRun.describe().toStdString());
    const QJsonArray links = hostRun.first("links")["links"].toArray();
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].toObject()["text"].toString(), QStringLiteral("阴阳"));
    EXPECT_EQ(links[0].toObject()["href"].toString(), LinkPrefix + u'2');
    EXPECT_EQ(links[1].toObject()["text"].toString(), QStringLiteral("五行学说"));
    EXPECT_EQ(links[1].toObject()["href"].toString(), LinkPrefix + u'3');
    // The links change nothing of what the page reads.
    EXPECT_TRUE(hostRun.first("browser")["text"].toString().contains(Terms[4].text));

    EXPECT_TRUE(hostRun.first("followed")["shown"].toBool());
    EXPECT_EQ(PagesShown(hostRun),
              QStringList({"脏腑.htm", "五行学说.htm", "脏腑.htm", "五行学说.htm"}));
    const QList<QJsonObject> grids = hostRun.ofType("grid");
    ASSERT_EQ(grids.size(), 2);
    for (const char* key : {"rows", "recNo", "currentRow", "scrollValue", "firstNumbers"})
        EXPECT_EQ(grids[1][key], grids[0][key]) << key;
    // The page file is as a click writes it, without links.
    const QByteArray file = QByteArray::fromBase64(hostRun.first("file")["base64"].toString().toLatin1());
    EXPECT_TRUE(QString(QStringDecoder("GBK").decode(file)).contains(QStringLiteral("<td>&nbsp;") + Terms[4].text + "</td>"));
    EXPECT_TRUE(hostRun.ofType("message").isEmpty());
    EXPECT_TRUE(hostRun.ofType("error").isEmpty());
}

struct StepWay {
    const char* name;
    const char* back;
    const char* forward;
};

class ReadingSteps : public Reading, public ::testing::WithParamInterface<StepWay> {};

// Two terms from the list, back, forward and back again; a third term drops
// the step ahead. Nothing to go back to before the first term.
TEST_P(ReadingSteps, BackAndForwardOverTheTermsShown)
{
    const StepWay& way = GetParam();
    const QString back = QString::fromUtf8(way.back);
    const QString forward = QString::fromUtf8(way.forward);
    const HostRun hostRun = run({back, "browser", "clickterm:阴阳", "clickterm:五行", "browser", back, "browser",
                                 forward, "browser", back, "browser", "clickterm:经络", "browser", forward, "browser",
                                 back, "browser", back, "browser", "close:button"});
    SCOPED_TRACE(hostRun.describe().toStdString());
    const QStringList pages = PagesShown(hostRun);
    ASSERT_EQ(pages.size(), 9);
    EXPECT_FALSE(hostRun.first("browser")["requested"].toString().endsWith(".htm"));
    EXPECT_EQ(pages.mid(1), QStringList({"五行.htm", "阴阳.htm", "五行.htm", "阴阳.htm", "经络.htm", "经络.htm",
                                         "阴阳.htm", "阴阳.htm"}));
    EXPECT_TRUE(hostRun.ofType("message").isEmpty());
    EXPECT_TRUE(hostRun.ofType("error").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadingSteps,
                         ::testing::Values(StepWay{"Keys", "keys:Alt+Left", "keys:Alt+Right"},
                                           StepWay{"MouseButtons", "mouse:back", "mouse:forward"},
                                           StepWay{"ContextMenu", "menu:后退", "menu:前进"}),
                         [](const ::testing::TestParamInfo<StepWay>& way) { return std::string(way.param.name); });

struct ZoomStep {
    QStringList actions;
    int percent;   // after them
};

// Keys and the wheel with Ctrl, up to 300% and down to 50% and no further;
// the next window starts at the level left.
TEST_F(Reading, ZoomInStepsWithinBoundsKeptForTheNextWindow)
{
    const auto times = [](int count, const QString& action) {
        QStringList actions;
        for (int at = 0; at < count; ++at)
            actions << action;
        return actions;
    };
    const std::vector<ZoomStep> steps{
        {{}, 100},
        {{"keys:Ctrl+="}, 110},
        {{"keys:Ctrl++"}, 125},
        {{"keys:Ctrl+-"}, 110},
        {{"ctrlwheel:2"}, 150},
        {{"ctrlwheel:-1"}, 125},
        {{"keys:Ctrl+0"}, 100},
        {times(14, "keys:Ctrl+="), 300},
        {times(16, "keys:Ctrl+-"), 50},
        {times(3, "ctrlwheel:1"), 80},
    };
    QStringList actions{"clickterm:阴阳", "browser"};
    for (const ZoomStep& step : steps)
        actions << step.actions << "zoom";
    actions << "close:button";
    const HostRun first = run(actions);
    SCOPED_TRACE(first.describe().toStdString());
    const QList<QJsonObject> zooms = first.ofType("zoom");
    ASSERT_EQ(zooms.size(), qsizetype(steps.size()));
    for (std::size_t at = 0; at < steps.size(); ++at) {
        SCOPED_TRACE(steps[at].actions.join(' ').toStdString());
        const QJsonObject zoom = zooms[qsizetype(at)];
        EXPECT_DOUBLE_EQ(zoom["factor"].toDouble(), steps[at].percent / 100.0);
        // The page is laid out the wider, the smaller it is drawn.
        EXPECT_NEAR(zoom["pageWidth"].toDouble(), zoom["viewWidth"].toDouble() * 100 / steps[at].percent, 2);
    }

    const HostRun next = run({"browser", "zoom", "clickterm:五行", "browser", "zoom", "close:button"});
    SCOPED_TRACE(next.describe().toStdString());
    const QList<QJsonObject> kept = next.ofType("zoom");
    ASSERT_EQ(kept.size(), 2);
    for (const QJsonObject& zoom : kept) {
        EXPECT_DOUBLE_EQ(zoom["factor"].toDouble(), 0.8);
        EXPECT_NEAR(zoom["pageWidth"].toDouble(), zoom["viewWidth"].toDouble() / 0.8, 2);
    }
}

// 经络 stands in the title and three times in the text.
TEST_F(Reading, FindInThePageCountsAndStepsThroughTheHits)
{
    const HostRun hostRun = run({"keys:Ctrl+F", "findbar", "keys:Escape", "clickterm:经络", "browser", "keys:Ctrl+F",
                                 "type:PageFindEdit=经络", "findbar", "keys:Return", "findbar", "keys:Shift+Return",
                                 "keys:Shift+Return", "findbar", "keys:Ctrl+A", "type:PageFindEdit=肝", "findbar",
                                 "keys:Escape", "findbar", "browser", "close:button"});
    SCOPED_TRACE(hostRun.describe().toStdString());
    const QList<QJsonObject> bars = hostRun.ofType("findbar");
    ASSERT_EQ(bars.size(), 6);
    // Ctrl+F from the window before any term.
    EXPECT_TRUE(bars[0]["visible"].toBool());
    EXPECT_TRUE(bars[0]["focusInEdit"].toBool());
    EXPECT_EQ(bars[1]["count"].toString(), QStringLiteral("1/4"));
    EXPECT_EQ(bars[2]["count"].toString(), QStringLiteral("2/4"));
    EXPECT_EQ(bars[3]["count"].toString(), QStringLiteral("4/4"));
    EXPECT_EQ(bars[4]["count"].toString(), QStringLiteral("无结果"));
    EXPECT_FALSE(bars[5]["visible"].toBool());
    // Esc gives the focus back to the page, Enter pressed no button of the window.
    EXPECT_TRUE(hostRun.ofType("browser").last()["focusInBrowser"].toBool());
    EXPECT_TRUE(hostRun.ofType("clicked").isEmpty());
    EXPECT_EQ(PagesShown(hostRun).last(), QStringLiteral("经络.htm"));
    EXPECT_TRUE(hostRun.ofType("error").isEmpty());
}

// Keys 12 ms apart or quicker still, so that the engine's answers overtake
// one another or a search stops before its answer: every search still
// shows its count. 经 stands four times in the page of 经络, 血 twice, 道 once.
TEST_F(Reading, FindBarCountsEverySearchHoweverFastTheKeys)
{
    const HostRun hostRun = run({"clickterm:经络", "browser", "keys:Ctrl+F", "pace:12", "type:PageFindEdit=经",
                                 "type:PageFindEdit=络", "keys:Backspace", "pace:60", "findbar",
                                 "together:type:PageFindEdit=络|keys:Escape", "findbar", "keys:Ctrl+F", "findbar",
                                 "together:type:PageFindEdit=血|keys:Backspace", "findbar",
                                 "type:PageFindEdit=道", "findbar", "close:button"});
    SCOPED_TRACE(hostRun.describe().toStdString());
    const QList<QJsonObject> bars = hostRun.ofType("findbar");
    ASSERT_EQ(bars.size(), 5);
    EXPECT_EQ(bars[0]["text"].toString(), QStringLiteral("经"));
    EXPECT_EQ(bars[0]["count"].toString(), QStringLiteral("1/4"));
    EXPECT_FALSE(bars[1]["visible"].toBool());
    EXPECT_EQ(bars[2]["text"].toString(), QStringLiteral("经络"));
    EXPECT_TRUE(bars[2]["count"].toString().endsWith(QStringLiteral("/4"))) << bars[2]["count"].toString().toStdString();
    EXPECT_EQ(bars[3]["text"].toString(), QString());
    EXPECT_EQ(bars[3]["count"].toString(), QString());
    EXPECT_EQ(bars[4]["count"].toString(), QStringLiteral("1/1"));
    EXPECT_TRUE(hostRun.ofType("error").isEmpty());
}

// Closing the bar gives the keyboard back to the page as it was: no link
// focused, though the last hit lay in one, and Enter opens nothing.
TEST_F(Reading, ClosingTheFindBarLeavesNoLinkFocused)
{
    const HostRun hostRun = run({"clickterm:脏腑", "browser", "keys:Ctrl+F", "type:PageFindEdit=阴阳",
                                 "keys:Backspace", "findbar", "keys:Escape", "focus", "keys:Return", "wait:300",
                                 "browser", "close:button"});
    SCOPED_TRACE(hostRun.describe().toStdString());
    EXPECT_EQ(hostRun.first("findbar")["count"].toString(), QStringLiteral("1/2"));
    const QJsonObject focus = hostRun.first("focus");
    EXPECT_TRUE(focus["inBrowser"].toBool());
    EXPECT_EQ(focus["pageElement"].toString(), QStringLiteral("BODY"));
    EXPECT_FALSE(focus["pageFocusRing"].toBool());
    EXPECT_EQ(PagesShown(hostRun), QStringList({"脏腑.htm", "脏腑.htm"}));
    EXPECT_TRUE(hostRun.ofType("error").isEmpty());
}

// Ctrl+F on another tab brings 信息管理 to the front first.
TEST_F(Reading, CtrlFOnAnotherTabBringsTheTermPageToTheFront)
{
    const HostRun hostRun = run({"clickterm:阴阳", "browser", "tab:2", "focus", "keys:Ctrl+F", "focus",
                                 "type:PageFindEdit=阴阳", "findbar", "close:button"});
    SCOPED_TRACE(hostRun.describe().toStdString());
    const QList<QJsonObject> focus = hostRun.ofType("focus");
    ASSERT_EQ(focus.size(), 2);
    EXPECT_EQ(focus[0]["currentTab"].toInt(), 2);
    EXPECT_EQ(focus[1]["currentTab"].toInt(), 0);
    EXPECT_EQ(focus[1]["name"].toString(), QStringLiteral("PageFindEdit"));
    EXPECT_EQ(hostRun.first("findbar")["count"].toString(), QStringLiteral("1/2"));
}

// The menu's entries; the term as plain text, each paragraph on a line of
// its own; the selected text by Ctrl+C and by 复制, each onto a clipboard
// that holds something else.
TEST_F(Reading, MenuAndCtrlCCopyTheTermAndTheSelection)
{
    const HostRun hostRun = run({"browser", "menu", "clickterm:标点", "browser", "menu:复制词条", "clipboard",
                                 "clearclipboard", "select:第二段", "keys:Ctrl+C", "clipboard", "menu:复制词条",
                                 "clearclipboard", "select:第一段", "menu:复制", "clipboard", "close:button"});
    SCOPED_TRACE(hostRun.describe().toStdString());
    const QList<QJsonObject> menus = hostRun.ofType("menu");
    ASSERT_EQ(menus.size(), 4);
    const QJsonArray onStartPage = menus[0]["entries"].toArray();
    ASSERT_EQ(onStartPage.size(), 5);
    const QStringList expected{"复制", "复制词条", "后退", "前进", "收藏本词条"};
    for (qsizetype at = 0; at < expected.size(); ++at) {
        EXPECT_EQ(onStartPage[at].toObject()["text"].toString(), expected[at]);
        EXPECT_FALSE(onStartPage[at].toObject()["enabled"].toBool()) << expected[at].toStdString();
    }
    EXPECT_TRUE(menus[1]["entries"].toArray()[1].toObject()["enabled"].toBool());

    const QList<QJsonObject> clipboards = hostRun.ofType("clipboard");
    ASSERT_EQ(clipboards.size(), 3);
    EXPECT_EQ(clipboards[0]["text"].toString(), QStringLiteral("标点\n第一段<甲> 续\n第二段"));
    EXPECT_EQ(clipboards[1]["text"].toString(), QStringLiteral("第二段"));
    EXPECT_EQ(clipboards[2]["text"].toString(), QStringLiteral("第一段"));
}

}   // namespace
