#pragma once
// One sitting of review over a deck: the cards of one source's terms, as the
// user's store holds them. Terms of the source not yet in review enter as
// new cards; the queue shows learning cards due now, then reviews due
// today, then new cards while today's allowance lasts. Every answer is
// saved at once, as one action of the store: the card's new schedule and
// its line in the answer log.

#include "ReviewClock.h"
#include "ReviewQueue.h"
#include "ReviewRepository.h"
#include "ReviewSettings.h"
#include "Scheduler.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class UserStore;

class ReviewSession {
public:
    ReviewSession(UserStore& store, ReviewClock clock, ReviewSettings settings = LoadReviewSettings());

    void setClock(ReviewClock clock);
    const ReviewClock& clock() const { return clock_; }
    std::int64_t now() const { return clock_.now(); }
    void setSettings(const ReviewSettings& settings) { settings_ = settings; }
    const ReviewSettings& settings() const { return settings_; }

    // The terms make the deck; those not yet in review are added as new
    // cards of that source, as one action. Then picks the first card.
    void setDeck(const QString& source, const QList<TermToAdd>& terms);
    // The deck's cards read again from the store, then the next card picked.
    void reload();

    // Picks the card to show now, from the cards as they stand.
    const QueueHead& pick();
    const QueueHead& head() const { return head_; }
    bool deckEmpty() const { return cards_.empty(); }
    // The card to show, or none.
    const ReviewCard* current() const;
    // What each grade would do to it now.
    Outcomes outcomes() const;

    // Answers the current card now and picks the next. False when there was
    // no card, or the store did not keep the answer (it tells the user once);
    // the sitting goes on with the card moved on either way.
    bool answer(Grade grade);

    // Rows of the store that could not be read, naming term and field.
    const QStringList& problems() const { return problems_; }

private:
    UserStore& store_;
    ReviewClock clock_;
    ReviewSettings settings_;
    QSet<int> deck_;
    std::vector<ReviewCard> cards_;
    QStringList problems_;
    QueueHead head_;
};
