#pragma once
// The HTML page written for one term: eleven fixed lines around the title and
// the plain text. The title is plain text and is escaped; the text is the
// stored body, whose markup (<br>) is markup of the page. No encoding is
// declared; the bytes are in the ANSI code page.

#include <QByteArray>
#include <QString>
#include <QStringList>

// &, <, > and " as character references, so that a title shows as written.
QString EscapedTitle(const QString& title);
QStringList TermPageLines(const QString& title, const QString& plainText);
// The lines in GBK, each ended by CR LF, no byte-order mark.
QByteArray TermPageBytes(const QString& title, const QString& plainText);
