#pragma once
// The system tables every Jet 4 database holds (MSysObjects, MSysACEs,
// MSysQueries, MSysRelationships) and the catalog and permission rows of a
// new database, as the Jet engine creates them.

#include "JetBytes.h"
#include "RowValues.h"
#include "TableSchema.h"

#include <cstdint>
#include <vector>

namespace jet {

// Pages of the system tables' definitions, fixed by the format (MSysObjects
// is always on page 2) and by what Jet writes.
inline constexpr std::uint32_t kObjectsPage = 2;
inline constexpr std::uint32_t kAcesPage = 3;
inline constexpr std::uint32_t kQueriesPage = 4;
inline constexpr std::uint32_t kRelationshipsPage = 5;

inline constexpr std::int32_t kTablesContainer = 0x0F000001;

TableDef ObjectsTable();
TableDef AcesTable();
TableDef QueriesTable();
TableDef RelationshipsTable();

struct CatalogEntry {
    std::u16string name;
    std::uint32_t definitionPage = 0;
    Bytes properties;   // the MR2 blob, or empty
};

// Rows of MSysObjects: the containers, MSysDb, the system tables and then
// the user tables.
std::vector<Row> CatalogRows(const std::vector<CatalogEntry>& userTables, double created);

// Rows of MSysACEs: Jet's permissions on the system objects, then for each
// user table the rights inherited from the Tables container.
std::vector<Row> AceRows(const std::vector<CatalogEntry>& userTables);

}   // namespace jet
