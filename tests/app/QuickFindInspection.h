#pragma once
// What the form host reports about the quick find box, and the actions on it:
//   quickfind          whether it shows, its results, the current one, its note
//   findready          wait (up to 10 s) until its text search is ready
//   ctrlk              press Ctrl+K in whatever widget has the focus

#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

// False for an action that is not one of the above.
bool RunQuickFindAction(TForm1& form, const QString& verb, const std::function<void(QJsonObject)>& report);
