#pragma once
// The back of a card: the term's text as its page shows it (deciphered as a
// click on its row deciphers it), as HTML without links.

#include <QString>

#include <optional>

class TermLookup;

// Nothing when the data holds no term of that number. Throws DatabaseError.
std::optional<QString> TermAnswerHtml(TermLookup& terms, int number);
