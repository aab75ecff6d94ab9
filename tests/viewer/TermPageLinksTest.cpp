// The links the view adds to a term page: in the text cell only, the rest
// of the page byte for byte as written.
#include "AnsiCodePage.h"
#include "TermLinks.h"
#include "TermPage.h"
#include "TermPageLinks.h"

#include <gtest/gtest.h>

namespace {

const TermLinker& Linker()
{
    static const TermLinker linker({{1, QStringLiteral("阴阳")}, {2, QStringLiteral("五行")},
                                    {3, QStringLiteral("气\"血")}, {4, QStringLiteral("td")}},
                                   QStringLiteral("t:"));
    return linker;
}

struct PageCase {
    const char* name;
    const char16_t* title;
    const char16_t* text;
    const char16_t* linkedText;
};

class TermPageLinksTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(TermPageLinksTest, LinksInTheTextCellOnly)
{
    const PageCase& c = GetParam();
    const QString title = QString::fromUtf16(c.title);
    const QByteArray linked = WithTermLinks(TermPageBytes(title, QString::fromUtf16(c.text)), Linker());
    EXPECT_EQ(FromAnsi(linked).toStdString(), FromAnsi(TermPageBytes(title, QString::fromUtf16(c.linkedText))).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TermPageLinksTest,
    ::testing::Values(
        // The title line names 阴阳 too, and stays as it is.
        PageCase{"TitleLineUntouched", u"阴阳五行", u"阴阳与五行", u"<a href=\"t:1\">阴阳</a>与<a href=\"t:2\">五行</a>"},
        // The title is compared unescaped: a title with a quote is its own.
        PageCase{"OwnEscapedTitle", u"气\"血", u"气\"血，五行", u"气\"血，<a href=\"t:2\">五行</a>"},
        PageCase{"LineBreaksInTheText", u"x", u"五行\r\n阴阳\n", u"<a href=\"t:2\">五行</a>\r\n<a href=\"t:1\">阴阳</a>\n"},
        // Markup of the frame inside the text: the cell still ends at the page's last line but two.
        PageCase{"FrameMarkupInTheText", u"td", u"五行</td>\r\n</tr>\r\n</table>\r\ntd",
                 u"<a href=\"t:2\">五行</a></td>\r\n</tr>\r\n</table>\r\ntd"}),
    [](const ::testing::TestParamInfo<PageCase>& pageCase) { return std::string(pageCase.param.name); });

TEST(TermPageLinks, FrameBytesStayAsWritten)
{
    const QByteArray page = TermPageBytes(QStringLiteral("标题"), QStringLiteral("阴阳"));
    const QByteArray linked = WithTermLinks(page, Linker());
    const QByteArray text = ToAnsi(QStringLiteral("阴阳"));
    const qsizetype at = page.indexOf(text);
    EXPECT_TRUE(linked.startsWith(page.first(at)));
    EXPECT_TRUE(linked.endsWith(page.sliced(at + text.size())));
    EXPECT_EQ(linked.size(), page.size() + qsizetype(std::strlen("<a href=\"t:1\"></a>")));
}

TEST(TermPageLinks, OtherBytesAreServedAsTheyAre)
{
    const QByteArray notLinked = TermPageBytes(QStringLiteral("标题"), QStringLiteral("无链接"));
    QByteArray notGbk = TermPageBytes(QStringLiteral("标题"), QStringLiteral("阴阳"));
    notGbk.replace(ToAnsi(QStringLiteral("标题")), "\x81 ");   // a lead byte without its trail
    QByteArray cut = TermPageBytes(QStringLiteral("标题"), QStringLiteral("阴阳"));
    cut.chop(3);
    for (const QByteArray& bytes : {notLinked, notGbk, cut, QByteArray("stale page\r\n"), QByteArray()})
        EXPECT_EQ(WithTermLinks(bytes, Linker()), bytes);
}

}   // namespace
