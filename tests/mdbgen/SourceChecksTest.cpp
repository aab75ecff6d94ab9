// Every fault of the source stops mdbgen with one clear line naming file,
// line, column and problem, and nothing is written.

#include "ProcessRunner.h"
#include "QtPrinters.h"
#include "SourceFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct FaultCase {
    const char* name;
    const char* file;      // under data/; "categories.tsv" replaces the categories
    const char* content;   // for a terms file: the lines after the header
    const char* expected;  // the fault line, after the data folder's path
};

const FaultCase kFaultCases[] = {
    {"TitleOver50Characters", "terms/28.tsv",
     "1\t一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一\t2011-05-01\t文\n",
     "/terms/28.tsv:2:3: 标题: longer than 50 characters (51)"},
    {"DuplicateNumberInOneFile", "terms/28.tsv", "1\t阴阳\t2011-05-01\t文\n1\t五行\t2011-05-01\t文\n",
     "/terms/28.tsv:3:1: 编号: 1 is already used at "},
    {"DuplicateTitle", "terms/28.tsv", "1\t阴阳\t2011-05-01\t文\n2\t阴阳\t2011-05-01\t文\n",
     "/terms/28.tsv:3:3: 标题: \"阴阳\" is already used at "},
    {"UnknownCategory", "terms/99.tsv", "1\t阴阳\t2011-05-01\t文\n",
     "/terms/99.tsv:1:1: unknown category \"99\": the file must be named after a Classid of categories.tsv"},
    {"CharacterOutsideGbk", "terms/28.tsv", "1\t阴阳\t2011-05-01\t文字한\n",
     "/terms/28.tsv:2:19: 内容: character \"한\" (U+D55C) is not in code page 936 (GBK)"},
    {"EmojiOutsideGbk", "terms/28.tsv", "1\t阴😀阳\t2011-05-01\t文\n",
     "/terms/28.tsv:2:4: 标题: character \"😀\" (U+1F600) is not in code page 936 (GBK)"},
    {"BadDate", "terms/28.tsv", "1\t阴阳\t2011-02-30\t文\n",
     "/terms/28.tsv:2:6: Editdate: not a date written yyyy-mm-dd from 1900-01-01 on (\"2011-02-30\")"},
    {"DateInAnotherShape", "terms/28.tsv", "1\t阴阳\t2011/05/01\t文\n",
     "/terms/28.tsv:2:6: Editdate: not a date written yyyy-mm-dd from 1900-01-01 on (\"2011/05/01\")"},
    {"EmptyContent", "terms/28.tsv", "1\t阴阳\t2011-05-01\t\n", "/terms/28.tsv:2:17: 内容: empty text"},
    {"EmptyTitle", "terms/28.tsv", "1\t\t2011-05-01\t文\n", "/terms/28.tsv:2:3: 标题: empty text"},
    {"NumberNotANumber", "terms/28.tsv", "1a\t阴阳\t2011-05-01\t文\n",
     "/terms/28.tsv:2:1: 编号: not a whole number from 1 to 2147483647 (\"1a\")"},
    {"NumberTooLarge", "terms/28.tsv", "2147483648\t阴阳\t2011-05-01\t文\n",
     "/terms/28.tsv:2:1: 编号: not a whole number from 1 to 2147483647 (2147483648)"},
    {"TabInsideAField", "terms/28.tsv", "1\t阴阳\t2011-05-01\t文\t字\n",
     "/terms/28.tsv:2:18: 5 fields where 4 are expected (fields are separated by one tab)"},
    {"MissingField", "terms/28.tsv", "1\t阴阳\t2011-05-01\n",
     "/terms/28.tsv:2:16: 3 fields where 4 are expected (fields are separated by one tab)"},
    {"InvalidUtf8", "terms/28.tsv", "1\t阴阳\t2011-05-01\t文\xff\n", "/terms/28.tsv:2:18: not valid UTF-8"},
    {"ControlCharacter", "terms/28.tsv", "1\t阴阳\t2011-05-01\t文\x01\n", "/terms/28.tsv:2:18: control character 1 in a field"},
    {"EmptyLine", "terms/28.tsv", "1\t阴阳\t2011-05-01\t文\n\n2\t五行\t2011-05-01\t文\n", "/terms/28.tsv:3:1: empty line"},
    {"WrongCategoryPath", "categories.tsv", "Classid\tClassName\tParentID\tClassOrderId\tClassIDPath\n27\t中医术语\t0\t0\t0,27,\n28\t阴阳五行\t27\t1\t0,28,\n",
     "/categories.tsv:3:14: ClassIDPath: \"0,28,\" should be \"0,27,28,\", the Classids from the root down"},
    {"UnknownParent", "categories.tsv", "Classid\tClassName\tParentID\tClassOrderId\tClassIDPath\n27\t中医术语\t5\t0\t0,5,27,\n",
     "/categories.tsv:2:9: ParentID: no category has Classid 5"},
    {"DuplicateClassid", "categories.tsv", "Classid\tClassName\tParentID\tClassOrderId\tClassIDPath\n27\t中医术语\t0\t0\t0,27,\n27\t阴阳\t0\t0\t0,27,\n",
     "/categories.tsv:3:1: Classid: Classid 27 is already used on line 2"},
    {"WrongHeader", "categories.tsv", "Classid\tName\n",
     "/categories.tsv:1:1: the first line must be the header Classid\\tClassName\\tParentID\\tClassOrderId\\tClassIDPath"},
};

