#pragma once
// The 收藏夹 box (Ctrl+Shift+D): the terms marked, newest first. Delete takes
// the current one off the list when the filter line has nothing after its
// cursor to delete; Ctrl+Z puts it back, until the filter is typed in, when
// Ctrl+Z undoes the typing first. 导出 and 导入 are the shelf's.

#include "Favourites.h"
#include "ShelfBox.h"
#include "TitleFilter.h"

class TitleReadings;

class FavouritesBox : public ShelfBox {
    Q_OBJECT
public:
    FavouritesBox(Favourites& favourites, TitleReadings& readings, QWidget* parent);

signals:
    // A term was taken off the list or put back.
    void changed();
    void exportAsked();
    void importAsked();

protected:
    void load() override;
    std::vector<ShelfRow> rowsFor(const QString& filter) const override;
    QString textOf(const ShelfRow& row) const override;
    int numberOf(qsizetype entry) const override;
    qsizetype entryTotal() const override { return listed_.size(); }
    QString emptyNote() const override;
    bool takeKey(const QKeyEvent& key) override;

private:
    void removeCurrent();
    void undoRemoval();

    Favourites& favourites_;
    TitleReadings& readings_;
    QList<Favourite> listed_;
    TitleFilter titleFilter_;
    int removalsSinceTyping_ = 0;
};
