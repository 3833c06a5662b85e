/*
 * Tests the scheduler lookup tables, their checks and the list fillers built from them. Each table
 * is read by 1-based row as a text and a code string. Fillers copy rows into entries of text and
 * numeric code, and each check returns 0 when a stored string is an accepted code and 8 otherwise.
 */
#include "lookups/Init_Scheduler.h"

#include <gtest/gtest.h>

#include <string>

namespace pelix {
namespace {

TEST(SchedulerLists, RowCounts)
{
    EXPECT_EQ(SchedulerHours().rowCount(), 26);
    EXPECT_EQ(ClockHours().rowCount(), 24);
    EXPECT_EQ(DaysOfWeek().rowCount(), 10);
    // Fourteen rows, but the filled month list has thirteen, because one row is an alias that the
    // filler leaves out.
    EXPECT_EQ(MonthsToRun().rowCount(), 14);
    EXPECT_EQ(DSTMonths().rowCount(), 13);
    EXPECT_EQ(DSTWeeks().rowCount(), 5);
    EXPECT_EQ(SchedulerWeeks().rowCount(), 5);
}

TEST(SchedulerLists, Checks)
{
    using Check = int (*)(std::string_view);
    // Codes are compared as exact strings: "07" passes and "7" does not. The hour codes "25" and
    // "99" are the Disabled and Every Hour rows beside the 24 clock hours.
    struct Case {
        const char* name;
        Check check;
        std::initializer_list<const char*> good, bad;
    } const cases[] = {
        {"hour", CheckSchedulerHour, {"07", "00", "12", "23", "25", "99"}, {"7", "24", "0A", "", " 07", "98"}},
        {"month", CheckMonthToRun, {"0", "00", "12", "NONE", "1"}, {"none", "13", "03", "", " 1", "EveryMonth"}},
        {"day", CheckDayOfWeek, {"0", "7", "9"}, {"10", "", "07", "Sunday"}},
        {"week", CheckSchedulerWeek, {"1", "2", "3", "4", "5"}, {"0", "6", "", "01"}},
    };
    for (const Case& c : cases) {
        for (const char* v : c.good) EXPECT_EQ(c.check(v), 0) << c.name << " \"" << v << '"';
        for (const char* v : c.bad) EXPECT_EQ(c.check(v), 8) << c.name << " \"" << v << '"';
    }
}

TEST(SchedulerLists, HourFillers)
{
    const ListEntries hours = FillSchedulerHourList();
    ASSERT_EQ(hours.size(), 26u);
    // The first two entries are the special codes 25 and 99, and the clock hours follow them, so
    // hour h is at index h + 2; for example 12 PM is at 14.
    EXPECT_EQ(hours[0], (ListEntry{"Disabled", 25}));
    EXPECT_EQ(hours[1], (ListEntry{"Every Hour", 99}));
    EXPECT_EQ(hours[2], (ListEntry{"12 AM", 0}));
    EXPECT_EQ(hours[14], (ListEntry{"12 PM", 12}));
    EXPECT_EQ(hours[25], (ListEntry{"11 PM", 23}));

    // The clock hours are the scheduler hours without their first two rows.
    const ListEntries clock = FillClockHourList();
    ASSERT_EQ(clock.size(), 24u);
    // The clock list must match the hour list element by element from index 2 on.
    EXPECT_TRUE(std::equal(clock.begin(), clock.end(), hours.begin() + 2));
    // ClockHours codes always have two characters, e.g. "00" rather than "0", in line with the
    // hour check rejecting "7".
    for (int r = 1; r <= ClockHours().rowCount(); ++r) EXPECT_EQ(ClockHours().code(r).size(), 2u);
}

TEST(SchedulerLists, MonthFillersLeaveTheAliasOut)
{
    const ListEntries months = FillMonthToRunList();
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months.front(), (ListEntry{"EveryMonth", 0}));
    EXPECT_EQ(months.back(), (ListEntry{"December", 12}));
    // The alias row is dropped, so "EveryMonth" appears only once.
    EXPECT_EQ(std::count_if(months.begin(), months.end(), [](const ListEntry& e) { return e.text == "EveryMonth"; }), 1);

    const ListEntries dst = FillDSTMonthList();
    ASSERT_EQ(dst.size(), 13u);
    EXPECT_EQ(dst.front(), (ListEntry{"Disabled", 0}));
    EXPECT_EQ(dst[1], (ListEntry{"January", 1}));
}

TEST(SchedulerLists, DayAndWeekFillers)
{
    const ListEntries days = FillDayOfWeekList();
    ASSERT_EQ(days.size(), 10u);
    // Sunday comes first but carries code 7; Monday is 1, and Everyday, last, is 0.
    EXPECT_EQ(days.front(), (ListEntry{"Sunday", 7}));
    EXPECT_EQ(days[1], (ListEntry{"Monday", 1}));
    EXPECT_EQ(days.back(), (ListEntry{"Everyday", 0}));

    // The DST weeks and the scheduler weeks give identical entries.
    EXPECT_EQ(FillDSTWeekList(), FillSchedulerWeekList());
    const ListEntries weeks = FillSchedulerWeekList();
    ASSERT_EQ(weeks.size(), 5u);
    EXPECT_EQ(weeks.front(), (ListEntry{"1st", 1}));
    EXPECT_EQ(weeks.back(), (ListEntry{"5th", 5}));
}

} // namespace
} // namespace pelix
