#pragma once
// The review window (ReviewWindow, Ctrl+R): a window of its own, not modal,
// over the cards of one source, the favourites at first or a category
// chosen in it. The card page shows one card at a time (ReviewCard) with
// the counts of new, learning and due cards in view (ReviewCounts); the
// statistics page (ReviewStats) draws the user's progress. Keys: Space or
// Enter shows the answer, 1 to 4 grade it, Esc closes.

#include "CardSchedule.h"
#include "ReviewClock.h"
#include "ReviewSources.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

class AdoConnection;
class QComboBox;
class QLabel;
class QTabWidget;
class QTimer;
class ReviewCardView;
class ReviewSession;
class ReviewStatsPage;
class TermLookup;
class UserStore;

struct ReviewContext {
    UserStore& store;
    TermLookup& terms;             // the back of a card
    AdoConnection& connection;     // the categories and their terms
};

class ReviewWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own above owner, closed and deleted with it. Throws
    // DatabaseError when the categories cannot be read.
    ReviewWindow(QWidget& owner, const ReviewContext& context, ReviewClock clock);
    ~ReviewWindow() override;

    // The time from now on (a test's simulated day); the queue is looked at again.
    void setClock(ReviewClock clock);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    QWidget* createSourceRow();
    void createKeys();
    void chooseSource(int index);
    void showHead();
    void askAnswer();
    void grade(Grade grade);
    void lookAgain();
    void pageChanged();
    void changeNewCardsPerDay(int count);
    void wakeAtNextDue();
    void reportProblems();
    bool onCardPage() const;

    ReviewContext context_;
    std::unique_ptr<ReviewSession> session_;
    QList<ReviewCategory> categories_;
    QHash<int, std::pair<QString, QString>> readings_;   // number -> (title, pinyin)
    QComboBox* source_ = nullptr;
    QLabel* counts_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ReviewCardView* card_ = nullptr;
    ReviewStatsPage* stats_ = nullptr;
    QTimer* wake_ = nullptr;
};
