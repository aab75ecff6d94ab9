#pragma once
// The zoom of the term view: one level for every page it shows, in steps
// from 50% to 300%, kept across runs in the user's settings.

#include <QObject>

class QWebEngineView;

// The next step up or down from `percent`; the same at either end.
int ZoomedIn(int percent);
int ZoomedOut(int percent);

class PageZoom : public QObject {
public:
    // Gives the view the kept level.
    PageZoom(QWebEngineView& view, QObject* parent);

    void zoomIn() { setPercent(ZoomedIn(percent_)); }
    void zoomOut() { setPercent(ZoomedOut(percent_)); }
    void reset();
    // Steps up (positive) or down, as the wheel turns.
    void step(int steps);

private:
    void setPercent(int percent);

    QWebEngineView& view_;
    int percent_ = 100;
};
