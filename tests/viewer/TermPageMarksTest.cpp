// The user's mark and note the view adds to a term page: the star in the
// title cell, the note escaped in a box after the text, the page otherwise
// byte for byte as written (links included).
#include "AnsiCodePage.h"
#include "TermLinks.h"
#include "TermPage.h"
#include "TermPageLinks.h"
#include "TermPageMarks.h"

#include <gtest/gtest.h>

namespace {

const QString Star = QStringLiteral("&#9733;");
const QString NoteClass = QStringLiteral("class=\"qorvani-note\"");

QByteArray Page()
{
    return TermPageBytes(QStringLiteral("阴阳"), QStringLiteral("阴阳者，天地之道也。<br>五行"));
}

TEST(TermPageMarks, StarAfterTheTitleAndTheNoteAfterTheTextTheRestAsWritten)
{
    const QByteArray page = Page();
    const QString shown = FromAnsi(WithUserMarks(page, {true, QStringLiteral("要背")}));
    const QString written = FromAnsi(page);
    const qsizetype titleEnd = written.indexOf(QStringLiteral("</strong>")) + 9;
    const qsizetype star = shown.indexOf(Star);
    const qsizetype note = shown.indexOf(NoteClass);
    ASSERT_GT(star, titleEnd);
    EXPECT_LT(star, shown.indexOf(QStringLiteral("</td>")));   // in the title cell
    EXPECT_GT(note, shown.indexOf(QStringLiteral("</table>")));
    EXPECT_TRUE(shown.startsWith(written.first(titleEnd)));
    // Everything between the title and the end of the table as it was.
    const QString rest = written.sliced(titleEnd);
    EXPECT_EQ(shown.mid(shown.indexOf(QStringLiteral("</td>"), star), rest.size()), rest);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("</div>\r\n")));
}

// Markup, entities, line breaks and characters GBK does not hold all show
// as typed; a note of blanks is none.
TEST(TermPageMarks, NotesAreEscapedAsciiWithTheirLineBreaks)
{
    const struct {
        const char16_t* note;
        const char* holds;
    } cases[] = {
        {u"<b>粗</b> & \"引\"", "&lt;b&gt;&#31895;&lt;/b&gt; &amp; &quot;&#24341;&quot;"},
        {u"第一行\r\n第二行\n", "&#31532;&#19968;&#34892;<br>&#31532;&#20108;&#34892;"},
        {u"𠀀😀", "&#131072;&#128512;"},
        {u"&#9733;", "&amp;#9733;"},
    };
    for (const auto& c : cases) {
        const QByteArray shown = WithUserMarks(Page(), {false, QString::fromUtf16(c.note)});
        SCOPED_TRACE(c.holds);
        const qsizetype box = shown.indexOf(NoteClass.toLatin1());
        ASSERT_GE(box, 0);
        EXPECT_GE(shown.indexOf(c.holds, box), 0);
        EXPECT_LT(shown.indexOf(Star.toLatin1()), 0);
        for (qsizetype at = box; at < shown.size(); ++at)
            EXPECT_LT(static_cast<unsigned char>(shown[at]), 0x80) << at;
    }
    for (const char16_t* none : {u"", u"  \n\t "})
        EXPECT_EQ(WithUserMarks(Page(), {false, QString::fromUtf16(none)}), Page());
}

TEST(TermPageMarks, LinkedPagesTakeMarksAndOtherBytesStayAsTheyAre)
{
    const TermLinker linker({{2, QStringLiteral("五行")}}, QStringLiteral("t:"));
    const QByteArray linked = WithTermLinks(Page(), linker);
    const QString shown = FromAnsi(WithUserMarks(linked, {true, QStringLiteral("笔记")}));
    EXPECT_TRUE(shown.contains(QStringLiteral("<a href=\"t:2\">五行</a>")));
    EXPECT_TRUE(shown.contains(Star));
    EXPECT_TRUE(shown.contains(NoteClass));

    QByteArray notGbk = Page();
    notGbk.replace(ToAnsi(QStringLiteral("阴阳者")), "\x81 ");
    QByteArray cut = Page();
    cut.chop(3);
    for (const QByteArray& bytes : {notGbk, cut, QByteArray("stale page\r\n"), QByteArray()})
        EXPECT_EQ(WithUserMarks(bytes, {true, QStringLiteral("笔记")}), bytes);
}

}   // namespace
