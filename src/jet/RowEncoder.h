#pragma once
// Turns a row's values into the bytes of a Jet 4 row: column count, fixed
// area, variable data, end-of-data offset, variable offsets (last first),
// variable count and the null mask.

#include "JetBytes.h"
#include "RowValues.h"
#include "TableSchema.h"

#include <vector>

namespace jet {

inline constexpr std::size_t kMaxRowSize = 4060;   // the largest row Access accepts

// One column's stored form. For a Memo or OLE column, bytes holds the value
// until the long-value store replaces it by its definition.
struct EncodedCell {
    bool present = false;   // the null-mask bit: not null, or Yes for a Yes/No column
    Bytes bytes;
};

using EncodedRow = std::vector<EncodedCell>;

// Throws std::invalid_argument when a value does not suit its column.
EncodedRow EncodeCells(const TableDef& table, const Row& row);

// Size of the row once long values are replaced by their definitions.
std::size_t RowSize(const TableDef& table, const TableLayout& layout, const EncodedRow& cells);

// The smallest row of the table: every value null.
std::size_t MinimumRowSize(const TableDef& table, const TableLayout& layout);

Bytes AssembleRow(const TableDef& table, const TableLayout& layout, const EncodedRow& cells);

}   // namespace jet
