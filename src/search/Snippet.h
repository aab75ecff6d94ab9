#pragma once
// A few words of a definition around the place where the input was found.

#include <QString>
#include <QStringView>

struct Snippet {
    QString text;
    qsizetype hitStart = 0;   // where the hit is in the snippet
};

constexpr qsizetype SnippetLength = 30;

// About SnippetLength characters of the text with the hit as near their
// middle as the text allows; a longer hit is the whole snippet. White space
// at either end is left out.
Snippet SnippetAround(QStringView text, qsizetype hitStart, qsizetype hitLength);
