/*
 * Checks port selection lookups by mode. Codes list port digits in rising order, such as "12" for
 * ports 1 & 2 and "123" for all ports; mode 2 adds "0" for None and mode 3 adds "99". The finder
 * returns a row or -1, and the filler lists entries with the code as itemData.
 */
#include "lookups/Init_PortSwitches.h"
#include "lookups/PortSelections.h"

#include <gtest/gtest.h>

#include <string>

namespace pelix {
namespace {

TEST(PortLists, FindPortSelection)
{
    struct Case {
        std::string code;
        int mode1, mode2, mode3;
    } const cases[] = {
        {"0", -1, 8, -1},    {"99", -1, -1, 9},   {"123", 7, 7, 7},    {"1", 1, 1, 1},
        {"23", 6, 6, 6},     {"21", -1, -1, -1},  {"", -1, -1, -1},    {" 12", -1, -1, -1},
        {"012", -1, -1, -1}, {"00", -1, -1, -1},  {"None", -1, -1, -1},
    };
    for (const Case& c : cases) {
        // "0" is found only in mode 2 (row 8) and "99" only in mode 3 (row 9). A reversed "21", a
        // leading zero or a leading blank misses in every mode.
        EXPECT_EQ(FindPortSelection(c.code, 1), c.mode1) << '"' << c.code << '"';
        EXPECT_EQ(FindPortSelection(c.code, 2), c.mode2) << '"' << c.code << '"';
        EXPECT_EQ(FindPortSelection(c.code, 3), c.mode3) << '"' << c.code << '"';
    }
    // Any other mode behaves as mode 1.
    EXPECT_EQ(FindPortSelection("0", 0), -1);
    EXPECT_EQ(FindPortSelection("99", 7), -1);
    // Mode -4 falls back to mode 1, where "12" is row 4.
    EXPECT_EQ(FindPortSelection("12", -4), 4);
}

TEST(PortLists, FillPortSelectionList)
{
    const ListEntries m1 = FillPortSelectionList(1);
    ASSERT_EQ(m1.size(), 7u);
    EXPECT_EQ(m1.back(), (ListEntry{"All Ports", 123}));

    const ListEntries m2 = FillPortSelectionList(2);
    ASSERT_EQ(m2.size(), 8u);
    EXPECT_EQ(m2.back(), (ListEntry{"None", 0}));

    const ListEntries m3 = FillPortSelectionList(3);
    ASSERT_EQ(m3.size(), 8u);
    EXPECT_EQ(m3.back(), (ListEntry{"None", 99}));

    // Mode 9 gives mode 1's list. std::equal walks only m1's seven entries, so mode 2 must open
    // with the same seven and differ only by its added "None".
    EXPECT_EQ(FillPortSelectionList(9), m1);
    EXPECT_TRUE(std::equal(m1.begin(), m1.end(), m2.begin()));
    EXPECT_EQ(m1[3], (ListEntry{"Ports 1 & 2", 12}));
}

TEST(PortLists, AccessModes)
{
    EXPECT_EQ(FindPLAccessMode("0"), 1);
    EXPECT_EQ(FindPLAccessMode("1"), 2);
    for (const char* bad : {"2", "", " 0", "00", "Carrier"}) EXPECT_EQ(FindPLAccessMode(bad), -1) << '"' << bad << '"';
    // Code "0" is carrier access in row 1 and "1" is tone and carrier in row 2.
    EXPECT_EQ(FillPLAccessModeList(), (ListEntries{{"Carrier", 0}, {"Tone & Carrier", 1}}));
}

} // namespace
} // namespace pelix
