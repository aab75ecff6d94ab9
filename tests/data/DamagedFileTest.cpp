// A damaged or foreign data.mdb gives a DatabaseError naming the file, never
// a crash or a hang: the start-up recovery depends on it.

#include "DataTestSupport.h"
#include "JetPageCipher.h"

#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

constexpr int PageSize = 4096;

// Opens `path` as the program does at start-up and gives the error's text.
QString startUpError(const QString& path)
{
    QueryOn db(path);
    try {
        db.run("Select * from Article");
    } catch (const DatabaseError& error) {
        return QString::fromStdString(error.what());
    }
    return QStringLiteral("(no error)");
}

class DamagedFile : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = folder.filePath("data.mdb");
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
    void expectRefused(const QByteArray& bytes, const char* reason)
    {
        const QString path = write(bytes);
        const QString message = startUpError(path);
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(reason))) << message.toStdString();
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(DamagedFile, ForeignFilesAreRefusedWithTheirReason)
{
    expectRefused(QByteArray(), "the file is empty");
    QByteArray random(64 * PageSize, Qt::Uninitialized);
    QRandomGenerator generator(4);
    for (auto& byte : random)
        byte = char(generator.bounded(256));
    expectRefused(random, "not an Access database");
    expectRefused(QByteArray("Provider=Microsoft.Jet.OLEDB.4.0\n"), "not an Access database");
}

TEST_F(DamagedFile, AFolderOrNothingAtThePathIsRefused)
{
    const QString path = folder.filePath("data.mdb");
    EXPECT_TRUE(startUpError(path).contains("no such file"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("data.mdb"));
    EXPECT_TRUE(startUpError(path).contains("it is a folder"));
}

TEST_F(DamagedFile, ASpecialFileIsRefusedWithoutWaiting)
{
    const QString path = folder.filePath("data.mdb");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_TRUE(startUpError(path).contains("not a regular file"));
}

TEST_F(DamagedFile, OtherAccessVersionsAreRefused)
{
    REQUIRE_FIXTURE(source, "mdbreader_creation-date_V2000.mdb");
    QByteArray jet3 = readBytes(source);
    jet3[0x14] = 0x00;
    expectRefused(jet3, "Jet 3 (Access 97)");
    QByteArray newer = readBytes(source);
    newer[0x14] = 0x03;
    expectRefused(newer, "newer Access database");
    QByteArray ace = readBytes(source);
    ace.replace(4, 15, "Standard ACE DB");
    ace[0x14] = 0x02;
    expectRefused(ace, "Access 2007 or later");
}

TEST_F(DamagedFile, TruncatedFilesAreRefused)
{
    REQUIRE_FIXTURE(source, "mdbreader_creation-date_V2000.mdb");
    const QByteArray whole = readBytes(source);
    expectRefused(whole.left(whole.size() - 100), "not a whole number");
    expectRefused(whole.left(2 * PageSize), "too short");
    // Cut at a page boundary, the pages the catalog or the tables need are gone.
    for (int pages = 3; pages < whole.size() / PageSize; ++pages) {
        const QString message = startUpError(write(whole.left(pages * PageSize)));
        EXPECT_TRUE(message.startsWith("Cannot open the database") || message.contains("is damaged")
                    || message.contains("has no table 'Article'"))
            << pages << ": " << message.toStdString();
    }
}

TEST_F(DamagedFile, ADatabaseWithoutArticleIsRefused)
{
    REQUIRE_FIXTURE(source, "jackcess_empty_V2000.mdb");
    expectRefused(readBytes(source), "has no table 'Article'");
}

// An encoded database (pages enciphered under a key in the header) reads as
// the plain one does.
TEST(EncodedDatabase, ReadsAsThePlainOne)
{
    REQUIRE_FIXTURE(source, "jackcess_compIndexTestV2000.mdb");
    QByteArray bytes = readBytes(source);
    const std::uint32_t key = 0x1234ABCD;
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    for (int i = 0; i < 4; ++i)   // the key lies in the masked part of the header
        data[0x3E + i] ^= uchar(key >> (8 * i));
    for (std::uint32_t page = 1; page < std::uint32_t(bytes.size() / PageSize); ++page)
        jetread::rc4Apply(key ^ page, data + page * PageSize, PageSize);
    QTemporaryDir folder;
    const QString encoded = folder.filePath("encoded.mdb");
    ASSERT_TRUE(writeBytes(encoded, bytes));

    QueryOn plain(source);
    QueryOn coded(encoded);
    plain.run("Select * from Table1");
    coded.run("Select * from Table1");
    ASSERT_EQ(coded.query.recordCount(), 512);
    for (int field = 0; field < 3; ++field)
        EXPECT_EQ(coded.column(field), plain.column(field));
}
