#pragma once
// Opens the review window (Ctrl+R), one at a time: asked again while it is
// open, it brings that window to the front.

#include "ReviewClock.h"
#include "ReviewWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ReviewOpener : public QObject {
    Q_OBJECT
public:
    // store: the user's store, opened when first asked for.
    ReviewOpener(QWidget& owner, TermLookup& terms, AdoConnection& connection, std::function<UserStore&()> store);
    ~ReviewOpener() override;

    void open();
    ReviewWindow* window() const { return window_; }

    // The time the windows go by from now on, the open one too (a test's
    // simulated day); the system's at first.
    void setClock(ReviewClock clock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& owner_;
    TermLookup& terms_;
    AdoConnection& connection_;
    std::function<UserStore&()> store_;
    ReviewClock clock_;
    QPointer<ReviewWindow> window_;
};
