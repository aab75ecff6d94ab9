// The wheel on the grid: one event moves one record, whatever its delta,
// towards the end for a negative delta and back otherwise; the grid's current
// row follows the record and stays in view, and a click or a key on the grid
// moves the record. Without a complete start-up there is no hook.
#include "CarriedData.h"
#include "HostRun.h"
#include "SmallDatabase.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

constexpr int Last = -1;

// The actions up to the next check, and the record current after them.
struct WheelStep {
    QStringList actions;
    int record;
};

QStringList Repeated(const QString& action, int times)
{
    QStringList actions;
    for (int i = 0; i < times; ++i)
        actions << action;
    return actions;
}

TEST(Wheel, OneEventMovesOneRecordAndTheGridFollows)
{
    const int last = CarriedTermCount() - 1;
    const std::vector<WheelStep> steps = {
        {{"wheel:-120", "wheel:-120"}, 2},
        {{"wheel:-240"}, 3},
        {{"wheel:120"}, 2},
        {{"wheel:30"}, 1},
        {{"wheel:0"}, 0},
        {{"wheel:120"}, 0},             // at the first record: nothing
        {{"clickrow:DBGrid1=3"}, 3},
        {{"wheel:-120"}, 4},
        // Back into the grid by the keyboard, from the search box, then one row down.
        {{"clickat:searchkeyword", "keys:Shift+Tab", "keys:Shift+Tab", "keys:Shift+Tab", "keys:Down"}, 5},
        {Repeated("wheel:-120", 40), 45},
        {{"wheel:120"}, 44},            // row 44 is in view: the grid does not scroll
        {{"keys:Ctrl+End"}, Last},
        {{"wheel:-120"}, Last},         // at the last record: nothing
        {{"wheel:120"}, last - 1},
    };
    QStringList actions;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        actions << steps[i].actions << "grid";
        if (i == 5)   // before the first click on a row
            actions << "browser" << "file:Temp";
    }
    actions << "close:button";

    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run(actions);
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> grids = run.ofType("grid");
    ASSERT_EQ(grids.size(), qsizetype(steps.size()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].actions.join(u' ').left(60).toStdString());
        const int record = steps[i].record == Last ? last : steps[i].record;
        EXPECT_EQ(grids[i]["recNo"].toInt(), record);
        EXPECT_EQ(grids[i]["currentRow"].toInt(), record);
        EXPECT_TRUE(grids[i]["currentInView"].toBool());
    }
    EXPECT_TRUE(grids[9]["scrolled"].toBool());
    // The wheel event ends at the hook: had the grid seen it, it would have
    // scrolled by itself.
    EXPECT_EQ(grids[10]["scrollValue"].toInt(), grids[9]["scrollValue"].toInt());
    // Moving by the wheel shows no page.
    EXPECT_TRUE(run.first("browser")["requested"].toString().startsWith(QStringLiteral("about:<head>")));
    EXPECT_FALSE(run.first("file")["exists"].toBool());
    EXPECT_TRUE(run.ofType("message").isEmpty());
}

// A database without categories fails start-up at the category lists, after
// the full list: the grid keeps that list and its own wheel handling.
TEST(Wheel, NoHookWhenStartUpFailsBeforeItsLastStep)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    std::vector<SmallTerm> terms;
    for (int i = 0; i < 60; ++i)
        terms.push_back({QStringLiteral("术语%1").arg(i), QStringLiteral("0,1,")});
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), BuildSmallDatabase(terms, {})));
    const HostRun run = folder.run({"grid", "wheel:-120", "wheel:-120", "grid"});
    SCOPED_TRACE(run.describe().toStdString());
    ASSERT_EQ(run.ofType("message").size(), 1);
    EXPECT_TRUE(run.first("created")["timerActive"].toBool());
    const QList<QJsonObject> grids = run.ofType("grid");
    ASSERT_EQ(grids.size(), 2);
    EXPECT_EQ(grids[0]["rows"].toInt(), 60);
    EXPECT_EQ(grids[0]["visibleColumns"].toArray(), QJsonArray{"标题"});
    EXPECT_EQ(grids[0]["firstNumbers"].toArray().first().toInt(), 60);
    EXPECT_EQ(grids[1]["recNo"].toInt(), 0);
    EXPECT_EQ(grids[1]["currentRow"].toInt(), 0);
    EXPECT_TRUE(grids[1]["scrolled"].toBool());   // the grid scrolled by itself
}

}   // namespace
