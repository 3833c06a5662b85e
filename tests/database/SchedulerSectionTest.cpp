// The scheduler keys: defaults and report entries, the month, hour, minute
// and macro rewrites, the clock correction's sign letter, the daylight-saving
// change flag and the writer's "0A".
#include "DatFixture.h"
#include "HostileSweep.h"

#include "platform/IniDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

namespace pelix::test {
namespace {

// A Scheduler section with every key valid, the given lines first (the
// first of two equal keys wins).
std::string scheduler(const std::string& first = "")
{
    // The given lines come before every default key. Because the first of two equal keys wins,
    // they replace the valid values written below.
    std::string t = "[Scheduler]\r\n" + first;
    // Forty set points of seven keys each. Every value equals the one that a load stores when the
    // key is missing.
    for (int n = 1; n <= 40; ++n) {
        const std::string i = "(" + std::to_string(n) + ")";
        t += line("DOW" + i, "0") + line("MonthToRun" + i, "0") + line("Monthly" + i, "0") + line("Week" + i, "1") +
             line("Hours" + i, "25") + line("Minutes" + i, "00") + line("MacroToRun" + i, "90");
    }
    // These are the ten global keys, again with the values that a load stores when they are
    // missing.
    return t + line("DSTMonthStart", "3") + line("DSTMonthStop", "11") + line("DSTWeekStart", "1") +
           line("DSTWeekStop", "2") + line("DSTStartHour", "02") + line("DSTEndHour", "02") +
           line("TwentyFour", "0") + line("SayHour", "1") + line("SayYear", "1") + line("ClockCorrection", "0");
}

// Keeps only the entries under the Scheduler/Clock heading; entries drawn by the other sections
// the text lacks are dropped.
std::vector<std::string> schedulerEntries(const LoadResult& r)
{
    std::vector<std::string> out;
    for (const std::string& e : r.entries)
        if (e.rfind("Scheduler/Clock:", 0) == 0) out.push_back(e);
    return out;
}

TEST(SchedulerSection, FileWithoutTheSectionDisablesEverySetPoint)
{
    DatFixture f;
    auto r = f.load("");
    const auto entries = schedulerEntries(r);
    // 210 = 40 set points × 5 reported keys + 10 global keys. A missing Monthly or Week is
    // defaulted without an entry.
    ASSERT_EQ(entries.size(), 210u);
    const char* perSetPoint[] = {"DOW", "MonthToRun", "Hours", "Minutes", "MacroToRun"};
    // The five entries of set point n sit at indices (n - 1) × 5 to (n - 1) × 5 + 4, in key order.
    // For example, Hours(3) is entry 2 × 5 + 2 = 12.
    for (int n = 1; n <= 40; ++n)
        for (int k = 0; k < 5; ++k)
            EXPECT_NE(entries[(n - 1) * 5 + k].find(std::string("DAT item: ") + perSetPoint[k] + "(" +
                                                     std::to_string(n) + ")\r\n"),
                      std::string::npos);
    EXPECT_EQ(entries[0], "Scheduler/Clock: Scheduler: Setpoint 1: Day Of The Week not valid -- DAT item: DOW(1)\r\n"
                          "Value received is ''\r\nValue has been defaulted to 0");
    // Entries 200 to 203 are the four DST month and week keys, so DSTStartHour is entry 204 and
    // ClockCorrection, the tenth global key, is entry 209.
    EXPECT_EQ(entries[204], "Scheduler/Clock: DST: Hour not valid -- DAT item: DSTStartHour\r\n"
                            "Value received is ''\r\nValue has been defaulted to 02");
    EXPECT_EQ(entries[209], "Scheduler/Clock: Real Time Clock: Clock Correction not valid -- DAT item: "
                            "ClockCorrection\r\nValue received is ''\r\nValue has been defaulted to 0");

    const Declarations& s = store();
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(s.DOW(n), "0");
        EXPECT_EQ(s.MonthToRun(n), "0");
        EXPECT_EQ(s.Monthly(n), "0");
        EXPECT_EQ(s.Week(n), "1");
        EXPECT_EQ(s.Hours(n), "25");
        EXPECT_EQ(s.Minutes(n), "00");
        EXPECT_EQ(s.MacroToRun(n), "90");
    }
    // Joined, the values 3, 11, 1 and 2 read "31112"; the same joining gives "0110" below.
    EXPECT_EQ(s.DSTMonthStart + s.DSTMonthStop + s.DSTWeekStart + s.DSTWeekStop, "31112");
    EXPECT_EQ(s.DSTStartHour, "02");
    EXPECT_EQ(s.DSTEndHour, "02");
    EXPECT_EQ(s.TwentyFour + s.SayHour + s.SayYear + s.ClockCorrection, "0110");
    // Defaulting raises DSTChanged and SchedulerDirty but no per-set-point or clock correction
    // change flag.
    EXPECT_TRUE(s.DSTChanged);
    EXPECT_TRUE(s.SchedulerDirty);
    EXPECT_FALSE(s.SetPointChanged(1));
    EXPECT_FALSE(s.ClockCorrectionChanged);
}

struct SchedulerCase {
    // The lines to put first, a reader for the stored value, the value expected, the key whose
    // entry is checked, and that entry.
    std::string lines;
    std::function<std::string()> stored;
    std::string expected;
    std::string entryKey;
    std::string entry;  // "" when none is expected
};

TEST(SchedulerSection, RewritesAndReportEntries)
{
    // The lambdas read through s, which is taken once before any fixture; each case's load refills
    // the store that s refers to.
    auto& s = store();
    const std::string sp = "Scheduler/Clock: Scheduler: Setpoint ";
    // Hours "0A" and "254" are stored as "99" silently, while "7" and lower-case "0a" get an entry
    // and 25. MonthToRun loses leading zeros, so "013" is reported as "13". Minutes and MacroToRun
    // are padded ("7" to "07"), and Minutes "NONE" becomes "00" silently. ClockCorrection
    // upper-cases its letter and drops zeros ("a07" to "A7"), but "A75", "A" and "-5" are
    // defaulted. DSTStartHour "noon" is kept.
    const std::vector<SchedulerCase> cases = {
        {line("Hours(1)", "0A"), [&] { return s.Hours(1); }, "99", "Hours(1)", ""},
        {line("Hours(2)", "254"), [&] { return s.Hours(2); }, "99", "Hours(2)", ""},
        {line("Hours(3)", "07"), [&] { return s.Hours(3); }, "07", "Hours(3)", ""},
        {line("Hours(3)", "7"), [&] { return s.Hours(3); }, "25", "Hours(3)", entry(sp + "3: Start Hours", "Hours(3)", "7", "25")},
        {line("Hours(3)", "0a"), [&] { return s.Hours(3); }, "25", "Hours(3)", entry(sp + "3: Start Hours", "Hours(3)", "0a", "25")},
        {line("MonthToRun(4)", "05"), [&] { return s.MonthToRun(4); }, "5", "MonthToRun(4)", ""},
        {line("MonthToRun(4)", "00"), [&] { return s.MonthToRun(4); }, "0", "MonthToRun(4)", ""},
        {line("MonthToRun(4)", "NONE"), [&] { return s.MonthToRun(4); }, "NONE", "MonthToRun(4)", ""},
        {line("MonthToRun(4)", "013"), [&] { return s.MonthToRun(4); }, "0", "MonthToRun(4)",
         entry(sp + "4: Month To Run", "MonthToRun(4)", "13", "0")},
        // A fraction or an exponent is no month.
        {line("MonthToRun(5)", "2.5"), [&] { return s.MonthToRun(5); }, "0", "MonthToRun(5)",
         entry(sp + "5: Month To Run", "MonthToRun(5)", "2.5", "0")},
        {line("MonthToRun(5)", "1e1"), [&] { return s.MonthToRun(5); }, "0", "MonthToRun(5)",
         entry(sp + "5: Month To Run", "MonthToRun(5)", "1e1", "0")},
        {line("MonthToRun(5)", "4.0"), [&] { return s.MonthToRun(5); }, "0", "MonthToRun(5)",
         entry(sp + "5: Month To Run", "MonthToRun(5)", "4.0", "0")},
        {line("Minutes(6)", "7"), [&] { return s.Minutes(6); }, "07", "Minutes(6)", ""},
        {line("Minutes(6)", "NONE"), [&] { return s.Minutes(6); }, "00", "Minutes(6)", ""},
        {line("Minutes(6)", "60"), [&] { return s.Minutes(6); }, "00", "Minutes(6)",
         entry(sp + "6: Start Minutes", "Minutes(6)", "60", "00")},
        {line("MacroToRun(40)", "5"), [&] { return s.MacroToRun(40); }, "05", "MacroToRun(40)", ""},
        {line("MacroToRun(40)", "105"), [&] { return s.MacroToRun(40); }, "105", "MacroToRun(40)", ""},
        {line("MacroToRun(40)", "0"), [&] { return s.MacroToRun(40); }, "90", "MacroToRun(40)",
         entry(sp + "40: Macro To Run", "MacroToRun(40)", "0", "90")},
        {line("DOW(7)", "10"), [&] { return s.DOW(7); }, "0", "DOW(7)", entry(sp + "7: Day Of The Week", "DOW(7)", "10", "0")},
        {line("DOW(7)", "7"), [&] { return s.DOW(7); }, "7", "DOW(7)", ""},
        {line("Monthly(8)", "2"), [&] { return s.Monthly(8); }, "0", "Monthly(8)", entry(sp + "8: Monthly", "Monthly(8)", "2", "0")},
        {line("Week(9)", "6"), [&] { return s.Week(9); }, "1", "Week(9)", entry(sp + "9: Week Of The Month", "Week(9)", "6", "1")},
        {line("ClockCorrection", "A05"), [&] { return s.ClockCorrection; }, "A5", "ClockCorrection", ""},
        {line("ClockCorrection", "a07"), [&] { return s.ClockCorrection; }, "A7", "ClockCorrection", ""},
        {line("ClockCorrection", "A0"), [&] { return s.ClockCorrection; }, "A0", "ClockCorrection", ""},
        {line("ClockCorrection", "09"), [&] { return s.ClockCorrection; }, "9", "ClockCorrection", ""},
        {line("ClockCorrection", "-5"), [&] { return s.ClockCorrection; }, "0", "ClockCorrection",
         entry("Scheduler/Clock: Real Time Clock: Clock Correction", "ClockCorrection", "-5", "0")},
        {line("ClockCorrection", "A75"), [&] { return s.ClockCorrection; }, "0", "ClockCorrection",
         entry("Scheduler/Clock: Real Time Clock: Clock Correction", "ClockCorrection", "A75", "0")},
        {line("ClockCorrection", "A"), [&] { return s.ClockCorrection; }, "0", "ClockCorrection",
         entry("Scheduler/Clock: Real Time Clock: Clock Correction", "ClockCorrection", "A", "0")},
        {line("DSTMonthStart", "NONE"), [&] { return s.DSTMonthStart; }, "NONE", "DSTMonthStart", ""},
        {line("DSTMonthStop", "12"), [&] { return s.DSTMonthStop; }, "12", "DSTMonthStop", ""},
        {line("DSTWeekStop", "0"), [&] { return s.DSTWeekStop; }, "2", "DSTWeekStop",
         entry("Scheduler/Clock: DST: Stop Week", "DSTWeekStop", "0", "2")},
        {line("DSTStartHour", "noon"), [&] { return s.DSTStartHour; }, "noon", "DSTStartHour", ""},
        {line("DSTEndHour", ""), [&] { return s.DSTEndHour; }, "02", "DSTEndHour",
         entry("Scheduler/Clock: DST: Hour", "DSTEndHour", "", "02")},
        {line("SayYear", "yes"), [&] { return s.SayYear; }, "1", "SayYear",
         entry("Scheduler/Clock: Real Time Clock: Say Year", "SayYear", "yes", "1")},
        {line("TwentyFour", "1"), [&] { return s.TwentyFour; }, "1", "TwentyFour", ""},
    };
    for (const SchedulerCase& c : cases) {
        DatFixture f;
        auto r = f.load(scheduler(c.lines));
        EXPECT_EQ(c.stored(), c.expected) << c.lines;
        // c.entry is compared whole, so an entry for the key with any other wording fails the
        // case.
        EXPECT_EQ(r.entryFor(c.entryKey), c.entry) << c.lines;
    }
}

TEST(SchedulerSection, DaylightSavingDefaultSetsItsChangeFlagOnly)
{
    {
        DatFixture f;
        auto r = f.load(scheduler(line("DSTMonthStart", "03")));
        EXPECT_EQ(store().DSTMonthStart, "3");
        EXPECT_EQ(r.entryFor("DSTMonthStart"), entry("Scheduler/Clock: DST: Start Month", "DSTMonthStart", "03", "3"));
        EXPECT_TRUE(store().DSTChanged);
        // A DST repair raises only DSTChanged, while a set point repair marks SchedulerDirty
        // instead, as the next block shows.
        EXPECT_FALSE(store().SchedulerDirty);
    }
    {
        DatFixture f;
        f.load(scheduler(line("Minutes(3)", "x")));
        EXPECT_TRUE(store().SchedulerDirty);
        EXPECT_FALSE(store().DSTChanged);
        // The set point repair marks SchedulerDirty without setting that set point's own change
        // flag.
        EXPECT_FALSE(store().SetPointChanged(3));
    }
    {
        DatFixture f;
        auto r = f.load(scheduler());
        EXPECT_TRUE(schedulerEntries(r).empty());
        EXPECT_FALSE(store().SchedulerDirty);
        EXPECT_FALSE(store().DSTChanged);
    }
}

TEST(SchedulerSection, HostileValuesNeverThrowAndGetTheirAnswer)
{
    auto& s = store();
    const std::string big(300, '7');
    // plain builds a row's expected answers from two values; the rows with explicit lists give
    // their seven answers directly.
    auto plain = defaultedUnless;
    const std::vector<SweepRow> rows = {
        {"Scheduler", "DOW(1)", [&] { return s.DOW(1); }, plain("0", "!0")},
        {"Scheduler", "MonthToRun(1)", [&] { return s.MonthToRun(1); }, plain("0", "NONE")},
        {"Scheduler", "Monthly(1)", [&] { return s.Monthly(1); }, {"0", "0", "!0", "!0", "!0", "!0", "!0"}},
        {"Scheduler", "Week(1)", [&] { return s.Week(1); }, {"1", "1", "!1", "!1", "!1", "!1", "!1"}},
        {"Scheduler", "Hours(1)", [&] { return s.Hours(1); }, plain("25", "!25")},
        {"Scheduler", "Minutes(1)", [&] { return s.Minutes(1); }, plain("00", "00")},
        {"Scheduler", "MacroToRun(1)", [&] { return s.MacroToRun(1); }, plain("90", "00")},
        {"Scheduler", "DSTMonthStart", [&] { return s.DSTMonthStart; }, plain("3", "NONE")},
        {"Scheduler", "DSTMonthStop", [&] { return s.DSTMonthStop; }, plain("11", "NONE")},
        {"Scheduler", "DSTWeekStart", [&] { return s.DSTWeekStart; }, plain("1", "!1")},
        {"Scheduler", "DSTWeekStop", [&] { return s.DSTWeekStop; }, plain("2", "!2")},
        {"Scheduler", "DSTStartHour", [&] { return s.DSTStartHour; }, {"!02", "!02", "abc", "NONE", "-5", big, "\xC9\xFF"}},
        {"Scheduler", "DSTEndHour", [&] { return s.DSTEndHour; }, {"!02", "!02", "abc", "NONE", "-5", big, "\xC9\xFF"}},
        {"Scheduler", "TwentyFour", [&] { return s.TwentyFour; }, plain("0", "!0")},
        {"Scheduler", "SayHour", [&] { return s.SayHour; }, plain("1", "!1")},
        {"Scheduler", "SayYear", [&] { return s.SayYear; }, plain("1", "!1")},
        {"Scheduler", "ClockCorrection", [&] { return s.ClockCorrection; }, plain("0", "0")},
    };
    // The sweep hands over the keys to set. Placing them first lets them override the valid
    // defaults of scheduler().
    runHostileSweep(rows, [](const std::vector<KeyValue>& keys) {
        std::string lines;
        for (const KeyValue& kv : keys) lines += line(kv.key, kv.value);
        return scheduler(lines);
    });
}

TEST(SchedulerSection, EveryHourIsSavedAsZeroAAndReadBack)
{
    DatFixture f;
    f.load(scheduler(line("Hours(1)", "0A") + line("Hours(2)", "254") + line("Minutes(2)", "7") +
                     line("ClockCorrection", "a07") + line("DSTStartHour", "2")));
    IniDocument saved = IniDocument::parse(f.save());
    EXPECT_EQ(saved.get("Scheduler", "Hours(1)"), "0A");
    // Hours "254" is stored as "99", like "0A", and the writer saves every "99" as "0A"; Hours(3)
    // keeps the file's "25".
    EXPECT_EQ(saved.get("Scheduler", "Hours(2)"), "0A");
    EXPECT_EQ(store().Hours(1), "99");
    EXPECT_EQ(saved.get("Scheduler", "Hours(3)"), "25");
    // The save writes the rewritten values: Minutes becomes "07" and ClockCorrection "A7".
    // DSTStartHour "2" passed the load as given.
    EXPECT_EQ(saved.get("Scheduler", "Minutes(2)"), "07");
    EXPECT_EQ(saved.get("Scheduler", "ClockCorrection"), "A7");
    EXPECT_EQ(saved.get("Scheduler", "DSTStartHour"), "2");

    // Reading the saved file back gives no entry, because "0A" is read as "99" again.
    auto r = f.loadFile();
    EXPECT_TRUE(schedulerEntries(r).empty());
    EXPECT_EQ(store().Hours(2), "99");
    EXPECT_EQ(store().ClockCorrection, "A7");

    // A new file holds the keys in the writer's order.
    std::filesystem::remove(f.path);
    // With the file gone the save starts a new one, so the section comes out in writer order:
    // seven keys per set point, then the ten global keys, carrying the values loaded above.
    const std::string fresh = f.save();
    EXPECT_NE(fresh.find("[Scheduler]\r\nDOW(1)=0\r\nMonthToRun(1)=0\r\nMonthly(1)=0\r\nWeek(1)=1\r\nHours(1)=0A\r\n"
                         "Minutes(1)=00\r\nMacroToRun(1)=90\r\nDOW(2)=0\r\n"),
              std::string::npos);
    EXPECT_NE(fresh.find("MacroToRun(40)=90\r\nDSTMonthStart=3\r\nDSTMonthStop=11\r\nDSTWeekStart=1\r\n"
                         "DSTWeekStop=2\r\nDSTStartHour=2\r\nDSTEndHour=02\r\nTwentyFour=0\r\nSayHour=1\r\n"
                         "SayYear=1\r\nClockCorrection=A7\r\n"),
              std::string::npos);
}

} // namespace
} // namespace pelix::test
