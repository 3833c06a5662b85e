/*
 * Checks the macro function table: 970 rows of functions and blank spacer rows, codes rising from
 * 1 to 1005 with gaps, exact texts at sample rows, the exact-text finder, the filler that stops at
 * code 990 unless HasEEPROM is set, and the copy made by CopyMacroFunctions. The fixture builds
 * both tables before each test and restores the shared HasEEPROM flag afterward, because several
 * tests overwrite it.
 */
#include "lookups/Init_Macros.h"

#include "AnyTexts.h"
#include "database/Store.h"

#include <gtest/gtest.h>

#include <set>

namespace pelix {
namespace {

class MacroFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // HasEEPROM lives in the shared store, so it is saved here and put back in TearDown.
        // Otherwise later tests would see whatever flag a test left behind.
        savedEEPROM_ = store().HasEEPROM;
        InitMacroFunctions();
        CopyMacroFunctions();
    }
    void TearDown() override { store().HasEEPROM = savedEEPROM_; }

    // A spacer is a row with an empty code; the first test also expects its text to be all blanks.
    static bool isSpacer(int r) { return MacroFunctions().code(r).empty(); }

private:
    bool savedEEPROM_ = false;
};

TEST_F(MacroFunctionsTest, HasEightHundredEightyOneFunctionsAndEightyNineSpacers)
{
    const LookupTable& t = MacroFunctions();
    ASSERT_EQ(t.rowCount(), 970);
    int functions = 0, spacers = 0;
    for (int r = 1; r <= t.rowCount(); ++r) {
        if (isSpacer(r)) {
            ++spacers;
            EXPECT_EQ(t.text(r).find_first_not_of(' '), std::string::npos) << "spacer row " << r;
        } else {
            ++functions;
        }
    }
    EXPECT_EQ(functions, 881);
    EXPECT_EQ(spacers, 89);
}

TEST_F(MacroFunctionsTest, CodesRiseWithTheDocumentedGapsAndOpenEachText)
{
    const LookupTable& t = MacroFunctions();
    std::set<int> codes;
    int previous = 0;
    for (int r = 1; r <= t.rowCount(); ++r) {
        if (isSpacer(r)) continue;
        const std::string& code = t.code(r);
        // stoi is safe here because spacers are skipped, and every remaining code must be a
        // decimal number.
        const int value = std::stoi(code);
        EXPECT_GT(value, previous) << "row " << r;
        previous = value;
        EXPECT_EQ(std::to_string(value), code) << "row " << r;  // no leading zeros
        // rfind at position 0 checks that the text starts with the code and a space, as in "990
        // Call Macro 90".
        EXPECT_EQ(t.text(r).rfind(code + " ", 0), 0u) << "row " << r;
        codes.insert(value);
    }
    std::set<int> expected;
    // 1005 numbers minus the 124 in the gaps (1 + 1 + 2 + 109 + 11) leaves 881, which matches the
    // function count in the first test.
    for (int n = 1; n <= 1005; ++n) {
        const bool gap = n == 255 || n == 510 || n == 568 || n == 569 || (n >= 701 && n <= 809) ||
                         (n >= 890 && n <= 900);
        if (!gap) expected.insert(n);
    }
    EXPECT_EQ(codes, expected);
}

TEST_F(MacroFunctionsTest, SpacersSeparateTheGroups)
{
    const LookupTable& t = MacroFunctions();
    EXPECT_FALSE(isSpacer(1));
    EXPECT_FALSE(isSpacer(t.rowCount()));
    std::vector<int> doubled;
    // Two spacers in a row start at rows 477 and 616, and the texts just before and after mark the
    // group boundaries.
    for (int r = 2; r <= t.rowCount(); ++r)
        if (isSpacer(r) && isSpacer(r - 1)) doubled.push_back(r - 1);
    EXPECT_EQ(doubled, (std::vector<int>{477, 616}));
    EXPECT_EQ(t.text(476), "427 Extended Logic Output 32 PULSE");
    EXPECT_EQ(t.text(479), "428 Extended Logic Output 1 OFF");
    EXPECT_EQ(t.text(615), "559 Port 3 TX Timer Reset");
    EXPECT_EQ(t.text(618), "560 RSSI (Sig. Strength) Readback");
}

