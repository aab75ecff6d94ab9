// The same source and key give the same bytes on every run; the image is
// replaced whole; an empty terms folder still gives a sound database.

#include "ImageExpectation.h"
#include "ProcessRunner.h"
#include "QtPrinters.h"
#include "SourceFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}   // namespace

TEST(ReproducibleImage, BuildingTwiceGivesTheSameBytes)
{
    SourceFolder folder;
    WriteEdgeCaseTerms(folder);
    const QString first = folder.Path(QStringLiteral("first.mdb"));
    const QString second = folder.Path(QStringLiteral("second.mdb"));
    BuildImage(folder.DataDir(), first);
    BuildImage(folder.DataDir(), second);
    const QByteArray bytes = ReadAll(first);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.size() % 4096, 0);
    EXPECT_EQ(bytes, ReadAll(second));

    // Building over an existing image replaces it with the same bytes and
    // leaves no temporary file behind.
    BuildImage(folder.DataDir(), second);
    EXPECT_EQ(bytes, ReadAll(second));
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(ReproducibleImage, TheRealSourceBuildsTheSameBytesTwice)
{
    SourceFolder folder;
    BuildImage(QStringLiteral(QORVANI_DATA_DIR), folder.Path(QStringLiteral("a.mdb")));
    BuildImage(QStringLiteral(QORVANI_DATA_DIR), folder.Path(QStringLiteral("b.mdb")));
    EXPECT_EQ(ReadAll(folder.Path(QStringLiteral("a.mdb"))), ReadAll(folder.Path(QStringLiteral("b.mdb"))));
}

TEST(ReproducibleImage, AnotherKeyChangesOnlyTheTexts)
{
    SourceFolder folder;
    WriteEdgeCaseTerms(folder);
    BuildImage(folder.DataDir(), folder.Path(QStringLiteral("a.mdb")), "5207319");
    BuildImage(folder.DataDir(), folder.Path(QStringLiteral("b.mdb")), "1234567");
    EXPECT_NE(ReadAll(folder.Path(QStringLiteral("a.mdb"))), ReadAll(folder.Path(QStringLiteral("b.mdb"))));
}

TEST(ReproducibleImage, NoTermFilesGiveTheCategoriesAndNoTerms)
{
    SourceFolder folder;
    QDir(folder.DataDir()).rmdir(QStringLiteral("terms"));
    BuildImage(folder.DataDir(), folder.ImagePath());
    const ProcessResult count = RunProcess(QStringLiteral("mdb-count"), {folder.ImagePath(), QStringLiteral("Article")});
    EXPECT_EQ(count.output.trimmed(), QStringLiteral("0"));
    const ProcessResult classes = RunProcess(QStringLiteral("mdb-count"), {folder.ImagePath(), QStringLiteral("Class")});
    EXPECT_EQ(classes.output.trimmed(), QStringLiteral("16"));
}
