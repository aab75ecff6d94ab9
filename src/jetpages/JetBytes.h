#pragma once
// Byte buffers and the integer layouts of the Jet 4 file: little-endian
// everywhere except index keys and index row pointers, which are big-endian.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jet {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kPageSize = 4096;
using Page = std::array<std::uint8_t, kPageSize>;

inline void PutU16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutU32(std::uint8_t* at, std::uint32_t value)
{
    PutU16(at, value & 0xFFFFu);
    PutU16(at + 2, value >> 16);
}

inline std::uint16_t GetU16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline std::uint32_t GetU32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(GetU16(at)) | (static_cast<std::uint32_t>(GetU16(at + 2)) << 16);
}

inline void AppendU8(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void AppendU16(Bytes& out, std::uint32_t value)
{
    AppendU8(out, value);
    AppendU8(out, value >> 8);
}

inline void AppendU32(Bytes& out, std::uint32_t value)
{
    AppendU16(out, value & 0xFFFFu);
    AppendU16(out, value >> 16);
}

inline void AppendBigEndian(Bytes& out, std::uint32_t value, int byteCount)
{
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        AppendU8(out, value >> shift);
}

inline void Append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

// A row pointer: the page in the upper three bytes, the row number in the lowest.
inline std::uint32_t RowPointer(std::uint32_t page, std::uint32_t row)
{
    return (page << 8) | row;
}

}   // namespace jet
