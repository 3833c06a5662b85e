/*
 * Checks the CW character table and the ID extras table: their row counts, how rows pair with
 * codes, the finders that map a token or code to a 1-based row or -1, the translators that answer
 * "" on a miss, and the ID and character checks that return 0 for valid text and 8 otherwise. Each
 * table is built with its Init routine before it is read.
 */
#include "lookups/Init_IDs.h"

#include "AnyTexts.h"

#include <gtest/gtest.h>

namespace pelix {
namespace {

TEST(CWCharacters, TableHoldsDigitsLettersAndSigns)
{
    InitCWCharacters();
    const LookupTable& cw = CWCharacters();
    ASSERT_EQ(cw.rowCount(), 43);
    // Rows are 1-based, so digit d sits in row d+1 with code "0d": for example 5 is in row 6 with
    // code "05".
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(cw.text(d + 1), std::to_string(d));
        EXPECT_EQ(cw.code(d + 1), "0" + std::to_string(d));
    }
    // Codes are distinct: every code finds its own row.
    for (int r = 1; r <= 43; ++r) EXPECT_EQ(cw.findCode(cw.code(r)), r) << r;
}

TEST(CWCharacters, FindCWCharacterComparesTheTokenAsItStands)
{
    struct Case { const char* token; int row; };
    // The token is compared exactly, with no trimming or case folding, so "A" finds row 11 while
    // "a", " A" and "A " give -1.
    for (const Case& c : {Case{"A", 11}, Case{"a", -1}, Case{" A", -1}, Case{"A ", -1}, Case{"", -1},
                          Case{"   ", -1}, Case{"0", 1}, Case{"Z", 36}, Case{"SK", 37}, Case{"sk", -1},
                          Case{"WORD_SPACE", 38}, Case{"?", 43}, Case{"AB", -1}, Case{"\xC1", -1}})
        EXPECT_EQ(FindCWCharacter(c.token), c.row) << '"' << c.token << '"';
}

TEST(CWCharacters, CharactersTranslateToCodesAndBack)
{
    struct Case { const char* character; const char* code; };
    for (const Case& c : {Case{"A", "21"}, Case{"Z", "90"}, Case{"SK", "60"}, Case{"WORD_SPACE", "11"},
                          Case{"P", "70"}, Case{"S", "73"}, Case{"/", "12"}, Case{"a", ""}, Case{"", ""}})
        EXPECT_EQ(CWCharToCode(c.character), c.code) << c.character;

    // Blanks around a code and one leading zero are accepted: "5", "05" and " 5 " all give "5".
    // "005", "x" and the unused code "15" give "".
    for (const Case& c : {Case{"5", "5"}, Case{"5", "05"}, Case{"5", " 5 "}, Case{"SK", "60"}, Case{"?", "20"},
                          Case{"", "15"}, Case{"", "   "}, Case{"", ""}, Case{"", "005"}, Case{"", "x"}})
        EXPECT_EQ(CWCodeToChar(c.code), c.character) << '"' << c.code << '"';
}

TEST(CWCharacters, FilledListShowsAllRowsInOrder)
{
    // Each entry carries its code as an integer: "Z" has code "90" and gives 90, and "0" has code
    // "00" and gives 0.
    const ListEntries list = FillCWList();
    ASSERT_EQ(list.size(), 43u);
    EXPECT_EQ(list.front(), (ListEntry{"0", 0}));
    EXPECT_EQ(list[35], (ListEntry{"Z", 90}));
    EXPECT_EQ(list[36], (ListEntry{"SK", 60}));
    EXPECT_EQ(list[37], (ListEntry{"WORD_SPACE", 11}));
    EXPECT_EQ(list.back(), (ListEntry{"?", 20}));
}

TEST(CWCharacters, CWIDHoldsOneToFifteenCharacters)
{
    struct Case { std::string in; int result; };
    // CheckCWID wants 1 to 15 table characters separated by single spaces. A 16th token, an empty
    // string, unspaced letters, lower case, a doubled blank or a trailing blank each give 8.
    for (const Case& c : {Case{"W 1 A B C WORD_SPACE R P T 0 1 2 3 4 5", 0},  // 15
                          Case{"W 1 A B C WORD_SPACE R P T 0 1 2 3 4 5 6", 8},  // 16
                          Case{"", 8}, Case{"W1ABC", 8}, Case{"W 1 a", 8}, Case{"W  1", 8}, Case{"W 1 ", 8},
                          Case{"SK AR / , ? -", 0}})
        EXPECT_EQ(CheckCWID(c.in), c.result) << '"' << c.in << '"';
    // Unlike CheckCWID, CheckCWCharacters accepts the empty string, but it still rejects lower
    // case.
    EXPECT_EQ(CheckCWCharacters(""), 0);
    EXPECT_EQ(CheckCWCharacters("A b"), 8);
}

TEST(IDExtras, TableAndFinder)
{
    InitIDExtras();
    ASSERT_EQ(IDExtras().rowCount(), 12);
    EXPECT_EQ(IDExtras().text(11), "Time  & Good M/A/E After ID");
    struct Case { const char* code; int row; };
    // Blanks around the code are trimmed, but the rest is compared as text: " 11 " finds row 12,
    // while "05" and "12" miss.
    for (const Case& c : {Case{" 11 ", 12}, Case{"11", 12}, Case{"0", 1}, Case{"7", 8}, Case{"05", -1},
                          Case{"12", -1}, Case{"", -1}, Case{"  ", -1}, Case{"-1", -1}})
        EXPECT_EQ(FindIDExtras(c.code), c.row) << '"' << c.code << '"';
}

TEST(IDExtras, FilledListCarriesTheCodes)
{
    // Codes run "0" to "11" in rows 1 to 12, so list index i carries itemData i.
    const ListEntries list = FillIDExtrasList();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0], (ListEntry{"None Selected", 0}));
    EXPECT_EQ(list[7], (ListEntry{"Good M/A/E Before & Time After ID", 7}));
    EXPECT_EQ(list[11], (ListEntry{"Random Rotation", 11}));
}

TEST(CWCharacters, RoutinesTakeAnyText)
{
    // Only the absence of exceptions is checked. The results for these odd texts are not examined.
    for (const std::string& t : testing::anyTexts()) {
        EXPECT_NO_THROW({
            FindCWCharacter(t);
            CWCharToCode(t);
            CWCodeToChar(t);
            CheckCWCharacters(t);
            CheckCWID(t);
            FindIDExtras(t);
        });
    }
}

} // namespace
} // namespace pelix
