/*
 * Tests the timer lookups: two fillers, the finder that maps a tail message number to its row, and
 * the check that weighs a pending ID speech time against the pending ID time (0 when accepted, 8
 * when not).
 */
#include "lookups/Init_Timers.h"

#include <gtest/gtest.h>

#include <string>

namespace pelix {
namespace {

TEST(TimerLists, Fillers)
{
    const ListEntries tot = FillTOTResetList();
    ASSERT_EQ(tot.size(), 5u);
    EXPECT_EQ(tot.front(), (ListEntry{"After COS", 0}));
    EXPECT_EQ(tot.back(), (ListEntry{"After CT Seg 4", 4}));

    const ListEntries tail = FillTailMessageNumList();
    ASSERT_EQ(tail.size(), 4u);
    EXPECT_EQ(tail.front(), (ListEntry{"NONE", 0}));
    EXPECT_EQ(tail.back(), (ListEntry{"3", 3}));
}

TEST(TimerLists, FindTailMessageNum)
{
    // The row is the code plus one: "0" is row 1 and "3" is row 4.
    EXPECT_EQ(FindTailMessageNum("0"), 1);
    EXPECT_EQ(FindTailMessageNum("3"), 4);
    for (const char* bad : {"00", " 1", "4", "NONE", ""})
        EXPECT_EQ(FindTailMessageNum(bad), -1) << '"' << bad << '"';
}

TEST(TimerLists, PendingIDSpeechTimer)
{
    // Going by the pairs: with a pending ID of 10, a speech time of 600 passes and 601 fails, and
    // with 1, 60 passes and 61 fails. A pending ID of 0 allows up to 15300. A speech of "NONE"
    // passes, while a "NONE", empty or non-numeric pending ID fails, and a blank-padded " 1 " is
    // read as 1.
    struct Case {
        std::string speech, pid;
        int result;
    } const cases[] = {
        {"600", "10", 0},  {"601", "10", 8},   {"15300", "0", 0}, {"15301", "0", 8},
        {"20", "NONE", 8}, {"5", "", 8},       {"NONE", "5", 0},  {"", "5", 8},
        {"0", "0", 0},     {"60", " 1 ", 0},   {"61", "1", 8},    {"15300", "255", 0},
        {"15300", "300", 0}, {"5", "abc", 8},  {"-5", "1", 8},    {"5", std::string(300, '9'), 0},
        {std::string(300, '9'), "1", 8},       {"5", "1e999", 8}, {"5", "\xB5", 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPendingIDSpeechTimer(c.speech, c.pid), c.result) << '"' << c.speech << "\" with \"" << c.pid << '"';
}

} // namespace
} // namespace pelix
