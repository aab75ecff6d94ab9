// The folder removal used at close.
#include "ProgramFiles.h"

#include "HostRun.h"

#include <QDir>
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
