#pragma once
// What the form host reports about the review window (Ctrl+R), and the
// actions on it (clicks go through clickat: like any other):
//   review               whether it is open, shown and active; its title,
//                        counts, the card, the answer, the grade buttons
//   reviewstats          the statistics page: the chart's day bars, the state counts
//   reviewtab:INDEX      a click through the window on that page's tab (0 复习, 1 统计)
//   reviewkeys:SEQUENCE  press SEQUENCE in the review window, made active first,
//                        where its focus is (or in the popup that is open)
//   reviewclock:SECONDS  the review's time from now on: the system's moved
//                        on by SECONDS (a simulated day: 86400)
//   kill                 the host ends as a killed program, nothing closed or saved

#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

// False for an action that is not one of the above.
bool RunReviewAction(TForm1& form, const QString& verb, const QString& object,
                     const std::function<void(QJsonObject)>& report);
