// Closing by the close box, Button_Close or the recovery timer: each closes
// once and takes the Temp folder with it, without a question.
#include "HostRun.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct Way {
    const char* name;
    QStringList arguments;
    bool damageDatabase;   // the timer closes only on the recovery path
};

class ClosingWay : public ::testing::TestWithParam<Way> {};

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
        ASSERT_TRUE(WriteFile(folder.file("data.mdb"), "damaged"));
    }
    const HostRun run = folder.run(way.arguments);
    SCOPED_TRACE(run.describe().toStdString());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.ofType("close").size(), 1);
    EXPECT_FALSE(run.first("ended").isEmpty());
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
    EXPECT_TRUE(QFileInfo(folder.file("data.mdb")).isFile());
}

}   // namespace
