// A term's page name: a valid Windows file name made from its title.
#include "TermPageName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char16_t* title;
    const char16_t* name;
};

class TermPageNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TermPageNameTest, MakesAValidFileName)
{
    EXPECT_EQ(TermPageName(QString::fromUtf16(GetParam().title)), QString::fromUtf16(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TermPageNameTest,
    ::testing::Values(
        NameCase{u"阴阳", u"阴阳.htm"}, NameCase{u"", u".htm"}, NameCase{u"a b.c", u"a b.c.htm"},
        // Characters that may not stand in a file name: one "_" each.
        NameCase{u"a\\b/c:d*e?f\"g<h>i|j", u"a_b_c_d_e_f_g_h_i_j.htm"}, NameCase{u"//", u"__.htm"},
        NameCase{u"\x01" u"a\tb\nc\x1f" u"d\x7f", u"_a_b_c_d\x7f.htm"},
        // Full-width forms are no forbidden characters.
        NameCase{u"气血／津液：", u"气血／津液：.htm"},
        // Characters outside the ANSI code page stay in the name.
        NameCase{u"한", u"한.htm"},
        // Reserved device names, up to the first dot, in any letter case.
        NameCase{u"CON", u"_CON.htm"}, NameCase{u"con", u"_con.htm"}, NameCase{u"Prn", u"_Prn.htm"},
        NameCase{u"aux", u"_aux.htm"}, NameCase{u"NUL", u"_NUL.htm"}, NameCase{u"COM1", u"_COM1.htm"},
        NameCase{u"com9", u"_com9.htm"}, NameCase{u"LPT1", u"_LPT1.htm"}, NameCase{u"lpt9", u"_lpt9.htm"},
        NameCase{u"con.txt", u"_con.txt.htm"}, NameCase{u"NUL.", u"_NUL..htm"}, NameCase{u"aux.a.b", u"_aux.a.b.htm"},
        // A name that only looks like one.
        NameCase{u"COM0", u"COM0.htm"}, NameCase{u"COM10", u"COM10.htm"}, NameCase{u"LPT", u"LPT.htm"},
        NameCase{u"CONSOLE", u"CONSOLE.htm"}, NameCase{u"a.CON", u"a.CON.htm"}, NameCase{u".con", u".con.htm"},
        NameCase{u"CON ", u"CON .htm"}, NameCase{u"xNUL", u"xNUL.htm"}, NameCase{u"COM１", u"COM１.htm"},
        // A replaced character does not make a device name.
        NameCase{u"CO?", u"CO_.htm"}, NameCase{u"CON?", u"CON_.htm"}));

TEST(TermPageName, ZeroCharacterIsAControlCharacter)
{
    EXPECT_EQ(TermPageName(QString(u'\0') + QStringLiteral("x")), QStringLiteral("_x.htm"));
}

}   // namespace
