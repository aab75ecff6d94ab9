#include "DataPage.h"

#include <algorithm>
#include <stdexcept>

namespace jet {

bool DataPage::CanHold(std::size_t rowSize) const
{
    return rows_.size() < kMaxRowsPerPage && rowSize + 2 <= FreeSpace();
}

std::uint8_t DataPage::Add(Bytes row)
{
    if (!CanHold(row.size()))
        throw std::logic_error("row does not fit on the data page");
    used_ += row.size() + 2;
    rows_.push_back(std::move(row));
    return static_cast<std::uint8_t>(rows_.size() - 1);
}

Page DataPage::Build() const
{
    Page page{};
    page[0] = 0x01;
    page[1] = 0x01;
    PutU16(&page[2], static_cast<std::uint32_t>(FreeSpace()));
    PutU32(&page[4], owner_);
    PutU16(&page[12], static_cast<std::uint32_t>(rows_.size()));
    std::size_t end = kPageSize;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const std::size_t start = end - rows_[r].size();
        std::copy(rows_[r].begin(), rows_[r].end(), page.begin() + static_cast<std::ptrdiff_t>(start));
        PutU16(&page[kDataPageHeaderSize + 2 * r], static_cast<std::uint32_t>(start));
        end = start;
    }
    return page;
}

}   // namespace jet
