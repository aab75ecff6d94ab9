#include "TermCipher.h"

#include "Unit_DESCrypt.h"

#include <cstdint>

namespace mdbgen {

std::string EncipherTermText(const QByteArray& gbkText, const std::string& keyText)
{
    // The key schedule is shared by the whole program: lay it out each time.
    ExpandDesKey(BuildDesKey(keyText), true);
    QByteArray plain = gbkText;
    plain.append((8 - plain.size() % 8) % 8, '\0');
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(static_cast<std::size_t>(plain.size()) * 2);
    for (qsizetype at = 0; at < plain.size(); at += 8) {
        std::uint8_t block[8];
        for (int i = 0; i < 8; ++i)
            block[i] = static_cast<std::uint8_t>(plain[at + i]);
        DesCryptBlock(block, block);
        for (std::uint8_t byte : block) {
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 0x0F];
        }
    }
    return hex;
}

}   // namespace mdbgen
