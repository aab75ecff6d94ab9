// Notes in the window: Ctrl+E opens the editor under the page for the term
// shown; the note is kept as the user types, when the editor closes, when
// another term is shown and when the window closes; the page shows it
// escaped after the text (never in its file); quick find finds it.
#include "ShelfFixture.h"

namespace {

const QString Typed = QStringLiteral("<b>重点</b> & 要背");

TEST_F(ShelfTest, NotesAreKeptAsTypedShownOnThePageAndFoundByQuickFind)
{
    const HostRun first = run({
        "clickterm:阴阳", "browser", "keys:Ctrl+E", "noteeditor",                               // 0
        "type:NoteEditor=" + Typed, "wait:1000", "pagewith:" + Typed, "noteeditor",              // 1
        "keys:Return", "type:NoteEditor=第二行", "keys:Escape", "noteeditor", "focus",           // 2
        "pagewith:第二行", "file:Temp/阴阳.htm",
        "keys:Ctrl+K", "type:QuickFindEdit=要背", "quickfind", "keys:Escape", "close:button"});
    SCOPED_TRACE(first.describe().toStdString());
    const QList<QJsonObject> editors = first.ofType("noteeditor");
    ASSERT_EQ(editors.size(), 3);
    EXPECT_TRUE(editors[0]["visible"].toBool());
    EXPECT_TRUE(editors[0]["focused"].toBool());
    EXPECT_EQ(editors[0]["title"].toString(), QStringLiteral("笔记：阴阳"));
    EXPECT_EQ(editors[0]["text"].toString(), QString());
    // Under the page, which is shorter while it shows.
    EXPECT_LT(editors[0]["pageHeight"].toInt(), editors[2]["pageHeight"].toInt());
    EXPECT_LE(editors[0]["editorBottom"].toInt(), 48 + editors[2]["pageHeight"].toInt());
    EXPECT_EQ(editors[1]["text"].toString(), Typed);
    EXPECT_TRUE(editors[1]["focused"].toBool());
    EXPECT_FALSE(editors[2]["visible"].toBool());
    EXPECT_TRUE(first.first("focus")["inBrowser"].toBool());

    // Escaped: the markup typed shows as text, in a box after the term's text.
    const QList<QJsonObject> pages = first.ofType("pagewith");
    ASSERT_EQ(pages.size(), 2);
    for (const QJsonObject& page : pages)
        EXPECT_TRUE(page["reached"].toBool());
    const QString html = pages[1]["html"].toString();
    EXPECT_GT(html.indexOf(QStringLiteral("qorvani-note")), html.indexOf(QStringLiteral("</table>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>重点")));
    const QByteArray file = QByteArray::fromBase64(first.first("file")["base64"].toString().toLatin1());
    EXPECT_FALSE(file.contains("qorvani-note"));

    const QJsonArray found = first.first("quickfind")["items"].toArray();
    ASSERT_FALSE(found.isEmpty());
    EXPECT_TRUE(found.first().toString().startsWith(QStringLiteral("阴阳    笔记：")));
    EXPECT_TRUE(found.first().toString().contains(QStringLiteral("【要背】 第二行")));

    // After a restart: the note is there; the editor follows the term shown,
    // keeping what it holds; what is typed right before the window closes is kept.
    const HostRun second = run({"clickterm:阴阳", "pagewith:第二行", "keys:Ctrl+E", "noteeditor", "keys:Ctrl+A",
                                "keys:Delete", "clickterm:五行", "browser", "noteeditor", "clickat:NoteEditor", "type:NoteEditor=五行笔记",
                                "close:button"});
    SCOPED_TRACE(second.describe().toStdString());
    const QList<QJsonObject> later = second.ofType("noteeditor");
    ASSERT_EQ(later.size(), 2);
    EXPECT_EQ(later[0]["text"].toString(), Typed + QStringLiteral("\n第二行"));
    EXPECT_EQ(later[1]["title"].toString(), QStringLiteral("笔记：五行"));
    EXPECT_TRUE(later[1]["visible"].toBool());

    // Ctrl+E on another tab brings the page's tab to the front.
    const HostRun third = run({"clickterm:五行", "pagewith:五行笔记", "tab:1", "keys:Ctrl+E", "focus", "noteeditor",
                               "keys:Escape", "clickterm:阴阳", "browser", "close:button"});
    SCOPED_TRACE(third.describe().toStdString());
    EXPECT_TRUE(third.first("pagewith")["reached"].toBool());
    EXPECT_EQ(third.first("focus")["currentTab"].toInt(), 0);
    EXPECT_EQ(third.first("focus")["name"].toString(), QStringLiteral("NoteEditor"));
    EXPECT_EQ(third.first("noteeditor")["text"].toString(), QStringLiteral("五行笔记"));
    EXPECT_FALSE(third.first("browser")["text"].toString().contains(QStringLiteral("重点")));
}

}   // namespace
