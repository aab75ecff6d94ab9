#pragma once

#include "Unit_DESCrypt.h"

#include <cstdint>
#include <string>

inline std::string toHex(const std::uint8_t* bytes, std::size_t count, bool upper = true)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < count; ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 0xF];
    }
    return hex;
}

inline DesKey keyFromHex(const std::string& hex)
{
    DesKey key{};
    for (std::size_t i = 0; i < 8; ++i)
        key[i] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
    return key;
}

inline void blockFromHex(const std::string& hex, std::uint8_t block[8])
{
    const DesKey bytes = keyFromHex(hex);
    for (int i = 0; i < 8; ++i)
        block[i] = bytes[static_cast<std::size_t>(i)];
}

// Enciphers a whole text block by block, zero-filling the last block.
inline std::string encipherToHex(const std::string& plain, const std::string& keyText)
{
    ExpandDesKey(BuildDesKey(keyText), true);
    std::string hex;
    for (std::size_t offset = 0; offset < plain.size(); offset += 8) {
        std::uint8_t block[8] = {};
        for (std::size_t i = 0; i < 8 && offset + i < plain.size(); ++i)
            block[i] = static_cast<std::uint8_t>(plain[offset + i]);
        DesCryptBlock(block, block);
        hex += toHex(block, 8);
    }
    return hex;
}
