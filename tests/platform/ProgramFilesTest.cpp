// The folder of the program's files, and the folder removal used at close.
#include "ProgramFiles.h"

#include "HostRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DeleteFolder, RemovesTheFolderWithEverythingInIt)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath("Temp");
    ASSERT_TRUE(QDir().mkpath(folder + "/a/b"));
    ASSERT_TRUE(WriteFile(folder + "/a/b/page.htm", "x"));
    ASSERT_TRUE(WriteFile(folder + "/top.htm", "y"));
    EXPECT_TRUE(DeleteFolder(folder));
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(QDir(scratch.path()).exists());
}

TEST(DeleteFolder, MissingFolderIsAFailureAndChangesNothing)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    EXPECT_FALSE(DeleteFolder(scratch.filePath("Temp")));
    EXPECT_TRUE(QDir(scratch.path()).exists());
}

}   // namespace

// Installed: in a bin folder beside share/applications with the program's
// desktop entry, or anywhere under a system folder.
TEST(ProgramFiles, WhatCountsAsAnInstalledProgram)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir folder(root.path());
    ASSERT_TRUE(folder.mkpath("installed/bin") && folder.mkpath("installed/share/applications"));
    ASSERT_TRUE(folder.mkpath("other/bin") && folder.mkpath("other/share/applications"));
    ASSERT_TRUE(folder.mkpath("unpacked/Qorvani") && folder.mkpath("build/bin"));
    QFile entry(folder.filePath("installed/share/applications/example.qorvani.Qorvani.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    QFile otherEntry(folder.filePath("other/share/applications/another.desktop"));
    ASSERT_TRUE(otherEntry.open(QIODevice::WriteOnly));

    EXPECT_TRUE(IsInstalledProgram(folder.filePath("installed/bin")));
    EXPECT_FALSE(IsInstalledProgram(folder.filePath("other/bin")));
    EXPECT_FALSE(IsInstalledProgram(folder.filePath("unpacked/Qorvani")));
    EXPECT_FALSE(IsInstalledProgram(folder.filePath("build/bin")));
    EXPECT_TRUE(IsInstalledProgram(QStringLiteral("/usr/bin")));
    EXPECT_TRUE(IsInstalledProgram(QStringLiteral("/usr/local/bin")));
}
