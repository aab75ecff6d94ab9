#pragma once
// Where the title and the text lie in a term page as TermPageBytes writes
// it, read back from GBK: what the view adds to a page is placed by them.

#include <QString>

#include <optional>

struct TermPageParts {
    qsizetype titleStart = 0;   // the escaped title, inside <strong>
    qsizetype titleEnd = 0;
    qsizetype textStart = 0;    // the text cell's content
    qsizetype textEnd = 0;
};

// Nothing for any other page (another page, or one spoilt).
std::optional<TermPageParts> TermPagePartsOf(const QString& page);

// The title as the page's markup holds it, made plain again.
QString UnescapedTitle(QString title);
