// Start-up: the database copy written on the first start and kept after it,
// the caption and the count; and the recovery from every kind of failure.
#include "HostRun.h"

#include "AdoQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

const QString Caption = QStringLiteral("Qorvani 1.1.20130120 [免费版]");
const QString RecoveryText = QStringLiteral(
    "程序发生未知错误(请确认数据库的完整性),请联系客服！\n系统将自行恢复原始数据库,请重新运行程序.");

QByteArray DatabaseImage()
{
    return ReadFile(QStringLiteral(DATABASE_IMAGE));
}

// The number of terms in the carried database, read through the query layer.
int TermsInImage()
{
    AdoConnection connection;
    connection.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                                   QStringLiteral(DATABASE_IMAGE) + QStringLiteral(";Persist Security Info=False"));
    AdoQuery query(connection);
    query.setSql(QStringLiteral("Select * from Article"));
    query.open();
    return query.recordCount();
}

// The recovery timer is precise: it fires no sooner than its two seconds,
// less a millisecond for the host's clock, which reads whole milliseconds.
constexpr double RecoveryDelayAtLeast = 2000 - 1;

QString CountPanel(int terms)
{
    return QStringLiteral("共%1条信息").arg(terms);
}

void ExpectNormalStart(const HostRun& run)
{
    const QJsonObject created = run.first("created");
    ASSERT_FALSE(created.isEmpty()) << run.describe().toStdString();
    EXPECT_EQ(created["caption"].toString(), Caption);
    EXPECT_EQ(created["panel1"].toString(), CountPanel(TermsInImage()));
    EXPECT_FALSE(created["timerActive"].toBool());
    EXPECT_TRUE(created["formIsForm1"].toBool());
    EXPECT_TRUE(run.ofType("message").isEmpty()) << run.describe().toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.describe().toStdString();
}

// The message comes before the window, the timer starts only after it, and
// the window closes by itself about two seconds after the answer.
void ExpectRecovery(const HostRun& run, const ProgramFolderUnderTest& folder)
{
    SCOPED_TRACE(run.describe().toStdString());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    const QList<QJsonObject> messages = run.ofType("message");
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject message = messages.first();
    EXPECT_EQ(message["title"].toString(), QStringLiteral("Qorvani"));
    EXPECT_EQ(message["text"].toString(), RecoveryText);
    EXPECT_EQ(message["icon"].toInt(), int(QMessageBox::NoIcon));
    EXPECT_EQ(message["buttons"].toArray(), QJsonArray{int(QMessageBox::Ok)});
    EXPECT_TRUE(message["modal"].toBool());

    const QJsonObject created = run.first("created");
    ASSERT_FALSE(created.isEmpty());
    EXPECT_LE(message["at"].toDouble(), created["at"].toDouble());
    EXPECT_EQ(created["caption"].toString(), Caption);
    EXPECT_TRUE(created["timerActive"].toBool());

    const QJsonObject closing = run.first("close");
    ASSERT_FALSE(closing.isEmpty());
    const double delay = closing["at"].toDouble() - message["at"].toDouble();
    EXPECT_GE(delay, RecoveryDelayAtLeast);
    EXPECT_LE(delay, 6000);
    EXPECT_FALSE(QFileInfo::exists(folder.file("data.mdb")));
}

TEST(StartUp, FirstStartWritesTheCarriedDatabaseAndShowsTheCount)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"close:button"});
    ExpectNormalStart(run);
    const QByteArray written = ReadFile(folder.file("data.mdb"));
    EXPECT_EQ(written.size(), DatabaseImage().size());
    EXPECT_TRUE(written == DatabaseImage());
}

TEST(StartUp, LaterStartKeepsTheFileEvenWhenItDiffers)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    // The carried database with one more, empty page: still a database, but
    // not the carried bytes.
    const QByteArray different = DatabaseImage() + QByteArray(4096, '\0');
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), different));
    ExpectNormalStart(folder.run({"close:button"}));
    EXPECT_TRUE(ReadFile(folder.file("data.mdb")) == different);
}

TEST(StartUp, DamagedDatabaseIsDeletedAndTheNextStartWritesAFreshCopy)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), QByteArray("this is no Jet database\r\n").repeated(200)));
    ExpectRecovery(folder.run({}), folder);

    ExpectNormalStart(folder.run({"close:button"}));
    EXPECT_TRUE(ReadFile(folder.file("data.mdb")) == DatabaseImage());
}

TEST(StartUp, EmptyDatabaseFileTakesTheRecoveryPath)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), QByteArray()));
    ExpectRecovery(folder.run({}), folder);
}

TEST(StartUp, ReadOnlyProgramFolderTakesTheRecoveryPath)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    folder.makeReadOnly();
    ExpectRecovery(folder.run({}), folder);
}

TEST(StartUp, MissingResourceTakesTheRecoveryPath)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ExpectRecovery(folder.run({"--without-database-resource"}), folder);
}

TEST(StartUp, FolderNamedLikeTheDatabaseIsNoDatabaseFile)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ASSERT_TRUE(QDir(folder.path()).mkdir("data.mdb"));
    const HostRun run = folder.run({});
    ASSERT_EQ(run.ofType("message").size(), 1) << run.describe().toStdString();
    EXPECT_TRUE(run.first("created")["timerActive"].toBool());
    EXPECT_FALSE(run.first("close").isEmpty());
}

// Semicolons and quotes in the folder's name reach the connection string
// quoted: the program starts normally there.
TEST(StartUp, ProgramFolderNamesThatNeedQuoting)
{
    for (const char* name : {"a;b", "a\"b", "it's;\"x\""}) {
        SCOPED_TRACE(name);
        ProgramFolderUnderTest folder(QString::fromUtf8(name));
        ASSERT_TRUE(folder.ready());
        ExpectNormalStart(folder.run({"close:button"}));
        EXPECT_TRUE(ReadFile(folder.file("data.mdb")) == DatabaseImage());
    }
}

// Answered a second late, the message still leaves the window two seconds
// after the answer, not after the box came up.
TEST(StartUp, RecoveryTimerStartsWhenTheMessageIsAnswered)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    ASSERT_TRUE(WriteFile(folder.file("data.mdb"), QByteArray()));
    const HostRun run = folder.run({"--answer-after=1000"});
    SCOPED_TRACE(run.describe().toStdString());
    const QJsonObject message = run.first("message");
    const QJsonObject answered = run.first("answered");
    const QJsonObject closing = run.first("close");
    ASSERT_FALSE(message.isEmpty() || answered.isEmpty() || closing.isEmpty());
    EXPECT_GE(answered["at"].toDouble() - message["at"].toDouble(), 950);
    const double afterAnswer = closing["at"].toDouble() - answered["at"].toDouble();
    EXPECT_GE(afterAnswer, RecoveryDelayAtLeast);
    EXPECT_LE(afterAnswer, 4000);
}

}   // namespace
