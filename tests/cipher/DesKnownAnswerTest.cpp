// The known-answer tests of NIST SP 800-17 (variable plaintext, variable key,
// permutation operation, substitution table), enciphered and deciphered.
#include "DesTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

struct KnownAnswer {
    std::string table, key, plain, cipher;
};

std::vector<KnownAnswer> loadKnownAnswers()
{
    std::ifstream in(DES_KAT_FILE);
    std::vector<KnownAnswer> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        KnownAnswer answer;
        fields >> answer.table >> answer.key >> answer.plain >> answer.cipher;
        cases.push_back(answer);
    }
    return cases;
}

std::string crypt(const KnownAnswer& answer, const std::string& inputHex, bool encrypt)
{
    ExpandDesKey(keyFromHex(answer.key), encrypt);
    std::uint8_t block[8];
    blockFromHex(inputHex, block);
    std::uint8_t out[8];
    DesCryptBlock(block, out);
    return toHex(out, 8, false);
}

}  // namespace

TEST(DesKnownAnswer, EveryPublishedVectorBothWays)
{
    const auto cases = loadKnownAnswers();
    std::map<std::string, int> perTable;
    for (const auto& answer : cases) {
        ++perTable[answer.table];
        EXPECT_EQ(crypt(answer, answer.plain, true), answer.cipher) << answer.table << " key " << answer.key;
        EXPECT_EQ(crypt(answer, answer.cipher, false), answer.plain) << answer.table << " key " << answer.key;
    }
    const std::map<std::string, int> expected = {
        {"variable-plaintext", 64}, {"variable-key", 56}, {"permutation", 32}, {"substitution", 19}};
    EXPECT_EQ(perTable, expected);
}

TEST(DesKnownAnswer, ParityBitsTakeNoPart)
{
    const KnownAnswer answer{"substitution", "7ca110454a1a6e57", "01a1d6d039776742", "690f5b0d9a26939b"};
    for (std::size_t byte = 0; byte < 8; ++byte) {
        DesKey key = keyFromHex(answer.key);
        key[byte] ^= 1;
        ExpandDesKey(key, true);
        std::uint8_t block[8];
        blockFromHex(answer.plain, block);
        DesCryptBlock(block, block);
        EXPECT_EQ(toHex(block, 8, false), answer.cipher) << "flipped parity of key byte " << byte;
    }
}

TEST(DesKnownAnswer, InPlaceEqualsSeparateBuffers)
{
    ExpandDesKey(keyFromHex("0131d9619dc1376e"), false);
    std::uint8_t block[8];
    blockFromHex("5cd54ca83def57da", block);
    std::uint8_t separate[8];
    DesCryptBlock(block, separate);
    DesCryptBlock(block, block);
    EXPECT_EQ(toHex(block, 8), toHex(separate, 8));
}
