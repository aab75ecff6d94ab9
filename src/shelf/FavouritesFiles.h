#pragma once
// 导出 and 导入 of the 收藏夹 box: a file chooser, then the file written whole
// or not at all, or read and merged whole or not at all; the outcome is told
// in a message.

#include "FavouriteExport.h"
#include "FavouriteImport.h"

class QWidget;
class UserStore;

// The file's kind follows the name chosen: .txt is Anki's text, .csv is
// CSV; a name without either takes the kind of the chooser's filter.
void ExportFavouritesFile(QWidget* parent, const Favourites& favourites, const Notes& notes,
                          const TermDetailsLookup& lookup);

// True when the file was merged.
bool ImportFavouritesFile(QWidget* parent, UserStore& store, const TitleLookup& lookup);
