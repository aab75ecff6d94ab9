#include "TermPageFrame.h"

#include "AnsiCodePage.h"
#include "TermPage.h"

namespace {

// A term page around its title and its text.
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

}   // namespace

std::optional<TermPageParts> TermPagePartsOf(const QString& page)
{
    const PageFrame& frame = Frame();
    if (!page.startsWith(frame.head) || !page.endsWith(frame.tail))
        return std::nullopt;
    // An escaped title holds no "<", so the first frame piece after it is the middle.
    const qsizetype middle = page.indexOf(frame.middle, frame.head.size());
    const qsizetype cell = middle + frame.middle.size();
    const qsizetype cellEnd = page.size() - frame.tail.size();
    if (middle < 0 || cell > cellEnd)
        return std::nullopt;
    return TermPageParts{frame.head.size(), middle, cell, cellEnd};
}

QString UnescapedTitle(QString title)
{
    title.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    title.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    title.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return title.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}
