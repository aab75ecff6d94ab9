#pragma once
// The long values (Memo, OLE) of one column: short ones stay in the row,
// others go to LVAL pages, as one row or as a chain of page-sized chunks.
// Gives the 12-byte definition that the row holds in their place.

#include "DataPage.h"
#include "JetBytes.h"
#include "PageFile.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace jet {

inline constexpr std::size_t kLongValueDefinitionSize = 12;
inline constexpr std::size_t kMaxInlineLongValue = 64;     // Access rejects longer inline values
inline constexpr std::size_t kMaxSingleLongValue = 4076;   // one LVAL row filling a page
inline constexpr std::size_t kChainChunkData = kMaxSingleLongValue - 4;

// Bytes a long value of payloadSize takes in the row.
std::size_t LongValueSizeInRow(std::size_t payloadSize);

class LongValueStore {
public:
    explicit LongValueStore(PageFile& file) : file_(file) {}

    // The definition (and, for a short value, the value itself) to put in the row.
    Bytes Store(const Bytes& payload);
    // Writes the LVAL pages into the file.
    void Finish();

    std::vector<std::uint32_t> Pages() const;
    std::vector<std::uint32_t> PagesWithRoom() const;

private:
    std::uint32_t NewPage();
    std::uint32_t StoreSingle(const Bytes& payload);
    std::uint32_t StoreChain(const Bytes& payload);

    PageFile& file_;
    std::vector<std::pair<std::uint32_t, DataPage>> pages_;
    std::optional<std::size_t> open_;   // the page that takes the next single-row value
};

}   // namespace jet
