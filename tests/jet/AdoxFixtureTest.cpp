// Compares a new empty database of ours with one the Jet engine created
// through ADOX: the same pages, byte for byte, apart from the bytes Jet
// leaves uninitialised.

#include "DatabaseWriter.h"
#include "FixturePages.h"
#include "HeaderPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

const std::filesystem::path kFixture = FixturePath("jackcess_adox_jet4.mdb");

double CreationDate(jet::Page header)
{
    jet::ToggleHeaderMask(header);
    double date = 0;
    std::memcpy(&date, &header[0x72], sizeof date);
    return date;
}

// Jet stamps its catalog rows a moment after the header's creation date.
void ClearCatalogDates(jet::Page& page)
{
    for (std::size_t row = 0; row < jet::GetU16(&page[12]); ++row)
        std::memset(&page[jet::GetU16(&page[14 + 2 * row]) + 2 + 10], 0, 16);
}

}   // namespace

TEST(AdoxFixture, NewEmptyDatabaseMatchesWhatJetWrites)
{
    if (!std::filesystem::exists(kFixture))
        GTEST_SKIP() << "no shared fixtures at " << kFixture;
    std::vector<jet::Page> theirs = ReadPages(kFixture);
    ASSERT_EQ(theirs.size(), 16u);
    const jet::PageFile file = jet::WriteDatabase({}, CreationDate(theirs[0]));
    ASSERT_EQ(file.PageCount(), theirs.size());
    for (std::uint32_t page = 0; page < theirs.size(); ++page) {
        jet::Page ours = file[page];
        if (ours[0] == 0x02) {
            ClearUninitialisedBytes(ours);
            ClearUninitialisedBytes(theirs[page]);
        }
        if (page == 14) {
            ClearCatalogDates(ours);
            ClearCatalogDates(theirs[page]);
        }
        for (std::size_t at = 0; at < jet::kPageSize; ++at)
            ASSERT_EQ(ours[at], theirs[page][at]) << "page " << page << " offset 0x" << std::hex << at;
    }
}
