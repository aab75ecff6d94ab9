#pragma once
// Index keys and index trees: leaf pages (0x04) holding one entry per row,
// and node pages (0x03) above them when the entries need more than one leaf.

#include "JetBytes.h"
#include "PageFile.h"
#include "RowValues.h"
#include "TableSchema.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace jet {

// Index pages hold their entries from this offset to the end of the page.
inline constexpr std::size_t kIndexEntriesStart = 0x1E0;
inline constexpr std::size_t kIndexPageCapacity = kPageSize - kIndexEntriesStart;

struct IndexEntry {
    Bytes key;
    std::uint32_t page = 0;
    std::uint8_t row = 0;
};

// The key of a row in an index: per column a flag byte and the value, sorted
// as unsigned bytes. Supports Long, Integer, Byte and catalog-name Text keys.
Bytes IndexKey(const TableDef& table, const IndexDef& index, const Row& row);

struct IndexTree {
    std::uint32_t root = 0;
    std::vector<std::uint32_t> pages;
    std::uint32_t distinctKeys = 0;
};

using PageSupplier = std::function<std::uint32_t()>;

// Sorts the entries and writes the tree, taking its pages from nextPage
// (leaves first, the root last). An empty index is one empty leaf.
IndexTree WriteIndexTree(std::vector<IndexEntry> entries, std::uint32_t tablePage,
                         const PageSupplier& nextPage, PageFile& file);

}   // namespace jet
