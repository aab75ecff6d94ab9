#pragma once
// After a data update that renumbers the terms: every row of the store is
// given the number its title now has. A row whose title is no longer in the
// data is parked under a negative number, the same for the same title across
// tables, so that it points at no other term; it is kept, never deleted, and
// found again by a later update that brings its title back.

#include "TermKey.h"

#include <QList>

class UserStore;

struct RematchOutcome {
    bool saved = false;
    int renumbered = 0;   // rows given their title's new number
    int parked = 0;       // rows parked under a negative number
};

// The terms of the data as it is now; all tables change in one transaction.
RematchOutcome RematchTerms(UserStore& store, const QList<TermKey>& terms);

// Whether the data was updated since: a row names a number the data gives
// another title or none, or a parked title is back. A data set that holds a
// title twice leaves such rows where they are until it is updated.
bool RematchNeeded(const UserStore& store, const QList<TermKey>& terms);
