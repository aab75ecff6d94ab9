#include "IndexWriter.h"

#include "JetText.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace jet {

namespace {

constexpr std::uint8_t kLeafPage = 0x04;
constexpr std::uint8_t kNodePage = 0x03;

void AppendSignFlipped(Bytes& key, std::uint32_t value, int byteCount, bool ascending)
{
    const std::uint32_t signBit = 1u << (8 * byteCount - 1);
    Bytes part;
    AppendBigEndian(part, value ^ signBit, byteCount);
    for (std::uint8_t byte : part)
        key.push_back(ascending ? byte : static_cast<std::uint8_t>(~byte));
}

void AppendColumnKey(Bytes& key, const ColumnDef& column, const Value& value, bool ascending)
{
    if (IsNull(value)) {
        key.push_back(ascending ? 0x00 : 0xFF);
        return;
    }
    if (column.type == ColumnType::Text) {
        if (!ascending)
            throw std::invalid_argument("descending text keys are not supported");
        Append(key, CatalogNameKey(std::get<std::u16string>(value)));
        return;
    }
    key.push_back(ascending ? 0x7F : 0x80);
    switch (column.type) {
    case ColumnType::Long:
        AppendSignFlipped(key, static_cast<std::uint32_t>(std::get<std::int32_t>(value)), 4, ascending);
        break;
    case ColumnType::Integer:
        AppendSignFlipped(key, static_cast<std::uint16_t>(std::get<std::int16_t>(value)), 2, ascending);
        break;
    case ColumnType::Byte:
        key.push_back(ascending ? std::get<std::uint8_t>(value) : static_cast<std::uint8_t>(~std::get<std::uint8_t>(value)));
        break;
    default:
        throw std::invalid_argument("no index key for this column type");
    }
}

Bytes EntryBytes(const IndexEntry& entry)
{
    Bytes bytes = entry.key;
    AppendBigEndian(bytes, entry.page, 3);
    bytes.push_back(entry.row);
    return bytes;
}

struct IndexPage {
    std::uint32_t number = 0;
    std::vector<Bytes> entries;
    std::size_t used = 0;
    std::uint32_t tail = 0;
    Bytes lastEntry;   // the last leaf entry below this page
};

Page BuildIndexPage(const IndexPage& content, std::uint8_t type, std::uint32_t tablePage,
                    std::uint32_t previous, std::uint32_t next)
{
    Page page{};
    page[0] = type;
    page[1] = 0x01;
    PutU16(&page[2], static_cast<std::uint32_t>(kIndexPageCapacity - content.used));
    PutU32(&page[4], tablePage);
    PutU32(&page[12], previous);
    PutU32(&page[16], next);
    PutU32(&page[20], content.tail);
    std::size_t offset = 0;
    for (const Bytes& entry : content.entries) {
        std::copy(entry.begin(), entry.end(), page.begin() + static_cast<std::ptrdiff_t>(kIndexEntriesStart + offset));
        offset += entry.size();
        // The bitmap marks where each entry ends; the first start is implied.
        page[27 + offset / 8] = static_cast<std::uint8_t>(page[27 + offset / 8] | (1u << (offset % 8)));
    }
    return page;
}

void WriteLevel(const std::vector<IndexPage>& level, std::uint8_t type, std::uint32_t tablePage, PageFile& file)
{
    for (std::size_t i = 0; i < level.size(); ++i) {
        const std::uint32_t previous = i == 0 ? 0 : level[i - 1].number;
        const std::uint32_t next = i + 1 == level.size() ? 0 : level[i + 1].number;
        file[level[i].number] = BuildIndexPage(level[i], type, tablePage, previous, next);
    }
}

std::vector<IndexPage> PackLeaves(const std::vector<IndexEntry>& entries, const PageSupplier& nextPage)
{
    std::vector<IndexPage> leaves(1);
    leaves.back().number = nextPage();
    for (const IndexEntry& entry : entries) {
        Bytes bytes = EntryBytes(entry);
        if (leaves.back().used + bytes.size() > kIndexPageCapacity) {
            leaves.emplace_back();
            leaves.back().number = nextPage();
        }
        leaves.back().used += bytes.size();
        leaves.back().lastEntry = bytes;
        leaves.back().entries.push_back(std::move(bytes));
    }
    return leaves;
}

Bytes NodeEntry(const IndexPage& child)
{
    Bytes entry = child.lastEntry;
    AppendBigEndian(entry, child.number, 4);
    return entry;
}

// One node level above children. Each node lists its children but the last,
// which it names in its child-tail field, unless it has a single child.
std::vector<IndexPage> PackNodes(const std::vector<IndexPage>& children, const PageSupplier& nextPage)
{
    std::vector<std::vector<const IndexPage*>> groups(1);
    std::size_t used = 0;
    for (const IndexPage& child : children) {
        const std::size_t size = child.lastEntry.size() + 4;
        if (used + size > kIndexPageCapacity && !groups.back().empty()) {
            groups.emplace_back();
            used = 0;
        }
        groups.back().push_back(&child);
        used += size;
    }
    std::vector<IndexPage> nodes;
    for (const auto& group : groups) {
        IndexPage node;
        node.number = nextPage();
        const std::size_t listed = group.size() == 1 ? 1 : group.size() - 1;
        for (std::size_t i = 0; i < listed; ++i) {
            node.entries.push_back(NodeEntry(*group[i]));
            node.used += node.entries.back().size();
        }
        if (group.size() > 1)
            node.tail = group.back()->number;
        node.lastEntry = group.back()->lastEntry;
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}   // namespace

Bytes IndexKey(const TableDef& table, const IndexDef& index, const Row& row)
{
    Bytes key;
    for (const IndexColumn& part : index.columns)
        AppendColumnKey(key, table.columns.at(part.column), row.at(part.column), part.ascending);
    return key;
}

IndexTree WriteIndexTree(std::vector<IndexEntry> entries, std::uint32_t tablePage,
                         const PageSupplier& nextPage, PageFile& file)
{
    std::sort(entries.begin(), entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return std::tie(a.key, a.page, a.row) < std::tie(b.key, b.page, b.row);
    });
    IndexTree tree;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (i == 0 || entries[i].key != entries[i - 1].key)
            ++tree.distinctKeys;

    std::vector<IndexPage> level = PackLeaves(entries, nextPage);
    WriteLevel(level, kLeafPage, tablePage, file);
    for (const IndexPage& page : level)
        tree.pages.push_back(page.number);
    while (level.size() > 1) {
        level = PackNodes(level, nextPage);
        WriteLevel(level, kNodePage, tablePage, file);
        for (const IndexPage& page : level)
            tree.pages.push_back(page.number);
    }
    tree.root = level.front().number;
    std::sort(tree.pages.begin(), tree.pages.end());
    return tree;
}

}   // namespace jet
