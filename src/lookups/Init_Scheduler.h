#pragma once
// The scheduler's and the real-time clock's lists: start hours, clock hours,
// days of the week, months, daylight-saving months and weeks, and the week
// of the month, with their fillers and the four checks of the scheduler keys.

#include "lookups/LookupTable.h"

#include <string_view>

namespace pelix {

const LookupTable& SchedulerHours();  // "Disabled"/"25", "Every Hour"/"99", the 24 clock hours
const LookupTable& ClockHours();      // "12 AM"/"00" .. "11 PM"/"23"
const LookupTable& DaysOfWeek();      // Sunday "7", Monday "1" .. Saturday "6", "8", "9", "0"
const LookupTable& MonthsToRun();     // "EveryMonth"/"0", months "1".."12", alias "EveryMonth"/"00"
const LookupTable& DSTMonths();       // "Disabled"/"0", months "1".."12"
const LookupTable& DSTWeeks();        // "1st"/"1" .. "5th"/"5"
const LookupTable& SchedulerWeeks();  // the same rows as DSTWeeks

void InitSchedulerHours();
void InitDaysOfWeek();
void InitMonthsToRun();
void InitDSTMonths();
void InitDSTWeeks();
void InitClockHours();
void InitSchedulerWeeks();

ListEntries FillSchedulerHourList();
ListEntries FillClockHourList();
ListEntries FillDayOfWeekList();
ListEntries FillMonthToRunList();  // rows 1..13: the alias row is left out
ListEntries FillDSTMonthList();
ListEntries FillDSTWeekList();
ListEntries FillSchedulerWeekList();

// 0 when some row's code equals the text exactly, else 8.
int CheckDayOfWeek(std::string_view code);
int CheckMonthToRun(std::string_view code);  // also accepts "NONE"
int CheckSchedulerHour(std::string_view code);
int CheckSchedulerWeek(std::string_view code);

} // namespace pelix