class SourceChecks : public ::testing::TestWithParam<FaultCase> {};

}   // namespace

TEST_P(SourceChecks, ReportsTheFaultAndWritesNothing)
{
    const FaultCase& c = GetParam();
    SourceFolder source;
    if (QString::fromUtf8(c.file) == QStringLiteral("categories.tsv")) {
        source.WriteFile(QStringLiteral("data/categories.tsv"), QByteArray(c.content));
    } else {
        // A sound file beside the faulty one adds no fault.
        source.WriteTerms(QStringLiteral("29.tsv"), QStringLiteral("1000\t脏腑\t2011-05-01\t脏腑是内脏的总称。\n"));
        source.WriteFile(QStringLiteral("data/") + c.file, QByteArray("编号\t标题\tEditdate\t内容\n") + c.content);
    }

    const ProcessResult result = RunProcess(QStringLiteral(MDBGEN_EXECUTABLE),
                                            {QStringLiteral("--key"), QStringLiteral("5207319"), QStringLiteral("--out"),
                                             source.ImagePath(), source.DataDir()});
    EXPECT_EQ(result.exitCode, 1) << result.errors.toStdString();
    const QStringList lines = result.errors.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << result.errors.toStdString();   // the fault and the summary
    EXPECT_TRUE(lines[0].startsWith(source.DataDir() + QString::fromUtf8(c.expected))) << lines[0].toStdString();
    EXPECT_FALSE(QFile::exists(source.ImagePath()));
    EXPECT_FALSE(QFile::exists(source.Path(QStringLiteral("out"))));
}

