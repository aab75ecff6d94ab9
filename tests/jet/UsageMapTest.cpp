#include "UsageMap.h"

#include <gtest/gtest.h>

namespace {

bool Bit(const std::uint8_t* bitmap, std::size_t bit)
{
    return bitmap[bit / 8] & (1u << (bit % 8));
}

}   // namespace

TEST(UsageMap, SmallFilesGetAnInlineMapFromPageZero)
{
    jet::PageFile file;
    const jet::Bytes row = jet::BuildUsageMap({14, 15, 300}, file);
    ASSERT_EQ(row.size(), 69u);
    EXPECT_EQ(row[0], 0x00);
    EXPECT_EQ(jet::GetU32(&row[1]), 0u);
    for (std::size_t page = 0; page < 512; ++page)
        EXPECT_EQ(Bit(&row[5], page), page == 14 || page == 15 || page == 300) << page;
    EXPECT_EQ(file.PageCount(), 0u);
}

TEST(UsageMap, PagesWithinOneWindowStartAtTheirFirstPage)
{
    jet::PageFile file;
    const jet::Bytes row = jet::BuildUsageMap({1000, 1400}, file);
    EXPECT_EQ(row[0], 0x00);
    EXPECT_EQ(jet::GetU32(&row[1]), 1000u);
    EXPECT_TRUE(Bit(&row[5], 0));
    EXPECT_TRUE(Bit(&row[5], 400));
}

TEST(UsageMap, WidePagesGetAReferenceMapWithBitmapPages)
{
    jet::PageFile file;
    for (int i = 0; i < 10; ++i)
        file.Allocate();
    const jet::Bytes row = jet::BuildUsageMap({3, 600, 40000}, file);
    ASSERT_EQ(row.size(), 69u);
    EXPECT_EQ(row[0], 0x01);
    const std::uint32_t first = jet::GetU32(&row[1]);
    const std::uint32_t second = jet::GetU32(&row[5]);
    EXPECT_EQ(jet::GetU32(&row[9]), 0u);
    ASSERT_EQ(file.PageCount(), 12u);
    EXPECT_EQ(file[first][0], 0x05);
    EXPECT_TRUE(Bit(&file[first][4], 3));
    EXPECT_TRUE(Bit(&file[first][4], 600));
    EXPECT_FALSE(Bit(&file[first][4], 601));
    EXPECT_TRUE(Bit(&file[second][4], 40000 - jet::kPagesPerMapPage));
}

TEST(UsageMap, GlobalMapMarksOnlyPagesPastTheEndAsFree)
{
    jet::PageFile file;
    for (int i = 0; i < 700; ++i)
        file.Allocate();
    const jet::Bytes row = jet::BuildGlobalUsageMap(file);
    ASSERT_EQ(row.size(), 5u + 88u);   // 700 pages need 88 bytes, a multiple of 4
    for (std::size_t page = 0; page < 88 * 8; ++page)
        EXPECT_EQ(Bit(&row[5], page), page >= 700) << page;
}

TEST(UsageMap, GlobalMapOfAHugeFileCountsItsOwnBitmapPages)
{
    jet::PageFile file;
    for (std::size_t i = 0; i < 2 * jet::kPagesPerMapPage - 3; ++i)
        file.Allocate();
    const jet::Bytes row = jet::BuildGlobalUsageMap(file);
    EXPECT_EQ(row[0], 0x01);
    ASSERT_EQ(file.PageCount(), 2 * jet::kPagesPerMapPage - 1);   // two bitmap pages more
    EXPECT_EQ(jet::GetU32(&row[9]), 0u);
    const std::uint32_t second = jet::GetU32(&row[5]);
    EXPECT_EQ(second, file.PageCount() - 1);
    EXPECT_FALSE(Bit(&file[second][4], jet::kPagesPerMapPage - 2));   // the last page, a bitmap page itself
    EXPECT_TRUE(Bit(&file[second][4], jet::kPagesPerMapPage - 1));
}
