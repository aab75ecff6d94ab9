#pragma once
// What the form host reports about reading in the term view, and the
// actions there (OBJECT is everything after the first colon):
//   links                   the links of the page shown: text and address
//   followlink:TEXT         click the link that reads TEXT, wait for the term it shows
//   keys:SEQUENCE           press SEQUENCE (such as Alt+Left, Ctrl++) where the focus is
//   mouse:back|forward      press that mouse button over the page
//   ctrlwheel:NOTCHES       turn the wheel over the page with Ctrl held
//   zoom                    the view's zoom factor and the page's width in its own pixels
//   menu[:ENTRY]            right-click the page; report the menu's entries, or click ENTRY
//   selectall               select the whole page
//   findbar                 the find bar, once the engine has answered its last search
//   focus                   the widget with the keyboard, the tab page shown, and the
//                           element focused in the page
//   clipboard               the text on the clipboard

#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

// False for an action that is not one of the above.
bool RunReadingAction(TForm1& form, const QString& verb, const QString& object,
                      const std::function<void(QJsonObject)>& report);
