// The term grid from the keyboard and under the mouse: Tab and Shift+Tab
// leave it in the window's tab order, Enter presses the default button, and
// a title cut off by the column shows whole in a tooltip.
#include "HostRun.h"

#include <gtest/gtest.h>

namespace {

TEST(TermGrid, TabAndShiftTabLeaveTheGridAndEnterPressesTheDefaultButton)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"clickat:Button_Refresh", "grid", "keys:Shift+Tab", "focus", "keys:Shift+Tab",
                                    "focus", "keys:Tab", "focus", "keys:Tab", "focus", "grid",
                                    "clickat:searchkeyword", "type:searchkeyword=阴阳", "keys:Shift+Tab",
                                    "keys:Shift+Tab", "keys:Shift+Tab", "focus", "keys:Return", "state",
                                    "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    QStringList focused;
    for (const QJsonObject& focus : run.ofType("focus"))
        focused << focus["name"].toString();
    // Before the grid comes the tab bar of PageControl1.
    EXPECT_EQ(focused.join(u' ').toStdString(), "DBGrid1 qt_tabwidget_tabbar DBGrid1 Button_Refresh DBGrid1");
    EXPECT_EQ(run.ofType("focus")[1]["parent"].toString(), QStringLiteral("PageControl1"));
    const QList<QJsonObject> grids = run.ofType("grid");
    ASSERT_EQ(grids.size(), 2);
    EXPECT_EQ(grids[1]["currentRow"], grids[0]["currentRow"]);
    EXPECT_EQ(run.ofType("clicked").size(), 1);
    EXPECT_EQ(run.first("state")["panel1"].toString(), QStringLiteral("关于阴阳的信息,共搜索到14条"));
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

// The column is wider than the grid shows: a title that runs past the
// grid's edge shows whole in a tooltip; one that fits has none.
TEST(TermGrid, ATitleCutOffShowsWholeInATooltip)
{
    const QString longTitle = QStringLiteral("阴在内，阳之守也；阳在外，阴之使也");
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"hoverterm:阴阳", "tooltip", "hoverterm:" + longTitle, "tooltip",
                                    "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> tips = run.ofType("tooltip");
    ASSERT_EQ(tips.size(), 2);
    EXPECT_EQ(tips[0]["text"].toString(), QString());
    EXPECT_EQ(tips[1]["text"].toString(), longTitle);
    EXPECT_TRUE(run.ofType("error").isEmpty());
}

}   // namespace
