#pragma once
// Runs a parsed statement against an open database: one pass over the
// table, the LIKE filter on the way, then the ordering.

#include "ResultSet.h"
#include "SelectStatement.h"

#include <QString>

#include <vector>

class JetDatabase;

// `parameters` holds the values of the statement's "?" in order. Throws
// DatabaseError for an unknown table or column, an invalid pattern, or a
// damaged table.
ResultSet runSelect(JetDatabase& database, const SelectStatement& statement, const std::vector<QString>& parameters);
