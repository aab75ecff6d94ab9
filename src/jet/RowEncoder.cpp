#include "RowEncoder.h"

#include "JetText.h"
#include "LongValueStore.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace jet {

namespace {

std::invalid_argument WrongValue(const ColumnDef& column, const char* problem)
{
    return std::invalid_argument("column " + ToUtf8(column.name) + ": " + problem);
}

template <typename T>
const T& As(const ColumnDef& column, const Value& value)
{
    if (!std::holds_alternative<T>(value))
        throw WrongValue(column, "value of the wrong type");
    return std::get<T>(value);
}

Bytes EncodeText(const ColumnDef& column, const std::u16string& text)
{
    if (column.type == ColumnType::Text && text.size() * 2 > column.length)
        throw WrongValue(column, "text longer than the column allows");
    const bool compress = column.unicodeCompression &&
                          (column.type == ColumnType::Text || text.size() <= kMaxCompressedMemoChars);
    return compress ? EncodeCompressibleText(text) : EncodeUcs2(text);
}

Bytes EncodeFixed(const ColumnDef& column, const Value& value)
{
    Bytes bytes;
    switch (column.type) {
    case ColumnType::Byte: AppendU8(bytes, As<std::uint8_t>(column, value)); break;
    case ColumnType::Integer: AppendU16(bytes, static_cast<std::uint16_t>(As<std::int16_t>(column, value))); break;
    case ColumnType::Long: AppendU32(bytes, static_cast<std::uint32_t>(As<std::int32_t>(column, value))); break;
    case ColumnType::Double:
    case ColumnType::DateTime: {
        const double number = As<double>(column, value);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        AppendU32(bytes, static_cast<std::uint32_t>(bits));
        AppendU32(bytes, static_cast<std::uint32_t>(bits >> 32));
        break;
    }
    default: throw WrongValue(column, "not a fixed-length column");
    }
    return bytes;
}

EncodedCell EncodeCell(const ColumnDef& column, const Value& value)
{
    if (column.type == ColumnType::YesNo)
        return {!IsNull(value) && As<bool>(column, value), {}};
    if (IsNull(value))
        return {};
    switch (column.type) {
    case ColumnType::Text:
    case ColumnType::Memo: return {true, EncodeText(column, As<std::u16string>(column, value))};
    case ColumnType::Binary:
        if (As<Bytes>(column, value).size() > column.length)
            throw WrongValue(column, "binary value longer than the column allows");
        return {true, As<Bytes>(column, value)};
    case ColumnType::Ole: return {true, As<Bytes>(column, value)};
    default: return {true, EncodeFixed(column, value)};
    }
}

std::size_t TrailerSize(const TableDef& table, const TableLayout& layout)
{
    const std::size_t offsets = layout.varCount == 0 ? 0 : 2 + 2 * layout.varCount + 2;
    return offsets + (table.columns.size() + 7) / 8;
}

}   // namespace

EncodedRow EncodeCells(const TableDef& table, const Row& row)
{
    if (row.size() != table.columns.size())
        throw std::invalid_argument("row has the wrong number of values");
    EncodedRow cells;
    cells.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i)
        cells.push_back(EncodeCell(table.columns[i], row[i]));
    return cells;
}

std::size_t RowSize(const TableDef& table, const TableLayout& layout, const EncodedRow& cells)
{
    std::size_t size = 2 + layout.fixedAreaSize + TrailerSize(table, layout);
    for (std::size_t column : layout.varColumns) {
        if (!cells[column].present)
            continue;
        const std::size_t length = cells[column].bytes.size();
        size += IsLongValue(table.columns[column].type) ? LongValueSizeInRow(length) : length;
    }
    return size;
}

std::size_t MinimumRowSize(const TableDef& table, const TableLayout& layout)
{
    return 2 + layout.fixedAreaSize + TrailerSize(table, layout);
}

Bytes AssembleRow(const TableDef& table, const TableLayout& layout, const EncodedRow& cells)
{
    const std::size_t columnCount = table.columns.size();
    Bytes row(2 + std::size_t{layout.fixedAreaSize}, 0);
    PutU16(row.data(), static_cast<std::uint32_t>(columnCount));
    for (std::size_t i = 0; i < columnCount; ++i) {
        const ColumnDef& column = table.columns[i];
        if (cells[i].present && !IsVariable(column.type) && column.type != ColumnType::YesNo)
            std::memcpy(&row[2 + layout.fixedOffset[i]], cells[i].bytes.data(), cells[i].bytes.size());
    }
    if (layout.varCount > 0) {
        std::vector<std::uint16_t> starts;
        for (std::size_t column : layout.varColumns) {
            starts.push_back(static_cast<std::uint16_t>(row.size()));
            if (cells[column].present)
                Append(row, cells[column].bytes);
        }
        const auto endOfData = static_cast<std::uint16_t>(row.size());
        AppendU16(row, endOfData);
        for (auto start = starts.rbegin(); start != starts.rend(); ++start)
            AppendU16(row, *start);
        AppendU16(row, layout.varCount);
    }
    Bytes nullMask((columnCount + 7) / 8, 0);
    for (std::size_t i = 0; i < columnCount; ++i)
        if (cells[i].present)
            nullMask[i / 8] = static_cast<std::uint8_t>(nullMask[i / 8] | (1u << (i % 8)));
    Append(row, nullMask);
    return row;
}

}   // namespace jet
