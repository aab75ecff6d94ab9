// Closing by the close box, Button_Close or the recovery timer: each closes
// once and takes the Temp folder with it, without a question.
#include "HostRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One way of ending the program, with the set-up it needs. The name becomes the last part of the
// test's name, so it must be unique among the ways and hold letters and digits without spaces.
struct Way {
    const char* name;
    QStringList arguments;
    bool damageDatabase;   // the timer closes only on the recovery path
};

class ClosingWay : public ::testing::TestWithParam<Way> {};

// Puts a nested folder and a file with a Chinese name under Temp, so a removal that takes only an
// empty folder, or only plain files at the top, would leave something behind.
void FillTempFolder(const ProgramFolderUnderTest& folder)
{
    QDir program(folder.path());
    ASSERT_TRUE(program.mkpath("Temp/nested"));
    ASSERT_TRUE(WriteFile(folder.file("Temp/阴阳.htm"), "<table></table>\r\n"));
    ASSERT_TRUE(WriteFile(folder.file("Temp/nested/page.htm"), "x"));
}

TEST_P(ClosingWay, RemovesTheTempFolderOnceWithoutAsking)
{
    const Way& way = GetParam();
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    FillTempFolder(folder);
    if (way.damageDatabase) {
        // The file must be in place before the run, since start-up reads it. Seven bytes of text
        // are no database, which leads to the recovery path, and its timer closes the window with
        // no close action in the arguments.
        ASSERT_TRUE(WriteFile(folder.file("data.mdb"), "damaged"));
    }
    const HostRun run = folder.run(way.arguments);
    SCOPED_TRACE(run.describe().toStdString());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.ofType("close").size(), 1);
    EXPECT_EQ(run.first("created")["connected"].toBool(), !way.damageDatabase);
    const QJsonObject ended = run.first("ended");
    // A key missing from a QJsonObject reads as false, so without this check the two expectations
    // below would pass on an empty record.
    ASSERT_FALSE(ended.isEmpty());
    EXPECT_FALSE(ended["connected"].toBool());
    EXPECT_FALSE(ended["termQueryActive"].toBool());
    // The one message of the damaged case belongs to start-up recovery; for the other two ways the
    // count must be 0.
    EXPECT_EQ(run.ofType("message").size(), way.damageDatabase ? 1 : 0);
    EXPECT_FALSE(QFileInfo::exists(folder.file("Temp")));
}

INSTANTIATE_TEST_SUITE_P(Window, ClosingWay,
                         ::testing::Values(Way{"CloseBox", {"close:box"}, false},
                                           Way{"ButtonClose", {"close:button"}, false},
                                           Way{"RecoveryTimer", {}, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Closing, WithoutTempFolderShowsNothing)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"close:box"});
    EXPECT_EQ(run.exitCode, 0) << run.describe().toStdString();
    EXPECT_TRUE(run.ofType("message").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.file("Temp")));
    // Closing removes Temp alone: the database written at start-up has to survive it.
    EXPECT_TRUE(QFileInfo(folder.file("data.mdb")).isFile());
}

}   // namespace

namespace {

// A Temp that is a link, and a link inside Temp: the links go, what they
// point to stays.
TEST(Closing, RemovesLinksButNotWhatTheyPointTo)
{
    for (const bool tempIsLink : {true, false}) {
        SCOPED_TRACE(tempIsLink ? "Temp is a link" : "Temp holds a link");
        QTemporaryDir elsewhere;
        ASSERT_TRUE(elsewhere.isValid());
        ASSERT_TRUE(WriteFile(elsewhere.filePath("keep.txt"), "keep"));
        ProgramFolderUnderTest folder;
        ASSERT_TRUE(folder.ready());
        if (tempIsLink) {
            ASSERT_TRUE(QFile::link(elsewhere.path(), folder.file("Temp")));
        } else {
            ASSERT_TRUE(QDir(folder.path()).mkdir("Temp"));
            ASSERT_TRUE(QFile::link(elsewhere.path(), folder.file("Temp/link")));
        }
        const HostRun run = folder.run({"close:button"});
        SCOPED_TRACE(run.describe().toStdString());
        EXPECT_EQ(run.exitCode, 0);
        // exists() follows links and is false for a link whose target is gone, so isSymLink() is
        // asked as well to catch a link left dangling.
        EXPECT_FALSE(QFileInfo::exists(folder.file("Temp")) || QFileInfo(folder.file("Temp")).isSymLink());
        // A removal that walked through the link would have deleted this file.
        EXPECT_EQ(ReadFile(elsewhere.filePath("keep.txt")), QByteArray("keep"));
    }
}

}   // namespace
