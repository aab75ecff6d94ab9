#include "LongValueStore.h"

#include <gtest/gtest.h>

namespace {

std::uint8_t TypeOf(const jet::Bytes& definition)
{
    return definition.at(3);
}

std::uint32_t LengthOf(const jet::Bytes& definition)
{
    return jet::GetU32(definition.data()) & 0x3FFFFFFFu;
}

}   // namespace

TEST(LongValueStore, ChoosesInlineSingleRowOrChainBySize)
{
    struct Case {
        std::size_t size;
        std::uint8_t type;
        std::size_t pagesAfter;   // LVAL pages used by all values so far
    };
    const Case cases[] = {
        {0, 0x80, 0}, {64, 0x80, 0}, {65, 0x40, 1}, {4000, 0x40, 1}, {4076, 0x40, 2}, {4077, 0x00, 4}, {65536, 0x00, 21},
    };
    jet::PageFile file;
    jet::LongValueStore store(file);
    for (const Case& c : cases) {
        const jet::Bytes definition = store.Store(jet::Bytes(c.size, 0x41));
        EXPECT_EQ(TypeOf(definition), c.type) << c.size;
        EXPECT_EQ(LengthOf(definition), c.size);
        EXPECT_EQ(definition.size(), c.type == 0x80 ? 12 + c.size : 12u);
        EXPECT_EQ(store.Pages().size(), c.pagesAfter) << c.size;
    }
}

TEST(LongValueStore, ChainedChunksAddUpToTheLengthAndLinkPageByPage)
{
    jet::PageFile file;
    file.Allocate();   // LVAL pages never start at page 0, whose pointer would read as none
    jet::LongValueStore store(file);
    jet::Bytes payload(10000);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(i * 7);
    const jet::Bytes definition = store.Store(payload);
    store.Finish();

    jet::Bytes joined;
    std::uint32_t pointer = jet::GetU32(&definition[4]);
    while (pointer != 0) {
        const jet::Page& page = file[pointer >> 8];
        ASSERT_EQ(jet::GetU32(&page[4]), jet::kLongValueOwner);
        const std::size_t row = pointer & 0xFF;
        const std::size_t start = jet::GetU16(&page[14 + 2 * row]);
        const std::size_t end = row == 0 ? jet::kPageSize : jet::GetU16(&page[14 + 2 * (row - 1)]);
        pointer = jet::GetU32(&page[start]);
        joined.insert(joined.end(), page.begin() + static_cast<std::ptrdiff_t>(start + 4), page.begin() + static_cast<std::ptrdiff_t>(end));
    }
    EXPECT_EQ(joined, payload);
}

TEST(LongValueStore, SingleRowValuesShareAPageUntilItIsFull)
{
    jet::PageFile file;
    jet::LongValueStore store(file);
    for (int i = 0; i < 10; ++i)
        store.Store(jet::Bytes(1000, 0x42));
    store.Finish();
    const auto pages = store.Pages();
    ASSERT_EQ(pages.size(), 3u);   // four 1002-byte rows fit a page
    EXPECT_EQ(jet::GetU16(&file[pages[0]][12]), 4u);
    EXPECT_EQ(store.PagesWithRoom(), std::vector<std::uint32_t>{pages.back()});
}
