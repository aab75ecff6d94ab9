#include "TableDefinition.h"

#include "JetText.h"

#include <algorithm>
#include <numeric>

namespace jet {

namespace {

constexpr std::uint32_t kTdefMagic = 1625;
constexpr std::uint32_t kRealIndexMagic = 1923;
constexpr std::uint8_t kUserTable = 0x4E;
constexpr std::uint8_t kSystemTable = 0x53;
constexpr std::size_t kIndexColumnSlots = 10;
constexpr std::size_t kPageHeader = 8;

bool LessIgnoringCase(const std::u16string& a, const std::u16string& b)
{
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char16_t x, char16_t y) { return fold(x) < fold(y); });
}

template <typename Named>
std::vector<std::size_t> OrderOf(const std::vector<Named>& items, bool byName)
{
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (byName)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return LessIgnoringCase(items[a].name, items[b].name); });
    return order;
}

void AppendName(Bytes& out, const std::u16string& name)
{
    const Bytes encoded = EncodeUcs2(name);
    AppendU16(out, static_cast<std::uint32_t>(encoded.size()));
    Append(out, encoded);
}

void AppendColumn(Bytes& out, const TableDef& table, const TableLayout& layout, std::size_t number)
{
    const ColumnDef& column = table.columns[number];
    AppendU8(out, static_cast<std::uint32_t>(column.type));
    AppendU32(out, kTdefMagic);
    AppendU16(out, static_cast<std::uint32_t>(number));
    AppendU16(out, layout.varIndex[number]);
    AppendU16(out, table.system ? 0u : static_cast<std::uint32_t>(number));
    Append(out, {0x09, 0x04, 0x00, 0x00});   // General sort order (1033, version 0)
    AppendU8(out, column.flags);
    AppendU8(out, column.unicodeCompression ? 0x01 : 0x00);
    AppendU32(out, 0);
    AppendU16(out, layout.fixedOffset[number]);
    AppendU16(out, column.length);
}

void AppendRealIndex(Bytes& out, const IndexDef& index, std::uint32_t map, std::uint32_t root)
{
    AppendU32(out, kRealIndexMagic);
    for (std::size_t slot = 0; slot < kIndexColumnSlots; ++slot) {
        if (slot < index.columns.size()) {
            AppendU16(out, static_cast<std::uint32_t>(index.columns[slot].column));
            AppendU8(out, index.columns[slot].ascending ? 0x01 : 0x00);
        } else {
            Append(out, {0xFF, 0xFF, 0x00});
        }
    }
    AppendU32(out, map);
    AppendU32(out, root);
    AppendU32(out, 0);
    AppendU8(out, index.flags);
    out.resize(out.size() + 5, 0);
}

void AppendLogicalIndex(Bytes& out, const IndexDef& index, std::size_t number)
{
    AppendU32(out, kTdefMagic);
    AppendU32(out, static_cast<std::uint32_t>(number));
    AppendU32(out, static_cast<std::uint32_t>(number));   // backed by the real index of the same number
    AppendU8(out, 0);
    AppendU32(out, 0xFFFFFFFFu);   // no related index
    AppendU32(out, 0);
    Append(out, {0x04, 0x04});     // what Access writes on every index that is no foreign key
    AppendU8(out, static_cast<std::uint32_t>(index.kind));
    AppendU32(out, 0);
}

}   // namespace

Bytes BuildTableDefinition(const TableDef& table, const TableLayout& layout, const TableState& state)
{
    const auto columnCount = static_cast<std::uint32_t>(table.columns.size());
    const auto indexCount = static_cast<std::uint32_t>(table.indexes.size());
    Bytes out{0x02, 0x01, 0x00, 0x00};
    AppendU32(out, 0);                 // next definition page, set when written
    AppendU32(out, 0);                 // length, set below
    AppendU32(out, kTdefMagic);
    AppendU32(out, state.rowCount);
    AppendU32(out, state.lastAutoNumber);
    AppendU8(out, 0x01);               // lets Access hand out AutoNumbers
    out.resize(40, 0);
    AppendU8(out, table.system ? kSystemTable : kUserTable);
    AppendU16(out, columnCount);
    AppendU16(out, layout.varCount);
    AppendU16(out, columnCount);
    AppendU32(out, indexCount);
    AppendU32(out, indexCount);
    AppendU32(out, state.maps.owned);
    AppendU32(out, state.maps.free);
    for (std::uint32_t i = 0; i < indexCount; ++i) {
        AppendU32(out, table.system ? 0 : state.rowCount);
        AppendU32(out, state.indexDistinctKeys.at(i));
        AppendU32(out, 0);
    }
    const std::vector<std::size_t> columnOrder = OrderOf(table.columns, table.descriptorsByName);
    for (std::size_t number : columnOrder)
        AppendColumn(out, table, layout, number);
    for (std::size_t number : columnOrder)
        AppendName(out, table.columns[number].name);
    for (std::uint32_t i = 0; i < indexCount; ++i)
        AppendRealIndex(out, table.indexes[i], state.maps.indexes.at(i), state.indexRoots.at(i));
    // Access lists the logical indexes, and their names, by name.
    const std::vector<std::size_t> indexOrder = OrderOf(table.indexes, true);
    for (std::size_t number : indexOrder)
        AppendLogicalIndex(out, table.indexes[number], number);
    for (std::size_t number : indexOrder)
        AppendName(out, table.indexes[number].name);
    for (std::size_t number : columnOrder) {
        const auto slot = std::find(layout.longValueColumns.begin(), layout.longValueColumns.end(), number);
        if (slot == layout.longValueColumns.end())
            continue;
        const auto& maps = state.maps.longValues.at(static_cast<std::size_t>(slot - layout.longValueColumns.begin()));
        AppendU16(out, static_cast<std::uint32_t>(number));
        AppendU32(out, maps.first);
        AppendU32(out, maps.second);
    }
    Append(out, {0xFF, 0xFF});
    PutU32(&out[8], static_cast<std::uint32_t>(out.size()));
    return out;
}

void WriteTableDefinition(const Bytes& definition, std::uint32_t firstPage, PageFile& file)
{
    std::size_t offset = 0;
    std::uint32_t page = firstPage;
    while (true) {
        Page& target = file[page];
        const std::size_t start = offset == 0 ? 0 : kPageHeader;
        const std::size_t take = std::min(kPageSize - start, definition.size() - offset);
        std::copy_n(definition.begin() + static_cast<std::ptrdiff_t>(offset), take, target.begin() + static_cast<std::ptrdiff_t>(start));
        target[0] = 0x02;
        target[1] = 0x01;
        offset += take;
        if (offset == definition.size()) {
            // Jet counts free space as if the header were not part of the page.
            PutU16(&target[2], static_cast<std::uint32_t>(kPageSize - kPageHeader - (start + take)));
            PutU32(&target[4], 0);
            return;
        }
        PutU16(&target[2], 0);
        const std::uint32_t next = file.Allocate();
        PutU32(&file[page][4], next);
        page = next;
    }
}

}   // namespace jet
