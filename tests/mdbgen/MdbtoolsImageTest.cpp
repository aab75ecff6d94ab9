// mdbtools reads the image and shows exactly the source: version, tables,
// counts, schema and every value, 内容 deciphered back to the source text.

#include "ImageExpectation.h"
#include "ProcessRunner.h"
#include "QtPrinters.h"
#include "SourceFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

enum class Source { Real, EdgeCases, NoTerms };

struct BuiltImage {
    SourceFolder folder;
    QString dataDir;
    QString image;
};

std::unique_ptr<BuiltImage> Build(Source kind)
{
    auto built = std::make_unique<BuiltImage>();
    built->dataDir = kind == Source::Real ? QStringLiteral(QORVANI_DATA_DIR) : built->folder.DataDir();
    if (kind == Source::EdgeCases)
        WriteEdgeCaseTerms(built->folder);
    built->image = built->folder.ImagePath();
    BuildImage(built->dataDir, built->image);
    return built;
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    const ProcessResult result = RunProcess(program, arguments);
    EXPECT_EQ(result.exitCode, 0) << program.toStdString() << ": " << result.errors.toStdString();
    return result.output;
}

// mdb-export with a tab between fields and no quoting: the source holds no
// tab or line break inside a field.
std::vector<QStringList> Export(const QString& image, const QString& table)
{
    const QString text = RunTool(QStringLiteral("mdb-export"), {QStringLiteral("-H"), QStringLiteral("-Q"), QStringLiteral("-d"),
                                                            QStringLiteral("\t"), QStringLiteral("-T"), QStringLiteral("%Y-%m-%d"),
                                                            image, table});
    std::vector<QStringList> rows;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        rows.push_back(line.split(u'\t'));
    return rows;
}

class MdbtoolsImage : public ::testing::TestWithParam<Source> {
protected:
    void SetUp() override
    {
        built_ = Build(GetParam());
        expected_ = ExpectImage(built_->dataDir);
    }
    std::unique_ptr<BuiltImage> built_;
    ExpectedImage expected_;
};

const char kSchema[] = R"(CREATE TABLE IF NOT EXISTS "article"
 (
	"编号"			SERIAL, 
	"标题"			VARCHAR (50), 
	"内容"			TEXT, 
	"editdate"			TIMESTAMP WITHOUT TIME ZONE DEFAULT now(), 
	"classname"			VARCHAR (50)
);

-- CREATE INDEXES ...
ALTER TABLE "article" ADD CONSTRAINT "article_pkey" PRIMARY KEY ("编号");

CREATE TABLE IF NOT EXISTS "class"
 (
	"classid"			SERIAL, 
	"classname"			VARCHAR (50), 
	"parentid"			INTEGER DEFAULT 0, 
	"classorderid"			INTEGER DEFAULT 0, 
	"classcon"			TEXT, 
	"classidpath"			TEXT, 
	"classurl"			TEXT, 
	"classwrite"			BOOLEAN NOT NULL DEFAULT TRUE
);

-- CREATE INDEXES ...
CREATE INDEX "class_classorderid_idx" ON "class" ("classorderid");
CREATE INDEX "class_parentid_idx" ON "class" ("parentid");
ALTER TABLE "class" ADD CONSTRAINT "class_pkey" PRIMARY KEY ("classid");
)";

}   // namespace

TEST_P(MdbtoolsImage, VersionTablesAndCounts)
{
    EXPECT_EQ(RunTool(QStringLiteral("mdb-ver"), {built_->image}).trimmed(), QStringLiteral("JET4"));
    EXPECT_EQ(RunTool(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), built_->image}).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("Article"), QStringLiteral("Class")}));
    EXPECT_EQ(RunTool(QStringLiteral("mdb-count"), {built_->image, QStringLiteral("Article")}).trimmed().toULongLong(),
              expected_.article.rows.size());
    EXPECT_EQ(RunTool(QStringLiteral("mdb-count"), {built_->image, QStringLiteral("Class")}).trimmed(), QStringLiteral("16"));
}

TEST_P(MdbtoolsImage, SchemaShowsTypesSizesKeysIndexesAndDefaults)
{
    const QString schema = RunTool(QStringLiteral("mdb-schema"), {QStringLiteral("--indexes"), QStringLiteral("--default-values"),
                                                              QStringLiteral("--not-null"), built_->image, QStringLiteral("postgres")});
    EXPECT_TRUE(schema.contains(QString::fromUtf8(kSchema))) << schema.toStdString();
}

TEST_P(MdbtoolsImage, ExportShowsTheSourceWithTheTextsDeciphered)
{
    const std::vector<QStringList> classes = Export(built_->image, QStringLiteral("Class"));
    EXPECT_EQ(classes, expected_.classes.rows);

    const std::vector<QStringList> articles = Export(built_->image, QStringLiteral("Article"));
    ASSERT_EQ(articles.size(), expected_.article.rows.size());
    for (std::size_t i = 0; i < articles.size(); ++i) {
        QStringList row = articles[i];
        ASSERT_EQ(row.size(), 5);
        EXPECT_TRUE(row[2].size() % 16 == 0 && row[2] == row[2].toUpper()) << "stored 内容 is upper-case hex of whole blocks";
        row[2] = DecipherContent(row[2], kTestKey);
        EXPECT_EQ(row, expected_.article.rows[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, MdbtoolsImage, ::testing::Values(Source::Real, Source::EdgeCases, Source::NoTerms),
                         [](const auto& param) {
                             return std::string(param.param == Source::Real ? "RealData" : param.param == Source::EdgeCases ? "EdgeCases" : "NoTerms");
                         });
