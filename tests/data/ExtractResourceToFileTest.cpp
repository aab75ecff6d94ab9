#include "DataTestSupport.h"
#include "res.h"

#include <QDir>
#include <QFileInfo>

namespace {

class ExtractResource : public ::testing::Test {
protected:
    QString target() const { return folder.filePath("data.mdb"); }
    QTemporaryDir folder;
};

} // namespace

TEST_F(ExtractResource, WritesTheBytesUnchangedWhateverTheCaseOfNameAndType)
{
    const QByteArray expected = readBytes(":/MDB/DATA");
    ASSERT_FALSE(expected.isEmpty());
    ExtractResourceToFile("data", "mdb", target());
    EXPECT_EQ(readBytes(target()), expected);
    ExtractResourceToFile("Data", "MdB", target());
    EXPECT_EQ(readBytes(target()), expected);
    ExtractResourceToFile("empty", "TXT", target());   // replaces the file
    EXPECT_TRUE(QFileInfo::exists(target()));
    EXPECT_EQ(QFileInfo(target()).size(), 0);
}

TEST_F(ExtractResource, AMissingResourceIsAnErrorAndWritesNothing)
{
    for (const auto& [name, type] : {std::pair{"data", "bin"}, {"nothing", "mdb"}, {"", "mdb"}, {"data", ""}, {"mdb", ""}}) {
        try {
            ExtractResourceToFile(name, type, target());
            ADD_FAILURE() << "no error for " << name << '/' << type;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString::fromStdString(error.what()).contains("was not found")) << error.what();
        }
        EXPECT_FALSE(QFileInfo::exists(target()));
    }
}

TEST_F(ExtractResource, AFileThatCannotBeCreatedIsAnError)
{
    EXPECT_THROW(ExtractResourceToFile("data", "mdb", folder.filePath("no/such/folder/data.mdb")), ResourceError);
    ASSERT_TRUE(QDir(folder.path()).mkdir("data.mdb"));   // a folder holds the name
    EXPECT_THROW(ExtractResourceToFile("data", "mdb", target()), ResourceError);
    EXPECT_TRUE(QFileInfo(target()).isDir());
}

TEST_F(ExtractResource, AFailedWriteLeavesAnEarlierFileAsItWas)
{
    ASSERT_TRUE(writeBytes(target(), "earlier"));
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(folder.path()).isWritable()) {   // running as root: permissions do not bind
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "the folder cannot be made read-only here";
    }
    EXPECT_THROW(ExtractResourceToFile("data", "mdb", target()), ResourceError);
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readBytes(target()), "earlier");
}
