// The timer, tail message, general timer and logic alarm keys: defaults and
// report entries, the time-out, speech timer, aux timer and alarm macro
// rules, the two-digit form, the Dirty flags and the writer's transforms.
#include "DatFixture.h"
#include "HostileSweep.h"

#include "platform/IniDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>

namespace pelix::test {
namespace {

// A file body whose keys are given as section -> lines; a key set twice
// keeps its first line, so overrides go before the defaults.
using Body = std::map<std::string, std::string>;

// Sections come out in the map's key order, Alarms then PortSwitches then Timers, not in the order
// keys were added; each header is followed by its lines as given.
std::string text(const Body& body)
{
    std::string t;
    for (const auto& [section, lines] : body) t += "[" + section + "]\r\n" + lines;
    return t;
}

// Every key of the timers area with a valid value.
Body validTimers()
{
    Body b;
    // Each per-port key gets the suffix (1), (2) or (3), and every key of one port is appended
    // before the next port's, so the Timers section lists HangTime1(1) through AnnounceTime(1)
    // before HangTime1(2).
    const std::pair<const char*, const char*> perPort[] = {
        {"HangTime1", "50"},    {"HangTime2", "50"},   {"HangTime3", "50"},        {"TimeOut", "180"},
        {"TOTReset", "0"},      {"TOTResetTimer", "10"}, {"IIDTime", "10"},       {"PIDTime", "10"},
        {"InActiveTime", "20"}, {"InActivityMacro", "90"}, {"DTMFTime", "7"},     {"CTCSSTime", "50"},
        {"KerchunkTime", "1000"}, {"KerchunkTimeout", "60"}, {"IDSpeakTime", "600"}, {"AnnounceTime", "0"}};
    for (int p = 1; p <= 3; ++p) {
        const std::string i = "(" + std::to_string(p) + ")";
        for (auto [k, v] : perPort) b["Timers"] += line(k + i, v);
        b["PortSwitches"] += line("TailMessageNum" + i, "0") + line("TailCounter" + i, "0");
        b["Timers"] += line("AuxTime" + i, "50");
        // All three tail message macro numbers of each port use 90.
        for (const char* m : {"P1MessageNum", "P2MessageNum", "P3MessageNum"}) b["PortSwitches"] += line(m + i, "90");
    }
    // Six general timers, each set to 0 with macro 90.
    for (int n = 1; n <= 6; ++n)
        b["Alarms"] += line("GeneralTimer(" + std::to_string(n) + ")", "0") +
                       line("GeneralTimerMacro(" + std::to_string(n) + ")", "90");
    // Five logic alarms: both macro numbers 90 under Alarms and the alarm switch 1 under
    // PortSwitches.
    for (int n = 1; n <= 5; ++n) {
        const std::string i = "(" + std::to_string(n) + ")";
        b["Alarms"] += line("AlarmLowMacroNum" + i, "90") + line("AlarmHighMacroNum" + i, "90");
        b["PortSwitches"] += line("Alarm" + i, "1");
    }
    // Keys that have no port suffix, written once.
    b["Timers"] += line("FanTime", "1") + line("FanSelect", "0") + line("XmtDelay", "1000") + line("TimeoutLink", "0");
    return b;
}

// The valid file with some keys set first.
using Keys = std::vector<KeyValue>;

std::string withKeys(const Keys& keys)
{
    Body b = validTimers();
    // Each override goes before the section's existing lines so its duplicate key wins; operator[]
    // creates the section if the valid body lacks it.
    for (const auto& [section, key, value] : keys) b[section] = line(key, value) + b[section];
    return text(b);
}

TEST(TimersSection, FileWithoutTheKeysDefaultsEveryKeyInReadingOrder)
{
    DatFixture f;
    // An empty body lacks every key, so each key of this area is defaulted and reported.
    auto r = f.load("");
    // More than 94 entries are needed so that both index 93 and index 94 below exist.
    ASSERT_GT(r.entries.size(), 94u);
    // The 94 entries of this area come first, then the scheduler's.
    EXPECT_EQ(r.entries[93].find("LgcAlrms/RBase/AuxAudio: Logic Alarm Setup not valid -- DAT item: Alarm(5)"), 0u);
    // rfind from position 0 only matches at the start of the string, so this is a starts-with
    // test.
    EXPECT_EQ(r.entries[94].rfind("Scheduler/Clock:", 0), 0u);
    // Entry layout: area and port, the item name, not valid, the key, then on CR LF lines the
    // received value in quotes and the default used.
    EXPECT_EQ(r.entries[0], "Timers: Port 1: Hang Timer 1 not valid -- DAT item: HangTime1(1)\r\n"
                            "Value received was ''\r\nDefaulted to 50");
    const char* portOrder[] = {"HangTime1",  "HangTime2",       "HangTime3",   "TOTReset",     "TOTResetTimer",
                               "IIDTime",    "PIDTime",         "InActiveTime", "InActivityMacro", "DTMFTime",
                               "CTCSSTime",  "KerchunkTime",    "KerchunkTimeout", "IDSpeakTime", "AnnounceTime",
                               "TailMessageNum", "TailCounter"};
    for (int p = 1; p <= 3; ++p)
        for (size_t k = 0; k < std::size(portOrder); ++k) {
            // Each port contributes 17 entries in portOrder, so key k of port p sits at (p - 1) *
            // 17 + k; TOTReset(2), for instance, is entry 1 * 17 + 3 = 20.
            const std::string& e = r.entries[(p - 1) * 17 + k];
            EXPECT_NE(e.find(std::string("DAT item: ") + portOrder[k] + "(" + std::to_string(p) + ")\r\n"),
                      std::string::npos)
                << e;
        }

    const Declarations& s = store();
    for (int p = 1; p <= 3; ++p) {
        // A missing TimeOut stays empty and is not marked changed, while IDSpeakTime, HangTime1
        // and the others checked here take their defaults.
        EXPECT_EQ(s.TimeOut(p), "");
        // 600 equals the pending-ID timer default of 10 times 60, the speech timer's fallback in
        // seconds.
        EXPECT_EQ(s.IDSpeakTime(p), "600");
        EXPECT_EQ(s.HangTime1(p), "50");
        EXPECT_EQ(s.DTMFTime(p), "7");
        EXPECT_EQ(s.KerchunkTime(p), "1000");
        EXPECT_EQ(s.InActivityMacro(p), "90");
        EXPECT_EQ(s.P3MessageNum(p), "90");
        EXPECT_EQ(s.AuxTime(p), "50");
        EXPECT_FALSE(s.TimeOutChanged(p));
        EXPECT_FALSE(s.IDSpeakTimeChanged(p));
    }
    EXPECT_EQ(s.GeneralTimer(6), "0");
    EXPECT_EQ(s.GeneralTimerMacro(6), "90");
    EXPECT_EQ(s.FanTime, "1");
    EXPECT_EQ(s.XmtDelay, "1000");
    EXPECT_EQ(s.Alarm(5), "1");
    EXPECT_EQ(s.AlarmHighMacroNum(5), "90");
    // Each area holding a defaulted key is marked dirty, yet AlarmChanged stays false.
    EXPECT_TRUE(s.TimersDirty);
    EXPECT_TRUE(s.PortSwitchesDirty);
    EXPECT_TRUE(s.AlarmsDirty);
    EXPECT_FALSE(s.AlarmChanged(1));
}

TEST(TimersSection, ValidFileLoadsWithoutEntriesOrFlags)
{
    DatFixture f;
    // With every key valid no entry may come from this area; entries from other areas of the load
    // are allowed.
    auto r = f.load(text(validTimers()));
    for (const std::string& e : r.entries) {
        EXPECT_NE(e.rfind("Timers:", 0), 0u) << e;
        EXPECT_EQ(e.find("Tail Message"), std::string::npos) << e;
        EXPECT_NE(e.rfind("LgcAlrms", 0), 0u) << e;
    }
    EXPECT_FALSE(store().TimersDirty);
    EXPECT_FALSE(store().AlarmsDirty);
    EXPECT_EQ(store().TimeOut(2), "180");
}

// keys are the overrides put on top of the valid body, stored reads the field back after loading,
// and expected is the text it must then hold.
struct EntryCase {
    Keys keys;
    std::function<std::string()> stored;
    std::string expected;
    std::string entryKey;  // the key whose entry is checked
    std::string entry;     // "" when none is expected
};

// Time-out values 0, 15 and 40000 are kept while 14, 10 and -5 become 180. Two-digit fields pad 5
// to 05 and cut 007 to 07 but leave 105 alone; 0 in them becomes 90 with an entry, as does 106 for
// P3MessageNum. The speech timer's fallback is the port's pending-ID timer in seconds: PIDTime 255
// gives 255 × 60 = 15300, PIDTime 0 gives 0, yet 15300 itself is accepted with PIDTime 0 and only
// 15301 is refused.
TEST(TimersSection, RulesAndReportEntries)
{
    auto& s = store();
    // AlarmLowMacroNum 0 becomes 90 without an entry while 00 becomes 90 with one. AuxTime drops
    // leading zeros, so 007 is stored as 7. TailMessageNum accepts 3 but not 00 or 4, TailCounter
    // refuses 255, TimeoutLink refuses 01, and XmtDelay keeps NONE with no entry. The Alarm,
    // P3MessageNum and tail message entries say 'Value received is' and 'Value has been defaulted
    // to' instead of 'was' and 'Defaulted to'.
    const std::vector<EntryCase> cases = {
        // The time-out rule.
        {{{"Timers", "TimeOut(1)", "10"}}, [&] { return s.TimeOut(1); }, "180", "TimeOut(1)",
         "Timers: Port 1: Timeout Timer not valid -- DAT item: TimeOut(1)\r\nValue received was '10'\r\nDefaulted to 180"},
        {{{"Timers", "TimeOut(3)", "-5"}}, [&] { return s.TimeOut(3); }, "180", "TimeOut(3)",
         "Timers: Port 3: Timeout Timer not valid -- DAT item: TimeOut(3)\r\nValue received was '-5'\r\nDefaulted to 180"},
        {{{"Timers", "TimeOut(2)", "0"}}, [&] { return s.TimeOut(2); }, "0", "TimeOut(2)", ""},
        {{{"Timers", "TimeOut(2)", "15"}}, [&] { return s.TimeOut(2); }, "15", "TimeOut(2)", ""},
        {{{"Timers", "TimeOut(2)", "14"}}, [&] { return s.TimeOut(2); }, "180", "TimeOut(2)",
         "Timers: Port 2: Timeout Timer not valid -- DAT item: TimeOut(2)\r\nValue received was '14'\r\nDefaulted to 180"},
        {{{"Timers", "TimeOut(2)", "40000"}}, [&] { return s.TimeOut(2); }, "40000", "TimeOut(2)", ""},
        // The speech timer rule against the same port's pending-ID timer.
        {{{"Timers", "PIDTime(2)", "300"}, {"Timers", "IDSpeakTime(2)", "1200"}}, [&] { return s.IDSpeakTime(2); },
         "600", "IDSpeakTime(2)",
         "Timers: Port 2: Pending ID Speech Timer not valid -- DAT item: IDSpeakTime(2)\r\n"
         "Value received was '1200'\r\nDefaulted to value of Pending ID Timer (in SECONDS) = 600"},
        {{{"Timers", "PIDTime(1)", "0"}, {"Timers", "IDSpeakTime(1)", "15300"}}, [&] { return s.IDSpeakTime(1); },
         "15300", "IDSpeakTime(1)", ""},
        {{{"Timers", "PIDTime(1)", "0"}, {"Timers", "IDSpeakTime(1)", "15301"}}, [&] { return s.IDSpeakTime(1); }, "0",
         "IDSpeakTime(1)",
         "Timers: Port 1: Pending ID Speech Timer not valid -- DAT item: IDSpeakTime(1)\r\n"
         "Value received was '15301'\r\nDefaulted to value of Pending ID Timer (in SECONDS) = 0"},
        {{{"Timers", "PIDTime(3)", "255"}, {"Timers", "IDSpeakTime(3)", "x"}}, [&] { return s.IDSpeakTime(3); },
         "15300", "IDSpeakTime(3)",
         "Timers: Port 3: Pending ID Speech Timer not valid -- DAT item: IDSpeakTime(3)\r\n"
         "Value received was 'x'\r\nDefaulted to value of Pending ID Timer (in SECONDS) = 15300"},
        // A pending-ID timer "NONE" passes its own check but bounds nothing:
        // the speech timer is stored as 0 and reported.
        {{{"Timers", "PIDTime(1)", "NONE"}, {"Timers", "IDSpeakTime(1)", "60"}}, [&] { return s.IDSpeakTime(1); }, "0",
         "IDSpeakTime(1)",
         "Timers: Port 1: Pending ID Speech Timer not valid -- DAT item: IDSpeakTime(1)\r\n"
         "Value received was '60'\r\nDefaulted to value of Pending ID Timer (in SECONDS) = 0"},
        // Two-digit form.
        {{{"Timers", "InActivityMacro(1)", "5"}}, [&] { return s.InActivityMacro(1); }, "05", "InActivityMacro(1)", ""},
        {{{"Timers", "InActivityMacro(1)", "007"}}, [&] { return s.InActivityMacro(1); }, "07", "InActivityMacro(1)", ""},
        {{{"Timers", "InActivityMacro(1)", "105"}}, [&] { return s.InActivityMacro(1); }, "105", "InActivityMacro(1)", ""},
        {{{"Timers", "InActivityMacro(2)", "0"}}, [&] { return s.InActivityMacro(2); }, "90", "InActivityMacro(2)",
         "Timers: Port 2: Inactivity Timer Macro not valid -- DAT item: InActivityMacro(2)\r\n"
         "Value received was '0'\r\nDefaulted to 90"},
        {{{"Alarms", "GeneralTimerMacro(6)", "0"}}, [&] { return s.GeneralTimerMacro(6); }, "90", "GeneralTimerMacro(6)",
         "Timers: public: General Timers 6: Macro To Use not valid -- DAT item: GeneralTimerMacro(6)\r\n"
         "Value received was '0'\r\nDefaulted to 90"},
        {{{"PortSwitches", "P2MessageNum(3)", "9"}}, [&] { return s.P2MessageNum(3); }, "09", "P2MessageNum(3)", ""},
        {{{"PortSwitches", "P3MessageNum(2)", "106"}}, [&] { return s.P3MessageNum(2); }, "90", "P3MessageNum(2)",
         "Port Switches: Port 3: Tail Message: Msg Nbr: 2: Macro To Use not valid -- DAT item: P3MessageNum(2)\r\n"
         "Value received is '106'\r\nValue has been defaulted to 90"},
        // The alarm macro rule.
        {{{"Alarms", "AlarmLowMacroNum(2)", "0"}}, [&] { return s.AlarmLowMacroNum(2); }, "90", "AlarmLowMacroNum(2)", ""},
        {{{"Alarms", "AlarmLowMacroNum(2)", "00"}}, [&] { return s.AlarmLowMacroNum(2); }, "90", "AlarmLowMacroNum(2)",
         "LgcAlrms/RBase/AuxAudio: Logic Alarm Setup: Alarm Number 2 Low-to-High Macro To Use not valid -- DAT item: "
         "AlarmLowMacroNum(2)\r\nValue received was '00'\r\nDefaulted to 90"},
        {{{"Alarms", "AlarmHighMacroNum(4)", "3"}}, [&] { return s.AlarmHighMacroNum(4); }, "03", "AlarmHighMacroNum(4)", ""},
        {{{"Alarms", "AlarmHighMacroNum(4)", "-1"}}, [&] { return s.AlarmHighMacroNum(4); }, "90", "AlarmHighMacroNum(4)",
         "LgcAlrms/RBase/AuxAudio: Logic Alarm Setup: Alarm Number 4 Alarm High-to-Low Macro not valid -- DAT item: "
         "AlarmHighMacroNum(4)\r\nValue received was '-1'\r\nDefaulted to 90"},
        {{{"PortSwitches", "Alarm(3)", "2"}}, [&] { return s.Alarm(3); }, "1", "Alarm(3)",
         "LgcAlrms/RBase/AuxAudio: Logic Alarm Setup not valid -- DAT item: Alarm(3)\r\n"
         "Value received is '2'\r\nValue has been defaulted to 1"},
        // The aux timer rule.
        {{{"Timers", "AuxTime(1)", "007"}}, [&] { return s.AuxTime(1); }, "7", "AuxTime(1)", ""},
        {{{"Timers", "AuxTime(2)", "32768"}}, [&] { return s.AuxTime(2); }, "50", "AuxTime(2)",
         "Timers: public: Aux Audio Timers 2 not valid -- DAT item: AuxTime(2)\r\n"
         "Value received was '32768'\r\nDefaulted to '50"},
        // Tail message keys (layout B).
        {{{"PortSwitches", "TailMessageNum(1)", "00"}}, [&] { return s.TailMessageNum(1); }, "0", "TailMessageNum(1)",
         "Port Switches: Port 1: Tail Message: Msg Nbr not valid -- DAT item: TailMessageNum(1)\r\n"
         "Value received is '00'\r\nValue has been defaulted to 0"},
        {{{"PortSwitches", "TailMessageNum(1)", "4"}}, [&] { return s.TailMessageNum(1); }, "0", "TailMessageNum(1)",
         "Port Switches: Port 1: Tail Message: Msg Nbr not valid -- DAT item: TailMessageNum(1)\r\n"
         "Value received is '4'\r\nValue has been defaulted to 0"},
        {{{"PortSwitches", "TailMessageNum(1)", "3"}}, [&] { return s.TailMessageNum(1); }, "3", "TailMessageNum(1)", ""},
        {{{"PortSwitches", "TailCounter(3)", "255"}}, [&] { return s.TailCounter(3); }, "0", "TailCounter(3)",
         "Port Switches: Port 3: Tail Message: Tail Counter: not valid -- DAT item: TailCounter(3)\r\n"
         "Value received is '255'\r\nValue has been defaulted to 0"},
        // Plain number and switch keys.
        {{{"Timers", "TOTResetTimer(2)", "5"}}, [&] { return s.TOTResetTimer(2); }, "10", "TOTResetTimer(2)",
         "Timers: Port 2: TOT Reset Timer not valid -- DAT item: TOTResetTimer(2)\r\n"
         "Value received was '5'\r\nDefaulted to 10"},
        {{{"Timers", "KerchunkTimeout(1)", "300"}}, [&] { return s.KerchunkTimeout(1); }, "60", "KerchunkTimeout(1)",
         "Timers: Port 1: Kerchunk Timeout not valid -- DAT item: KerchunkTimeout(1)\r\n"
         "Value received was '300'\r\nDefaulted to 60"},
        {{{"Timers", "FanSelect", "2"}}, [&] { return s.FanSelect; }, "0", "FanSelect",
         "Timers: public: Fan: All Xmt Activity not valid -- DAT item: FanSelect\r\n"
         "Value received was '2'\r\nDefaulted to 0"},
        {{{"Alarms", "GeneralTimer(4)", "32768"}}, [&] { return s.GeneralTimer(4); }, "0", "GeneralTimer(4)",
         "Timers: public: General Timers: Timer 4 not valid -- DAT item: GeneralTimer(4)\r\n"
         "Value received was '32768'\r\nDefaulted to 0"},
        {{{"Timers", "TimeoutLink", "01"}}, [&] { return s.TimeoutLink; }, "0", "TimeoutLink",
         "Timers: public: Timeout Timer Control: Enable Linking Control not valid -- DAT item: TimeoutLink\r\n"
         "Value received was '01'\r\nDefaulted to 0"},
        {{{"Timers", "XmtDelay", "NONE"}}, [&] { return s.XmtDelay; }, "NONE", "XmtDelay", ""},
        {{{"Timers", "FanTime", "256"}}, [&] { return s.FanTime; }, "1", "FanTime",
         "Timers: public: Fan not valid -- DAT item: FanTime\r\nValue received was '256'\r\nDefaulted to 1"},
    };
    for (const EntryCase& c : cases) {
        // A fresh fixture per case loads the valid body plus only this case's overrides, so any
        // entry for entryKey comes from the override.
        DatFixture f;
        auto r = f.load(withKeys(c.keys));
        EXPECT_EQ(c.stored(), c.expected) << c.entryKey;
        // entryFor gives empty text when the load reported nothing for that key, which the cases
        // with an empty entry rely on.
        EXPECT_EQ(r.entryFor(c.entryKey), c.entry) << c.entryKey;
    }
}

TEST(TimersSection, HostileValuesNeverThrowAndGetTheirAnswer)
{
    auto& s = store();
    // A 300-digit value that appears in the TimeOut row's list.
    const std::string big(300, '7');
    // plain is defaultedUnless under a shorter name; every row except TimeOut builds its list with
    // it from the key's default and one further string.
    auto plain = defaultedUnless;
    // Each row names the section and key to fill, reads the stored field back, and lists what the
    // sweep must find there.
    const std::vector<SweepRow> rows = {
        {"Timers", "HangTime1(1)", [&] { return s.HangTime1(1); }, plain("50", "NONE")},
        {"Timers", "HangTime2(1)", [&] { return s.HangTime2(1); }, plain("50", "NONE")},
        {"Timers", "HangTime3(1)", [&] { return s.HangTime3(1); }, plain("50", "NONE")},
        {"Timers", "TimeOut(1)", [&] { return s.TimeOut(1); }, {"", "", "abc", "NONE", "!180", big, "\xC9\xFF"}},
        {"Timers", "TOTReset(1)", [&] { return s.TOTReset(1); }, plain("0", "NONE")},
        {"Timers", "TOTResetTimer(1)", [&] { return s.TOTResetTimer(1); }, plain("10", "NONE")},
        {"Timers", "IIDTime(1)", [&] { return s.IIDTime(1); }, plain("10", "NONE")},
        {"Timers", "PIDTime(1)", [&] { return s.PIDTime(1); }, plain("10", "NONE")},
        {"Timers", "InActiveTime(1)", [&] { return s.InActiveTime(1); }, plain("20", "NONE")},
        {"Timers", "InActivityMacro(1)", [&] { return s.InActivityMacro(1); }, plain("90", "00")},
        {"Timers", "DTMFTime(1)", [&] { return s.DTMFTime(1); }, plain("7", "NONE")},
        {"Timers", "CTCSSTime(1)", [&] { return s.CTCSSTime(1); }, plain("50", "NONE")},
        {"Timers", "KerchunkTime(1)", [&] { return s.KerchunkTime(1); }, plain("1000", "NONE")},
        {"Timers", "KerchunkTimeout(1)", [&] { return s.KerchunkTimeout(1); }, plain("60", "NONE")},
        // With PIDTime(1) fed the same text: "NONE" there gives the default 0.
        {"Timers", "IDSpeakTime(1)", [&] { return s.IDSpeakTime(1); }, plain("600", "!0")},
        {"Timers", "AnnounceTime(1)", [&] { return s.AnnounceTime(1); }, plain("0", "NONE")},
        {"PortSwitches", "TailMessageNum(1)", [&] { return s.TailMessageNum(1); }, plain("0", "!0")},
        {"PortSwitches", "TailCounter(1)", [&] { return s.TailCounter(1); }, plain("0", "NONE")},
        {"PortSwitches", "P1MessageNum(1)", [&] { return s.P1MessageNum(1); }, plain("90", "00")},
        {"PortSwitches", "P2MessageNum(1)", [&] { return s.P2MessageNum(1); }, plain("90", "00")},
        {"PortSwitches", "P3MessageNum(1)", [&] { return s.P3MessageNum(1); }, plain("90", "00")},
        {"Timers", "AuxTime(1)", [&] { return s.AuxTime(1); }, plain("50", "0")},
        {"Alarms", "GeneralTimer(1)", [&] { return s.GeneralTimer(1); }, plain("0", "NONE")},
        {"Alarms", "GeneralTimerMacro(1)", [&] { return s.GeneralTimerMacro(1); }, plain("90", "00")},
        {"Timers", "FanTime", [&] { return s.FanTime; }, plain("1", "NONE")},
        {"Timers", "FanSelect", [&] { return s.FanSelect; }, plain("0", "!0")},
        {"Timers", "XmtDelay", [&] { return s.XmtDelay; }, plain("1000", "NONE")},
        {"Timers", "TimeoutLink", [&] { return s.TimeoutLink; }, plain("0", "!0")},
        {"Alarms", "AlarmLowMacroNum(1)", [&] { return s.AlarmLowMacroNum(1); }, plain("90", "00")},
        {"Alarms", "AlarmHighMacroNum(1)", [&] { return s.AlarmHighMacroNum(1); }, plain("90", "00")},
        {"PortSwitches", "Alarm(1)", [&] { return s.Alarm(1); }, plain("1", "!1")},
    };
    // The sweep is handed withKeys to build its files, so each hostile value sits on top of the
    // otherwise valid body.
    runHostileSweep(rows, withKeys);
}

TEST(TimersSection, DirtyFlagsFollowTheArea)
{
    {
        DatFixture f;
        // A dirty flag follows the area a key belongs to, not the file section it sits in:
        // GeneralTimer lives under Alarms yet marks TimersDirty, and Alarm(5) lives under
        // PortSwitches yet marks AlarmsDirty.
        f.load(withKeys({{"Alarms", "GeneralTimer(1)", "x"}}));
        EXPECT_TRUE(store().TimersDirty);
        EXPECT_FALSE(store().AlarmsDirty);
    }
    {
        DatFixture f;
        f.load(withKeys({{"PortSwitches", "P1MessageNum(2)", "x"}}));
        EXPECT_TRUE(store().PortSwitchesDirty);
        EXPECT_FALSE(store().TimersDirty);
        EXPECT_FALSE(store().AlarmsDirty);
    }
    {
        DatFixture f;
        f.load(withKeys({{"PortSwitches", "Alarm(5)", "x"}}));
        EXPECT_TRUE(store().AlarmsDirty);
        EXPECT_FALSE(store().TimersDirty);
    }
}

TEST(TimersSection, SaveWritesTheStoreAndTheMessageMacroZeroAsNinety)
{
    DatFixture f;
    // 007 is stored as 7 on load, and NONE is a time-out value that is kept as it is.
    f.load(withKeys({{"Timers", "AuxTime(1)", "007"}, {"Timers", "TimeOut(2)", "NONE"}}));
    // Set after loading so that the writer, not the reader, has to deal with them.
    store().P2MessageNum(1) = "0";
    store().P2MessageNum(2) = "00";
    store().TailMessageNum(3) = "2";
    const IniDocument saved = IniDocument::parse(f.save());
    // The writer turns message number 0 into 90 both in the file and in the store, but leaves 00
    // untouched.
    EXPECT_EQ(saved.get("PortSwitches", "P2MessageNum(1)"), "90");
    EXPECT_EQ(store().P2MessageNum(1), "90");
    EXPECT_EQ(saved.get("PortSwitches", "P2MessageNum(2)"), "00");
    EXPECT_EQ(store().P2MessageNum(2), "00");
    EXPECT_EQ(saved.get("PortSwitches", "TailMessageNum(3)"), "2");
    EXPECT_EQ(saved.get("Timers", "AuxTime(1)"), "7");
    EXPECT_EQ(saved.get("Timers", "TimeOut(2)"), "NONE");
    // Keys defaulted during the load are written with their defaults.
    EXPECT_EQ(saved.get("Timers", "IDSpeakTime(3)"), "600");
    EXPECT_EQ(saved.get("Alarms", "GeneralTimerMacro(6)"), "90");
    EXPECT_EQ(saved.get("Alarms", "AlarmHighMacroNum(5)"), "90");
    EXPECT_EQ(saved.get("PortSwitches", "Alarm(5)"), "1");
    EXPECT_EQ(saved.get("Timers", "TimeoutLink"), "0");

    // A new file gets the sections in the order of their first key.
    std::filesystem::remove(f.path);
    // With the file removed, saving starts a new one whose sections follow the order keys are
    // written in, Timers then PortSwitches then Alarms, unlike the alphabetical order text builds.
    const std::string fresh = f.save();
    const size_t timers = fresh.find("[Timers]"), ports = fresh.find("[PortSwitches]"), alarms = fresh.find("[Alarms]");
    EXPECT_LT(timers, ports);
    EXPECT_LT(ports, alarms);
    EXPECT_NE(fresh.find("[Timers]\r\nHangTime1(1)=50\r\nHangTime2(1)=50\r\n"), std::string::npos);
    // Keys are written port by port, so AnnounceTime(1), the last per-port timer key, is followed
    // straight by HangTime1(2).
    EXPECT_NE(fresh.find("IDSpeakTime(1)=600\r\nAnnounceTime(1)=0\r\nHangTime1(2)=50\r\n"), std::string::npos);
    EXPECT_NE(fresh.find("[PortSwitches]\r\nTailMessageNum(1)=0\r\nTailCounter(1)=0\r\nTailMessageNum(2)"),
              std::string::npos);
}

} // namespace
} // namespace pelix::test
