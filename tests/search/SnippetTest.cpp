#include "Snippet.h"

#include <gtest/gtest.h>

namespace {

// 60 characters, every one different, so that a piece shows where it came from.
QString Numbered()
{
    QString text;
    for (char16_t c = u'一'; text.size() < 60; ++c)
        text.append(QChar(c));
    return text;
}

TEST(SnippetAround, PutsTheHitInTheMiddleOfThirtyCharacters)
{
    const QString text = Numbered();
    const Snippet snippet = SnippetAround(text, 30, 4);
    EXPECT_EQ(snippet.text.size(), SnippetLength);
    EXPECT_EQ(snippet.text.mid(snippet.hitStart, 4), text.mid(30, 4));
    EXPECT_EQ(snippet.hitStart, 13);
}

struct Place {
    qsizetype textLength;
    qsizetype hitStart;
    qsizetype hitLength;
    qsizetype snippetLength;
};

class SnippetPlaceTest : public testing::TestWithParam<Place> {};

TEST_P(SnippetPlaceTest, KeepsTheHitWholeAndStaysInTheText)
{
    const QString text = Numbered().left(GetParam().textLength);
    const Snippet snippet = SnippetAround(text, GetParam().hitStart, GetParam().hitLength);
    EXPECT_EQ(snippet.text.size(), GetParam().snippetLength);
    EXPECT_EQ(snippet.text.mid(snippet.hitStart, GetParam().hitLength),
              text.mid(GetParam().hitStart, GetParam().hitLength));
    EXPECT_TRUE(text.contains(snippet.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, SnippetPlaceTest,
                         testing::Values(Place{60, 0, 2, 30},     // at the start
                                         Place{60, 58, 2, 30},    // at the end
                                         Place{12, 5, 2, 12},     // a short text is all of it
                                         Place{60, 10, 40, 40},   // a long hit is all of the snippet
                                         Place{60, 29, 1, 30}));

TEST(SnippetAround, LeavesOutSpaceAtEitherEnd)
{
    QString text = Numbered();
    text[17] = u' ';   // where the window around 30 begins
    text[46] = u' ';   // and where it ends
    const Snippet snippet = SnippetAround(text, 30, 4);
    EXPECT_EQ(snippet.text, text.mid(18, 28));
    EXPECT_EQ(snippet.hitStart, 12);
}

}   // namespace
