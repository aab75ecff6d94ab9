#pragma once
// The shape of a table as the writer needs it: columns with their Jet types
// and flags, indexes, and where each column lives in a row.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jet {

enum class ColumnType : std::uint8_t {
    YesNo = 0x01,
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
};

bool IsLongValue(ColumnType type);   // Memo and OLE: stored through a long-value definition
bool IsVariable(ColumnType type);    // has a slot in the row's variable offset table
std::uint16_t FixedLength(ColumnType type);   // bytes of a fixed column; 0 for the others

// Design properties kept in the catalog (MSysObjects.LvProp), as Access shows them.
struct ColumnProperties {
    std::optional<std::u16string> defaultValue;   // an Access expression: 0, Yes, Date(), "text"
    bool required = false;
    bool allowZeroLength = true;                   // Text and Memo only
};

struct ColumnDef {
    std::u16string name;
    ColumnType type = ColumnType::Long;
    std::uint16_t length = 0;          // bytes; Text(n) takes 2n
    std::uint8_t flags = 0;            // TDEF column flags (fixed 0x01, updatable 0x02, AutoNumber 0x04, ...)
    bool unicodeCompression = false;   // the column allows the compressed text form
    ColumnProperties properties;
};

// Columns as Access creates them in a user table.
ColumnDef AutoNumberColumn(std::u16string name);
ColumnDef LongColumn(std::u16string name);
ColumnDef TextColumn(std::u16string name, std::uint16_t characters);
ColumnDef MemoColumn(std::u16string name);
ColumnDef DateTimeColumn(std::u16string name);
ColumnDef YesNoColumn(std::u16string name);

struct IndexColumn {
    std::size_t column = 0;
    bool ascending = true;
};

enum class IndexKind : std::uint8_t { Normal = 0x00, PrimaryKey = 0x01 };

namespace index_flags {
inline constexpr std::uint8_t kUnique = 0x01;
inline constexpr std::uint8_t kIgnoreNulls = 0x02;
inline constexpr std::uint8_t kRequired = 0x08;
inline constexpr std::uint8_t kJet = 0x80;   // set by Access and Jet on every index
}

// One real index and the logical index of the same number that names it.
struct IndexDef {
    std::u16string name;
    std::vector<IndexColumn> columns;
    std::uint8_t flags = index_flags::kJet;
    IndexKind kind = IndexKind::Normal;
};

IndexDef PrimaryKeyIndex(std::size_t column);     // "PrimaryKey", as Access names it
IndexDef PlainIndex(std::u16string name, std::size_t column);

struct TableDef {
    std::u16string name;
    std::vector<ColumnDef> columns;   // in column-number order
    std::vector<IndexDef> indexes;    // in index-number order
    bool system = false;
    bool descriptorsByName = false;   // Access lists a system table's columns by name
};

// Where the values of each column sit in a row.
struct TableLayout {
    std::vector<std::uint16_t> fixedOffset;   // within the fixed area; 0 for the others
    std::vector<std::uint16_t> varIndex;      // slot in the variable offset table
    std::uint16_t fixedAreaSize = 0;
    std::uint16_t varCount = 0;
    std::vector<std::size_t> varColumns;      // column numbers by slot
    std::vector<std::size_t> longValueColumns;
};

TableLayout LayOut(const TableDef& table);

}   // namespace jet
