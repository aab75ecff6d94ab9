#pragma once
// The quick find box (Ctrl+K): an edit over a list of the terms found for
// what is typed, best first. The keyboard stays in the edit: every key that
// edits text edits it; Up, Down, Page Up and Page Down move in the list when
// it has rows. Enter, a click or a double click chooses; Esc or a click
// outside closes it, and the keyboard goes back where it was.

#include "FocusReturn.h"
#include "SearchResult.h"

#include <QFrame>
#include <QList>

#include <functional>

class Dismissal;
class FindIndex;
class SecondClickGuard;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class QuickFind : public QFrame {
    Q_OBJECT
public:
    QuickFind(FindIndex& index, QWidget* parent);

    // Shows the box over `area` (in the parent's coordinates), its edit
    // focused and its text selected.
    void open(const QRect& area);
    // Hides the box and gives the keyboard back where it was.
    void dismiss();

    // Results found elsewhere than in the index (the user's notes), ranked
    // by their kind among the index's; a term is listed once, by its best.
    using MoreResults = std::function<QList<SearchResult>(const QString& input, int limit)>;
    void addResults(MoreResults more) { more_ = std::move(more); }

signals:
    void chosen(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResults();
    void showStatus();
    void choose(QListWidgetItem* item);
    bool moveInResults(int key);
    int pageOfRows() const;

    FindIndex& index_;
    MoreResults more_;
    QLineEdit* edit_ = nullptr;
    QListWidget* results_ = nullptr;
    QLabel* status_ = nullptr;
    FocusReturn focusReturn_;
    Dismissal* dismissal_ = nullptr;
    SecondClickGuard* secondClick_ = nullptr;
    QPointF lastRelease_;   // where the last click in the list ended
};
