#pragma once
// A small find bar over the term view: every hit of its text highlighted,
// Enter for the next, Shift+Enter for the one before, the count of hits
// shown, Esc closes it and gives the keyboard back where it was.

#include "FocusReturn.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QWebEngineFindTextResult;
class QWebEngineView;

class PageFindBar : public QFrame {
    Q_OBJECT
public:
    // Lies over the top right corner of the view, beside it in its parent;
    // hidden until opened.
    explicit PageFindBar(QWebEngineView& view);

    void open();
    void dismiss();
    // The last search has not been answered yet.
    bool searching() const { return answered_ != lastSearch_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find(bool backward);
    void stopFinding();
    void showResult(int search, const QWebEngineFindTextResult& result);

    QWebEngineView& view_;
    QLineEdit* edit_ = nullptr;
    QLabel* count_ = nullptr;
    FocusReturn focusReturn_;
    // Searches are numbered; only the answer to the last one counts.
    int lastSearch_ = 0;
    int answered_ = 0;
};
