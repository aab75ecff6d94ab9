#pragma once
// Small databases of the window's design (tables Article and Class), made
// by the project's Jet writer, for cases the carried data does not hold.

#include <QByteArray>
#include <QString>

#include <vector>

struct SmallTerm {
    QString title;
    QString className;   // the category path of the term's category
};

struct SmallCategory {
    QString name;
    QString path;
};

// Terms get the numbers 1, 2, ... in order; categories likewise. Without
// categories the database holds no table Class at all.
QByteArray BuildSmallDatabase(const std::vector<SmallTerm>& terms, const std::vector<SmallCategory>& categories);
