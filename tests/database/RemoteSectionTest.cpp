// Section Remote: the setup keys, the repair steps of the memories with
// their own entry wordings (one of them a warning), the memory count that
// follows the clock option, and the writer.
#include "DatFixture.h"

#include "database/sections/FactoryCodes.h"
#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

#include <map>

namespace pelix::test {
namespace {

// Used as a value that no Remote key accepts: the cases expect it defaulted, reported in an entry
// or, for YaesuType under radio type 2, replaced without one.
const std::string kHighMixed = "\xC3\xA9\xC4\x80\xFF";  // bytes above 127

// A valid Remote section of 40 memories, with some keys replaced or left out.
std::string remoteSection(const std::map<std::string, std::string>& overrides = {})
{
    // std::map keeps its keys sorted, so the section lists them alphabetically (CTCSS(1),
    // CTCSS(10), CTCSS(11), ...) and not in writer order. Every value here loads as it stands, so
    // the plain section gives no entry.
    std::map<std::string, std::string> keys = {{"RadioType", "1"}, {"YaesuType", "0"}, {"RemoteBasePrefix", "B5"}};
    // All 40 memories are written whatever the clock option; a load without the clock reads only
    // memories 1 to 10 of them.
    for (int m = 1; m <= 40; ++m) {
        const std::string i = "(" + std::to_string(m) + ")";
        keys["FreqString" + i] = "1465202";
        keys["CTCSS" + i] = "10";
        keys["CTCSSMode" + i] = "0";
        keys["RadioMode" + i] = "4";
    }
    // An override replaces a default key or adds a new one, and the map holds one value per key,
    // so no key appears twice.
    for (const auto& [k, v] : overrides) keys[k] = v;
    std::string text = "[Remote]\r\n";
    // A key given kAbsent is left out of the text, so a case can test a missing key rather than an
    // empty one.
    for (const auto& [k, v] : keys)
        if (v != kAbsent) text += k + "=" + v + "\r\n";
    return text;
}

// rfind(prefix, 0) == 0 is a starts-with test. A text holding only [Remote] also draws entries for
// the sections it lacks, and this filter keeps those out of the counts.
std::vector<std::string> remoteEntries(const LoadResult& r)
{
    std::vector<std::string> out;
    for (const std::string& e : r.entries)
        if (e.rfind("Logic Alarms/R Base: ", 0) == 0) out.push_back(e);
    return out;
}

TEST(RemoteSection, MissingSectionDefaultsEveryKeyOfTheMemoryCount)
{
    for (bool rtc : {true, false}) {
        DatFixture f;
        auto r = f.load("", Options{.rtc = rtc});
        // R1, R3, then four entries per memory.
        EXPECT_EQ(remoteEntries(r).size(), rtc ? 162u : 42u) << rtc;
        EXPECT_TRUE(store().RemoteDirty);
        EXPECT_EQ(store().RadioType, "2");
        EXPECT_EQ(store().YaesuType, "0");
        EXPECT_EQ(store().RemoteBasePrefix, factory::kRemoteBasePrefix);
        EXPECT_EQ(store().FreqString(10), "1465202");
        EXPECT_EQ(store().CTCSS(10), "10");
        EXPECT_EQ(store().CTCSSMode(10), "0");
        EXPECT_EQ(store().RadioMode(10), "4");
        // Memories above the count are not read.
        EXPECT_EQ(store().FreqString(11), rtc ? "1465202" : "");
        // Defaulting marks the section only through RemoteDirty; no per-memory, radio type or
        // prefix change flag is set.
        for (int m = 1; m <= 40; ++m) EXPECT_FALSE(store().RemoteMemoryChanged(m)) << m;
        EXPECT_FALSE(store().RadioTypeChanged);
        EXPECT_FALSE(store().RemoteBasePrefixChanged);
    }
}

TEST(RemoteSection, ValidSectionLoadsWithoutEntries)
{
    DatFixture f;
    auto r = f.load(remoteSection());
    EXPECT_TRUE(remoteEntries(r).empty());
    EXPECT_FALSE(store().RemoteDirty);
    // Memory 40 holding the section's value shows that the default options read all 40 memories.
    EXPECT_EQ(store().FreqString(40), "1465202");
}

// The three raw values, the three values expected in the store after the load, and the Remote
// entries expected in their order.
struct SetupCase {
    std::string radio, yaesu, prefix;
    std::string radioStored, yaesuStored, prefixStored;
    std::vector<std::string> entries;
};

const std::string kSetup = "Logic Alarms/R Base: Remote Base Setup: ";

std::string r1(const std::string& v)
{
    // The helpers build an entry from a heading, the DAT item, the value received and the default.
    // In r2 the default "1" is what radio type 3 gets through this entry, while types 2 and 9 get
    // "0" with no entry.
    return entry(kSetup + "Radio Type", "RadioType", v, "2");
}
std::string r2(const std::string& v)
{
    return entry(kSetup + "Yaesu Type", "YaesuType", v, "1");
}
std::string r3(const std::string& v)
{
    return entry(kSetup + "Remote Base Prefix", "RemoteBasePrefix", v, std::string(factory::kRemoteBasePrefix));
}

TEST(RemoteSection, SetupKeys)
{
    const std::string fp(factory::kRemoteBasePrefix);
    // Radio "6" is defaulted to 2, after which YaesuType "0" needs no entry. Radio "   " is
    // reported as ''. The prefix is upper-cased before its check ("a#" to "A#"). Five characters
    // ("12345") pass, while six ("123456") and "-1" are replaced by the factory prefix.
    const SetupCase cases[] = {
        {"6", "0", "12", "2", "0", "12", {r1("6")}},
        {"2", "7", "12", "2", "0", "12", {}},            // not Yaesu: "0" silently
        {"3", "7", "12", "3", "1", "12", {r2("7")}},
        {"3", "4", "a#", "3", "4", "A#", {}},            // prefix upper-cased
        {"3", "", "", "3", "1", fp, {r2(""), r3("")}},
        {"3", "none", "NONE", "3", "1", fp, {r2("none"), r3("NONE")}},
        {"   ", "04", "-1", "2", "0", fp, {r1(""), r3("-1")}},
        {"-1", "-1", k300, "2", "0", fp, {r1("-1"), r3(k300)}},
        {k300, kHighMixed, kHighMixed, "2", "0", fp, {r1(k300), r3(kHighMixed)}},
        {kHighMixed, "1", "123456", "2", "0", fp, {r1(kHighMixed), r3("123456")}},
        {"9", "1", "12345", "9", "0", "12345", {}},
        {"3", "04", "1", "3", "1", "1", {r2("04")}},  // finders compare exactly
    };
    for (const SetupCase& c : cases) {
        DatFixture f;
        auto r = f.load(remoteSection({{"RadioType", c.radio}, {"YaesuType", c.yaesu}, {"RemoteBasePrefix", c.prefix}}));
        EXPECT_EQ(store().RadioType, c.radioStored) << c.radio;
        EXPECT_EQ(store().YaesuType, c.yaesuStored) << c.radio << "/" << c.yaesu;
        EXPECT_EQ(store().RemoteBasePrefix, c.prefixStored) << c.prefix;
        EXPECT_EQ(remoteEntries(r), c.entries) << c.radio << "/" << c.yaesu << "/" << c.prefix;
        // A silent replacement, such as YaesuType "7" under radio type 2, leaves RemoteDirty
        // clear; only a reported repair marks the section dirty.
        EXPECT_EQ(store().RemoteDirty, !c.entries.empty());
    }
}

struct MemoryCase {
    std::string key;  // with its index
    std::string value;
    std::string stored;
    std::vector<std::string> entries;
    // True when the one expected entry must also be counted in r.warnings.
    bool warning = false;
};

// The value checks of memory 4 carry "Remote Base Memories:" in their heading, unlike
// memoryEntry's headings.
const std::string kFreqHead4 = "Logic Alarms/R Base: Remote Base Memories: Memory Number 4: ";
const std::string kDefFreq = "1465202";

// The entries of a memory's own keys name the value received where the key belongs.
std::string memoryEntry(int m, const std::string& item, const std::string& v, const std::string& def)
{
    const std::string n = std::to_string(m);
    // For memoryEntry(14, "Ram_Freqstring", "", "1465202") the heading ends "Memory Number 14:
    // Ram_Freqstring(14)", and the empty value appears in both the item slot and the received
    // slot.
    return entry("Logic Alarms/R Base: Memory Number " + n + ": " + item + "(" + n + ")", v, v, def);
}
std::string f1(int m, const std::string& v)
{
    return memoryEntry(m, "Ram_Freqstring", v, kDefFreq);
}
std::string f3(const std::string& v)
{
    return entry(kFreqHead4 + "Frequency", "FreqString(4)", v, kDefFreq);
}
std::string f4(const std::string& offset)
{
    // f4 takes the last digit received; the default "2" is the digit put in its place, so
    // "1465209" is stored as "1465202".
    return entry(kFreqHead4 + "Offset", "FreqString(4)", offset, "2");
}
std::string c1(int m, const std::string& v)
{
    return memoryEntry(m, "Ram_CTCSS", v, "10");
}
std::string c2(const std::string& v)
{
    // The CTCSS range check reports through reportEntry, whose last argument is the whole closing
    // line and not a default.
    return reportEntry(kFreqHead4 + "CTCSS Code valid", v, "Value has been defaulted to 10");
}
std::string m1(int m, const std::string& v)
{
    return memoryEntry(m, "Ram_CTCSSMode", v, "0");
}
std::string m2(const std::string& v)
{
    return entry(kFreqHead4 + "CTCSS Off/En/Dec", v, v, "0");
}
std::string d1(int m, const std::string& v)
{
    return memoryEntry(m, "Ram_RadioMode", v, "4");
}
std::string d2(const std::string& v)
{
    return entry("Logic Alarms/R Base: Memory Number 4: Ram_RadioMode(", "RadioMode(4)", v, "4");
}

TEST(RemoteSection, MemoryRepairSteps)
{
    // An empty frequency gets the Frequency entry at memory 4 but its own key's entry at memory
    // 14. "14652" has five digits and is padded to 1465202 with a warning. A wrong last digit
    // becomes 2, so 300 nines end in 2. CTCSS "x" is padded to "0X" before being rejected. NONE is
    // kept for CTCSSMode(5) and RadioMode(4) but defaulted at memories 15 and 34. RadioMode "0"
    // becomes "4" silently.
    const MemoryCase cases[] = {
        // FreqString: blanks removed, upper-cased, then four steps.
        {"FreqString(4)", "146 520 2", "1465202", {}},
        {"FreqString(4)", "NONE", "1465202", {f1(4, "NONE")}},
        {"FreqString(4)", "none", "1465202", {f1(4, "NONE")}},
        {"FreqString(4)", "", "1465202", {f3("")}},
        {"FreqString(4)", "   ", "1465202", {f3("")}},
        {"FreqString(14)", "", "1465202", {f1(14, "")}},
        {"FreqString(4)",
         "14652",
         "1465202",
         {reportEntry(kFreqHead4 + "Frequency less than required number of digits -- DAT item: FreqString(4)",
                      "14652", "Value has been padded to 1465202")},
         true},
        {"FreqString(4)", "146520a", "1465202", {f3("146520A")}},
        {"FreqString(4)", "-1465202", "1465202", {f3("-1465202")}},
        {"FreqString(4)", "1465209", "1465202", {f4("9")}},
        {"FreqString(4)", "1465200", "1465202", {f4("0")}},
        {"FreqString(4)", k300, k300, {}},  // digits of any length pass
        {"FreqString(4)", std::string(300, '9'), std::string(299, '9') + "2", {f4("9")}},
        {"FreqString(4)", kHighMixed + kHighMixed, "1465202", {f3(kHighMixed + kHighMixed)}},
        // CTCSS
        {"CTCSS(4)", "5", "05", {}},
        {"CTCSS(4)", "49", "49", {}},
        {"CTCSS(4)", "55", "10", {c2("55")}},
        {"CTCSS(4)", "NONE", "10", {c1(4, "NONE")}},
        {"CTCSS(24)", "none", "10", {c1(24, "NONE")}},
        {"CTCSS(4)", "", "10", {c1(4, "")}},
        {"CTCSS(4)", "-5", "10", {c2("-5")}},
        {"CTCSS(4)", "x", "10", {c2("0X")}},
        {"CTCSS(4)", k300, "10", {c2(k300)}},
        {"CTCSS(4)", kHighMixed, "10", {c2(kHighMixed)}},
        // CTCSSMode
        {"CTCSSMode(5)", "NONE", "NONE", {}},
        {"CTCSSMode(5)", "none", "NONE", {}},
        {"CTCSSMode(15)", "NONE", "0", {m1(15, "NONE")}},
        {"CTCSSMode(4)", "", "0", {m1(4, "")}},
        {"CTCSSMode(4)", "3", "0", {m2("3")}},
        {"CTCSSMode(4)", "-1", "0", {m2("-1")}},
        {"CTCSSMode(4)", "2", "2", {}},
        {"CTCSSMode(4)", k300, "0", {m2(k300)}},
        {"CTCSSMode(4)", kHighMixed, "0", {m2(kHighMixed)}},
        // RadioMode
        {"RadioMode(4)", "0", "4", {}},
        {"RadioMode(4)", "5", "5", {}},
        {"RadioMode(4)", "6", "4", {d2("6")}},
        {"RadioMode(4)", "none", "NONE", {}},
        {"RadioMode(34)", "NONE", "4", {d1(34, "NONE")}},
        {"RadioMode(4)", "", "4", {d1(4, "")}},
        {"RadioMode(4)", "-4", "4", {d2("-4")}},
        {"RadioMode(4)", k300, "4", {d2(k300)}},
        {"RadioMode(4)", kHighMixed, "4", {d2(kHighMixed)}},
    };
    for (const MemoryCase& c : cases) {
        DatFixture f;
        auto r = f.load(remoteSection({{c.key, c.value}}));
        // The key is split at its bracket: "CTCSS(24)" gives the name CTCSS and, since stoi stops
        // at ")", memory 24.
        const std::string name = c.key.substr(0, c.key.find('('));
        const int m = std::stoi(c.key.substr(c.key.find('(') + 1));
        Declarations& s = store();
        const std::string& stored = name == "FreqString" ? s.FreqString(m)
                                    : name == "CTCSS"    ? s.CTCSS(m)
                                    : name == "CTCSSMode" ? s.CTCSSMode(m)
                                                          : s.RadioMode(m);
        EXPECT_EQ(stored, c.stored) << c.key << "=" << c.value;
        EXPECT_EQ(remoteEntries(r), c.entries) << c.key << "=" << c.value;
        // Only the too-short frequency counts as a warning; every other repair counts none.
        EXPECT_EQ(r.warnings.size(), c.warning ? 1u : 0u) << c.key << "=" << c.value;
        EXPECT_EQ(s.RemoteDirty, !c.entries.empty()) << c.key << "=" << c.value;
        // A repair made at load never sets the memory's change flag.
        EXPECT_FALSE(s.RemoteMemoryChanged(m));
    }
}

TEST(RemoteSection, TooShortFrequencyIsAWarningOnly)
{
    DatFixture f;
    auto r = f.load(remoteSection({{"FreqString(2)", "14652"}}));
    // The warning entry follows "WARNING ONLY" in the report, yet it still counts as one Remote
    // entry.
    EXPECT_NE(r.report.find("WARNING ONLY\r\nLogic Alarms/R Base: Remote Base Memories: Memory Number 2: Frequency "
                            "less than required"),
              std::string::npos);
    EXPECT_EQ(remoteEntries(r).size(), 1u);
}

TEST(RemoteSection, WriterFollowsTheMemoryCount)
{
    for (bool rtc : {false, true}) {
        DatFixture f;
        f.load(remoteSection({{"FreqString(11)", "1470003"}, {"CTCSS(40)", "7"}, {"FreqString(3)", "1470001"}}),
               Options{.rtc = rtc});
        // Memory 3 lies within the ten memories written without the clock; memories 11 and 40 lie
        // above them.
        store().FreqString(3) = "4460002";
        store().FreqString(11) = "4460003";
        store().CTCSS(40) = "12";
        f.save();
        EXPECT_EQ(profile::read(f.path, "Remote", "FreqString(3)"), "4460002");
        // Without the clock the file keeps its memories 11 to 40.
        EXPECT_EQ(profile::read(f.path, "Remote", "FreqString(11)"), rtc ? "4460003" : "1470003") << rtc;
        // CTCSS(40) likewise keeps the file's "7" when the writer skips memory 40.
        EXPECT_EQ(profile::read(f.path, "Remote", "CTCSS(40)"), rtc ? "12" : "7") << rtc;
    }
}

TEST(RemoteSection, NewFileGetsTheKeysInWriterOrder)
{
    DatFixture f;
    f.load("", Options{.rtc = false});
    const std::string text = f.save();
    const size_t start = text.find("[Remote]\r\n");
    ASSERT_NE(start, std::string::npos);
    // Writer order is the three setup keys, then FreqString, CTCSS, CTCSSMode and RadioMode for
    // each memory in turn.
    const std::string expectedHead = "[Remote]\r\nRadioType=2\r\nYaesuType=0\r\nRemoteBasePrefix=" +
                                     std::string(factory::kRemoteBasePrefix) +
                                     "\r\nFreqString(1)=1465202\r\nCTCSS(1)=10\r\nCTCSSMode(1)=0\r\nRadioMode(1)=4\r\n"
                                     "FreqString(2)=1465202\r\n";
    EXPECT_EQ(text.substr(start, expectedHead.size()), expectedHead);
    // Without the clock only memories 1 to 10 are written, so memory 11 has no key at all.
    EXPECT_EQ(text.find("FreqString(11)"), std::string::npos);
}

} // namespace
} // namespace pelix::test
