#include "LongValueStore.h"

#include <algorithm>
#include <stdexcept>

namespace jet {

namespace {

constexpr std::uint32_t kInlineType = 0x80000000u;
constexpr std::uint32_t kSingleRowType = 0x40000000u;
constexpr std::uint32_t kMaxLength = 0x3FFFFFFFu;

Bytes Definition(std::uint32_t typeAndLength, std::uint32_t pointer)
{
    Bytes definition;
    definition.reserve(kLongValueDefinitionSize);
    AppendU32(definition, typeAndLength);
    AppendU32(definition, pointer);
    AppendU32(definition, 0);
    return definition;
}

}   // namespace

std::size_t LongValueSizeInRow(std::size_t payloadSize)
{
    return kLongValueDefinitionSize + (payloadSize <= kMaxInlineLongValue ? payloadSize : 0);
}

Bytes LongValueStore::Store(const Bytes& payload)
{
    if (payload.size() > kMaxLength)
        throw std::length_error("long value too long");
    const auto length = static_cast<std::uint32_t>(payload.size());
    if (payload.size() <= kMaxInlineLongValue) {
        Bytes definition = Definition(kInlineType | length, 0);
        Append(definition, payload);
        return definition;
    }
    if (payload.size() <= kMaxSingleLongValue)
        return Definition(kSingleRowType | length, StoreSingle(payload));
    return Definition(length, StoreChain(payload));
}

std::uint32_t LongValueStore::NewPage()
{
    pages_.emplace_back(file_.Allocate(), DataPage(kLongValueOwner));
    return pages_.back().first;
}

std::uint32_t LongValueStore::StoreSingle(const Bytes& payload)
{
    if (!open_ || !pages_[*open_].second.CanHold(payload.size())) {
        NewPage();
        open_ = pages_.size() - 1;
    }
    auto& [page, content] = pages_[*open_];
    return RowPointer(page, content.Add(payload));
}

std::uint32_t LongValueStore::StoreChain(const Bytes& payload)
{
    const std::size_t chunks = (payload.size() + kChainChunkData - 1) / kChainChunkData;
    const std::size_t firstPage = pages_.size();
    for (std::size_t i = 0; i < chunks; ++i)
        NewPage();
    for (std::size_t i = 0; i < chunks; ++i) {
        const bool last = i + 1 == chunks;
        const std::size_t offset = i * kChainChunkData;
        const std::size_t length = last ? payload.size() - offset : kChainChunkData;
        const std::uint32_t next = last ? 0 : RowPointer(pages_[firstPage + i + 1].first, 0);
        Bytes row{static_cast<std::uint8_t>(next), static_cast<std::uint8_t>(next >> 8), static_cast<std::uint8_t>(next >> 16),
                  static_cast<std::uint8_t>(next >> 24)};
        const auto chunk = payload.begin() + static_cast<std::ptrdiff_t>(offset);
        row.insert(row.end(), chunk, chunk + static_cast<std::ptrdiff_t>(length));
        pages_[firstPage + i].second.Add(std::move(row));
    }
    return RowPointer(pages_[firstPage].first, 0);
}

void LongValueStore::Finish()
{
    for (const auto& [page, content] : pages_)
        file_[page] = content.Build();
}

std::vector<std::uint32_t> LongValueStore::Pages() const
{
    std::vector<std::uint32_t> numbers;
    for (const auto& entry : pages_)
        numbers.push_back(entry.first);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<std::uint32_t> LongValueStore::PagesWithRoom() const
{
    if (!open_)
        return {};
    return {pages_[*open_].first};
}

}   // namespace jet
