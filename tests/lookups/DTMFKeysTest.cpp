/*
 * Checks the DTMF key table: sixteen rows in keypad order 1 to 9, 0, *, # and A to D, with codes
 * "1" to "16" equal to the row numbers. It also checks the finders, which return a row or -1,
 * DTMFDigitFromCode, which returns a key or "", and the routines that count, check, space out and
 * insert keys in space-separated key strings.
 */
#include "lookups/Init_DTMF.h"

#include <gtest/gtest.h>

#include <string>

namespace pelix {
namespace {

TEST(DTMFKeys, TableAndFinders)
{
    InitDTMFDigits();
    // If the second build appended rows, the count would be 32 instead of 16.
    InitDTMFDigits();  // a second build must not add rows
    EXPECT_EQ(DTMFDigits().rowCount(), 16);

    // In keypad order "0" comes tenth and "A" thirteenth.
    EXPECT_EQ(FindDTMFDigit("A"), 13);
    EXPECT_EQ(FindDTMFDigit("0"), 10);
    EXPECT_EQ(FindDTMFDigit("D"), 16);
    for (const char* bad : {"a", "", "11", "1 ", " 1", "AB", "E", "\xB1"})
        EXPECT_EQ(FindDTMFDigit(bad), -1) << '"' << bad << '"';

    // A code is the row number as plain text, so "013", "0" and "17" all miss.
    EXPECT_EQ(DTMFDigitFromCode("16"), "D");
    EXPECT_EQ(DTMFDigitFromCode("13"), "A");
    EXPECT_EQ(DTMFDigitFromCode("10"), "0");
    for (const char* bad : {"0", "", "013", "17", " 1", "-1"})
        EXPECT_EQ(DTMFDigitFromCode(bad), "") << '"' << bad << '"';
}

TEST(DTMFKeys, FillListReadsKeypadOrderWithCodes)
{
    const ListEntries e = FillDTMFList();
    ASSERT_EQ(e.size(), 16u);
    std::string keys;
    for (size_t i = 0; i < e.size(); ++i) {
        keys += e[i].text;
        // itemData is the 1-based position in keypad order.
        EXPECT_EQ(e[i].itemData, static_cast<int>(i + 1));
    }
    EXPECT_EQ(keys, "1234567890*#ABCD");
}

TEST(DTMFKeys, CountAndCheckStrings)
{
    struct Case {
        std::string s;
        int count, check;
    } const cases[] = {
        {"1 2 3 4 5 6 7 8 9 0", 10, 0},
        {"1 2 3 4 5 6 7 8 9 0 A", 11, 8},
        {"1  2", 2, 8},
        {"1 2 ", 2, 8},
        {" 1", 1, 8},
        {"123", 0, 8},
        {"1 2 3", 3, 0},
        {"NONE STORED", 0, 0},
        {"none stored", 0, 8},
        {"1 X 2", 2, 8},
        {"", 0, 8},
        {"1 a", 1, 8},
        {"*", 1, 0},
        {"1 \xB1", 1, 8},
    };
    // Count tallies the valid single-key tokens, so "1 X 2" counts 2 and "123" counts 0. Check
    // passes only at most ten valid keys with single spaces and no leading or trailing blank, or
    // the exact text "NONE STORED". Eleven keys, lower-case "none stored" or an empty string give
    // 8.
    for (const Case& c : cases) {
        EXPECT_EQ(CountDTMFDigits(c.s), c.count) << '"' << c.s << '"';
        EXPECT_EQ(CheckDTMFString(c.s), c.check) << '"' << c.s << '"';
    }
}

TEST(DTMFKeys, SpaceString)
{
    // Existing blanks are dropped and every remaining character becomes its own token, invalid
    // ones included. "NONE STORED" is passed through whole.
    EXPECT_EQ(SpaceDTMFString("123"), "1 2 3");
    EXPECT_EQ(CheckDTMFString(SpaceDTMFString("123")), 0);
    EXPECT_EQ(SpaceDTMFString("12 3a"), "1 2 3 a");
    EXPECT_EQ(SpaceDTMFString(" 1  2 "), "1 2");
    EXPECT_EQ(SpaceDTMFString(""), "");
    EXPECT_EQ(SpaceDTMFString("   "), "");
    EXPECT_EQ(SpaceDTMFString("NONE STORED"), "NONE STORED");
    EXPECT_EQ(SpaceDTMFString("\xB1\xB2"), "\xB1 \xB2");
}

TEST(DTMFKeys, InsertAtCaret)
{
    struct Case {
        std::string text;
        int start, length;
        std::string result;
        int caret;
    } const cases[] = {
        {"", 0, 0, "5 ", 2},
        {"1 2", 0, 0, "5 1 2", 2},
        {"1 2", 3, 0, "1 2 5", 5},
        {"1 2", 1, 0, "1 5  2", 4},
        {"1 2 3", 2, 1, "1  5  3", 5},
        {"1 2 3", 0, 3, "5  3", 2},
        {"1 2 3", 2, 3, "1  5 ", 5},
        {"1 2 3", 0, 5, "5 ", 2},
    };
    // The key replaces the selection [start, start+length) together with padding blanks. For
    // example, "1 2" with the caret at 1 becomes "1" + " 5 " + " 2" = "1 5  2", and the caret
    // lands at 4, just after the inserted " 5 ".
    for (const Case& c : cases)
        EXPECT_EQ(InsertDTMFDigit(c.text, c.start, c.length, "5"), (CaretEdit{c.result, c.caret}))
            << '"' << c.text << "\" at " << c.start << '+' << c.length;
}

} // namespace
} // namespace pelix
