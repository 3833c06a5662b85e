// Start-up building of every table, and the promise of every finder and
// check: any text in, a row, -1, 0 or 8 out, never an exception.
#include "lookups/Lookups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pelix {
namespace {

// Each finder must answer -1 and each check 0 or 8 for all of these texts: blanks, words,
// out-of-range and non-integer numbers, 300-digit runs, bytes above 127, an embedded NUL, a
// leading tab and a trailing CR LF.
std::vector<std::string> awkwardTexts()
{
    return {"", " ", "   ", "none", "NONE STORED", "a", "1e999", "-1", "+1", "1.5", std::string(300, '9'),
            std::string(300, '0'), "\xB5", "A\xFF" "1", std::string("1\0" "2", 3), "\t1", "1\r\n"};
}

TEST(LookupTables, StartUpBuildsEveryTableOnceAndAgainWithoutDuplicates)
{
    // After two builds in a row, the counts below must still match a single build, so each Init
    // must replace its table's rows rather than append to them.
    InitAllLookupTables();
    InitAllLookupTables();
    struct Count {
        const char* name;
        // A reference to each shared table; the counts are read only after both builds.
        const LookupTable& table;
        int rows;
    } const counts[] = {
        {"TOTResetPoints", TOTResetPoints(), 5},   {"RadioTypes", RadioTypes(), 8},
        {"YaesuTypes", YaesuTypes(), 6},           {"SchedulerHours", SchedulerHours(), 26},
        {"DaysOfWeek", DaysOfWeek(), 10},          {"MonthsToRun", MonthsToRun(), 14},
        {"DSTMonths", DSTMonths(), 13},            {"DSTWeeks", DSTWeeks(), 5},
        {"ClockHours", ClockHours(), 24},          {"SchedulerWeeks", SchedulerWeeks(), 5},
        {"PortSelections", PortSelections(), 9},   {"MeterTypes", MeterTypes(), 7},
        {"MeterAlarmTypes", MeterAlarmTypes(), 3}, {"DTMFDigits", DTMFDigits(), 16},
        {"PLAccessModes", PLAccessModes(), 2},     {"TailMessageNums", TailMessageNums(), 4},
        {"MacroFunctions", MacroFunctions(), 970}, {"Vocabulary", Vocabulary(), 257},
        {"CWCharacters", CWCharacters(), 43},      {"IDExtras", IDExtras(), 12},
    };
    for (const Count& c : counts) EXPECT_EQ(c.table.rowCount(), c.rows) << c.name;
}

TEST(LookupTables, FirstOfTwoEqualCodesWinsAndFillerRangeLeavesAliasesOut)
{
    // A table whose code "1" stands twice and whose last row is an alias.
    const LookupTable t({{"One", "1"}, {"Uno", "1"}, {"Two", "02"}, {"Alias", "01"}});
    // findCode returns the first row that matches, so the duplicate "1" in row 2 is never found.
    EXPECT_EQ(t.findCode("1"), 1);
    EXPECT_EQ(t.findCode("01"), 4);  // only the alias row holds it
    // Codes are compared as text, so "2" does not match "02".
    EXPECT_EQ(t.findCode("2"), -1);  // "02" is compared as text
    // check returns 0 for a code held by any row, including an alias row.
    EXPECT_EQ(t.check("01"), 0);
    // entries(1, 3) covers rows 1 through 3 inclusive and turns each code into an integer, so "02"
    // becomes 2 and the alias in row 4 stays out of the list.
    EXPECT_EQ(t.entries(1, 3), (ListEntries{{"One", 1}, {"Uno", 1}, {"Two", 2}}));

    // Texts too; a copy finds what the table finds.
    const LookupTable texts({{"Zed", "9"}, {"Ann", "3"}, {"Zed", "1"}, {"", "0"}, {"ann", "2"}});
    // The copy must answer every lookup the same way the source does.
    const LookupTable copy = texts;
    for (const LookupTable* table : {&texts, &copy}) {
        EXPECT_EQ(table->findText("Zed"), 1);
        EXPECT_EQ(table->findText("Ann"), 2);
        // findText is case-sensitive: "ann" skips "Ann" in row 2 and finds row 5.
        EXPECT_EQ(table->findText("ann"), 5);
        // Row 4 has an empty text, yet the empty string finds nothing. That row's code "0" is
        // still found.
        EXPECT_EQ(table->findText(""), -1);
        EXPECT_EQ(table->findText("Zed "), -1);
        EXPECT_EQ(table->findCode("0"), 4);
        EXPECT_EQ(table->findCode(""), -1);
    }
}

TEST(LookupTables, FillingTwiceGivesEveryEntryTwice)
{
    // The fillers neither clear nor select: two fills of one list append
    // the same entries again.
    EXPECT_EQ(FillMeterTypeList(), FillMeterTypeList());
    // Two separate calls must return equal lists, so each call's result depends only on the table,
    // not on an earlier fill.
    EXPECT_EQ(FillTOTResetList(), FillTOTResetList());
}

TEST(LookupTables, FindersAndChecksTakeAnyText)
{
    using Finder = std::function<int(std::string_view)>;
    // Each finder is adapted to take a string_view and return an int. DTMFDigitFromCode maps an
    // empty result to -1 and any hit to 1, so a hit fails the -1 expectation below.
    const std::vector<std::pair<const char*, Finder>> finders = {
        {"FindTailMessageNum", FindTailMessageNum},
        {"FindMeterType", FindMeterType},
        {"FindMeterAlarmType", FindMeterAlarmType},
        {"FindRadioType", FindRadioType},
        {"FindYaesuType", FindYaesuType},
        {"FindPLAccessMode", FindPLAccessMode},
        {"FindDTMFDigit", FindDTMFDigit},
        {"FindPortSelection 1", [](std::string_view s) { return FindPortSelection(s, 1); }},
        {"FindPortSelection 2", [](std::string_view s) { return FindPortSelection(s, 2); }},
        {"FindPortSelection 3", [](std::string_view s) { return FindPortSelection(s, 3); }},
        {"DTMFDigitFromCode", [](std::string_view s) { return DTMFDigitFromCode(s).empty() ? -1 : 1; }},
    };
    // Checks that take more than one argument are given a fixed second value. The pending ID
    // speech timer is tried with the awkward text in each of its two positions.
    const std::vector<std::pair<const char*, Finder>> checks = {
        {"CheckDayOfWeek", CheckDayOfWeek},
        {"CheckMonthToRun", CheckMonthToRun},
        {"CheckSchedulerHour", CheckSchedulerHour},
        {"CheckSchedulerWeek", CheckSchedulerWeek},
        {"CheckTripValue", CheckTripValue},
        {"CheckDTMFString", CheckDTMFString},
        {"CheckFrequencyDigits", [](std::string_view s) { return CheckFrequencyDigits(s, 1); }},
        {"CheckCTCSSCode", [](std::string_view s) { return CheckCTCSSCode(s, 40); }},
        {"CheckCTCSSMode", [](std::string_view s) { return CheckCTCSSMode(s, 1); }},
        {"CheckRadioMode", [](std::string_view s) { return CheckRadioMode(s, 1); }},
        {"CheckPendingIDSpeechTimer S", [](std::string_view s) { return CheckPendingIDSpeechTimer(s, "5"); }},
        {"CheckPendingIDSpeechTimer P", [](std::string_view s) { return CheckPendingIDSpeechTimer("5", s); }},
    };
    for (const std::string& text : awkwardTexts()) {
        for (const auto& [name, find] : finders) {
            int r = 0;
            EXPECT_NO_THROW(r = find(text)) << name;
            // None of the awkward texts is a valid code for any finder, so each one must miss.
            EXPECT_EQ(r, -1) << name << " \"" << text << '"';
        }
        for (const auto& [name, check] : checks) {
            int r = 0;
            EXPECT_NO_THROW(r = check(text)) << name;
            // Whatever the verdict, a check may only answer 0 or 8.
            EXPECT_TRUE(r == 0 || r == 8) << name << " \"" << text << '"';
        }
        EXPECT_NO_THROW(CountDTMFDigits(text));
        EXPECT_NO_THROW(SpaceDTMFString(text));
        // start and length are also tried negative and past the end of the text. They must not
        // throw, and the edits they produce are not examined.
        for (int start : {-5, 0, 1, 400})
            for (int length : {-1, 0, 2, 400}) EXPECT_NO_THROW(InsertDTMFDigit(text, start, length, "5"));
    }
}

} // namespace
} // namespace pelix
