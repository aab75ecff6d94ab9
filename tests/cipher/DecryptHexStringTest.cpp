#include "DesTestSupport.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(BuildDesKey, Folding)
{
    struct Case {
        std::string keyText;
        DesKey expected;
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"\x01", {0, 1, 0, 0, 0, 0, 0, 0}},
        {"1234567", {0, '1', '2', '3', '4', '5', '6', '7'}},
        {"12345678", {'8', '1', '2', '3', '4', '5', '6', '7'}},
        {"123456789", {'8', '1' + '9', '2', '3', '4', '5', '6', '7'}},
        {"\xff\xff\xff\xff\xff\xff\xff\xff\x02", {0xff, 0x01, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},   // wraps at 256
        {"\0\0"s, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildDesKey(c.keyText), c.expected) << "key text of " << c.keyText.size() << " bytes";
}

TEST(DecryptHexString, HexDecodingAndCuts)
{
    const std::string key = "5207319";
    const std::string block1 = encipherToHex("ABCDEFGH", key);   // 16 digits
    const std::string lower = [&] {
        std::string s = block1;
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }();
    struct Case {
        const char* what;
        std::string hex;
        std::string expected;
    };
    const Case cases[] = {
        {"one block", block1, "ABCDEFGH"},
        {"lower-case digits", lower, "ABCDEFGH"},
        {"short plain text comes back", encipherToHex("Hi", key), "Hi"},
        {"stops at the first zero byte", encipherToHex("ab\0cdefghij"s, key), "ab"},
        {"first byte zero gives nothing", encipherToHex("\0bcdefgh"s, key), ""},
        {"empty text", "", ""},
        {"blank inside", block1.substr(0, 8) + " " + block1.substr(8), ""},
        {"line break at the end", block1 + "\n", ""},
        {"sign", "+" + block1, ""},
        {"dollar", "$" + block1.substr(1), ""},
        {"byte over 127", block1 + "\xc3", ""},
        {"bad digit in the second block", block1 + "0G", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecryptHexString(c.hex, key), c.expected) << c.what;
}

TEST(DecryptHexString, PartialBlocksAreZeroFilled)
{
    const std::string key = "5207319";
    // 18 digits: the second block is one cipher byte followed by seven zero bytes.
    const std::string hex = encipherToHex("ABCDEFGH", key) + "7";
    std::uint8_t block[8] = {0x07, 0, 0, 0, 0, 0, 0, 0};
    ExpandDesKey(BuildDesKey(key), false);
    DesCryptBlock(block, block);
    std::string second(reinterpret_cast<const char*>(block), 8);
    second = second.substr(0, second.find('\0'));
    EXPECT_EQ(DecryptHexString(hex, key), "ABCDEFGH" + second);
    EXPECT_EQ(DecryptHexString(hex.substr(0, 16) + "07", key), DecryptHexString(hex, key))
        << "a lone last digit is the byte 0 to 15";
}

TEST(DecryptHexString, KeysThatFoldAlikeDecipherAlike)
{
    const std::string hex = encipherToHex("Same text for both keys", "1234567");
    const std::string same = DecryptHexString(hex, "1234567");
    EXPECT_EQ(same, "Same text for both keys");
    EXPECT_EQ(DecryptHexString(hex, "1234567\0\0"s), same) << "zero bytes past the seventh add nothing";
    EXPECT_EQ(DecryptHexString(hex, "1234567\x01"), same) << "differs only in a parity bit";
    EXPECT_NE(DecryptHexString(hex, "1234568"), same);
    EXPECT_EQ(DecryptHexString(hex, "1234568").find('\0'), std::string::npos);
}
