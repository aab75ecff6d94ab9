#include "TermPage.h"

#include "AnsiCodePage.h"

QString EscapedTitle(const QString& title)
{
    QString escaped;
    escaped.reserve(title.size());
    for (const QChar c : title) {
        switch (c.unicode()) {
        case u'&': escaped += QStringLiteral("&amp;"); break;
        case u'<': escaped += QStringLiteral("&lt;"); break;
        case u'>': escaped += QStringLiteral("&gt;"); break;
        case u'"': escaped += QStringLiteral("&quot;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QStringList TermPageLines(const QString& title, const QString& plainText)
{
    return {
        QStringLiteral("<style>"),
        QStringLiteral(".table1{border:#000000 dashed;border-width:1 1 1 1}"),
        QStringLiteral("</style>"),
        QStringLiteral("<table width=\"100%\" border=\"0\" class=\"table1\">"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td>&nbsp;<strong>") + EscapedTitle(title) + QStringLiteral("</strong></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td>&nbsp;") + plainText + QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
    };
}

QByteArray TermPageBytes(const QString& title, const QString& plainText)
{
    QByteArray bytes;
    for (const QString& line : TermPageLines(title, plainText))
        bytes += ToAnsi(line) + "\r\n";
    return bytes;
}
