// The bytes of a term page: eleven lines in GBK, each ended by CR LF, the
// title escaped and the text as it is.
#include "AnsiCodePage.h"
#include "TermPage.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Head =
    "<style>\r\n"
    ".table1{border:#000000 dashed;border-width:1 1 1 1}\r\n"
    "</style>\r\n"
    "<table width=\"100%\" border=\"0\" class=\"table1\">\r\n"
    "<tr>\r\n";

QByteArray Page(const QByteArray& titleBytes, const QByteArray& textBytes)
{
    return Head + "<td>&nbsp;<strong>" + titleBytes + "</strong></td>\r\n" + "</tr>\r\n" + "<tr>\r\n" +
           "<td>&nbsp;" + textBytes + "</td>\r\n" + "</tr>\r\n" + "</table>\r\n";
}

struct PageCase {
    const char* name;
    const char* title;   // UTF-8
    const char* text;    // UTF-8
    QByteArray titleBytes;
    QByteArray textBytes;
};

class TermPageBytesTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(TermPageBytesTest, ElevenLinesInGbk)
{
    const PageCase& c = GetParam();
    const QByteArray bytes = TermPageBytes(QString::fromUtf8(c.title), QString::fromUtf8(c.text));
    EXPECT_EQ(bytes, Page(c.titleBytes, c.textBytes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TermPageBytesTest,
    ::testing::Values(
        PageCase{"Chinese", "阴阳", "说明（内容）；", "\xd2\xf5\xd1\xf4", "\xcb\xb5\xc3\xf7\xa3\xa8\xc4\xda\xc8\xdd\xa3\xa9\xa3\xbb"},
        // A title is plain text; the text's markup and entities stay markup.
        PageCase{"Markup", "a<b>&amp;\"c\"", "第一行<br>第二行 &lt;x&gt;</td><script>",
                 "a&lt;b&gt;&amp;amp;&quot;c&quot;", "\xb5\xda\xd2\xbb\xd0\xd0<br>\xb5\xda\xb6\xfe\xd0\xd0 &lt;x&gt;</td><script>"},
        // Line breaks inside the text are written as they are.
        PageCase{"InnerLineBreaks", "x", "a\r\nb\nc", "x", "a\r\nb\nc"},
        // Characters GBK cannot hold: one "?" each, also for a pair of surrogates.
        PageCase{"OutsideGbk", "한\xf0\xa0\x80\x80" "中", "😀€", "??\xd6\xd0", "?\x80"},
        PageCase{"Empty", "", "", "", ""}),
    [](const ::testing::TestParamInfo<PageCase>& page) { return std::string(page.param.name); });

TEST(TermPage, HasNoByteOrderMarkAndEndsWithCrLf)
{
    const QByteArray bytes = TermPageBytes(QStringLiteral("阴阳"), QStringLiteral("文"));
    EXPECT_TRUE(bytes.startsWith("<style>\r\n"));
    EXPECT_TRUE(bytes.endsWith("</table>\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 11);
    EXPECT_EQ(bytes.count('\n'), 11);
}

TEST(TermPage, LinesAreTheUnicodeTexts)
{
    const QStringList lines = TermPageLines(QStringLiteral("한<i>"), QStringLiteral("<i>x</i>"));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[5], QStringLiteral("<td>&nbsp;<strong>한&lt;i&gt;</strong></td>"));
    EXPECT_EQ(lines[8], QStringLiteral("<td>&nbsp;<i>x</i></td>"));
}

TEST(AnsiCodePage, RoundTripsGbkText)
{
    const QString text = QStringLiteral("阴阳是中国古代哲学的一对范畴，“水火者”。abc");
    EXPECT_EQ(FromAnsi(ToAnsi(text)), text);
    EXPECT_EQ(ToAnsi(text).size(), 2 * 21 + 3);
    EXPECT_TRUE(FromAnsi(QByteArray()).isEmpty());
}

}   // namespace
