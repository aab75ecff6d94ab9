#include "Unit_DESCrypt.h"

#include "DesTables.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr auto kPc1Lookup = des::byteLookup(des::kPC1);
constexpr auto kPc2Lookup = des::byteLookup(des::kPC2);
constexpr auto kSpBoxes = des::makeSpBoxes();

// Slot s holds the subkey applied in round s, as eight 6-bit groups.
std::uint8_t subkeys[16][8];

std::uint64_t permute(const std::array<std::array<std::uint64_t, 256>, 8>& table, std::uint64_t value, int bytes)
{
    std::uint64_t out = 0;
    for (int i = 0; i < bytes; ++i)
        out |= table[i][value >> (56 - 8 * i) & 0xFF];
    return out;
}

// Exchanges the bits of a selected by mask, shifted right by shift, with
// those of b. Five such exchanges make IP; the same five backwards make FP.
void swapBits(std::uint32_t& a, std::uint32_t& b, int shift, std::uint32_t mask)
{
    const std::uint32_t moved = ((a >> shift) ^ b) & mask;
    b ^= moved;
    a ^= moved << shift;
}

void initialPermutation(std::uint32_t& left, std::uint32_t& right)
{
    swapBits(left, right, 4, 0x0F0F0F0F);
    swapBits(left, right, 16, 0x0000FFFF);
    swapBits(right, left, 2, 0x33333333);
    swapBits(right, left, 8, 0x00FF00FF);
    swapBits(left, right, 1, 0x55555555);
}

void finalPermutation(std::uint32_t& left, std::uint32_t& right)
{
    swapBits(left, right, 1, 0x55555555);
    swapBits(right, left, 8, 0x00FF00FF);
    swapBits(right, left, 2, 0x33333333);
    swapBits(left, right, 16, 0x0000FFFF);
    swapBits(left, right, 4, 0x0F0F0F0F);
}

std::uint32_t rotateLeft28(std::uint32_t half, int count)
{
    return ((half << count) | (half >> (28 - count))) & 0x0FFFFFFF;
}

std::uint32_t feistel(std::uint32_t right, const std::uint8_t key[8])
{
    // E takes six-bit groups starting one bit before each nibble; rotating R
    // right by one lines every group up on a nibble boundary.
    const std::uint32_t x = (right >> 1) | (right << 31);
    return kSpBoxes[0][(x >> 26 & 0x3F) ^ key[0]] | kSpBoxes[1][(x >> 22 & 0x3F) ^ key[1]]
         | kSpBoxes[2][(x >> 18 & 0x3F) ^ key[2]] | kSpBoxes[3][(x >> 14 & 0x3F) ^ key[3]]
         | kSpBoxes[4][(x >> 10 & 0x3F) ^ key[4]] | kSpBoxes[5][(x >> 6 & 0x3F) ^ key[5]]
         | kSpBoxes[6][(x >> 2 & 0x3F) ^ key[6]]
         | kSpBoxes[7][(((x << 2) | (x >> 30)) & 0x3F) ^ key[7]];
}

std::uint32_t loadBigEndian(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void storeBigEndian(std::uint32_t word, std::uint8_t* bytes)
{
    for (int i = 3; i >= 0; --i, word >>= 8)
        bytes[i] = static_cast<std::uint8_t>(word);
}

constexpr std::int8_t hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9') return static_cast<std::int8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::int8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::int8_t>(c - 'a' + 10);
    return -1;
}

constexpr auto kHexDigits = [] {
    std::array<std::int8_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = hexValue(static_cast<unsigned char>(c));
    return table;
}();

// Two digits a byte, high digit first; a lone last digit is a byte of its own.
bool decodeHex(const ByteString& text, ByteString& bytes)
{
    if (text.empty())
        return false;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = text.size();
    bytes.resize((length + 1) / 2);
    int invalid = 0;
    std::size_t pos = 0;
    for (std::size_t out = 0; pos + 1 < length; pos += 2, ++out) {
        const std::int8_t high = kHexDigits[in[pos]];
        const std::int8_t low = kHexDigits[in[pos + 1]];
        invalid |= high | low;
        bytes[out] = static_cast<char>(high << 4 | (low & 0xF));
    }
    if (pos < length) {
        const std::int8_t digit = kHexDigits[in[pos]];
        invalid |= digit;
        bytes.back() = static_cast<char>(digit);
    }
    return invalid >= 0;   // any -1 sets the sign bit
}

}  // namespace

DesKey BuildDesKey(const ByteString& keyText)
{
    DesKey key{};
    for (std::size_t i = 0; i < keyText.size(); ++i)
        key[(i + 1) % 8] = static_cast<std::uint8_t>(key[(i + 1) % 8] + static_cast<std::uint8_t>(keyText[i]));
    return key;
}

void ExpandDesKey(const DesKey& key, bool encrypt)
{
    std::uint64_t keyBits = 0;
    for (std::uint8_t byte : key)
        keyBits = keyBits << 8 | byte;
    const std::uint64_t selected = permute(kPc1Lookup, keyBits, 8);   // 56 bits: C then D
    std::uint32_t c = static_cast<std::uint32_t>(selected >> 28) & 0x0FFFFFFF;
    std::uint32_t d = static_cast<std::uint32_t>(selected) & 0x0FFFFFFF;
    for (int round = 0; round < 16; ++round) {
        c = rotateLeft28(c, des::kShifts[round]);
        d = rotateLeft28(d, des::kShifts[round]);
        const std::uint64_t cd = (std::uint64_t{c} << 28 | d) << 8;   // bit 1 at the top
        const std::uint64_t subkey = permute(kPc2Lookup, cd, 7);      // 48 bits
        std::uint8_t* slot = subkeys[encrypt ? round : 15 - round];
        for (int group = 0; group < 8; ++group)
            slot[group] = static_cast<std::uint8_t>(subkey >> (42 - 6 * group) & 0x3F);
    }
}

void DesCryptBlock(const std::uint8_t input[8], std::uint8_t output[8])
{
    std::uint32_t left = loadBigEndian(input);
    std::uint32_t right = loadBigEndian(input + 4);
    initialPermutation(left, right);
    for (const auto& key : subkeys) {
        const std::uint32_t next = left ^ feistel(right, key);
        left = right;
        right = next;
    }
    finalPermutation(right, left);   // the halves are exchanged after the last round
    storeBigEndian(right, output);
    storeBigEndian(left, output + 4);
}

ByteString DecryptHexString(const ByteString& hexText, const ByteString& keyText)
{
    try {
        ExpandDesKey(BuildDesKey(keyText), false);
        ByteString cipher;
        if (!decodeHex(hexText, cipher))
            return {};
        ByteString plain;
        plain.reserve(cipher.size() + 8);
        for (std::size_t offset = 0; offset < cipher.size(); offset += 8) {
            std::uint8_t block[8] = {};
            std::memcpy(block, cipher.data() + offset, std::min<std::size_t>(8, cipher.size() - offset));
            DesCryptBlock(block, block);
            const auto* end = std::find(block, block + 8, std::uint8_t{0});
            plain.append(reinterpret_cast<const char*>(block), static_cast<std::size_t>(end - block));
            if (end != block + 8)
                break;   // the text ends at its first zero byte
        }
        return plain;
    } catch (...) {
        return {};
    }
}
