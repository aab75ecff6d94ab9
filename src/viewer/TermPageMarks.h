#pragma once
// A term page as the view shows it with what the user keeps of the term: a
// star after the title when the term is among the favourites, and the note
// after the text in a box of its own. The page file stays as written.

#include <QByteArray>
#include <QString>

struct UserMarks {
    bool favourite = false;
    QString note;   // plain text; blank for none
};

// The bytes as they are when there is nothing to add or they are no term
// page. What is added is ASCII (characters as references), so that every
// character of a note shows, whether GBK holds it or not.
QByteArray WithUserMarks(const QByteArray& page, const UserMarks& marks);

// Plain text as ASCII markup: &, <, >, " and every character outside ASCII
// as character references, line breaks as <br>.
QString AsciiHtml(const QString& text);
