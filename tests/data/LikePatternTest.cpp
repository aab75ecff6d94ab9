#include "DatabaseError.h"
#include "LikePattern.h"

#include <gtest/gtest.h>

TEST(LikePattern, MatchesAsJetDoes)
{
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"%阴阳%", "阴阳五行", true},
        {"%阴阳%", "论阴阳", true},
        {"%阴阳%", "阴 阳", false},
        {"%%", "", true},
        {"%", "anything", true},
        {"", "", true},
        {"", "a", false},
        {"%0,27,%", "0,27,28,", true},
        {"%0,27,28,%", "0,27,", false},
        {"%0,27,28,%", "0,27,28,", true},
        {"%27,%", "0,27", false},
        {"%1A%", "x1ay", true},            // a letter with case: matched without regard to it
        {"a_c", "abc", true},
        {"a_c", "ac", false},
        {"a_c", "a阴c", true},
        {"%_%", "", false},
        {"%_%", "x", true},
        {"%ABC%", "xabcx", true},          // letter case is ignored both ways
        {"%abc%", "XABCX", true},
        {"%ÄÖ%", "äö", true},
        {"%Straße%", "STRASSE", false},    // one character for one character
        {"a%b%c", "aXbYc", true},
        {"a%b%c", "aXcYb", false},
        {"%aab", "aaab", true},
        {"*", "x", false},                 // * ? # are plain characters
        {"*", "*", true},
        {"?#", "?#", true},
        {"[a-c]x", "Bx", true},
        {"[a-c]x", "dx", false},
        {"[!a-c]x", "dx", true},
        {"[!a-c]x", "Ax", false},
        {"[%]%", "%off", true},
        {"[%]%", "off", false},
        {"[_]", "_", true},
        {"[_]", "a", false},
        {"[[]", "[", true},
        {"[-a]", "-", true},
        {"[a-]", "-", true},
        {"[阴阳]", "阳", true},
        {"a[]b", "ab", true},
        {"[!]", "x", true},
        {"a]", "a]", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LikePattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.text)), c.matches)
            << c.pattern << " against " << c.text;
}

TEST(LikePattern, RefusesPatternsJetRefuses)
{
    for (const char* pattern : {"[", "%[a", "a[bc", "[z-a]", "%[9-0]%"})
        EXPECT_THROW(LikePattern(QString::fromUtf8(pattern)), DatabaseError) << pattern;
}

TEST(LikePattern, StaysFastOnManyPercents)
{
    const QString text(20000, QLatin1Char('a'));
    EXPECT_FALSE(LikePattern(QStringLiteral("%a%a%a%a%a%a%a%a%b")).matches(text));
}
