#pragma once
// One term found by the find box.

#include <QString>

// How the term was found, best first.
enum class MatchKind {
    Title,           // the input is the title
    TitleStart,      // the title begins with the input
    TitleInside,     // the title holds the input further on
    ReadingStart,    // the input is pinyin of the title from its first character on
    ReadingInside,   // the input is pinyin of the title from a later character on
    Note,            // the user's note on the term holds the input (found by the notes, not the index)
    Definition,      // the definition holds the input
};

struct SearchResult {
    int number = 0;
    QString title;
    MatchKind kind = MatchKind::Title;
    QString snippet;   // Definition and Note only: some words around the hit
    // The hit in the snippet for Definition and Note, in the title for the others
    // (for a reading, the characters whose syllables matched).
    qsizetype hitStart = 0;
    qsizetype hitLength = 0;
};
