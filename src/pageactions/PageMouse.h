#pragma once
// The mouse over the term view: its back and forward buttons, and the wheel
// turned with Ctrl held. The engine gets none of these.

#include <QObject>

class QWebEngineView;

class PageMouse : public QObject {
    Q_OBJECT
public:
    PageMouse(QWebEngineView& view, QObject* parent);

signals:
    void backPressed();
    void forwardPressed();
    // Whole notches of the wheel: positive away from the user.
    void zoomTurned(int notches);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeButton(QEvent* event);
    bool takeWheel(QEvent* event);

    int wheelRest_ = 0;   // a part of a notch, from wheels of finer steps
};
