#pragma once
// The ADO connection string the program opens its database with:
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<path>;Persist Security Info=False".

#include <QString>

// The path named by Data Source. Throws DatabaseError when the provider is
// not Jet 4.0, Data Source is missing or empty, or the string asks for
// something this layer does not do (a password, an unknown property).
QString dataSourceOf(const QString& connectionString);

// A value as it may stand in a connection string: as it is when nothing in it
// needs quoting; else enclosed in double quotes, or in single quotes when it
// holds a double quote, with the enclosing quote doubled inside when it holds
// both kinds.
QString quotedConnectionValue(const QString& value);
