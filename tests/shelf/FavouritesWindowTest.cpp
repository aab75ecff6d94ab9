// Favourites in the window, by keys and clicks as a user gives them: Ctrl+D
// and the page's menu mark the term shown, the page shows the mark (never
// its file), and the 收藏夹 box lists, filters, shows, removes and puts back;
// what was marked is there after a restart.
#include "ShelfFixture.h"

namespace {

const QString Star = QStringLiteral("★");

QList<QJsonObject> Boxes(const HostRun& run)
{
    return run.ofType("shelfbox");
}

QStringList MenuTexts(const QJsonObject& menu)
{
    QStringList texts;
    for (const QJsonValue entry : menu["entries"].toArray())
        texts.append(entry.toObject()["text"].toString() +
                     (entry.toObject()["enabled"].toBool() ? QString() : QStringLiteral("(off)")));
    return texts;
}

TEST_F(ShelfTest, CtrlDAndTheMenuMarkTheTermShownAndTheMarkStaysAfterARestart)
{
    const HostRun first = run({"menu", "clickterm:阴阳", "browser", "keys:Ctrl+D", "pagewith:" + Star, "menu",
                               "menu:取消收藏", "pagewithout:" + Star, "clickat:searchkeyword", "keys:Ctrl+D",
                               "pagewith:" + Star, "file:Temp/阴阳.htm", "close:button"});
    SCOPED_TRACE(first.describe().toStdString());
    const QList<QJsonObject> menus = first.ofType("menu");
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(MenuTexts(menus[0]).last(), QStringLiteral("收藏本词条(off)"));   // no term shown yet
    EXPECT_EQ(MenuTexts(menus[1]).last(), QStringLiteral("取消收藏"));
    for (const QString type : {"pagewith", "pagewithout"})
        for (const QJsonObject& page : first.ofType(type))
            EXPECT_TRUE(page["reached"].toBool()) << type.toStdString();
    // The star sits after the title; the file holds none of it.
    const QString html = first.ofType("pagewith").last()["html"].toString();
    EXPECT_LT(html.indexOf(QStringLiteral("阴阳")), html.indexOf(Star));
    const QByteArray file = QByteArray::fromBase64(first.first("file")["base64"].toString().toLatin1());
    EXPECT_TRUE(file.contains("</table>"));
    EXPECT_FALSE(file.contains("qorvani-favourite"));
    EXPECT_FALSE(file.contains("9733"));
    EXPECT_TRUE(first.ofType("message").isEmpty());

    const HostRun second = run({"clickterm:阴阳", "pagewith:" + Star, "menu", "clickterm:五行", "browser",
                                "pagewithout:" + Star, "keys:Ctrl+Shift+D", "shelfbox:FavouritesBox", "close:button"});
    SCOPED_TRACE(second.describe().toStdString());
    EXPECT_TRUE(second.first("pagewith")["reached"].toBool());
    EXPECT_TRUE(second.first("pagewithout")["reached"].toBool());
    EXPECT_EQ(MenuTexts(second.first("menu")).last(), QStringLiteral("取消收藏"));
    EXPECT_EQ(Rows(second.first("shelfbox")), QStringList{QStringLiteral("阴阳")});
}

// The box over the term list: newest first; a filter by title or pinyin;
// Enter and a double click show the term; Delete takes the current one off
// and Ctrl+Z puts it back, unless the filter was typed in since, whose typing
// it then undoes; Esc and a click outside close it and give the keyboard
// back. A removal stays after a restart.
TEST_F(ShelfTest, FavouritesBoxListsFiltersShowsRemovesAndPutsBack)
{
    const HostRun first = run({
        "clickterm:阴阳", "keys:Ctrl+D", "clickterm:白术", "keys:Ctrl+D", "clickterm:五行", "keys:Ctrl+D",
        "keys:Ctrl+Shift+D", "shelfbox:FavouritesBox",                                          // 0
        "type:FavouritesFilter=baizhu", "shelfbox:FavouritesBox",                               // 1
        "keys:Return", "browser", "shelfbox:FavouritesBox",                                     // 2
        "keys:Ctrl+Shift+D", "shelfbox:FavouritesBox",                                          // 3
        "keys:Backspace", "keys:Down", "keys:Delete", "shelfbox:FavouritesBox",                 // 4
        "keys:Ctrl+Z", "shelfbox:FavouritesBox",                                                // 5
        "type:FavouritesFilter=w", "shelfbox:FavouritesBox",                                    // 6
        "keys:Ctrl+Z", "shelfbox:FavouritesBox",                                                // 7
        "keys:Ctrl+A", "keys:Backspace", "keys:Delete", "shelfbox:FavouritesBox",               // 8
        "dblclickitem:FavouritesList=1", "wait:500", "browser", "shelfbox:FavouritesBox",       // 9
        "keys:Ctrl+Shift+D", "keys:Escape", "shelfbox:FavouritesBox", "focus",                  // 10
        "keys:Ctrl+Shift+D", "clickat:Image1", "shelfbox:FavouritesBox", "close:button"});      // 11
    SCOPED_TRACE(first.describe().toStdString());
    const QList<QJsonObject> boxes = Boxes(first);
    ASSERT_EQ(boxes.size(), 12);
    const QStringList all{QStringLiteral("五行"), QStringLiteral("白术"), QStringLiteral("阴阳")};
    EXPECT_TRUE(boxes[0]["visible"].toBool());
    EXPECT_TRUE(boxes[0]["filterFocused"].toBool());
    EXPECT_EQ(Rows(boxes[0]), all);
    EXPECT_EQ(boxes[0]["currentRow"].toInt(), 0);
    EXPECT_EQ(boxes[0]["count"].toString(), QStringLiteral("共 3 条"));
    EXPECT_EQ(Rows(boxes[1]), QStringList{QStringLiteral("白术")});
    EXPECT_EQ(boxes[1]["count"].toString(), QStringLiteral("找到 1 条"));
    EXPECT_FALSE(boxes[2]["visible"].toBool());
    const QList<QJsonObject> browsers = first.ofType("browser");
    ASSERT_EQ(browsers.size(), 2);
    EXPECT_TRUE(browsers[0]["requested"].toString().endsWith(QStringLiteral("/Temp/白术.htm")));
    EXPECT_TRUE(browsers[0]["focusInBrowser"].toBool());
    EXPECT_EQ(boxes[3]["selected"].toString(), QStringLiteral("baizhu"));
    EXPECT_EQ(Rows(boxes[4]), (QStringList{QStringLiteral("五行"), QStringLiteral("阴阳")}));
    EXPECT_EQ(boxes[4]["currentRow"].toInt(), 1);
    EXPECT_EQ(Rows(boxes[5]), all);
    EXPECT_EQ(boxes[5]["currentRow"].toInt(), 1);
    // Typed since the removal was put back: Ctrl+Z is the filter's own.
    EXPECT_EQ(Rows(boxes[6]), QStringList{QStringLiteral("五行")});
    EXPECT_NE(boxes[7]["filter"].toString(), QStringLiteral("w"));
    EXPECT_EQ(boxes[7]["count"].toString().contains(QStringLiteral("共 3 条")), boxes[7]["filter"].toString().isEmpty());
    EXPECT_EQ(Rows(boxes[8]), (QStringList{QStringLiteral("白术"), QStringLiteral("阴阳")}));
    EXPECT_FALSE(boxes[9]["visible"].toBool());
    EXPECT_TRUE(browsers[1]["requested"].toString().endsWith(QStringLiteral("/Temp/阴阳.htm")));
    EXPECT_FALSE(boxes[10]["visible"].toBool());
    EXPECT_TRUE(first.first("focus")["inBrowser"].toBool());
    EXPECT_FALSE(boxes[11]["visible"].toBool());

    // After a restart; Ctrl+H puts the 历史 box in the 收藏夹 box's place, and
    // Esc gives the keyboard back to where it was before either.
    const HostRun second = run({"clickat:searchkeyword", "keys:Ctrl+Shift+D", "shelfbox:FavouritesBox", "keys:Ctrl+H",
                                "shelfbox:FavouritesBox", "shelfbox:HistoryBox", "keys:Escape", "shelfbox:HistoryBox",
                                "focus", "close:button"});
    SCOPED_TRACE(second.describe().toStdString());
    const QList<QJsonObject> later = Boxes(second);
    ASSERT_EQ(later.size(), 4);
    EXPECT_EQ(Rows(later[0]), (QStringList{QStringLiteral("白术"), QStringLiteral("阴阳")}));
    EXPECT_FALSE(later[1]["visible"].toBool());
    EXPECT_TRUE(later[2]["visible"].toBool());
    EXPECT_TRUE(later[2]["filterFocused"].toBool());
    EXPECT_FALSE(later[3]["visible"].toBool());
    EXPECT_EQ(second.first("focus")["name"].toString(), QStringLiteral("searchkeyword"));
}

}   // namespace
