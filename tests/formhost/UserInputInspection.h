#pragma once
// Input as a user gives it, and what the desktop receives; the form host's
// actions (OBJECT is everything after the first colon):
//   type:NAME=TEXT          type TEXT where the focus is, which must be in NAME:
//                           keys for Latin text, an input method's commit for the rest
//   contextmenu:NAME        right-click NAME through its window; report the menu's entries
//   clearclipboard          put a marker on the clipboard
//   select:TEXT             select the first TEXT of the page shown

#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

// Reports ("open") every web address the program hands to the desktop,
// which opens nothing.
void CatchDesktopAddresses(const std::function<void(QJsonObject)>& report);

// False for an action that is not one of the above.
bool RunUserInputAction(TForm1& form, const QString& verb, const QString& object,
                        const std::function<void(QJsonObject)>& report);
