#pragma once
// The ADO connection string the program opens its database with:
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<path>;Persist Security Info=False".

#include <QString>

// The path named by Data Source. Throws DatabaseError when the provider is
// not Jet 4.0, Data Source is missing or empty, or the string asks for
// something this layer does not do (a password, an unknown property).
QString dataSourceOf(const QString& connectionString);
