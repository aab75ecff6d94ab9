#pragma once
// Writes one table: its data pages, index trees and long values, then its
// definition; hands back the usage maps for the caller to place.

#include "JetBytes.h"
#include "PageFile.h"
#include "RowValues.h"
#include "TableDefinition.h"
#include "TableSchema.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace jet {

struct TablePlan {
    std::uint32_t definitionPage = 0;
    MapSlots maps;
    // Pages set aside for the table; once used up, pages are appended to the file.
    std::vector<std::uint32_t> reservedDataPages;
    std::vector<std::uint32_t> reservedIndexPages;   // the first page of each index
};

// Row pointer and contents of each usage map the table's definition refers to.
using MapRows = std::vector<std::pair<std::uint32_t, Bytes>>;

// Gives the usage-map row pointers for a table whose maps go on mapPage from
// row nextRow on. Access puts the long-value column maps before the index
// maps in system tables and after them in user tables.
MapSlots PlanMapSlots(const TableDef& table, std::uint32_t mapPage, std::uint32_t& nextRow);

MapRows WriteTable(const TableDef& table, const std::vector<Row>& rows, const TablePlan& plan, PageFile& file);

}   // namespace jet