INSTANTIATE_TEST_SUITE_P(Faults, SourceChecks, ::testing::ValuesIn(kFaultCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The readings of the titles: one per term, one syllable per Han character.
TEST(SourceChecks, ReadingsThatDoNotFitTheirTitles)
{
    const struct {
        const char* lines;      // of readings/29.tsv after its header
        const char* expected;   // the fault line, after the data folder's path
    } cases[] = {
        {"1000\t脏腑\tzàng fǔ qì\n", "/readings/29.tsv:2:9: 读音: \"脏腑\" has 2 Han characters but its reading \"zàng fǔ qì\" has 3 syllables"},
        {"1000\t脏腑\tzàng\n", "/readings/29.tsv:2:9: 读音: \"脏腑\" has 2 Han characters but its reading \"zàng\" has 1 syllables"},
        {"1000\t脏腑\tzang4 fǔ\n", "/readings/29.tsv:2:9: 读音: syllable 1 of the reading of \"脏腑\", \"zang4\", is not written in pinyin letters"},
        {"1000\t脏腑\tzàng  fǔ\n", "/readings/29.tsv:2:9: 读音: write the syllables in lower case"},
        {"1000\t脏腑\tZàng fǔ\n", "/readings/29.tsv:2:9: 读音: write the syllables in lower case"},
        {"1000\t脏\tzàng\n", "/readings/29.tsv:2:6: 标题: term 1000 is titled \"脏腑\""},
        {"1000\t脏腑\tzàng fǔ\n1001\t心\txīn\n", "/readings/29.tsv:3:1: 编号: 1001 is no term of terms/"},
        {"1000\t脏腑\tzàng fǔ\n1000\t脏腑\tzàng fǔ\n", "/readings/29.tsv:3:1: 编号: term 1000 already has a reading at "},
        {"", "/terms/29.tsv:2:1: 标题: \"脏腑\" has no reading in readings/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        SourceFolder source;
        source.WriteTerms(QStringLiteral("29.tsv"), QStringLiteral("1000\t脏腑\t2011-05-01\t脏腑是内脏的总称。\n"));
        source.WriteFile(QStringLiteral("data/readings/29.tsv"), QByteArray("编号\t标题\t读音\n") + c.lines);
        const ProcessResult result = RunProcess(QStringLiteral(MDBGEN_EXECUTABLE),
                                                {QStringLiteral("--key"), QStringLiteral("5207319"), QStringLiteral("--out"),
                                                 source.ImagePath(), source.DataDir()});
        EXPECT_EQ(result.exitCode, 1) << result.errors.toStdString();
        const QStringList lines = result.errors.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << result.errors.toStdString();
        EXPECT_TRUE(lines[0].startsWith(source.DataDir() + QString::fromUtf8(c.expected))) << lines[0].toStdString();
        EXPECT_FALSE(QFile::exists(source.ImagePath()));
    }
}

TEST(SourceChecksSummary, ReportsEveryFaultOfTheSourceInFileAndLineOrder)
{
    SourceFolder source;
    source.WriteTerms(QStringLiteral("28.tsv"), QStringLiteral("1\t\t2011-05-01\t文\n2\t阴阳\t2011-13-01\t\n"));
    source.WriteTerms(QStringLiteral("30.tsv"), QStringLiteral("2\t精\t2011-05-01\t文\n"));
    const ProcessResult result = RunProcess(QStringLiteral(MDBGEN_EXECUTABLE),
                                            {QStringLiteral("--key"), QStringLiteral("1"), QStringLiteral("--out"),
                                             source.ImagePath(), source.DataDir()});
    EXPECT_EQ(result.exitCode, 1);
    const QStringList lines = result.errors.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << result.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("28.tsv:2:3: 标题: empty text")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("28.tsv:3:6: Editdate:")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("28.tsv:3:17: 内容: empty text")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("30.tsv:2:1: 编号: 2 is already used at ")));
    EXPECT_EQ(lines[4], QStringLiteral("mdbgen: 4 fault(s) in the source; ") + source.ImagePath() + QStringLiteral(" not written"));
}

TEST(SourceChecksSummary, AFaultLeavesAnEarlierImageUntouched)
{
    SourceFolder source;
    source.WriteFile(QStringLiteral("out/data.mdb"), QByteArray("earlier image"));
    source.WriteTerms(QStringLiteral("28.tsv"), QStringLiteral("1\t阴阳\tyesterday\t文\n"));
    const ProcessResult result = RunProcess(QStringLiteral(MDBGEN_EXECUTABLE),
                                            {QStringLiteral("--key"), QStringLiteral("1"), QStringLiteral("--out"),
                                             source.ImagePath(), source.DataDir()});
    EXPECT_EQ(result.exitCode, 1);
    QFile image(source.ImagePath());
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    EXPECT_EQ(image.readAll(), QByteArray("earlier image"));
}

TEST(SourceChecksSummary, WrongCommandLineShowsTheUsage)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("--key"), QStringLiteral("1"), QStringLiteral("data")},
                                         QStringList{QStringLiteral("--out"), QStringLiteral("x.mdb"), QStringLiteral("data")},
                                         QStringList{QStringLiteral("--key"), QStringLiteral("1"), QStringLiteral("--out"),
                                                     QStringLiteral("x.mdb"), QStringLiteral("--verbose"), QStringLiteral("data")}}) {
        const ProcessResult result = RunProcess(QStringLiteral(MDBGEN_EXECUTABLE), arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.errors.trimmed(), QStringLiteral("usage: mdbgen --key KEY --out FILE DATA_DIR"));
    }
}
