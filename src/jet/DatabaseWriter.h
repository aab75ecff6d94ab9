#pragma once
// Writes a whole Jet 4 (Access 2000 format) database from nothing: the
// header page, the global usage map, the system tables with their catalog
// and permission rows, and the user tables given to it.

#include "PageFile.h"
#include "RowValues.h"
#include "TableSchema.h"

#include <vector>

namespace jet {

struct UserTable {
    TableDef definition;
    std::vector<Row> rows;
};

// creationDate is a Jet Date/Time value; the file holds no other time, so
// the same tables and date always give the same bytes. Table names must be
// simple catalog names (letters, digits, spaces) and distinct.
PageFile WriteDatabase(const std::vector<UserTable>& tables, double creationDate);

}   // namespace jet
