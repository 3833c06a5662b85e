/*
 * Builds the scheduler's and clock's lookup tables on demand, composing them from shared row
 * makers for hours, months and weeks, and checks scheduler codes through the tables. Two tables
 * carry alias rows, which a list either leaves out or shows under a reused text.
 */
#include "lookups/Init_Scheduler.h"

#include "lookups/StartupTable.h"
#include "platform/NumberText.h"

#include <cstdio>

namespace pelix {

namespace {

using Rows = std::vector<LookupTable::Row>;

// "12 AM"/"00" .. "11 PM"/"23".
Rows clockHourRows()
{
    Rows rows;
    for (int h = 0; h < 24; ++h) {
        char text[16];
        // Hour 0 prints as "12 AM" with code "00", and hour 13 as "1 PM" with code "13".
        std::snprintf(text, sizeof text, "%d %s", h % 12 == 0 ? 12 : h % 12, h < 12 ? "AM" : "PM");
        rows.push_back({text, zeroPadded(h, 2)});
    }
    return rows;
}

// "January"/"1" .. "December"/"12".
Rows monthRows()
{
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    Rows rows;
    // Month codes are not padded: "1" to "12".
    for (int m = 1; m <= 12; ++m) rows.push_back({names[m - 1], std::to_string(m)});
    return rows;
}

Rows weekRows() { return {{"1st", "1"}, {"2nd", "2"}, {"3rd", "3"}, {"4th", "4"}, {"5th", "5"}}; }

// Joins head, tail and after in that order; after defaults to no rows.
Rows withRows(Rows head, const Rows& tail, Rows after = {})
{
    head.insert(head.end(), tail.begin(), tail.end());
    head.insert(head.end(), after.begin(), after.end());
    return head;
}

// The special codes "25" and "99" come ahead of the 24 clock hours, giving 26 rows.
StartupTable schedulerHours([] { return withRows({{"Disabled", "25"}, {"Every Hour", "99"}}, clockHourRows()); });
StartupTable clockHours(clockHourRows);
StartupTable daysOfWeek([] {
    // Sunday is listed first but has code 7; "0" means every day, while "8" and "9" mean weekdays
    // and weekends.
    return Rows{{"Sunday", "7"},   {"Monday", "1"},   {"Tuesday", "2"},  {"Wednesday", "3"}, {"Thursday", "4"},
                {"Friday", "5"},   {"Saturday", "6"}, {"Weekdays", "8"}, {"Weekends", "9"},  {"Everyday", "0"}};
});
// EveryMonth appears twice: first with "0" and, after December, as the alias "00", so the table
// holds both codes.
StartupTable monthsToRun([] { return withRows({{"EveryMonth", "0"}}, monthRows(), {{"EveryMonth", "00"}}); });
StartupTable dstMonths([] { return withRows({{"Disabled", "0"}}, monthRows()); });
StartupTable dstWeeks(weekRows);
// Same rows as dstWeeks, but a separate table built by its own Init call.
StartupTable schedulerWeeks(weekRows);

constexpr int kMonthListRows = 13;  // the alias row "00" is not listed

} // namespace

const LookupTable& SchedulerHours() { return schedulerHours.get(); }
const LookupTable& ClockHours() { return clockHours.get(); }
const LookupTable& DaysOfWeek() { return daysOfWeek.get(); }
const LookupTable& MonthsToRun() { return monthsToRun.get(); }
const LookupTable& DSTMonths() { return dstMonths.get(); }
const LookupTable& DSTWeeks() { return dstWeeks.get(); }
const LookupTable& SchedulerWeeks() { return schedulerWeeks.get(); }

void InitSchedulerHours() { schedulerHours.build(); }
void InitDaysOfWeek() { daysOfWeek.build(); }
void InitMonthsToRun() { monthsToRun.build(); }
void InitDSTMonths() { dstMonths.build(); }
void InitDSTWeeks() { dstWeeks.build(); }
void InitClockHours() { clockHours.build(); }
void InitSchedulerWeeks() { schedulerWeeks.build(); }

ListEntries FillSchedulerHourList() { return SchedulerHours().entries(); }
ListEntries FillClockHourList() { return ClockHours().entries(); }
ListEntries FillDayOfWeekList() { return DaysOfWeek().entries(); }
// Stopping at row 13 shows EveryMonth and the twelve months but not the trailing alias.
ListEntries FillMonthToRunList() { return MonthsToRun().entries(1, kMonthListRows); }
ListEntries FillDSTMonthList() { return DSTMonths().entries(); }
ListEntries FillDSTWeekList() { return DSTWeeks().entries(); }
ListEntries FillSchedulerWeekList() { return SchedulerWeeks().entries(); }

int CheckDayOfWeek(std::string_view code) { return DaysOfWeek().check(code); }
// "NONE" is accepted before the table is consulted.
int CheckMonthToRun(std::string_view code) { return code == "NONE" ? 0 : MonthsToRun().check(code); }
int CheckSchedulerHour(std::string_view code) { return SchedulerHours().check(code); }
int CheckSchedulerWeek(std::string_view code) { return SchedulerWeeks().check(code); }

} // namespace pelix
