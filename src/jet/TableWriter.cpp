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

namespace {

// The steps of writing one table, in the order their pages are allocated:
// data pages, index pages, long-value pages.
class TableWriteJob {
public:
    TableWriteJob(const TableDef& table, const std::vector<Row>& rows, const TablePlan& plan, PageFile& file)
        : table_(table), rows_(rows), plan_(plan), file_(file), layout_(LayOut(table))
    {
        state_.rowCount = static_cast<std::uint32_t>(rows.size());
        state_.lastAutoNumber = LastAutoNumber(table, rows);
        state_.maps = plan.maps;
    }

    MapRows Run()
    {
        EncodeAndPlaceRows();
        WriteIndexes();
        StoreLongValues();
        WriteDataPages();
        WriteTableDefinition(BuildTableDefinition(table_, layout_, state_), plan_.definitionPage, file_);
        std::sort(maps_.begin(), maps_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return std::move(maps_);
    }

private:
    void EncodeAndPlaceRows()
    {
        cells_.reserve(rows_.size());
        for (const Row& row : rows_) {
            cells_.push_back(EncodeCells(table_, row));
            sizes_.push_back(RowSize(table_, layout_, cells_.back()));
        }
        std::vector<DataPage> sized;
        places_ = PackRows(sizes_, sized, plan_.definitionPage);
        const PageSupplier nextDataPage = Supplier(plan_.reservedDataPages, file_);
        for (std::size_t i = 0; i < sized.size(); ++i)
            dataPages_.push_back(nextDataPage());
    }

    void WriteIndexes()
    {
        for (std::size_t i = 0; i < table_.indexes.size(); ++i) {
            std::vector<IndexEntry> entries;
            entries.reserve(rows_.size());
            for (std::size_t r = 0; r < rows_.size(); ++r)
                entries.push_back({IndexKey(table_, table_.indexes[i], rows_[r]), dataPages_[places_[r].page], places_[r].row});
            std::vector<std::uint32_t> reserved;
            if (i < plan_.reservedIndexPages.size())
                reserved.push_back(plan_.reservedIndexPages[i]);
            const IndexTree tree = WriteIndexTree(std::move(entries), plan_.definitionPage, Supplier(reserved, file_), file_);
            state_.indexRoots.push_back(tree.root);
            state_.indexDistinctKeys.push_back(tree.distinctKeys);
            maps_.emplace_back(plan_.maps.indexes.at(i), BuildUsageMap(tree.pages, file_));
        }
    }

    // Replaces each long value in the rows by its definition.
    void StoreLongValues()
    {
        std::vector<LongValueStore> stores;
        for (std::size_t i = 0; i < layout_.longValueColumns.size(); ++i)
            stores.emplace_back(file_);
        for (EncodedRow& cells : cells_) {
            for (std::size_t i = 0; i < stores.size(); ++i) {
                EncodedCell& cell = cells[layout_.longValueColumns[i]];
                if (cell.present)
                    cell.bytes = stores[i].Store(cell.bytes);
            }
        }
        for (std::size_t i = 0; i < stores.size(); ++i) {
            stores[i].Finish();
            maps_.emplace_back(plan_.maps.longValues.at(i).first, BuildUsageMap(stores[i].Pages(), file_));
            maps_.emplace_back(plan_.maps.longValues.at(i).second, BuildUsageMap(stores[i].PagesWithRoom(), file_));
        }
    }

    void WriteDataPages()
    {
        std::vector<DataPage> pages(dataPages_.size(), DataPage(plan_.definitionPage));
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            Bytes row = AssembleRow(table_, layout_, cells_[r]);
            if (row.size() != sizes_[r])
                throw std::logic_error("row size differs from the size it was packed with");
            pages[places_[r].page].Add(std::move(row));
            cells_[r].clear();
        }
        // Pages that can still take the smallest row count as having room.
        const std::size_t minimumRow = MinimumRowSize(table_, layout_);
        std::vector<std::uint32_t> withRoom;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            file_[dataPages_[i]] = pages[i].Build();
            if (pages[i].CanHold(minimumRow))
                withRoom.push_back(dataPages_[i]);
        }
        std::vector<std::uint32_t> owned = dataPages_;
        std::sort(owned.begin(), owned.end());
        maps_.emplace_back(plan_.maps.owned, BuildUsageMap(owned, file_));
        maps_.emplace_back(plan_.maps.free, BuildUsageMap(withRoom, file_));
    }

    const TableDef& table_;
    const std::vector<Row>& rows_;
    const TablePlan& plan_;
    PageFile& file_;
    const TableLayout layout_;
    TableState state_;
    std::vector<EncodedRow> cells_;
    std::vector<std::size_t> sizes_;
    std::vector<RowPlace> places_;
    std::vector<std::uint32_t> dataPages_;
    MapRows maps_;
};

}   // namespace

MapRows WriteTable(const TableDef& table, const std::vector<Row>& rows, const TablePlan& plan, PageFile& file)
{
    return TableWriteJob(table, rows, plan, file).Run();
}

}   // namespace jet
