#pragma once
// The HTML page written for one term: eleven fixed lines around the title and
// the plain text, neither of them escaped, so markup in them is markup of the
// page. No encoding is declared; the bytes are in the ANSI code page.

#include <QByteArray>
#include <QString>
#include <QStringList>

QStringList TermPageLines(const QString& title, const QString& plainText);
// The lines in GBK, each ended by CR LF, no byte-order mark.
QByteArray TermPageBytes(const QString& title, const QString& plainText);
