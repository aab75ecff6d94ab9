#pragma once
// A data page (type 0x01) being filled: rows packed from the end of the page
// downward, their start offsets in a table after the 14-byte header. Table
// rows, usage-map rows and long-value rows all live on such pages.

#include "JetBytes.h"

#include <cstdint>
#include <vector>

namespace jet {

inline constexpr std::uint32_t kLongValueOwner = 0x4C41564C;   // "LVAL"
inline constexpr std::size_t kMaxRowsPerPage = 255;
inline constexpr std::size_t kDataPageHeaderSize = 14;

class DataPage {
public:
    explicit DataPage(std::uint32_t owner) : owner_(owner) {}

    std::size_t FreeSpace() const { return kPageSize - kDataPageHeaderSize - used_; }
    std::size_t RowCount() const { return rows_.size(); }
    bool CanHold(std::size_t rowSize) const;
    // Adds a row and gives its row number.
    std::uint8_t Add(Bytes row);
    Page Build() const;

private:
    std::uint32_t owner_;
    std::vector<Bytes> rows_;
    std::size_t used_ = 0;   // row bytes plus their 2-byte offsets
};

}   // namespace jet
