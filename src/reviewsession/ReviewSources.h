#pragma once
// Where the terms of a deck come from: the user's favourites, or a category
// of the dictionary with every category below it (as the category list of
// the main window narrows the term list).

#include "ReviewRepository.h"

#include <QList>
#include <QString>

class AdoConnection;
class UserStore;

struct ReviewCategory {
    QString name;
    QString path;   // ClassIDPath, "0,1,5,"
};

// Every category in the order of the table. Throws DatabaseError.
QList<ReviewCategory> ReviewCategories(AdoConnection& connection);
// The terms of the category and of those below it, by number. Throws DatabaseError.
QList<TermToAdd> CategoryTerms(AdoConnection& connection, const QString& path);

QList<TermToAdd> FavouriteTerms(UserStore& store);
