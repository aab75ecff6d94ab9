// A data update that renumbers the terms: what the user kept follows the
// titles, at the next start.
#include "ShelfFixture.h"
#include "TermPageDatabase.h"

namespace {

const PageTerm Yinyang{QStringLiteral("阴阳"), QStringLiteral("阴阳者，天地之道也。")};
const PageTerm Wuxing{QStringLiteral("五行"), QStringLiteral("木火土金水。")};
const PageTerm Qi{QStringLiteral("气"), QStringLiteral("气是构成人体的基本物质。")};

TEST_F(ShelfTest, MarksAndNotesFollowTheirTitlesWhenTheDataIsRenumbered)
{
    ASSERT_TRUE(WriteFile(folder_.file("data.mdb"), BuildTermPageDatabase({Yinyang, Wuxing})));
    const HostRun before = run({"clickterm:五行", "keys:Ctrl+D", "keys:Ctrl+E", "type:NoteEditor=五行的笔记",
                                "keys:Escape", "close:button"});
    SCOPED_TRACE(before.describe().toStdString());

    // 五行 was 2 and is 3 now; 2 is 阴阳.
    ASSERT_TRUE(WriteFile(folder_.file("data.mdb"), BuildTermPageDatabase({Qi, Yinyang, Wuxing})));
    const HostRun after = run({"clickterm:阴阳", "browser", "keys:Ctrl+Shift+D", "shelfbox:FavouritesBox",
                               "keys:Return", "pagewith:五行的笔记", "pagewith:★", "close:button"});
    SCOPED_TRACE(after.describe().toStdString());
    EXPECT_FALSE(after.first("browser")["text"].toString().contains(QStringLiteral("★")));
    EXPECT_EQ(Rows(after.first("shelfbox")), QStringList{QStringLiteral("五行")});
    for (const QJsonObject& page : after.ofType("pagewith"))
        EXPECT_TRUE(page["reached"].toBool());
}

}   // namespace
