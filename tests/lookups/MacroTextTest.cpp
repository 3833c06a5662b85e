/*
 * Checks the text routines used to edit macros: normalizing a string of function codes, checking
 * it against the macro function table, counting the storage slots it needs, naming each function,
 * inserting a code at the caret, and checking a six-digit macro subset. The fixture builds the
 * macro function table and its copy, because the checks and descriptions look codes up there.
 */
#include "lookups/MacroText.h"

#include "AnyTexts.h"
#include "database/Store.h"
#include "lookups/Init_Macros.h"

#include <gtest/gtest.h>

namespace pelix {
namespace {

class MacroTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = store().HasEEPROM;
        store().HasEEPROM = false;  // the checks ignore it
        InitMacroFunctions();
        CopyMacroFunctions();
    }
    void TearDown() override { store().HasEEPROM = saved_; }

private:
    bool saved_ = false;
};

// Builds n space-separated "1" codes, for example ones(3) is "1 1 1", to test strings with more
// than fifteen codes.
std::string ones(int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += i ? " 1" : "1";
    return out;
}

TEST_F(MacroTextTest, NormalizeMacroString)
{
    struct Case { const char* in; const char* out; };
    // Blanks, or "none" or "none stored" in any case, become "NONE STORED". Otherwise runs of
    // spaces collapse and both ends are trimmed, while tabs and non-numeric tokens are kept.
    for (const Case& c : {Case{"", "NONE STORED"}, Case{"   ", "NONE STORED"}, Case{"none", "NONE STORED"},
                          Case{"NONE", "NONE STORED"}, Case{" none stored ", "NONE STORED"},
                          Case{"None Stored", "NONE STORED"}, Case{"  1   13 901 ", "1 13 901"},
                          Case{"1  13", "1 13"}, Case{"1 abc", "1 abc"}, Case{"1 13 901", "1 13 901"},
                          Case{"a b", "a b"}, Case{"1\t2", "1\t2"}})
        EXPECT_EQ(NormalizeMacroString(c.in), c.out) << '"' << c.in << '"';
}

TEST_F(MacroTextTest, CheckMacroString)
{
    struct Case { const char* in; int result; };
    // Only the exact text "NONE STORED" passes as empty. Each code must be an exact table code, so
    // "07", "01" and the gap codes 255 and 510 fail. Doubled spaces are accepted, but a tab is
    // not.
    for (const Case& c : {Case{"NONE STORED", 0}, Case{"none stored", 8}, Case{"", 8}, Case{"1 13", 0},
                          Case{"1  13", 0}, Case{"1 07", 8}, Case{"01", 8}, Case{"255", 8}, Case{"510", 8},
                          Case{"1 x", 8}, Case{"699", 0}, Case{"1005", 0}, Case{"none", 8}, Case{"1 13 901", 0},
                          Case{"1\t13", 8}})
        EXPECT_EQ(CheckMacroString(c.in), c.result) << '"' << c.in << '"';
}

TEST_F(MacroTextTest, MacroByteCountCountsSlotsPerCodeRange)
{
    struct Case { std::string in; int slots; };
    // For integer codes, 1 to 255 take one slot, 256 to 510 two, 511 to 765 three and 766 to 1020
    // four; 0, negatives and values above 1020 give 5 on their own. For example, "1 13 901" counts
    // 1 + 1 + 4 = 6. Blanks and the empty-slot words count 0.
    for (const Case& c : {Case{"NONE STORED", 0}, Case{"   ", 0}, Case{"", 0}, Case{"1", 1}, Case{"254", 1},
                          Case{"255", 1}, Case{"256", 2}, Case{"510", 2}, Case{"511", 3}, Case{"765", 3},
                          Case{"766", 4}, Case{"1005", 4}, Case{"1020", 4}, Case{"1021", 5}, Case{"0", 5},
                          Case{"-3", 5}, Case{"99999999999999999999", 5}, Case{"1 13 901", 6},
                          Case{"1 x 1005", 5}, Case{" 1  13 ", 2}, Case{"none", 0}, Case{ones(15), 15},
                          Case{ones(16), 16}, Case{"0.5", 1}, Case{"255.5", 1}, Case{"+300", 2}})
        EXPECT_EQ(MacroByteCount(c.in), c.slots) << '"' << c.in << '"';
}

