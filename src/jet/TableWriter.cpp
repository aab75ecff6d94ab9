#include "TableWriter.h"

#include "DataPage.h"
#include "IndexWriter.h"
#include "LongValueStore.h"
#include "RowEncoder.h"
#include "UsageMap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace jet {

namespace {

struct RowPlace {
    std::size_t page = 0;   // position among the table's data pages
    std::uint8_t row = 0;
};

// Decides where each row goes, filling one page after the other.
std::vector<RowPlace> PackRows(const std::vector<std::size_t>& sizes, std::vector<DataPage>& pages, std::uint32_t owner)
{
    std::vector<RowPlace> places;
    places.reserve(sizes.size());
    for (std::size_t size : sizes) {
        if (size > kMaxRowSize)
            throw std::length_error("row longer than Jet allows");
        if (pages.empty() || !pages.back().CanHold(size))
            pages.emplace_back(owner);
        // Only the size matters while packing; the real bytes come later.
        places.push_back({pages.size() - 1, pages.back().Add(Bytes(size))});
    }
    return places;
}

PageSupplier Supplier(std::vector<std::uint32_t> reserved, PageFile& file)
{
    auto queue = std::make_shared<std::vector<std::uint32_t>>(std::move(reserved));
    std::reverse(queue->begin(), queue->end());
    return [queue, &file]() {
        if (queue->empty())
            return file.Allocate();
        const std::uint32_t page = queue->back();
        queue->pop_back();
        return page;
    };
}

std::uint32_t LastAutoNumber(const TableDef& table, const std::vector<Row>& rows)
{
    constexpr std::uint8_t kAutoLong = 0x04;
    std::uint32_t last = 0;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (!(table.columns[c].flags & kAutoLong))
            continue;
        for (const Row& row : rows) {
            if (IsNull(row[c]))
                throw std::invalid_argument("an AutoNumber value is missing");
            last = std::max(last, static_cast<std::uint32_t>(std::max(0, std::get<std::int32_t>(row[c]))));
        }
    }
    return last;
}

}   // namespace

MapSlots PlanMapSlots(const TableDef& table, std::uint32_t mapPage, std::uint32_t& nextRow)
{
    MapSlots slots;
    auto next = [&]() { return RowPointer(mapPage, nextRow++); };
    slots.owned = next();
    slots.free = next();
    const std::size_t longValueColumns = LayOut(table).longValueColumns.size();
    auto planLongValues = [&]() {
        for (std::size_t i = 0; i < longValueColumns; ++i) {
            const std::uint32_t owned = next();
            slots.longValues.emplace_back(owned, next());
        }
    };
    if (table.system)
        planLongValues();
    for (std::size_t i = 0; i < table.indexes.size(); ++i)
        slots.indexes.push_back(next());
    if (!table.system)
        planLongValues();
    return slots;
}

MapRows WriteTable(const TableDef& table, const std::vector<Row>& rows, const TablePlan& plan, PageFile& file)
{
    const TableLayout layout = LayOut(table);
    std::vector<EncodedRow> cells;
    std::vector<std::size_t> sizes;
    cells.reserve(rows.size());
    for (const Row& row : rows) {
        cells.push_back(EncodeCells(table, row));
        sizes.push_back(RowSize(table, layout, cells.back()));
    }

    std::vector<DataPage> dataPages;
    const std::vector<RowPlace> places = PackRows(sizes, dataPages, plan.definitionPage);
    std::vector<std::uint32_t> dataPageNumbers;
    const PageSupplier nextDataPage = Supplier(plan.reservedDataPages, file);
    for (std::size_t i = 0; i < dataPages.size(); ++i)
        dataPageNumbers.push_back(nextDataPage());

    TableState state;
    state.rowCount = static_cast<std::uint32_t>(rows.size());
    state.lastAutoNumber = LastAutoNumber(table, rows);
    state.maps = plan.maps;
    MapRows maps;
    for (std::size_t i = 0; i < table.indexes.size(); ++i) {
        std::vector<IndexEntry> entries;
        entries.reserve(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            entries.push_back({IndexKey(table, table.indexes[i], rows[r]), dataPageNumbers[places[r].page], places[r].row});
        std::vector<std::uint32_t> reserved;
        if (i < plan.reservedIndexPages.size())
            reserved.push_back(plan.reservedIndexPages[i]);
        const IndexTree tree = WriteIndexTree(std::move(entries), plan.definitionPage, Supplier(reserved, file), file);
        state.indexRoots.push_back(tree.root);
        state.indexDistinctKeys.push_back(tree.distinctKeys);
        maps.emplace_back(plan.maps.indexes.at(i), BuildUsageMap(tree.pages, file));
    }

    dataPages.clear();   // the sized placeholders have done their part
    std::vector<LongValueStore> stores;
    for (std::size_t i = 0; i < layout.longValueColumns.size(); ++i)
        stores.emplace_back(file);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t i = 0; i < layout.longValueColumns.size(); ++i) {
            EncodedCell& cell = cells[r][layout.longValueColumns[i]];
            if (cell.present)
                cell.bytes = stores[i].Store(cell.bytes);
        }
    }
    std::vector<DataPage> filled;
    for (std::size_t i = 0; i < dataPageNumbers.size(); ++i)
        filled.emplace_back(plan.definitionPage);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Bytes row = AssembleRow(table, layout, cells[r]);
        if (row.size() != sizes[r])
            throw std::logic_error("row size differs from the size it was packed with");
        filled[places[r].page].Add(std::move(row));
        cells[r].clear();
    }

    const std::size_t minimumRow = MinimumRowSize(table, layout);
    std::vector<std::uint32_t> pagesWithRoom;
    for (std::size_t i = 0; i < filled.size(); ++i) {
        file[dataPageNumbers[i]] = filled[i].Build();
        if (filled[i].CanHold(minimumRow))
            pagesWithRoom.push_back(dataPageNumbers[i]);
    }
    std::sort(dataPageNumbers.begin(), dataPageNumbers.end());
    maps.emplace_back(plan.maps.owned, BuildUsageMap(dataPageNumbers, file));
    maps.emplace_back(plan.maps.free, BuildUsageMap(pagesWithRoom, file));
    for (std::size_t i = 0; i < stores.size(); ++i) {
        stores[i].Finish();
        maps.emplace_back(plan.maps.longValues.at(i).first, BuildUsageMap(stores[i].Pages(), file));
        maps.emplace_back(plan.maps.longValues.at(i).second, BuildUsageMap(stores[i].PagesWithRoom(), file));
    }

    WriteTableDefinition(BuildTableDefinition(table, layout, state), plan.definitionPage, file);
    std::sort(maps.begin(), maps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return maps;
}

}   // namespace jet
