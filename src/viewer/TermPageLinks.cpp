#include "TermPageLinks.h"

#include "AnsiCodePage.h"
#include "TermLinks.h"
#include "TermPage.h"

namespace {

// A term page around its title and its text, as TermPageBytes writes it.
struct PageFrame {
    QString head;     // up to the title
    QString middle;   // from the title to the text
    QString tail;     // after the text
};

const PageFrame& Frame()
{
    static const PageFrame frame = [] {
        const QChar titleMark(1);
        const QChar textMark(2);
        const QString page = FromAnsi(TermPageBytes(titleMark, textMark));
        const qsizetype title = page.indexOf(titleMark);
        const qsizetype text = page.indexOf(textMark);
        return PageFrame{page.left(title), page.mid(title + 1, text - title - 1), page.mid(text + 1)};
    }();
    return frame;
}

QString UnescapedTitle(QString title)
{
    title.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    title.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    title.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return title.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

}   // namespace

QByteArray WithTermLinks(const QByteArray& page, const TermLinker& linker)
{
    const PageFrame& frame = Frame();
    const QString text = FromAnsi(page);
    if (!text.startsWith(frame.head) || !text.endsWith(frame.tail))
        return page;
    // An escaped title holds no "<", so the first frame piece after it is the middle.
    const qsizetype middle = text.indexOf(frame.middle, frame.head.size());
    const qsizetype cell = middle + frame.middle.size();
    const qsizetype cellEnd = text.size() - frame.tail.size();
    if (middle < 0 || cell > cellEnd)
        return page;
    const QString title = UnescapedTitle(text.sliced(frame.head.size(), middle - frame.head.size()));
    const QStringView body = QStringView(text).sliced(cell, cellEnd - cell);
    const QString linkedBody = linker.linked(body, title);
    // Bytes that are no GBK would not come back as they were.
    if (linkedBody.size() == body.size() || ToAnsi(text) != page)
        return page;
    return ToAnsi(text.first(cell) + linkedBody + text.sliced(cellEnd));
}
