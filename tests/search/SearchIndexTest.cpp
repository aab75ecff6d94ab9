#include "SearchIndex.h"
#include "SmallTermSet.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int Limit = 50;

SearchIndex SmallIndex()
{
    SearchIndex index(SmallTitles());
    index.setDefinitions(DefinitionIndex(SmallDefinitions()));
    return index;
}

std::vector<std::pair<int, MatchKind>> NumbersAndKinds(const QList<SearchResult>& results)
{
    std::vector<std::pair<int, MatchKind>> found;
    for (const SearchResult& result : results)
        found.emplace_back(result.number, result.kind);
    return found;
}

struct FirstFound {
    const char16_t* input;
    int number;
    MatchKind kind;
};

class SearchFirstTest : public testing::TestWithParam<FirstFound> {};

TEST_P(SearchFirstTest, PutsTheTermFirst)
{
    const QList<SearchResult> results = SmallIndex().search(QString::fromUtf16(GetParam().input), Limit);
    ASSERT_FALSE(results.isEmpty());
    EXPECT_EQ(results.front().number, GetParam().number);
    EXPECT_EQ(results.front().kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchFirstTest,
                         testing::Values(FirstFound{u"阴阳", 1001, MatchKind::Title},
                                         FirstFound{u"陰陽", 1001, MatchKind::Title},
                                         FirstFound{u"臟腑", 1013, MatchKind::Title},
                                         FirstFound{u"yinyang", 1001, MatchKind::ReadingStart},
                                         FirstFound{u"yin yang", 1001, MatchKind::ReadingStart},
                                         FirstFound{u"yin1yang2", 1001, MatchKind::ReadingStart},
                                         FirstFound{u"yīnyáng", 1001, MatchKind::ReadingStart},
                                         FirstFound{u"YinYang", 1001, MatchKind::ReadingStart},
                                         FirstFound{u"yy", 1001, MatchKind::ReadingStart},
                                         FirstFound{u"yiny", 1001, MatchKind::ReadingStart},
                                         FirstFound{u"yinyangwx", 1003, MatchKind::ReadingStart},
                                         FirstFound{u"dihuang", 1007, MatchKind::ReadingStart},
                                         FirstFound{u"baizhu", 1009, MatchKind::ReadingStart},
                                         FirstFound{u"lüe", 1012, MatchKind::ReadingStart},
                                         FirstFound{u"lve", 1012, MatchKind::ReadingStart},
                                         FirstFound{u"lue", 1012, MatchKind::ReadingStart},
                                         FirstFound{u"健脾益气", 1009, MatchKind::Definition},
                                         FirstFound{u"健脾益氣", 1009, MatchKind::Definition},
                                         FirstFound{u"radix", 1010, MatchKind::Definition},
                                         // Characters that are simplified ones too, as typed or simplified.
                                         FirstFound{u"癥瘕", 1016, MatchKind::Title},
                                         FirstFound{u"症瘕", 1016, MatchKind::Title},
                                         FirstFound{u"著作", 1016, MatchKind::Definition}));

TEST(Search, DoesNotTakeDehuangForDihuang)
{
    for (const SearchResult& result : SmallIndex().search(QStringLiteral("dehuang"), Limit)) {
        EXPECT_NE(result.number, 1007);
        EXPECT_NE(result.number, 1008);
    }
}

TEST(Search, ShowsWhereADefinitionHoldsThePhrase)
{
    const QList<SearchResult> results = SmallIndex().search(QStringLiteral("健脾益气"), Limit);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.front().title, QStringLiteral("白术"));
    // The <br> before 功能 shows as a space.
    EXPECT_EQ(results.front().snippet, QStringLiteral("根茎。味苦、甘，性温。 功能健脾益气，燥湿利水，止汗，安胎。"));
    EXPECT_EQ(results.front().hitStart, 14);
    EXPECT_EQ(results.front().hitLength, 4);
}

struct Hit {
    const char16_t* input;
    int number;
    const char16_t* hitText;   // in the title, or in the snippet for a definition
};

class SearchHitTest : public testing::TestWithParam<Hit> {};

TEST_P(SearchHitTest, PointsAtWhatMatched)
{
    for (const SearchResult& result : SmallIndex().search(QString::fromUtf16(GetParam().input), Limit)) {
        if (result.number != GetParam().number)
            continue;
        const QString& shown = result.kind == MatchKind::Definition ? result.snippet : result.title;
        EXPECT_EQ(shown.mid(result.hitStart, result.hitLength), QString::fromUtf16(GetParam().hitText));
        return;
    }
    ADD_FAILURE() << "not found";
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchHitTest,
                         testing::Values(Hit{u"阴阳", 1004, u"阴阳"},
                                         Hit{u"地黄", 1008, u"地黄"},
                                         Hit{u"dihuang", 1008, u"地黄"},
                                         Hit{u"shudi", 1008, u"熟地"},
                                         Hit{u"swqzg", 1014, u"肾为气之根"},
                                         Hit{u"zhus", 1014, u"主，肾"},
                                         Hit{u"养阴", 1007, u"养阴"},
                                         Hit{u"RADIX", 1010, u"Radix"},
                                         Hit{u"症瘕", 1016, u"癥瘕"},
                                         Hit{u"医家著作", 1016, u"医家著作"}));

