#pragma once
// Waiting in the form host, with the event loop running, as for a user's eyes.

#include <QDeadlineTimer>
#include <QtTest/QTest>

// Until `condition` holds or `milliseconds` have passed; whether it holds.
template <class Condition>
bool WaitFor(Condition condition, int milliseconds = 5000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(20);
    return condition();
}