TEST_F(MacroFunctionsTest, SpotRowsKeepTheirExactTexts)
{
    struct Row { int row; const char* text; };
    // Texts are kept exactly as stored, including doubled and trailing blanks and missing spaces.
    for (const Row& r : {Row{2, "2 Port 2 Carrier & Tone  Access"}, Row{66, "58 Port 1Courtesy Tone 10"},
                         Row{69, "60 Port 2 Courtesy Tone 2  "}, Row{641, "580 Read ADC Channel 3 HighValue"},
                         Row{703, "630 Port 1 Next Courtesy Tone 1 "}, Row{769, "690  Vossick Power OFF"},
                         Row{955, "990 Call Macro 90"}, Row{956, "991 Call Macro 91"},
                         Row{970, "1005 Call Macro 105"}})
        EXPECT_EQ(MacroFunctions().text(r.row), r.text) << r.row;
}

TEST_F(MacroFunctionsTest, FindMacroFunctionMatchesExactlyAndFindsTheEmptyCode)
{
    store().HasEEPROM = false;
    struct Case { const char* code; int row; };
    // Spacer rows push rows past their codes, so "13" sits in row 15. The empty code finds row 7,
    // the first spacer. Matching is exact, so "07", " 7" and gap codes such as 255 miss.
    for (const Case& c : {Case{"1", 1}, Case{"7", 8}, Case{"13", 15}, Case{"669", 745}, Case{"699", 781},
                          Case{"1005", 970}, Case{"", 7}, Case{"07", -1}, Case{" 7", -1}, Case{"7 ", -1},
                          Case{"255", -1}, Case{"510", -1}, Case{"800", -1}, Case{"1006", -1}, Case{" ", -1}})
        EXPECT_EQ(FindMacroFunction(c.code), c.row) << '"' << c.code << '"';
}

TEST_F(MacroFunctionsTest, FillFunctionListFollowsHasEEPROM)
{
    store().HasEEPROM = false;
    // Without EEPROM the list stops at code 990, which drops the last 15 rows (991 to 1005): 970 −
    // 15 = 955. Spacers stay in the list with itemData 0, as entry 6 shows.
    ListEntries list = FillFunctionList(store().HasEEPROM);
    ASSERT_EQ(list.size(), 955u);
    EXPECT_EQ(list.back(), (ListEntry{"990 Call Macro 90", 990}));
    EXPECT_EQ(list[0], (ListEntry{"1 Port 1 Carrier & Tone Access", 1}));
    EXPECT_EQ(list[6].itemData, 0);
    EXPECT_EQ(list[6].text.find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(list[7], (ListEntry{"7 Port 1 DTMF Covertone ON", 7}));

    store().HasEEPROM = true;
    list = FillFunctionList(store().HasEEPROM);
    ASSERT_EQ(list.size(), 970u);
    EXPECT_EQ(list.back(), (ListEntry{"1005 Call Macro 105", 1005}));
}

TEST_F(MacroFunctionsTest, EveryLoadRebuildsTheSameCopy)
{
    // Together with SetUp this is three copies. The copy must still have 970 rows and match the
    // master row for row, so each copy must rebuild rather than append.
    CopyMacroFunctions();
    CopyMacroFunctions();
    const LookupTable& copy = MacroFunctionList();
    ASSERT_EQ(copy.rowCount(), 970);
    for (int r = 1; r <= 970; ++r) {
        EXPECT_EQ(copy.text(r), MacroFunctions().text(r));
        EXPECT_EQ(copy.code(r), MacroFunctions().code(r));
    }
}

TEST_F(MacroFunctionsTest, FinderTakesAnyText)
{
    // Only the absence of exceptions is checked.
    for (const std::string& t : testing::anyTexts()) EXPECT_NO_THROW(FindMacroFunction(t));
}

} // namespace
} // namespace pelix