TEST(Search, RanksTitleThenBeginningThenInsideThenDefinition)
{
    const std::vector<std::pair<int, MatchKind>> expected = {
        {1001, MatchKind::Title}, {1002, MatchKind::TitleStart}, {1003, MatchKind::TitleStart},
        {1004, MatchKind::TitleInside}, {1015, MatchKind::Definition}};
    EXPECT_EQ(NumbersAndKinds(SmallIndex().search(QStringLiteral("阴阳"), Limit)), expected);
}

TEST(Search, RanksReadingsFromTheFirstSyllableBeforeLaterOnesAndBeforeDefinitions)
{
    const std::vector<std::pair<int, MatchKind>> yinyang = {
        {1001, MatchKind::ReadingStart}, {1002, MatchKind::ReadingStart}, {1003, MatchKind::ReadingStart},
        {1004, MatchKind::ReadingInside}};
    EXPECT_EQ(NumbersAndKinds(SmallIndex().search(QStringLiteral("yinyang"), Limit)), yinyang);
    const std::vector<std::pair<int, MatchKind>> di = {
        {1007, MatchKind::ReadingStart}, {1008, MatchKind::ReadingInside}, {1010, MatchKind::Definition}};
    EXPECT_EQ(NumbersAndKinds(SmallIndex().search(QStringLiteral("di"), Limit)), di);
}

TEST(Search, RanksShorterTitlesFirstThenLowerNumbersWithinAKind)
{
    const std::vector<std::pair<int, MatchKind>> expected = {
        {1001, MatchKind::TitleInside}, {1005, MatchKind::TitleInside}, {1002, MatchKind::TitleInside},
        {1003, MatchKind::TitleInside}, {1004, MatchKind::TitleInside}, {1015, MatchKind::Definition}};
    EXPECT_EQ(NumbersAndKinds(SmallIndex().search(QStringLiteral("阳"), Limit)), expected);
}

TEST(Search, KeepsTheBestUpToTheLimit)
{
    const SearchIndex index = SmallIndex();
    const std::vector<std::pair<int, MatchKind>> firstTwo = {{1001, MatchKind::TitleInside},
                                                             {1005, MatchKind::TitleInside}};
    EXPECT_EQ(NumbersAndKinds(index.search(QStringLiteral("阳"), 2)), firstTwo);
    EXPECT_TRUE(index.search(QStringLiteral("阳"), 0).isEmpty());
}

TEST(Search, GivesTheSameFirstResultsWhateverTheLimit)
{
    const SearchIndex index = SmallIndex();
    for (const QString& input : {QStringLiteral("阳"), QStringLiteral("阴阳"), QStringLiteral("气"),
                                 QStringLiteral("yy"), QStringLiteral("di"), QStringLiteral("q")}) {
        const QList<SearchResult> all = index.search(input, Limit);
        for (int limit = 1; limit <= all.size(); ++limit)
            EXPECT_EQ(NumbersAndKinds(index.search(input, limit)), NumbersAndKinds(all.first(limit)))
                << input.toStdString() << " limit " << limit;
    }
}

TEST(Search, FindsNothingForBlankInput)
{
    const SearchIndex index = SmallIndex();
    for (const QString& input : {QString(), QStringLiteral("   "), QStringLiteral("\t\n ")})
        EXPECT_TRUE(index.search(input, Limit).isEmpty());
}

TEST(Search, LooksIntoDefinitionsOnceTheyAreHandedOver)
{
    SearchIndex index(SmallTitles());
    EXPECT_FALSE(index.textSearchReady());
    EXPECT_TRUE(index.search(QStringLiteral("健脾益气"), Limit).isEmpty());
    EXPECT_EQ(NumbersAndKinds(index.search(QStringLiteral("白术"), Limit)),
              (std::vector<std::pair<int, MatchKind>>{{1009, MatchKind::Title}}));

    DefinitionIndex built;
    std::thread worker([&built] { built = DefinitionIndex(SmallDefinitions()); });
    worker.join();
    index.setDefinitions(std::move(built));

    EXPECT_TRUE(index.textSearchReady());
    EXPECT_EQ(NumbersAndKinds(index.search(QStringLiteral("健脾益气"), Limit)),
              (std::vector<std::pair<int, MatchKind>>{{1009, MatchKind::Definition}}));
}

TEST(Search, LeavesOutAReadingThatDoesNotFitItsTitle)
{
    const SearchIndex index({{1, QStringLiteral("地黄"), QStringLiteral("dì huáng huáng")},
                             {2, QStringLiteral("熟地黄"), QStringLiteral("shú dì huáng")}});
    EXPECT_EQ(NumbersAndKinds(index.search(QStringLiteral("dihuang"), Limit)),
              (std::vector<std::pair<int, MatchKind>>{{2, MatchKind::ReadingInside}}));
    EXPECT_EQ(NumbersAndKinds(index.search(QStringLiteral("地黄"), Limit)),
              (std::vector<std::pair<int, MatchKind>>{{1, MatchKind::Title}, {2, MatchKind::TitleInside}}));
}

}   // namespace
