#include "FavouritesBox.h"

#include "TitleReadings.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

FavouritesBox::FavouritesBox(Favourites& favourites, TitleReadings& readings, QWidget* parent)
    : ShelfBox(QStringLiteral("FavouritesBox"), QStringLiteral("FavouritesFilter"), QStringLiteral("FavouritesList"),
               parent),
      favourites_(favourites),
      readings_(readings)
{
    connect(addButton(QStringLiteral("导出"), QStringLiteral("FavouritesExport")), &QPushButton::clicked, this,
            &FavouritesBox::exportAsked);
    connect(addButton(QStringLiteral("导入"), QStringLiteral("FavouritesImport")), &QPushButton::clicked, this,
            &FavouritesBox::importAsked);
    connect(&filter(), &QLineEdit::textEdited, this, [this] { removalsSinceTyping_ = 0; });
    filter().setToolTip(QStringLiteral("Enter 查看 · Delete 移出收藏夹 · Ctrl+Z 放回"));
}

void FavouritesBox::load()
{
    listed_ = favourites_.list();
    QList<FilterEntry> entries;
    entries.reserve(listed_.size());
    for (const Favourite& favourite : listed_)
        entries.append({favourite.term.title, readings_.of(favourite.term)});
    titleFilter_.setEntries(entries);
}

std::vector<ShelfRow> FavouritesBox::rowsFor(const QString& filter) const
{
    std::vector<ShelfRow> rows;
    const QList<qsizetype> found = titleFilter_.matches(filter);
    rows.reserve(static_cast<std::size_t>(found.size()));
    for (const qsizetype entry : found)
        rows.push_back({entry, false});
    return rows;
}

QString FavouritesBox::textOf(const ShelfRow& row) const
{
    return listed_.value(row.index).term.title;
}

int FavouritesBox::numberOf(qsizetype entry) const
{
    return listed_.value(entry).term.number;
}

QString FavouritesBox::emptyNote() const
{
    return QStringLiteral("收藏夹是空的：看词条时按 Ctrl+D 收藏");
}

bool FavouritesBox::takeKey(const QKeyEvent& key)
{
    const QLineEdit& line = filter();
    if (key.matches(QKeySequence::Delete) && !line.hasSelectedText() && line.cursorPosition() == line.text().size()) {
        removeCurrent();
        return true;
    }
    if (key.matches(QKeySequence::Undo) &&
        (removalsSinceTyping_ > 0 || (!line.isUndoAvailable() && favourites_.canUndoRemove()))) {
        undoRemoval();
        return true;
    }
    return false;
}

void FavouritesBox::removeCurrent()
{
    const qsizetype entry = currentEntry();
    if (entry < 0 || !favourites_.remove(listed_[entry].term.number))
        return;
    ++removalsSinceTyping_;
    refresh();
    emit changed();
}

void FavouritesBox::undoRemoval()
{
    const std::optional<Favourite> back = favourites_.undoRemove();
    if (!back)
        return;
    removalsSinceTyping_ = std::max(removalsSinceTyping_ - 1, 0);
    load();
    qsizetype entry = 0;
    while (entry < listed_.size() && listed_[entry].term.number != back->term.number)
        ++entry;
    showRows(rowOfEntry(entry));
    emit changed();
}
