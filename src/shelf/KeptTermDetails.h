#pragma once
// What the dictionary knows of a kept term, for the export and the import of
// the favourites: its reading, category and definition as plain text, and
// the number a title has now. Read from the database when first asked; a
// database that cannot be read knows nothing.

#include "FavouriteExport.h"

#include <QHash>
#include <QString>

#include <optional>

class AdoConnection;
class TermLookup;
class TitleReadings;

class KeptTermDetails {
public:
    KeptTermDetails(TermLookup& terms, AdoConnection& connection, TitleReadings& readings);

    // Nothing when the data no longer holds the term under its title.
    std::optional<TermDetails> details(const TermKey& term);
    std::optional<int> numberOf(const QString& title);

private:
    void loadCategories();

    TermLookup& terms_;
    AdoConnection& connection_;
    TitleReadings& readings_;
    std::optional<QHash<int, QString>> categories_;   // by term number
    std::optional<QHash<QString, int>> numbers_;      // by title
};
