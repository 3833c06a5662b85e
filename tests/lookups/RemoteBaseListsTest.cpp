/*
 * Tests the remote-base lookups: finders that turn a stored code into a 1-based row number or -1,
 * fillers that build the text and code entries of a list, and per-memory checks that return 0 for
 * an accepted value and 8 for a rejected one.
 */
#include "lookups/Init_Alarms_Remote.h"

#include <gtest/gtest.h>

#include <string>

namespace pelix {
namespace {

TEST(RemoteBaseLists, FindersAndFillers)
{
    // Finders return the row, not the code: "9" is in row 8 because the radio codes skip a value.
    EXPECT_EQ(FindRadioType("9"), 8);
    EXPECT_EQ(FindRadioType("1"), 1);
    // The match is on the exact string, so a leading blank, a leading zero or the empty string all
    // give -1.
    for (const char* bad : {"6", " 1", "", "01", "0"}) EXPECT_EQ(FindRadioType(bad), -1) << '"' << bad << '"';
    EXPECT_EQ(FindYaesuType("0"), 1);
    EXPECT_EQ(FindYaesuType("5"), 6);
    EXPECT_EQ(FindYaesuType("6"), -1);

    const ListEntries radios = FillRadioTypeList();
    ASSERT_EQ(radios.size(), 8u);
    EXPECT_EQ(radios[4], (ListEntry{"Vossick", 5}));
    // Entry 5 carries code 7 right after entry 4's code 5, so code 6 has no entry, which is why
    // "6" is not found.
    EXPECT_EQ(radios[5], (ListEntry{"Kenwood G707", 7}));
    const ListEntries yaesu = FillYaesuTypeList();
    ASSERT_EQ(yaesu.size(), 6u);
    EXPECT_EQ(yaesu.front(), (ListEntry{"Non-Yaesu", 0}));
}

TEST(RemoteBaseLists, MemoryChecks)
{
    // Any number of plain digits passes, even 300 of them; a dot, a blank, a letter or a byte
    // above 127 gives 8.
    EXPECT_EQ(CheckFrequencyDigits("1465202", 3), 0);
    EXPECT_EQ(CheckFrequencyDigits("12", 1), 0);
    EXPECT_EQ(CheckFrequencyDigits(std::string(300, '1'), 1), 0);
    for (const char* bad : {"146.5202", "", " 1465202", "NONE", "146\xB5"})
        EXPECT_EQ(CheckFrequencyDigits(bad, 1), 8) << '"' << bad << '"';

    using Check = int (*)(std::string_view, int);
    struct Case {
        const char* name;
        Check check;
        std::initializer_list<const char*> good, bad;
    } const cases[] = {
        {"ctcss code", CheckCTCSSCode, {"49", "7", "00", "0", "NONE"}, {"50", "", "none", " 7", "-1", "4.9"}},
        {"ctcss mode", CheckCTCSSMode, {"0", "2", "NONE"}, {"3", "", "A"}},
        {"radio mode", CheckRadioMode, {"1", "5", "05", "NONE"}, {"0", "6", ""}},
    };
    // Every value is tried with several memory numbers and must give the same result for each.
    for (const Case& c : cases)
        for (int memory : {1, 5, 25, 40}) {
            for (const char* v : c.good) EXPECT_EQ(c.check(v, memory), 0) << c.name << " \"" << v << '"';
            for (const char* v : c.bad) EXPECT_EQ(c.check(v, memory), 8) << c.name << " \"" << v << '"';
        }
}

} // namespace
} // namespace pelix
