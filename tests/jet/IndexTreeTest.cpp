#include "IndexWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::uint32_t kTable = 42;

// The leaf entries in the order a reader reaches them from the root:
// through node entries and child tails down to the leaves.
void CollectLeaves(const jet::PageFile& file, std::uint32_t page, std::vector<jet::Bytes>& entries)
{
    const jet::Page& content = file[page];
    ASSERT_TRUE(content[0] == 0x03 || content[0] == 0x04);
    ASSERT_EQ(jet::GetU32(&content[4]), kTable);
    std::size_t start = jet::kIndexEntriesStart;
    for (std::size_t end = start + 1; end <= jet::kPageSize; ++end) {
        const std::size_t bit = end - jet::kIndexEntriesStart;
        if (!(content[27 + bit / 8] & (1u << (bit % 8))))
            continue;
        jet::Bytes entry(content.begin() + static_cast<std::ptrdiff_t>(start), content.begin() + static_cast<std::ptrdiff_t>(end));
        if (content[0] == 0x04) {
            entries.push_back(entry);
        } else {
            const std::uint32_t child = (std::uint32_t{entry[entry.size() - 4]} << 24) | (std::uint32_t{entry[entry.size() - 3]} << 16) |
                                        (std::uint32_t{entry[entry.size() - 2]} << 8) | entry[entry.size() - 1];
            CollectLeaves(file, child, entries);
            // A node entry repeats the last entry of its child.
            EXPECT_EQ(jet::Bytes(entry.begin(), entry.end() - 4), entries.back());
        }
        start = end;
    }
    if (content[0] == 0x03 && jet::GetU32(&content[20]) != 0)
        CollectLeaves(file, jet::GetU32(&content[20]), entries);
}

std::vector<jet::IndexEntry> LongKeys(int count)
{
    std::vector<jet::IndexEntry> entries;
    for (int i = count; i > 0; --i) {   // handed over out of order
        jet::Bytes key{0x7F};
        jet::AppendBigEndian(key, static_cast<std::uint32_t>(i) ^ 0x80000000u, 4);
        entries.push_back({key, static_cast<std::uint32_t>(100 + i / 200), static_cast<std::uint8_t>(i % 200)});
    }
    return entries;
}

}   // namespace

TEST(IndexTree, EveryShapeGivesAllEntriesInOrderFromTheRoot)
{
    for (int count : {0, 1, 401, 402, 5000, 120000}) {
        jet::PageFile file;
        const jet::IndexTree tree = jet::WriteIndexTree(LongKeys(count), kTable, [&] { return file.Allocate(); }, file);
        std::vector<jet::Bytes> entries;
        CollectLeaves(file, tree.root, entries);
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(count));
        EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end())) << count;
        EXPECT_EQ(tree.distinctKeys, static_cast<std::uint32_t>(count));
        EXPECT_EQ(tree.pages.size(), file.PageCount());
        if (count > 0) {
            EXPECT_EQ(entries.front(), (jet::Bytes{0x7F, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 100, 1}));
        }
    }
}

TEST(IndexTree, LeavesOfALevelAreLinkedBothWays)
{
    jet::PageFile file;
    const jet::IndexTree tree = jet::WriteIndexTree(LongKeys(2000), kTable, [&] { return file.Allocate(); }, file);
    std::vector<std::uint32_t> leaves;
    for (std::uint32_t page : tree.pages)
        if (file[page][0] == 0x04)
            leaves.push_back(page);
    ASSERT_EQ(leaves.size(), 5u);   // 401 nine-byte entries a leaf
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        EXPECT_EQ(jet::GetU32(&file[leaves[i]][12]), i == 0 ? 0 : leaves[i - 1]);
        EXPECT_EQ(jet::GetU32(&file[leaves[i]][16]), i + 1 == leaves.size() ? 0 : leaves[i + 1]);
    }
    // One node above them names four leaves and keeps the last as its tail.
    const jet::Page& root = file[tree.root];
    EXPECT_EQ(root[0], 0x03);
    EXPECT_EQ(jet::GetU32(&root[20]), leaves.back());
    EXPECT_EQ(jet::GetU16(&root[2]), jet::kIndexPageCapacity - 4 * 13);
}
