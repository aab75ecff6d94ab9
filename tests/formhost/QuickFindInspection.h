#pragma once
// What the form host reports about the quick find box, and the actions on it:
//   quickfind          whether it shows, its results, the current one, its note
//   findready          wait (up to 10 s) until its text search is ready
//   ctrlk              press Ctrl+K in whatever widget has the focus
//   clickresult:ROW    a click, a double click or the mouse moved through the
//   dblclickresult:ROW window onto a result row in view
//   hoverresult:ROW

#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

// False for an action that is not one of the above.
bool RunQuickFindAction(TForm1& form, const QString& verb, const QString& object,
                        const std::function<void(QJsonObject)>& report);
