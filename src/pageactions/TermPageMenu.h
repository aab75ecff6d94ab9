#pragma once
// The context menu of the term view: copying, and going back and forward
// over the terms shown. None of the engine's own entries, which serve pages
// of the web (reload, save, view source, inspect).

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

private:
    void popUp(const QPoint& at);

    QWebEngineView& view_;
};
