// The search box's prompt is ordinary text: every click or double click
// empties the box, and its first change makes Button_Search the default
// button, so that Enter searches from then on. The box is typed into as a
// user types: keys, and an input method's commit for Chinese.
#include "HostRun.h"

#include <gtest/gtest.h>

namespace {

struct Step {
    const char* action;
    const char* text;       // the box's text afterwards
    bool searchDefault;     // Button_Search is the default button afterwards
};

QStringList ActionsWithStates(std::initializer_list<Step> steps)
{
    QStringList actions;
    for (const Step& step : steps)
        actions << QString::fromUtf8(step.action) << QStringLiteral("state");
    actions << QStringLiteral("close:button");
    return actions;
}

void ExpectSteps(std::initializer_list<Step> steps)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run(ActionsWithStates(steps));
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> states = run.ofType("state");
    ASSERT_EQ(states.size(), int(steps.size()));
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        EXPECT_EQ(states[i]["searchText"].toString().toStdString(), step.text);
        EXPECT_EQ(states[i]["searchDefault"].toBool(), step.searchDefault);
        ++i;
    }
}

TEST(SearchBox, ClickEmptiesWhateverItHoldsAndMakesSearchTheDefault)
{
    ExpectSteps({
        {"enter:searchkeyword", "请输入搜索关键词", false},
        {"click:searchkeyword", "", true},
        {"type:searchkeyword=阴阳 yin", "阴阳 yin", true},
        {"click:searchkeyword", "", true},
        {"click:searchkeyword", "", true},
    });
}

TEST(SearchBox, DoubleClickEmptiesTheBox)
{
    ExpectSteps({
        {"dblclick:searchkeyword", "", true},
        {"type:searchkeyword=经络", "经络", true},
        {"dblclick:searchkeyword", "", true},
    });
}

TEST(SearchBox, EnterSearchesOnlyAfterTheFirstChange)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun before = folder.run({"enter:searchkeyword", "enter:Edit_SoftVer", "state", "close:button"});
    EXPECT_TRUE(before.ofType("clicked").isEmpty()) << before.describe().toStdString();

    const HostRun after =
        folder.run({"click:searchkeyword", "type:searchkeyword=脏腑", "enter:searchkeyword", "state", "close:button"});
    EXPECT_EQ(after.ofType("clicked").size(), 1) << after.describe().toStdString();
}

}   // namespace
