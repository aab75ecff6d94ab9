#include "FixturePages.h"

#include <cstring>
#include <fstream>
#include <iterator>

std::filesystem::path FixturePath(const char* name)
{
    return std::filesystem::path(QORVANI_SHARED_DIR) / "fixtures/jet4" / name;
}

std::vector<jet::Page> ReadPages(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<jet::Page> pages(bytes.size() / jet::kPageSize);
    for (std::size_t i = 0; i < pages.size(); ++i)
        std::memcpy(pages[i].data(), bytes.data() + i * jet::kPageSize, jet::kPageSize);
    return pages;
}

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
