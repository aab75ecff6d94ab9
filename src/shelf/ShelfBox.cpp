/*
 * Gives the boxes over the term list their common frame: a filter line, a list, a count and a row
 * of buttons. The derived class supplies the data: load() fetches it, rowsFor() picks rows for the
 * filter text, and textOf() and numberOf() explain a row. load() must come before showRows(), as
 * open() and refresh() do it; typing calls showRows() alone. The keyboard stays in the filter
 * line, whose key presses eventFilter() turns into moves in the list, a choice, or a key for the
 * derived class.
 */
#include "ShelfBox.h"

#include "CutTextTips.h"
#include "Dismissal.h"
#include "SecondClickGuard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const FilterPrompt = "标题或拼音";

}   // namespace

ShelfBox::ShelfBox(const QString& name, const QString& filterName, const QString& listName, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(filterName);
    filter_->setPlaceholderText(QString::fromUtf8(FilterPrompt));
    filter_->setClearButtonEnabled(true);
    // textOf() is virtual and belongs to the derived class, so it must not be called during this
    // constructor; the model gets its first rows later, from showRows().
    model_ = new ShelfListModel([this](const ShelfRow& row) { return textOf(row); }, this);
    list_ = new QListView(this);
    list_->setObjectName(listName);
    // A click on a row must not take the keyboard from the filter, where the keys are handled.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setModel(model_);
    new CutTextTips(*list_);
    count_ = new QLabel(this);
    count_->setObjectName(name + QStringLiteral("Count"));
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(count_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    layout->addLayout(buttons_);
    dismissal_ = new Dismissal(*this, [this] { dismiss(); });
    secondClick_ = new SecondClickGuard(this);
    connect(filter_, &QLineEdit::textChanged, this, [this] { showRows(); });
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // doubleClicked brings only the index, so the position comes from the press recorded in
        // eventFilter(). The guard is armed before choose() closes the box.
        secondClick_->arm(lastPress_);
        choose(index.row());
    });
    filter_->installEventFilter(this);
    // Mouse events of a list arrive at its viewport, not at the view itself.
    list_->viewport()->installEventFilter(this);
    hide();
}

void ShelfBox::open(const QRect& area)
{
    // In a box already open the focus may be in its own filter, which is no place to return to.
    if (!isVisible())
        focusReturn_.note();
    setGeometry(area);
    load();
    // Called outright because the filter keeps its old text and so sends no textChanged. That text
    // is selected below, so typing replaces it.
    showRows();
    show();
    raise();
    filter_->setFocus(Qt::ShortcutFocusReason);
    filter_->selectAll();
    dismissal_->watch();
}

void ShelfBox::dismiss()
{
    focusReturn_.giveBack(*this);
    hide();
}

void ShelfBox::refresh()
{
    if (!isVisible())
        return;
    // The row is kept, not the entry: when the entry in row 3 is removed, the next one moves up
    // into row 3 and becomes current.
    const int row = list_->currentIndex().row();
    load();
    showRows(row);
}

QPushButton* ShelfBox::addButton(const QString& text, const QString& name)
{
    // A click leaves the keyboard in the filter; Tab reaches the button, and
    // Enter there presses it rather than the window's default button.
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(true);
    buttons_->addWidget(button);
    return button;
}

qsizetype ShelfBox::currentEntry() const
{
    const ShelfRow* row = model_->rowAt(list_->currentIndex().row());
    return row && !row->heading ? row->index : -1;
}

void ShelfBox::showRows(int row)
{
    model_->setRows(rowsFor(filter_->text()));
    // Takes the first entry at or after the row, else the last one. After the last of 5 rows is
    // removed, row 4 finds nothing and the search goes back from row 3. In a list that starts with
    // a heading, row 0 leads to row 1. A row of -1, no current one, counts as 0.
    int current = model_->entryRowFrom(std::max(row, 0), 1);
    if (current < 0)
        current = model_->entryRowFrom(model_->rowCount() - 1, -1);
    if (current >= 0) {
        list_->setCurrentIndex(model_->index(current));
        list_->scrollTo(model_->index(current));
    }
    showCount();
}

int ShelfBox::rowOfEntry(qsizetype entry) const
{
    // Headings are passed over because their index counts something else and may equal the
    // entry's.
    for (int row = 0; row < model_->rowCount(); ++row)
        if (const ShelfRow* shown = model_->rowAt(row); !shown->heading && shown->index == entry)
            return row;
    return -1;
}

void ShelfBox::showCount()
{
    // The total ignores the filter, so the empty note means no entries at all, not no matches. A
    // filter of spaces counts as none.
    if (entryTotal() == 0)
        count_->setText(emptyNote());
    else if (filter_->text().trimmed().isEmpty())
        count_->setText(QStringLiteral("共 %1 条").arg(entryTotal()));
    else
        count_->setText(QStringLiteral("找到 %1 条").arg(model_->entryCount()));
}

// The term goes to the window after the box has closed and given the
// keyboard back, so that the window may move it on to the term.
void ShelfBox::choose(int row)
{
    const ShelfRow* chosenRow = model_->rowAt(row);
    if (!chosenRow || chosenRow->heading)
        return;
    // Read before dismiss(), while the pointer into the model's rows is fresh.
    const int number = numberOf(chosenRow->index);
    dismiss();
    emit chosen(number);
}

// False for a key that is not a move, or when there is nothing to move to:
// the key is the filter's.
bool ShelfBox::moveInList(int key)
{
    // A page is one row less than fits, so one row stays in sight: 300 pixels at 20 a row give 14.
    // The inner max keeps the divisor positive when an empty list has no row height (-1); the
    // outer one makes a page at least one row.
    const int rows = std::max(1, list_->viewport()->height() / std::max(1, list_->sizeHintForRow(0)) - 1);
    const int current = list_->currentIndex().row();
    int row = 0;
    int step = 1;
    switch (key) {
    case Qt::Key_Up: row = current - 1; step = -1; break;
    case Qt::Key_Down: row = current + 1; break;
    case Qt::Key_PageUp: row = std::max(current - rows, 0); break;
    // The target is held to the last row, and a heading there is left upwards first, so a page
    // does not overshoot.
    case Qt::Key_PageDown: row = std::min(current + rows, model_->rowCount() - 1); step = -1; break;
    default: return false;
    }
    if (model_->entryCount() == 0)
        return false;
    int target = model_->entryRowFrom(row, step);
    // With no entry that way, the search turns round: Up from row 1 below a heading in row 0 finds
    // nothing above and comes back to row 1.
    if (target < 0)
        target = model_->entryRowFrom(row, -step);
    if (target >= 0) {
        list_->setCurrentIndex(model_->index(target));
        list_->scrollTo(model_->index(target));
    }
    return true;
}

bool ShelfBox::eventFilter(QObject* watched, QEvent* event)
{
    // Only noted: the function returns false for the viewport, so the list still handles the
    // click.
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
        lastPress_ = static_cast<QMouseEvent*>(event)->globalPosition();
    if (watched != filter_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        choose(list_->currentIndex().row());
        return true;
    }
    // Moves are tried first, then the derived class; a key that neither takes reaches the filter
    // line as typing.
    return moveInList(key->key()) || takeKey(*key);
}
