// A store that fails never stops the dictionary: a damaged file is kept
// aside under a dated name and a new store works, told in one message that
// names both files; a store that cannot be written is told once, and every
// term still shows.
#include "ShelfFixture.h"

#include <QDir>
#include <QFile>

namespace {

const QString Star = QStringLiteral("★");

TEST_F(ShelfTest, ADamagedStoreIsKeptAsideAndANewOneKeepsTheMarks)
{
    const QByteArray damaged = QByteArray("this is no database, only a file of words\n").repeated(200);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(storePath()).path()));
    ASSERT_TRUE(WriteFile(storePath(), damaged));
    const HostRun first = run({"wait:300", "clickterm:阴阳", "keys:Ctrl+D", "pagewith:" + Star, "close:button"});
    SCOPED_TRACE(first.describe().toStdString());
    const QStringList aside = QDir(QFileInfo(storePath()).path())
                                  .entryList({QStringLiteral("study-damaged-*.sqlite")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = QFileInfo(storePath()).path() + u'/' + aside.first();
    EXPECT_EQ(ReadFile(asidePath), damaged);
    const QList<QJsonObject> messages = first.ofType("message");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["title"].toString(), QStringLiteral("Qorvani"));
    EXPECT_TRUE(messages[0]["text"].toString().contains(storePath()));
    EXPECT_TRUE(messages[0]["text"].toString().contains(asidePath));
    EXPECT_TRUE(first.first("pagewith")["reached"].toBool());

    const HostRun second = run({"clickterm:阴阳", "pagewith:" + Star, "close:button"});
    SCOPED_TRACE(second.describe().toStdString());
    EXPECT_TRUE(second.ofType("message").isEmpty());
    EXPECT_TRUE(second.first("pagewith")["reached"].toBool());
}

// The data folder lies under a file, where nothing can be made, whoever runs it.
TEST_F(ShelfTest, AStoreThatCannotBeWrittenIsToldOnceAndTheDictionaryGoesOn)
{
    const QString blocker = scratchFile(QStringLiteral("a-file"));
    ASSERT_TRUE(WriteFile(blocker, "not a folder\n"));
    folder_.setEnvironment(QStringLiteral("XDG_DATA_HOME"), blocker + QStringLiteral("/data"));
    const HostRun hostRun = run({"wait:300", "clickterm:阴阳", "browser", "keys:Ctrl+D", "keys:Ctrl+E",
                                 "type:NoteEditor=要记住", "wait:800", "keys:Escape", "noteeditor", "clickterm:五行",
                                 "browser", "keys:Ctrl+H", "shelfbox:HistoryBox", "keys:Ctrl+Shift+D",
                                 "shelfbox:FavouritesBox", "close:button"});
    SCOPED_TRACE(hostRun.describe().toStdString());
    const QList<QJsonObject> messages = hostRun.ofType("message");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["title"].toString(), QStringLiteral("Qorvani"));
    EXPECT_TRUE(messages[0]["text"].toString().contains(blocker + QStringLiteral("/data/Qorvani/study.sqlite")));
    EXPECT_TRUE(messages[0]["text"].toString().contains(QStringLiteral("无法写入")));
    const QList<QJsonObject> browsers = hostRun.ofType("browser");
    ASSERT_EQ(browsers.size(), 2);
    EXPECT_FALSE(browsers[0]["text"].toString().contains(Star));
    EXPECT_TRUE(browsers[1]["requested"].toString().endsWith(QStringLiteral("/Temp/五行.htm")));
    // What could not be kept stays in the editor.
    const QJsonObject editor = hostRun.first("noteeditor");
    EXPECT_TRUE(editor["visible"].toBool());
    EXPECT_EQ(editor["text"].toString(), QStringLiteral("要记住"));
    for (const QJsonObject& box : hostRun.ofType("shelfbox")) {
        EXPECT_TRUE(box["visible"].toBool());
        EXPECT_TRUE(Rows(box).isEmpty());
    }
}

}   // namespace