TEST_F(MacroTextTest, MacroDescriptionNamesEachFunction)
{
    struct Case { const char* in; const char* out; };
    // Each code becomes its table text without the leading code, followed by " | ". For example,
    // "7" gives " Port 1 DTMF Covertone ON | ". A code not in the table gives "***ERROR***", and
    // the empty-slot words give "".
    for (const Case& c : {Case{"", ""}, Case{"none", ""}, Case{"None Selected", ""}, Case{"NONE", ""},
                          Case{"901", " Call Macro 1 | "}, Case{"1000", " Call Macro 100 | "},
                          Case{"7", " Port 1 DTMF Covertone ON | "}, Case{" 1", " Port 1 Carrier & Tone Access | "},
                          Case{"1 13", " Port 1 Carrier & Tone Access |  Port 1 Transmit Enable | "},
                          Case{"1 07", " Port 1 Carrier & Tone Access | ***ERROR*** | "},
                          Case{"690", "  Vossick Power OFF | "}, Case{"1  13 ", " Port 1 Carrier & Tone Access |  Port 1 Transmit Enable | "}})
        EXPECT_EQ(MacroDescription(c.in), c.out) << '"' << c.in << '"';
}

TEST_F(MacroTextTest, InsertFunctionAtCursorReplacesTheEmptySlotWords)
{
    struct Case { const char* text; int start; int length; const char* out; int caret; };
    // Upper-case "NONE STORED" or "NONE" is replaced whole, but lower-case "none" is kept. The
    // caret ends just after the inserted code and its blank: "1" with the caret at 1 becomes "1
    // 13" with the caret at 4.
    for (const Case& c : {Case{"NONE STORED", 0, 0, "13 ", 3}, Case{"1", 1, 0, "1 13", 4},
                          Case{"1 901", 0, 0, "13 1 901", 3}, Case{"", 0, 0, "13 ", 3},
                          Case{" NONE ", 0, 0, "13 ", 3}, Case{"NONE STORED", 0, 11, "13 ", 3},
                          // a caret left after the empty-slot words counts as the start
                          Case{"NONE STORED", 11, 0, "13 ", 3}, Case{"none", 0, 0, "13 none", 3},
                          Case{"1 2 3", 2, 1, "1  13  3", 6}})
        EXPECT_EQ(InsertFunctionAtCursor(c.text, c.start, c.length, "13"), (CaretEdit{c.out, c.caret}))
            << '"' << c.text << "\" at " << c.start;
}

TEST_F(MacroTextTest, CheckMacroSubset)
{
    struct Case { const char* in; int result; };
    // A subset must be exactly six digits: two three-digit numbers from 001 to 105, with the first
    // not above the second. So "105001", "000105" and "001106" each give 8.
    for (const Case& c : {Case{"001105", 0}, Case{"090090", 0}, Case{"001001", 0}, Case{"105001", 8},
                          Case{"000105", 8}, Case{"001106", 8}, Case{"00110", 8}, Case{"0011050", 8},
                          Case{"001 05", 8}, Case{" 01105", 8}, Case{"+01105", 8}, Case{"abcdef", 8},
                          Case{"NONE01", 8}, Case{"", 8}})
        EXPECT_EQ(CheckMacroSubset(c.in), c.result) << '"' << c.in << '"';
}

TEST_F(MacroTextTest, RoutinesTakeAnyText)
{
    // The insert gets a selection that runs past the end and uses the whole awkward text as the
    // code.
    for (const std::string& t : testing::anyTexts()) {
        EXPECT_NO_THROW({
            NormalizeMacroString(t);
            CheckMacroString(t);
            MacroByteCount(t);
            MacroDescription(t);
            InsertFunctionAtCursor(t, 3, 1000, t);
            CheckMacroSubset(t);
        });
    }
}

} // namespace
} // namespace pelix
