#pragma once
// Keys and the mouse as a user gives them to the shown window; the form
// host's actions (OBJECT is everything after the first colon; a place X,Y is
// within the named control, its centre when left out; typing is in
// UserInputInspection.h):
//   clickat:NAME[=X,Y]      a left click through the window there: whatever
//   dblclickat:NAME[=X,Y]   lies on top at that place receives it
//   hoverat:NAME[=X,Y]      move the mouse there through the window
//   tooltip                 the tooltip that shows (waits up to 3 s), empty for none
//   setclipboard:TEXT       put TEXT on the clipboard (set-up)

#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;
class TForm1;

// A click (or a double click), or the mouse moved, at `at` in the
// coordinates of `control`, through the window it lies in.
void ClickThroughWindow(QWidget& control, const QPoint& at, bool twice = false);
void HoverThroughWindow(QWidget& control, const QPoint& at);

// False for an action that is not one of the above.
bool RunWindowInputAction(TForm1& form, const QString& verb, const QString& object,
                          const std::function<void(QJsonObject)>& report);
