#pragma once
// A box of the user's lists over the term list, shaped like quick find: a
// filter line over the list and a row of buttons. The keyboard stays in the
// filter: every key that edits text edits it; Up, Down, Page Up and Page Down
// move in the list; Enter or a double click shows the entry's term; Esc or a
// click outside closes the box and gives the keyboard back where it was.

#include "FocusReturn.h"
#include "ShelfListModel.h"

#include <QFrame>

class Dismissal;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class SecondClickGuard;

class ShelfBox : public QFrame {
    Q_OBJECT
public:
    // Reads the list afresh and shows the box over `area` (in the parent's
    // coordinates), its filter focused and selected.
    void open(const QRect& area);
    void dismiss();
    // Reads the list afresh, the filter kept; for a change made elsewhere.
    void refresh();

signals:
    void chosen(int number);

protected:
    ShelfBox(const QString& name, const QString& filterName, const QString& listName, QWidget* parent);

    // Reads the entries from the store and prepares their filter.
    virtual void load() = 0;
    // The rows for what the filter holds.
    virtual std::vector<ShelfRow> rowsFor(const QString& filter) const = 0;
    virtual QString textOf(const ShelfRow& row) const = 0;
    virtual int numberOf(qsizetype entry) const = 0;
    virtual qsizetype entryTotal() const = 0;
    // The note when the list holds nothing at all.
    virtual QString emptyNote() const = 0;
    // A key of the filter line beyond moving and choosing; true when taken.
    virtual bool takeKey(const QKeyEvent&) { return false; }

    // A button of the box's row.
    QPushButton* addButton(const QString& text, const QString& name);
    QLineEdit& filter() const { return *filter_; }
    // The entry of the current row, or -1.
    qsizetype currentEntry() const;
    // Lists the rows for the filter again; the current row goes to the
    // first entry at or after `row` (the first row when -1).
    void showRows(int row = -1);
    // The row that lists `entry`, or -1.
    int rowOfEntry(qsizetype entry) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int row);
    bool moveInList(int key);
    void showCount();

    QLineEdit* filter_ = nullptr;
    QListView* list_ = nullptr;
    ShelfListModel* model_ = nullptr;
    QLabel* count_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    FocusReturn focusReturn_;
    Dismissal* dismissal_ = nullptr;
    SecondClickGuard* secondClick_ = nullptr;
    QPointF lastPress_;   // where the last press in the list was
};
