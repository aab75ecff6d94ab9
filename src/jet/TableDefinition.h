#pragma once
// The table definition (TDEF): counts, usage-map pointers, column
// descriptors and names, real and logical indexes, long-value column maps.

#include "JetBytes.h"
#include "PageFile.h"
#include "TableSchema.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace jet {

// Row pointers of the usage maps a table needs.
struct MapSlots {
    std::uint32_t owned = 0;
    std::uint32_t free = 0;
    std::vector<std::uint32_t> indexes;                                   // per index
    std::vector<std::pair<std::uint32_t, std::uint32_t>> longValues;      // owned, free per long-value column
};

struct TableState {
    std::uint32_t rowCount = 0;
    std::uint32_t lastAutoNumber = 0;
    MapSlots maps;
    std::vector<std::uint32_t> indexRoots;
    std::vector<std::uint32_t> indexDistinctKeys;
};

Bytes BuildTableDefinition(const TableDef& table, const TableLayout& layout, const TableState& state);

// Writes the definition on firstPage, continued on further pages when needed.
void WriteTableDefinition(const Bytes& definition, std::uint32_t firstPage, PageFile& file);

}   // namespace jet
