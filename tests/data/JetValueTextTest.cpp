#include "JetValueText.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace jetread;

TEST(JetValueText, DatesReadAsAChineseShortDate)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "1899/12/30"},
        {41294.0, "2013/1/20"},
        {41294.5, "2013/1/20 12:00:00"},
        {41294.0 + 1.0 / 86400, "2013/1/20 0:00:01"},
        {41294.99999999, "2013/1/20 23:59:59"},   // to the millisecond, seconds shown whole
        {41294.999999999, "2013/1/21"},           // rounds to the next midnight
        {-1.25, "1899/12/29 6:00:00"},        // before 1899-12-30 the fraction still counts forward
        {-657434.0, "0100/1/1"},
        {2958465.0, "9999/12/31"},
        {2958466.0, "2958466"},               // past 9999: the plain number
        {-700000.0, "-700000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateTimeText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(JetValueText, DecodesPlainAndCompressedText)
{
    const std::vector<uchar> plain = {0x34, 0x96, 0x33, 0x96, 'A', 0};                 // 阴阳A in UCS-2
    EXPECT_EQ(decodeText(plain), QStringLiteral("阴阳A"));
    const std::vector<uchar> compressed = {0xFF, 0xFE, 'A', 'B', 0, 0x34, 0x96, 0, 'C'};  // AB, then 阴 in UCS-2, then C
    EXPECT_EQ(decodeText(compressed), QStringLiteral("AB阴C"));
    const std::vector<uchar> odd = {'A', 0, 'B'};                                          // a stray last byte is dropped
    EXPECT_EQ(decodeText(odd), QStringLiteral("A"));
    const std::vector<uchar> cutPair = {0xFF, 0xFE, 'A', 0, 0x34};                         // half a character at the end
    EXPECT_EQ(decodeText(cutPair), QStringLiteral("A"));
    EXPECT_EQ(decodeText({}), QString());
}

TEST(JetValueText, NumbersReadInDecimal)
{
    EXPECT_EQ(currencyText(123450), "12.345");
    EXPECT_EQ(currencyText(-10000), "-1");
    EXPECT_EQ(currencyText(1), "0.0001");
    EXPECT_EQ(doubleText(0.1), "0.1");
    EXPECT_EQ(doubleText(2648), "2648");
    EXPECT_EQ(singleText(1.5f), "1.5");

    // A sign byte, then four 32-bit little-endian words, most significant first.
    std::array<uchar, 17> decimal{};
    decimal[13] = 0xD2;
    decimal[14] = 0x04;   // 1234 in the least significant word
    EXPECT_EQ(decimalText(decimal, 0), "1234");
    EXPECT_EQ(decimalText(decimal, 2), "12.34");
    EXPECT_EQ(decimalText(decimal, 6), "0.001234");
    decimal[0] = 0x80;
    EXPECT_EQ(decimalText(decimal, 1), "-123.4");
    decimal = {};
    decimal[0] = 0x80;
    EXPECT_EQ(decimalText(decimal, 0), "0");
    decimal[1] = 0x01;   // the most significant word
    EXPECT_EQ(decimalText(decimal, 0), "-79228162514264337593543950336");

    const std::array<uchar, 16> guid = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(guidText(guid), "{00112233-4455-6677-8899-AABBCCDDEEFF}");
}
