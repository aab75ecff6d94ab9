#pragma once
// A handful of terms with readings and definitions, for the find index tests.

#include "DefinitionIndex.h"
#include "SearchIndex.h"

QList<TitleEntry> SmallTitles();
QList<DefinitionEntry> SmallDefinitions();
