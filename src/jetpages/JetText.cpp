#include "JetText.h"

#include <algorithm>
#include <stdexcept>

namespace jet {

namespace {

constexpr std::uint8_t kDigitCodes[10] = {0x36, 0x38, 0x3A, 0x3C, 0x3E, 0x40, 0x42, 0x44, 0x46, 0x48};
constexpr std::uint8_t kLetterCodes[26] = {
    0x4A, 0x4C, 0x4D, 0x4F, 0x51, 0x53, 0x55, 0x57, 0x59, 0x5B, 0x5C, 0x5E, 0x60,
    0x62, 0x64, 0x66, 0x68, 0x69, 0x6B, 0x6D, 0x6F, 0x71, 0x73, 0x75, 0x76, 0x78};
constexpr std::uint8_t kSpaceCode = 0x07;

int SortCode(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return kDigitCodes[c - u'0'];
    if (c >= u'A' && c <= u'Z')
        return kLetterCodes[c - u'A'];
    if (c >= u'a' && c <= u'z')
        return kLetterCodes[c - u'a'];
    if (c == u' ')
        return kSpaceCode;
    return -1;
}

bool FitsOneByte(char16_t c)
{
    return c >= 0x01 && c <= 0xFF;
}

}   // namespace

Bytes EncodeUcs2(std::u16string_view text)
{
    Bytes out;
    out.reserve(text.size() * 2);
    for (char16_t c : text)
        AppendU16(out, c);
    return out;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00u);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Bytes EncodeCompressibleText(std::u16string_view text)
{
    // FF FE plus one byte per character only saves space from three characters on.
    if (text.size() < 3 || !std::all_of(text.begin(), text.end(), FitsOneByte))
        return EncodeUcs2(text);
    Bytes out{0xFF, 0xFE};
    for (char16_t c : text)
        AppendU8(out, c);
    return out;
}

bool IsSimpleCatalogName(std::u16string_view name)
{
    return std::all_of(name.begin(), name.end(), [](char16_t c) { return SortCode(c) >= 0; });
}

Bytes CatalogNameKey(std::u16string_view name)
{
    if (!IsSimpleCatalogName(name))
        throw std::invalid_argument("catalog names may hold only ASCII letters, digits and spaces");
    while (!name.empty() && name.back() == u' ')
        name.remove_suffix(1);   // trailing blanks take no part in the key
    Bytes key{0x7F};
    for (char16_t c : name)
        AppendU8(key, static_cast<std::uint32_t>(SortCode(c)));
    key.push_back(0x01);
    key.push_back(0x00);
    return key;
}

}   // namespace jet
