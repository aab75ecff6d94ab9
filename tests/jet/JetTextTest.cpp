#include "JetText.h"

#include <gtest/gtest.h>

using jet::Bytes;

TEST(JetText, CompressesOnlyWhenEveryCharacterFitsOneByteAndItSavesSpace)
{
    struct Case {
        std::u16string text;
        Bytes stored;
    };
    const Case cases[] = {
        {u"", {}},
        {u"ab", {'a', 0, 'b', 0}},                        // FF FE would not save anything
        {u"One", {0xFF, 0xFE, 'O', 'n', 'e'}},
        {u"0,27,28,", {0xFF, 0xFE, '0', ',', '2', '7', ',', '2', '8', ','}},
        {u"\u00e4\u00e4k", {0xFF, 0xFE, 0xE4, 0xE4, 'k'}},
        {u"中医", {0x2D, 0x4E, 0x3B, 0x53}},
        {u"ab中", {'a', 0, 'b', 0, 0x2D, 0x4E}},          // one wide character: all UCS-2
    };
    for (const Case& c : cases)
        EXPECT_EQ(jet::EncodeCompressibleText(c.text), c.stored) << jet::ToUtf8(c.text);
}

TEST(JetText, CatalogNameKeyUsesTheGeneralLegacyCodes)
{
    // As Access stores "Databases" in the MSysObjects name index.
    EXPECT_EQ(jet::CatalogNameKey(u"Databases"), (Bytes{0x7F, 0x4F, 0x4A, 0x6D, 0x4A, 0x4C, 0x4A, 0x6B, 0x51, 0x6B, 0x01, 0x00}));
    EXPECT_EQ(jet::CatalogNameKey(u"databases"), jet::CatalogNameKey(u"Databases"));
    EXPECT_EQ(jet::CatalogNameKey(u"A1 "), (Bytes{0x7F, 0x4A, 0x38, 0x01, 0x00}));
    EXPECT_THROW(jet::CatalogNameKey(u"文章"), std::invalid_argument);
    EXPECT_THROW(jet::CatalogNameKey(u"a_b"), std::invalid_argument);
}

TEST(JetText, ToUtf8KeepsEveryCharacter)
{
    EXPECT_EQ(jet::ToUtf8(u"编号 ok \U0001F600"), "编号 ok \U0001F600");
}
