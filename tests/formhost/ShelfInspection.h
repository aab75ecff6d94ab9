#pragma once
// What the form host reports about the favourites, history and note boxes,
// and the actions on them and on the dialogs they open (OBJECT is everything
// after the first colon):
//   shelfbox:NAME            the box NAME (FavouritesBox, HistoryBox): whether it
//                            shows, its filter, its rows, the current one, its count
//   noteeditor               the note editor: whether it shows, its term, its text,
//                            whether it has the keyboard; the page's height
//   clickitem:LIST=ROW       a click or a double click through the window on a
//   dblclickitem:LIST=ROW    row in view of the list LIST
//   pagewith:TEXT            wait (up to 5 s) until the text of the page shown holds
//   pagewithout:TEXT         TEXT, or no longer holds it; report the page's text and HTML
//   dialog                   the modal dialog in front (class, title)
//   dialogtype:TEXT          type TEXT into the modal dialog in front, where its focus is
//   dialogkeys:SEQUENCE      press SEQUENCE there

#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

// False for an action that is not one of the above.
bool RunShelfAction(TForm1& form, const QString& verb, const QString& object,
                    const std::function<void(QJsonObject)>& report);
