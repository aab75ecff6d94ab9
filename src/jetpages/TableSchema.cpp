#include "TableSchema.h"

#include <utility>

namespace jet {

namespace {

constexpr std::uint8_t kFixedFlag = 0x01;
constexpr std::uint8_t kUpdatableFlag = 0x02;
constexpr std::uint8_t kAutoLongFlag = 0x04;

ColumnDef MakeColumn(std::u16string name, ColumnType type, std::uint16_t length, std::uint8_t flags)
{
    ColumnDef column;
    column.name = std::move(name);
    column.type = type;
    column.length = length;
    column.flags = flags;
    return column;
}

}   // namespace

bool IsLongValue(ColumnType type)
{
    return type == ColumnType::Memo || type == ColumnType::Ole;
}

bool IsVariable(ColumnType type)
{
    return type == ColumnType::Text || type == ColumnType::Binary || IsLongValue(type);
}

std::uint16_t FixedLength(ColumnType type)
{
    switch (type) {
    case ColumnType::Byte: return 1;
    case ColumnType::Integer: return 2;
    case ColumnType::Long: return 4;
    case ColumnType::Double:
    case ColumnType::DateTime: return 8;
    default: return 0;
    }
}

ColumnDef AutoNumberColumn(std::u16string name)
{
    return MakeColumn(std::move(name), ColumnType::Long, 4, kFixedFlag | kUpdatableFlag | kAutoLongFlag);
}

ColumnDef LongColumn(std::u16string name)
{
    return MakeColumn(std::move(name), ColumnType::Long, 4, kFixedFlag | kUpdatableFlag);
}

ColumnDef TextColumn(std::u16string name, std::uint16_t characters)
{
    ColumnDef column = MakeColumn(std::move(name), ColumnType::Text, static_cast<std::uint16_t>(2 * characters), kUpdatableFlag);
    column.unicodeCompression = true;
    return column;
}

ColumnDef MemoColumn(std::u16string name)
{
    ColumnDef column = MakeColumn(std::move(name), ColumnType::Memo, 0, kUpdatableFlag);
    column.unicodeCompression = true;
    return column;
}

ColumnDef DateTimeColumn(std::u16string name)
{
    return MakeColumn(std::move(name), ColumnType::DateTime, 8, kFixedFlag | kUpdatableFlag);
}

ColumnDef YesNoColumn(std::u16string name)
{
    return MakeColumn(std::move(name), ColumnType::YesNo, 1, kFixedFlag | kUpdatableFlag);
}

IndexDef PrimaryKeyIndex(std::size_t column)
{
    using namespace index_flags;
    return IndexDef{u"PrimaryKey", {{column, true}}, kJet | kRequired | kUnique, IndexKind::PrimaryKey};
}

IndexDef PlainIndex(std::u16string name, std::size_t column)
{
    return IndexDef{std::move(name), {{column, true}}, index_flags::kJet, IndexKind::Normal};
}

TableLayout LayOut(const TableDef& table)
{
    TableLayout layout;
    const std::size_t count = table.columns.size();
    layout.fixedOffset.assign(count, 0);
    layout.varIndex.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const ColumnType type = table.columns[i].type;
        // A fixed column's slot number counts the variable columns before it.
        layout.varIndex[i] = layout.varCount;
        if (IsVariable(type)) {
            layout.varColumns.push_back(i);
            ++layout.varCount;
            if (IsLongValue(type))
                layout.longValueColumns.push_back(i);
        } else if (type != ColumnType::YesNo) {
            layout.fixedOffset[i] = layout.fixedAreaSize;
            layout.fixedAreaSize = static_cast<std::uint16_t>(layout.fixedAreaSize + FixedLength(type));
        }
    }
    return layout;
}

}   // namespace jet
