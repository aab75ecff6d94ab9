// A table designed as Access designs it, holding the rows an Access-made
// file holds, gets the pages Access wrote: the same definition, data rows
// and index entries, apart from page numbers.

#include "DatabaseWriter.h"
#include "FixturePages.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Table1 of this file: ID (AutoNumber, primary key), Data (Text 255); rows
// One, Two, Three. Its definition is on page 29, then the usage maps, the
// data page and the primary key's leaf, in the order our writer uses too.
constexpr char kFixture[] = "mdbreader_creation-date_V2000.mdb";
constexpr std::uint32_t kTheirDefinition = 29;
constexpr std::uint32_t kOurDefinition = 16;

jet::PageFile WriteTable1()
{
    jet::TableDef table;
    table.name = u"Table1";
    table.columns = {jet::AutoNumberColumn(u"ID"), jet::TextColumn(u"Data", 255)};
    table.indexes = {jet::PrimaryKeyIndex(0)};
    return jet::WriteDatabase({{table, {{std::int32_t{1}, std::u16string(u"One")}, {std::int32_t{2}, std::u16string(u"Two")},
                                        {std::int32_t{3}, std::u16string(u"Three")}}}},
                              44568.0);
}

// Page numbers differ between the files: the usage-map pointers and the
// index's map pointer and root page.
void ClearPageNumbers(jet::Page& tdef)
{
    std::memset(&tdef[55], 0, 8);
    const std::size_t indexEntry = 63 + 12 + 2 * 25 + (2 + 4) + (2 + 8);
    std::memset(&tdef[indexEntry + 34], 0, 8);
}

class AccessTableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(FixturePath(kFixture)))
            GTEST_SKIP() << "no shared fixtures";
        theirs_ = ReadPages(FixturePath(kFixture));
        ASSERT_GT(theirs_.size(), kTheirDefinition + 3);
    }
    const jet::Page& Theirs(std::uint32_t offset) const { return theirs_[kTheirDefinition + offset]; }

    std::vector<jet::Page> theirs_;
    jet::PageFile ours_ = WriteTable1();
};

}   // namespace

TEST_F(AccessTableFixture, DefinitionIsTheOneAccessWrote)
{
    jet::Page ours = ours_[kOurDefinition];
    jet::Page theirs = Theirs(0);
    for (jet::Page* page : {&ours, &theirs}) {
        ClearUninitialisedBytes(*page);
        ClearPageNumbers(*page);
    }
    for (std::size_t at = 0; at < jet::kPageSize; ++at)
        ASSERT_EQ(ours[at], theirs[at]) << "offset " << at;
}

TEST_F(AccessTableFixture, DataRowsAreTheOnesAccessWrote)
{
    jet::Page ours = ours_[kOurDefinition + 2];
    jet::Page theirs = Theirs(2);
    std::memset(&ours[4], 0, 4);   // the owner: each file's definition page
    std::memset(&theirs[4], 0, 4);
    EXPECT_EQ(ours, theirs);
}

TEST_F(AccessTableFixture, PrimaryKeyEntriesAreTheOnesAccessWrote)
{
    const jet::Page& ours = ours_[kOurDefinition + 3];
    const jet::Page& theirs = Theirs(3);
    EXPECT_EQ(ours[0], theirs[0]);
    EXPECT_EQ(jet::GetU16(&ours[2]), jet::GetU16(&theirs[2]));   // free space
    EXPECT_TRUE(std::equal(&ours[27], &ours[0x1E0], &theirs[27]));   // where entries end
    for (std::size_t entry = 0; entry < 3; ++entry) {
        const std::size_t at = 0x1E0 + 9 * entry;
        EXPECT_TRUE(std::equal(&ours[at], &ours[at + 5], &theirs[at])) << "key " << entry;   // 7F and the value
        EXPECT_EQ(ours[at + 8], theirs[at + 8]) << "row " << entry;
    }
}

TEST_F(AccessTableFixture, UsageMapsSitWhereAccessPutsThem)
{
    const jet::Page& ours = ours_[kOurDefinition + 1];
    const jet::Page& theirs = Theirs(1);
    EXPECT_EQ(jet::GetU16(&ours[12]), jet::GetU16(&theirs[12]));   // owned, free, primary key
    EXPECT_EQ(jet::GetU16(&ours[2]), jet::GetU16(&theirs[2]));
}
