// The analog channel and meter alarm keys: defaults and report entries, the
// silent repairs of empty alarm values, meter "0", the trip value's sign
// letter and the macro's two-digit form, and the save.
#include "DatFixture.h"
#include "HostileSweep.h"

#include "platform/IniDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

namespace pelix::test {
namespace {

// An Analog section with every key valid, the given lines first (the first
// of two equal keys wins).
std::string analog(const std::string& first = "")
{
    // The given lines come first, and since the first of two equal keys wins, a case overrides the
    // valid value that follows. The loop adds nine keys for each of the eight channels, with Vref
    // last.
    std::string t = "[Analog]\r\n" + first;
    for (int n = 1; n <= 8; ++n) {
        const std::string i = "(" + std::to_string(n) + ")";
        // Every channel key is 0 except MeterNum, which is 1, and MeterMacro, which is 90.
        t += line("Meter" + i, "0") + line("RealLow" + i, "0") + line("MeterLow" + i, "0") + line("RealHigh" + i, "0") +
             line("MeterHigh" + i, "0") + line("MeterAlarmType" + i, "0") + line("MeterNum" + i, "1") +
             line("MeterSetPoint" + i, "0") + line("MeterMacro" + i, "90");
    }
    return t + line("Vref", "500");
}

std::vector<std::string> analogEntries(const LoadResult& r)
{
    // Keeps this section's report entries, found by their "Analog:" prefix; rfind from position 0
    // only tests the start.
    std::vector<std::string> out;
    for (const std::string& e : r.entries)
        if (e.rfind("Analog:", 0) == 0) out.push_back(e);
    return out;
}

// The prefix of every meter alarm's label; the alarm number and the key's label follow it.
const std::string kAlarm = "Analog: Reference / Meter Alarms: Alarm Number: ";

TEST(AnalogSection, FileWithoutTheSectionLoadsChannelsOffAndAlarmsDisabled)
{
    DatFixture f;
    auto r = f.load("");
    const auto entries = analogEntries(r);
    // 41 is the five channel keys of each of eight channels plus Vref; the alarm keys default
    // without an entry.
    ASSERT_EQ(entries.size(), 41u);
    EXPECT_EQ(entries[0], entry("Analog: Ch 1: Meter Type", "Meter(1)", "", "0"));
    EXPECT_EQ(entries[4], entry("Analog: Ch 1: Meter High Value", "MeterHigh(1)", "", "0"));
    EXPECT_EQ(entries[39], entry("Analog: Ch 8: Meter High Value", "MeterHigh(8)", "", "0"));
    EXPECT_EQ(entries[40], entry("Analog: Reference / Meter Alarms: Reference Voltage", "Vref", "", "500"));
    const Declarations& s = store();
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(s.Meter(n) + s.RealLow(n) + s.MeterLow(n) + s.RealHigh(n) + s.MeterHigh(n), "00000");
        EXPECT_EQ(s.MeterAlarmType(n), "0");
        EXPECT_EQ(s.MeterNum(n), "1");
        EXPECT_EQ(s.MeterSetPoint(n), "0");
        EXPECT_EQ(s.MeterMacro(n), "90");
        // Defaults set no change flag, only AnalogDirty.
        EXPECT_FALSE(s.MeterChanged(n));
        EXPECT_FALSE(s.MeterAlarmChanged(n));
    }
    EXPECT_EQ(s.Vref, "500");
    EXPECT_TRUE(s.AnalogDirty);
}

TEST(AnalogSection, MeterZeroWatchesMeterOneAndDisablesTheAlarm)
{
    DatFixture f;
    // MeterNum 0 is repaired to 1 and turns off the type of that alarm only, so alarm 4 keeps its
    // type 2. The repair makes no entry and leaves AnalogDirty clear.
    auto r = f.load(analog(line("MeterNum(3)", "0") + line("MeterAlarmType(3)", "2") + line("MeterAlarmType(4)", "2")));
    EXPECT_EQ(store().MeterNum(3), "1");
    EXPECT_EQ(store().MeterAlarmType(3), "0");
    EXPECT_EQ(store().MeterAlarmType(4), "2");
    EXPECT_TRUE(analogEntries(r).empty());
    EXPECT_FALSE(store().AnalogDirty);
}

TEST(AnalogSection, RewritesAndReportEntries)
{
    auto& s = store();
    struct Case {
        std::string key, value;
        std::function<std::string()> stored;
        std::string expected;
        std::string entry;  // "" when none is expected
    };
    // A minus or a lower-case a becomes the letter A, and for "1-2" the entry quotes the rewritten
    // "1A2". MeterMacro gains a leading zero below 10 and stops at 105. Meter refuses "06" though
    // it takes "6", RealLow stops at 32767, and MeterNum "08" is kept as written.
    const std::vector<Case> cases = {
        {"MeterSetPoint(1)", "35001", [&] { return s.MeterSetPoint(1); }, "0",
         entry(kAlarm + "1: Trip Value", "MeterSetPoint(1)", "35001", "0", " is not valid -- DAT item: ")},
        {"MeterSetPoint(1)", "A35000", [&] { return s.MeterSetPoint(1); }, "A35000", ""},
        {"MeterSetPoint(2)", "-120", [&] { return s.MeterSetPoint(2); }, "A120", ""},
        {"MeterSetPoint(2)", "a120", [&] { return s.MeterSetPoint(2); }, "A120", ""},
        {"MeterSetPoint(2)", "1-2", [&] { return s.MeterSetPoint(2); }, "0",
         entry(kAlarm + "2: Trip Value", "MeterSetPoint(2)", "1A2", "0", " is not valid -- DAT item: ")},
        {"Vref", "521", [&] { return s.Vref; }, "500",
         entry("Analog: Reference / Meter Alarms: Reference Voltage", "Vref", "521", "500")},
        {"Vref", "NONE", [&] { return s.Vref; }, "NONE", ""},
        {"MeterMacro(5)", "7", [&] { return s.MeterMacro(5); }, "07", ""},
        {"MeterMacro(5)", "105", [&] { return s.MeterMacro(5); }, "105", ""},
        {"MeterMacro(5)", "106", [&] { return s.MeterMacro(5); }, "90",
         entry(kAlarm + "5: Macro To Call", "MeterMacro(5)", "106", "90")},
        {"Meter(2)", "7", [&] { return s.Meter(2); }, "0", entry("Analog: Ch 2: Meter Type", "Meter(2)", "7", "0")},
        {"Meter(2)", "06", [&] { return s.Meter(2); }, "0", entry("Analog: Ch 2: Meter Type", "Meter(2)", "06", "0")},
        {"Meter(2)", "6", [&] { return s.Meter(2); }, "6", ""},
        {"RealLow(3)", "32768", [&] { return s.RealLow(3); }, "0",
         entry("Analog: Ch 3: Actual Low Value", "RealLow(3)", "32768", "0")},
        {"RealLow(3)", "32767", [&] { return s.RealLow(3); }, "32767", ""},
        {"MeterLow(4)", "-1", [&] { return s.MeterLow(4); }, "0",
         entry("Analog: Ch 4: Meter Low Value", "MeterLow(4)", "-1", "0")},
        {"RealHigh(8)", "NONE", [&] { return s.RealHigh(8); }, "0",
         entry("Analog: Ch 8: Actual High Value", "RealHigh(8)", "NONE", "0")},
        {"MeterAlarmType(6)", "3", [&] { return s.MeterAlarmType(6); }, "0",
         entry(kAlarm + "6: Alarm Type", "MeterAlarmType(6)", "3", "0")},
        {"MeterNum(7)", "9", [&] { return s.MeterNum(7); }, "1", entry(kAlarm + "7: Meter Number", "MeterNum(7)", "9", "1")},
        {"MeterNum(7)", "08", [&] { return s.MeterNum(7); }, "08", ""},
    };
    for (const Case& c : cases) {
        DatFixture f;
        auto r = f.load(analog(line(c.key, c.value)));
        EXPECT_EQ(c.stored(), c.expected) << c.key << "=" << c.value;
        EXPECT_EQ(r.entryFor(c.key), c.entry) << c.key << "=" << c.value;
        // AnalogDirty is set exactly when the row expects an entry.
        EXPECT_EQ(store().AnalogDirty, !c.entry.empty()) << c.key << "=" << c.value;
    }
}

TEST(AnalogSection, HostileValuesNeverThrowAndGetTheirAnswer)
{
    auto& s = store();
    const std::string big(300, '7');
    auto plain = defaultedUnless;
    // Each row names its key, reads its slot after a load and gives seven answers for the sweep's
    // inputs.
    const std::vector<SweepRow> rows = {
        {"Analog", "Meter(1)", [&] { return s.Meter(1); }, plain("0", "!0")},
        {"Analog", "RealLow(1)", [&] { return s.RealLow(1); }, plain("0", "!0")},
        {"Analog", "MeterLow(1)", [&] { return s.MeterLow(1); }, plain("0", "!0")},
        {"Analog", "RealHigh(1)", [&] { return s.RealHigh(1); }, plain("0", "!0")},
        {"Analog", "MeterHigh(1)", [&] { return s.MeterHigh(1); }, plain("0", "!0")},
        {"Analog", "Vref", [&] { return s.Vref; }, plain("500", "NONE")},
        {"Analog", "MeterAlarmType(1)", [&] { return s.MeterAlarmType(1); }, {"0", "0", "!0", "!0", "!0", "!0", "!0"}},
        {"Analog", "MeterNum(1)", [&] { return s.MeterNum(1); }, {"1", "1", "!1", "NONE", "!1", "!1", "!1"}},
        // A minus becomes the sign letter, so "-5" is the trip value A5.
        {"Analog", "MeterSetPoint(1)", [&] { return s.MeterSetPoint(1); }, {"0", "0", "!0", "!0", "A5", "!0", "!0"}},
        {"Analog", "MeterMacro(1)", [&] { return s.MeterMacro(1); }, {"90", "90", "!90", "00", "!90", "!90", "!90"}},
    };
    // The swept values are put first in an otherwise valid section, so they win over the valid
    // values.
    runHostileSweep(rows, [](const std::vector<KeyValue>& keys) {
        std::string lines;
        for (const KeyValue& kv : keys) lines += line(kv.key, kv.value);
        return analog(lines);
    });
}

TEST(AnalogSection, SaveWritesBackWhatWasLoaded)
{
    DatFixture f;
    f.load(analog(line("MeterSetPoint(2)", "-120") + line("MeterMacro(2)", "7") + line("Meter(8)", "5") +
                  line("Vref", "NONE")));
    // The save writes the rewritten forms, A120 and 07, and keeps NONE for Vref.
    IniDocument saved = IniDocument::parse(f.save());
    EXPECT_EQ(saved.get("Analog", "MeterSetPoint(2)"), "A120");
    EXPECT_EQ(saved.get("Analog", "MeterMacro(2)"), "07");
    EXPECT_EQ(saved.get("Analog", "Meter(8)"), "5");
    EXPECT_EQ(saved.get("Analog", "Vref"), "NONE");

    // With the file removed, the save writes a new one in the writer's own order: the five channel
    // keys of each channel, then Vref, then the four alarm keys of each alarm.
    std::filesystem::remove(f.path);
    const std::string fresh = f.save();
    EXPECT_NE(fresh.find("[Analog]\r\nMeter(1)=0\r\nRealLow(1)=0\r\nMeterLow(1)=0\r\nRealHigh(1)=0\r\nMeterHigh(1)=0\r\n"
                         "Meter(2)=0\r\n"),
              std::string::npos);
    EXPECT_NE(fresh.find("MeterHigh(8)=0\r\nVref=NONE\r\nMeterAlarmType(1)=0\r\nMeterNum(1)=1\r\nMeterSetPoint(1)=0\r\n"
                         "MeterMacro(1)=90\r\nMeterAlarmType(2)=0\r\n"),
              std::string::npos);
}

} // namespace
} // namespace pelix::test
