#include "TermPageMarks.h"

#include "AnsiCodePage.h"
#include "TermPageFrame.h"

#include <QList>
#include <QStringView>

namespace {

const QLatin1StringView TitleClose("</strong>");

QString FavouriteMark()
{
    return QStringLiteral("&nbsp;<span class=\"qorvani-favourite\" title=\"%1\" style=\"color:#d08c00\">%2</span>")
        .arg(AsciiHtml(QStringLiteral("已收藏")), AsciiHtml(QStringLiteral("★")));
}

QString NoteBox(const QString& note)
{
    return QStringLiteral("<div class=\"qorvani-note\" style=\"margin-top:8px;padding:4px 8px;"
                          "border:1px solid #c9b458;background:#fffbe6;white-space:pre-wrap\">"
                          "<div style=\"color:#8a6d00\">%1</div>%2</div>\r\n")
        .arg(AsciiHtml(QStringLiteral("笔记")), AsciiHtml(note.trimmed()));
}

void AppendReference(QString& html, char32_t codePoint)
{
    html += QStringLiteral("&#%1;").arg(static_cast<uint>(codePoint));
}

}   // namespace

QString AsciiHtml(const QString& text)
{
    QString html;
    html.reserve(text.size() * 4);
    for (const char32_t codePoint : QStringView(text).toUcs4()) {
        switch (codePoint) {
        case U'&': html += QStringLiteral("&amp;"); break;
        case U'<': html += QStringLiteral("&lt;"); break;
        case U'>': html += QStringLiteral("&gt;"); break;
        case U'"': html += QStringLiteral("&quot;"); break;
        case U'\r': break;
        case U'\n': html += QStringLiteral("<br>"); break;
        default:
            if (codePoint < 0x80)
                html += QChar(static_cast<char16_t>(codePoint));
            else
                AppendReference(html, codePoint);
        }
    }
    return html;
}

QByteArray WithUserMarks(const QByteArray& page, const UserMarks& marks)
{
    const bool note = !marks.note.trimmed().isEmpty();
    if (!marks.favourite && !note)
        return page;
    QString text = FromAnsi(page);
    const std::optional<TermPageParts> parts = TermPagePartsOf(text);
    // Bytes that are no GBK would not come back as they were.
    if (!parts || !QStringView(text).sliced(parts->titleEnd).startsWith(TitleClose) || ToAnsi(text) != page)
        return page;
    if (note)
        text += NoteBox(marks.note);
    if (marks.favourite)
        text.insert(parts->titleEnd + TitleClose.size(), FavouriteMark());
    return ToAnsi(text);
}
