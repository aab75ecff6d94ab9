// Links between terms in a term's text: which places become links.
#include "TermLinks.h"

#include <gtest/gtest.h>

namespace {

const TermLinker& Linker()
{
    static const TermLinker linker(
        {{1, QStringLiteral("阴阳")}, {2, QStringLiteral("阴阳学说")}, {3, QStringLiteral("气")},
         {4, QStringLiteral("气血")}, {5, QStringLiteral("五行")}, {6, QStringLiteral("血")},
         {7, QStringLiteral("肝气")}, {8, QStringLiteral("气滞血瘀")}, {9, QStringLiteral("br")},
         {10, QStringLiteral("五行")}, {11, QStringLiteral("𠀀")}, {12, QString()}},
        QStringLiteral("t:"));
    return linker;
}

struct LinkCase {
    const char* name;
    const char16_t* text;
    const char16_t* ownTitle;
    const char16_t* expected;
};

class TermLinksTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(TermLinksTest, LinksTheFirstPlaceOfEachOtherTitle)
{
    const LinkCase& c = GetParam();
    const QString linked = Linker().linked(QStringView(c.text), QStringView(c.ownTitle));
    EXPECT_EQ(linked.toStdString(), QString::fromUtf16(c.expected).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TermLinksTest,
    ::testing::Values(
        LinkCase{"LongestAtOnePlace", u"阴阳学说认为", u"", u"<a href=\"t:2\">阴阳学说</a>认为"},
        LinkCase{"LongestAcrossAnOverlap", u"肝气滞血瘀", u"", u"肝<a href=\"t:8\">气滞血瘀</a>"},
        LinkCase{"EarlierOfTwoAsLong", u"肝气血", u"", u"<a href=\"t:7\">肝气</a>血"},
        LinkCase{"FirstPlaceOnly", u"五行生克，五行", u"", u"<a href=\"t:5\">五行</a>生克，五行"},
        LinkCase{"ShorterTitleOutsideALongerOne", u"阴阳学说与阴阳学说，阴阳",
                 u"", u"<a href=\"t:2\">阴阳学说</a>与阴阳学说，<a href=\"t:1\">阴阳</a>"},
        LinkCase{"NotToItself", u"阴阳者，阴阳学说", u"阴阳", u"阴阳者，<a href=\"t:2\">阴阳学说</a>"},
        LinkCase{"OwnTitleHoldsItsText", u"阴阳学说言阴阳", u"阴阳学说", u"阴阳学说言<a href=\"t:1\">阴阳</a>"},
        LinkCase{"OneCharacterTitlesStayPlain", u"气与血，𠀀", u"", u"气与血，𠀀"},
        LinkCase{"NothingInsideTags", u"<br>br<BR/>", u"", u"<br><a href=\"t:9\">br</a><BR/>"},
        LinkCase{"NoTitleAcrossATag", u"阴<br>阳，气<b>血</b>", u"", u"阴<br>阳，气<b>血</b>"},
        LinkCase{"NoTitleAcrossALineBreak", u"五\r\n行", u"", u"五\r\n行"},
        LinkCase{"EntitiesStayWhole", u"&nbsp;五行&amp;", u"", u"&nbsp;<a href=\"t:5\">五行</a>&amp;"},
        LinkCase{"NotInLinksScriptsOrStyles",
                 u"<a href=\"x\">五行</a><script>阴阳</script><style>br</style>阴阳",
                 u"", u"<a href=\"x\">五行</a><script>阴阳</script><style>br</style><a href=\"t:1\">阴阳</a>"},
        LinkCase{"UnclosedTagIsNoText", u"五行<br", u"", u"<a href=\"t:5\">五行</a><br"},
        LinkCase{"NothingToLink", u"", u"", u""}),
    [](const ::testing::TestParamInfo<LinkCase>& linkCase) { return std::string(linkCase.param.name); });

TEST(TermLinks, NoTitlesLinkNothing)
{
    const TermLinker linker({}, QStringLiteral("t:"));
    EXPECT_EQ(linker.linked(u"阴阳五行", u""), QStringLiteral("阴阳五行"));
}

}   // namespace
