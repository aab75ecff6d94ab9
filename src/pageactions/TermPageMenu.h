#pragma once
// The context menu of the term view: copying, and going back and forward
// over the terms shown. None of the engine's own entries, which serve pages
// of the web (reload, save, view source, inspect).

#include <QList>
#include <QObject>

class QAction;
class QPoint;
class QWebEngineView;

class TermPageMenu : public QObject {
public:
    // Takes the place of the view's own menu.
    TermPageMenu(QWebEngineView& view, QObject* parent);

    QAction* const copy;       // the selected text
    QAction* const copyTerm;   // title and text of the term shown
    QAction* const back;
    QAction* const forward;

    // Entries of other features, after those above behind a separator.
    void addEntries(const QList<QAction*>& actions);

private:
    void popUp(const QPoint& at);

    QWebEngineView& view_;
    QList<QAction*> more_;
};
