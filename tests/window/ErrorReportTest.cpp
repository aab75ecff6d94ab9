// A failure that escapes a handler ends in one error report: the error icon,
// the failure's text, the application title; and the program goes on.
#include "HostRun.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

TEST(ErrorReport, HandlerFailureIsReportedAndTheWindowStays)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"--throwing-opener", "click:Label8", "state", "click:Button_Web", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QList<QJsonObject> reports = run.ofType("message");
    ASSERT_EQ(reports.size(), 2);
    for (const QJsonObject& report : reports) {
        EXPECT_EQ(report["title"].toString(), QStringLiteral("Qorvani"));
        EXPECT_EQ(report["icon"].toInt(), int(QMessageBox::Critical));
        EXPECT_TRUE(report["text"].toString().startsWith(QStringLiteral("无法打开 http")));
    }
    EXPECT_TRUE(run.first("state")["visible"].toBool());
    EXPECT_EQ(run.ofType("close").size(), 1);
    EXPECT_EQ(run.exitCode, 0);
}

}   // namespace
