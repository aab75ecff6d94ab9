#pragma once
// The statements this program runs, parsed from their text:
//   SELECT * | column [, column...] FROM table
//   [WHERE column LIKE ?] [ORDER BY column [ASC | DESC]] [;]
// Keywords in any letter case; names plain (letters, digits, underscores,
// Chinese included) or in square brackets. A LIKE pattern only ever comes as
// the bound parameter "?", never as text inside the statement.

#include <QString>
#include <QStringList>

struct SelectStatement {
    QStringList columns;   // empty for "*"
    QString table;
    QString likeColumn;    // empty when there is no WHERE
    QString orderColumn;   // empty when there is no ORDER BY
    bool descending = false;
    int parameterCount = 0;
};

// Throws DatabaseError naming the statement and what is wrong with it.
SelectStatement parseSelect(const QString& sql);
