// Compares a new empty database of ours with one the Jet engine created
// through ADOX: the same pages, byte for byte, apart from the bytes Jet
// leaves uninitialised.

#include "DatabaseWriter.h"
#include "HeaderPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::filesystem::path kFixture = std::filesystem::path(QORVANI_SHARED_DIR) / "fixtures/jet4/jackcess_adox_jet4.mdb";

std::vector<jet::Page> ReadPages(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<jet::Page> pages(bytes.size() / jet::kPageSize);
    for (std::size_t i = 0; i < pages.size(); ++i)
        std::memcpy(pages[i].data(), bytes.data() + i * jet::kPageSize, jet::kPageSize);
    return pages;
}

double CreationDate(jet::Page header)
{
    jet::ToggleHeaderMask(header);
    double date = 0;
    std::memcpy(&date, &header[0x72], sizeof date);
    return date;
}

// Jet leaves the fixed-offset field of variable columns, the order byte of
// unused index column slots and the four bytes after an index's root page
// as whatever was in memory.
void ClearUninitialisedBytes(jet::Page& page)
{
    const std::size_t columns = jet::GetU16(&page[45]);
    const std::size_t realIndexes = jet::GetU32(&page[51]);
    std::size_t at = 63 + 12 * realIndexes;
    for (std::size_t i = 0; i < columns; ++i, at += 25) {
        const std::uint8_t type = page[at];
        if (type == 0x09 || type == 0x0A || type == 0x0B || type == 0x0C)
            page[at + 21] = page[at + 22] = 0;
    }
    for (std::size_t i = 0; i < columns; ++i)
        at += 2 + jet::GetU16(&page[at]);
    for (std::size_t i = 0; i < realIndexes; ++i, at += 52) {
        for (std::size_t slot = 0; slot < 10; ++slot)
            if (jet::GetU16(&page[at + 4 + 3 * slot]) == 0xFFFF)
                page[at + 6 + 3 * slot] = 0;
        std::memset(&page[at + 42], 0, 4);
    }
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
