#pragma once
// What the form host reports about the term view and the start page, and
// the actions on them:
//   browser                 what WebBrowser1 shows, once its page has loaded
//   clickterm:TITLE         click the grid's title cell that reads TITLE
//   hoverterm:TITLE         move the mouse through the window onto that cell
//   clickheader:h|v         click the column titles or the row indicator
//   spoil:FILE              overwrite FILE (relative to the folder of the program's files)
//   file:FILE               whether FILE (relative likewise) exists, is a folder, and its bytes

#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

// Requests of the browser engine to anything but the program's own pages
// are reported; those that would leave the machine are blocked, so that no
// test reaches out of it.
void KeepBrowserOnThisMachine(const std::function<void(QJsonObject)>& report);
// Requests to the home site go to `address` (scheme, host and port of a
// server on this machine) instead, path and query kept.
void ServeHomeSiteFrom(const QString& address);

// Notes and reports ("loaded") each page WebBrowser1 finishes loading; call
// once the window exists.
void WatchTermView(TForm1& form, const std::function<void(QJsonObject)>& report);

// False for an action that is not one of the above.
bool RunTermViewAction(TForm1& form, const QString& verb, const QString& name,
                       const std::function<void(QJsonObject)>& report);
