#pragma once
// What the form host reports about the term list and the category picker,
// and the actions on them:
//   grid                     the grid and the term query
//   lists                    the two category lists
//   wheel:DELTA              one vertical wheel event on the grid
//   key:NAME=KEY             focus NAME, then press KEY (Up, Down, Home, End, PageDown,
//                            PageUp, Escape, Return, K, each also with "Ctrl+" before it)
//   choose:NAME=TEXT         click the first item of the list NAME that reads TEXT
//   clickrow:DBGrid1=ROW     click a row of the grid

#include <QJsonObject>
#include <QString>

#include <functional>

class TForm1;

QJsonObject DescribeTermGrid(const TForm1& form);
QJsonObject DescribeCategoryLists(const TForm1& form);

// False for an action that is not one of the above.
bool RunTermListAction(TForm1& form, const QString& verb, const QString& name, const QString& value,
                       const std::function<void(QJsonObject)>& report);
