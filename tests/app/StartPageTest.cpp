// The start page: the note built from its address when the system reports
// no connection, the information page on the home site when it does.
#include "HostRun.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

namespace {

const QString NotePage =
    QStringLiteral("about:<head><title>说明</title><body>我们会定期对软件和数据库进行更新，敬请关注。</body>");

TEST(StartPage, OfflineShowsTheNote)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"browser", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QJsonObject browser = run.first("browser");
    ASSERT_FALSE(browser.isEmpty());
    EXPECT_EQ(NotePage.size(), 64);
    EXPECT_EQ(browser["requested"].toString(), NotePage);
    EXPECT_TRUE(browser["loaded"].toBool());
    EXPECT_EQ(browser["title"].toString(), QStringLiteral("说明"));
    EXPECT_EQ(browser["text"].toString().trimmed(), QStringLiteral("我们会定期对软件和数据库进行更新，敬请关注。"));
    EXPECT_TRUE(run.ofType("request").isEmpty());
    EXPECT_TRUE(run.ofType("message").isEmpty());
}

// The engine's request is stopped in the host: no host outside this machine
// is ever contacted.
TEST(StartPage, OnlineAsksForTheInformationPage)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"--online", "browser", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QString address = QString::fromLatin1(HomeSite) + QStringLiteral("/Data/Qorvani/Info.asp");
    const QJsonObject browser = run.first("browser");
    ASSERT_FALSE(browser.isEmpty());
    EXPECT_EQ(browser["requested"].toString(), address);
    EXPECT_EQ(browser["url"].toString(), address);
    ASSERT_FALSE(run.ofType("request").isEmpty());
    EXPECT_EQ(run.first("request")["url"].toString(), address);
    EXPECT_TRUE(run.ofType("message").isEmpty());
    EXPECT_FALSE(run.first("created")["timerActive"].toBool());
}

}   // namespace
