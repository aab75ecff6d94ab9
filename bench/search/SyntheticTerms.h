#pragma once
// Made-up terms shaped like the real ones: titles of 2-10 common Han
// characters (mostly 2-4), one toned syllable per character, definitions of
// about 180 characters with a <br> in them.

#include "DefinitionIndex.h"
#include "SearchIndex.h"

#include <QList>

struct SyntheticTerms {
    QList<TitleEntry> titles;
    QList<DefinitionEntry> definitions;
};

SyntheticTerms MakeSyntheticTerms(int count);
