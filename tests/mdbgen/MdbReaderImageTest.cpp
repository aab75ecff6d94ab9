// mdb-reader, a second and independent Jet reader, sees the same tables,
// column types and values as the source. Its package is installed with
// npm ci from the lock file beside this test; without the npm registry the
// test fails and says so.

#include "ImageExpectation.h"
#include "ProcessRunner.h"
#include "QtPrinters.h"
#include "SourceFolder.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString kReaderDir = QStringLiteral(MDB_READER_DIR);

QJsonObject DumpWithMdbReader(const QString& image)
{
    const ProcessResult result = RunProcess(QStringLiteral("node"), {kReaderDir + QStringLiteral("/dump.mjs"), image});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    return QJsonDocument::fromJson(result.output.toUtf8()).object();
}

QString ValueText(const QJsonValue& value, const QString& type)
{
    if (value.isNull())
        return {};
    if (type == QStringLiteral("boolean"))
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (type == QStringLiteral("long"))
        return QString::number(value.toInteger());
    if (type == QStringLiteral("datetime"))
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toString(QStringLiteral("yyyy-MM-dd"));
    return value.toString();
}

QStringList Columns(const QJsonObject& table, const QString& field)
{
    QStringList values;
    for (const QJsonValue& column : table[QStringLiteral("columns")].toArray())
        values << column.toObject()[field].toVariant().toString();
    return values;
}

// npm ci from the lock file; a failure stops the test with npm's reason.
void InstallMdbReader()
{
    const ProcessResult install = RunProcess(QStringLiteral("npm"), {QStringLiteral("ci"), QStringLiteral("--no-audit"),
                                                                     QStringLiteral("--no-fund")}, kReaderDir);
    ASSERT_EQ(install.exitCode, 0) << "npm ci could not install mdb-reader (is the npm registry reachable?): "
                                   << install.errors.toStdString();
}

void ExpectSameTable(const QJsonObject& table, const ExpectedTable& expected, const QStringList& types, const QStringList& sizes)
{
    EXPECT_EQ(Columns(table, QStringLiteral("name")), expected.columns);
    EXPECT_EQ(Columns(table, QStringLiteral("type")), types);
    EXPECT_EQ(Columns(table, QStringLiteral("size")), sizes);
    const QJsonArray rows = table[QStringLiteral("rows")].toArray();
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), expected.rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        QStringList values;
        for (qsizetype c = 0; c < expected.columns.size(); ++c)
            values << ValueText(row[expected.columns[c]], types[c]);
        if (expected.columns.contains(QStringLiteral("内容")))
            values[2] = DecipherContent(values[2], kTestKey);
        EXPECT_EQ(values, expected.rows[static_cast<std::size_t>(i)]);
    }
}

void CheckImage(const QString& dataDir, const QString& image)
{
    const QJsonObject dump = DumpWithMdbReader(image);
    EXPECT_TRUE(dump[QStringLiteral("password")].isNull());
    EXPECT_TRUE(QDateTime::fromString(dump[QStringLiteral("creationDate")].toString(), Qt::ISODateWithMs).isValid());
    const QJsonObject tables = dump[QStringLiteral("tables")].toObject();
    EXPECT_EQ(tables.keys(), (QStringList{QStringLiteral("Article"), QStringLiteral("Class")}));
    const ExpectedImage expected = ExpectImage(dataDir);
    ExpectSameTable(tables[QStringLiteral("Article")].toObject(), expected.article,
                    {QStringLiteral("long"), QStringLiteral("text"), QStringLiteral("memo"), QStringLiteral("datetime"), QStringLiteral("text")},
                    {QStringLiteral("4"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("100")});
    ExpectSameTable(tables[QStringLiteral("Class")].toObject(), expected.classes,
                    {QStringLiteral("long"), QStringLiteral("text"), QStringLiteral("long"), QStringLiteral("long"), QStringLiteral("memo"),
                     QStringLiteral("memo"), QStringLiteral("memo"), QStringLiteral("boolean")},
                    {QStringLiteral("4"), QStringLiteral("100"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("0"),
                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    // Remarks and links of the categories are null, not empty text.
    const QJsonObject firstClass = tables[QStringLiteral("Class")].toObject()[QStringLiteral("rows")].toArray().first().toObject();
    EXPECT_TRUE(firstClass[QStringLiteral("ClassCon")].isNull());
    EXPECT_TRUE(firstClass[QStringLiteral("ClassUrl")].isNull());
}

}   // namespace

// One test, so that npm ci never runs twice at once in the same folder.
TEST(MdbReaderImage, ReadsTheRealSourceAndLongAndShortTextsAsWritten)
{
    ASSERT_NO_FATAL_FAILURE(InstallMdbReader());
    {
        SCOPED_TRACE("the real source");
        SourceFolder folder;
        BuildImage(QStringLiteral(QORVANI_DATA_DIR), folder.ImagePath());
        CheckImage(QStringLiteral(QORVANI_DATA_DIR), folder.ImagePath());
    }
    {
        SCOPED_TRACE("texts around the long-value boundaries");
        SourceFolder folder;
        WriteEdgeCaseTerms(folder);
        BuildImage(folder.DataDir(), folder.ImagePath());
        CheckImage(folder.DataDir(), folder.ImagePath());
    }
}
