// An installed program in a prefix it cannot write, run by a user: its files
// go to the user's data folder, which it makes when missing; the first start,
// a term page and the close happen there. When that folder cannot be written
// either, the recovery path runs.
#include "HostRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// prefix/bin/form_host beside prefix/share/applications/<the desktop entry>.
void LayOutAsInstalled(ProgramFolderUnderTest& program)
{
    QDir prefix(program.path());
    ASSERT_TRUE(prefix.cdUp());
    ASSERT_TRUE(prefix.mkpath(QStringLiteral("share/applications")));
    ASSERT_TRUE(WriteFile(prefix.filePath(QStringLiteral("share/applications/example.qorvani.Qorvani.desktop")),
                          "[Desktop Entry]\n"));
    program.makeReadOnly();
}

// The user's data folder of the run, writable by the user the host runs as or not.
void UseDataHome(ProgramFolderUnderTest& program, const QTemporaryDir& dataHome, bool writable)
{
    ASSERT_TRUE(dataHome.isValid());
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(dataHome.path(), writable ? readable | QFile::WriteOwner | QFile::WriteOther : readable);
    program.setEnvironment(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
}

TEST(InstalledProgram, KeepsItsFilesInTheUsersDataFolder)
{
    ProgramFolderUnderTest program(QStringLiteral("prefix/bin"));
    ASSERT_TRUE(program.ready());
    LayOutAsInstalled(program);
    QTemporaryDir dataHome;
    UseDataHome(program, dataHome, true);
    const QString files = dataHome.filePath(QStringLiteral("Qorvani"));

    const HostRun run = program.run({"clickterm:阴阳", "browser", "file:Temp/阴阳.htm", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    EXPECT_EQ(run.first("created")["panel1"].toString(), QStringLiteral("共2648条信息"));
    EXPECT_TRUE(run.first("created")["connected"].toBool());
    EXPECT_TRUE(run.ofType("message").isEmpty());
    EXPECT_TRUE(QFileInfo(files + QStringLiteral("/data.mdb")).isFile());
    EXPECT_FALSE(QFileInfo::exists(program.file(QStringLiteral("data.mdb"))));
    EXPECT_TRUE(run.first("file")["exists"].toBool());
    EXPECT_EQ(run.first("browser")["requested"].toString(), files + QStringLiteral("/Temp/阴阳.htm"));
    EXPECT_TRUE(run.first("browser")["text"].toString().contains(QStringLiteral("阴阳")));
    EXPECT_FALSE(QFileInfo::exists(files + QStringLiteral("/Temp")));
}

TEST(InstalledProgram, UnwritableDataFolderTakesTheRecoveryPath)
{
    ProgramFolderUnderTest program(QStringLiteral("prefix/bin"));
    ASSERT_TRUE(program.ready());
    LayOutAsInstalled(program);
    QTemporaryDir dataHome;
    UseDataHome(program, dataHome, false);

    const HostRun run = program.run({});
    SCOPED_TRACE(run.describe().toStdString());
    EXPECT_EQ(run.ofType("message").size(), 1);
    EXPECT_TRUE(run.first("created")["timerActive"].toBool());
    EXPECT_FALSE(run.first("close").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dataHome.filePath(QStringLiteral("Qorvani"))));
    QFile::setPermissions(dataHome.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}   // namespace
