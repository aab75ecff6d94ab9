#pragma once
// The rows a shelf box lists: entries of its list, found by its filter, and
// headings between them (the days of the history). Texts are asked for only
// for the rows shown, so that ten thousand rows cost little.

#include <QAbstractListModel>

#include <functional>
#include <vector>

struct ShelfRow {
    qsizetype index = 0;    // of the entry, or of the heading
    bool heading = false;   // a heading can be neither current nor chosen
};

class ShelfListModel : public QAbstractListModel {
public:
    using TextOf = std::function<QString(const ShelfRow&)>;

    ShelfListModel(TextOf textOf, QObject* parent);

    void setRows(std::vector<ShelfRow> rows);
    const ShelfRow* rowAt(int row) const;
    // The entry rows: the first at or after `row` going `step` (1 or -1),
    // or -1 when there is none.
    int entryRowFrom(int row, int step) const;
    qsizetype entryCount() const { return entryCount_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TextOf textOf_;
    std::vector<ShelfRow> rows_;
    qsizetype entryCount_ = 0;
};
