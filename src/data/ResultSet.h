#pragma once
// The rows a statement selected, held in memory: the static snapshot behind
// an open query.

#include <QString>
#include <QStringList>

#include <vector>

struct ResultSet {
    QStringList fieldNames;
    std::vector<QString> cells;   // row after row; a null is an empty text
    int rowCount = 0;

    int fieldCount() const { return int(fieldNames.size()); }
    const QString& cell(int row, int field) const { return cells[std::size_t(row) * std::size_t(fieldCount()) + std::size_t(field)]; }
};
