// The courtesy tone, DTMF memory, DVR and port switch keys: bounds,
// defaults and report entries, the silent repairs, the rewrites of valid
// values, and the writer's key order and ranges.
#include "DatFixture.h"

#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

namespace pelix::test {
namespace {

// The fully valid fixture with the given lines put first in the section,
// so that they win over the fixture's own keys of the same name.
std::string fullWith(const std::string& section, const std::string& lines)
{
    // Reads the fully valid fixture; the header is searched with its CRLF, so only the exact
    // "[section]" line matches and not a longer section name starting with the same text.
    std::string text = readFile(kFullDat);
    const std::string head = "[" + section + "]\r\n";
    const size_t at = text.find(head);
    // Without that section the header and lines are appended at the end, so the keys still load
    // under it.
    if (at == std::string::npos) return text + head + lines;
    // insert returns the modified string, so the whole file comes back with the lines spliced in
    // directly after the header line.
    return text.insert(at + head.size(), lines);
}

// A key fed a value: what the store holds afterwards, and the report entry
// ("" for none).
struct KeyCase {
    // Written into the file as is, before "=".
    std::string key;
    // Raw text after "="; may be empty, out of range or hold bytes outside ASCII.
    std::string value;
    // Called only after the load, so it reads the store as it then stands; the cases build it with
    // AT.
    std::function<std::string()> stored;
    std::string expected;
    // Compared with LoadResult::entryFor(key), so "" means the load reported nothing for that key.
    std::string reportEntry;
};

// `more` runs further checks while the loaded store is still in place.
void loadAndCheck(const std::string& section, const std::vector<KeyCase>& cases,
                  const std::function<void()>& more = {})
{
    // Every case goes into one file as a "key=value" CRLF line, so all cases of one call are
    // loaded in a single pass.
    std::string lines;
    for (const KeyCase& c : cases) lines += c.key + "=" + c.value + "\r\n";
    DatFixture f;
    f.tp.desktop.folder.write("test.dat", fullWith(section, lines));
    const LoadResult r = f.loadFile();
    // ASSERT returns from this helper when the file did not load, so no per-key checks or `more`
    // run against an unloaded store.
    ASSERT_TRUE(store().FileLoaded);
    for (const KeyCase& c : cases) {
        // Each failure carries key=value so the failing case can be told apart from the others
        // loaded with it.
        EXPECT_EQ(c.stored(), c.expected) << c.key << "=" << c.value;
        EXPECT_EQ(r.entryFor(c.key), c.reportEntry) << c.key << "=" << c.value;
    }
    if (more) more();
}

// Builds a captureless lambda that reads the store when called, e.g. AT(Delay1(1)) is [] { return
// store().Delay1(1); }.
#define AT(expr) [] { return store().expr; }

// Keys of a section of a saved file, in file order.
std::vector<std::string> keysOfSection(const std::string& bytes, const std::string& section)
{
    std::vector<std::string> keys;
    // A missing section gives no keys.
    size_t at = bytes.find("[" + section + "]\r\n");
    if (at == std::string::npos) return keys;
    // Steps past the header's own CRLF to the first key line.
    at = bytes.find("\r\n", at) + 2;
    // Stops at the next section header or at the end of the bytes.
    while (at < bytes.size() && bytes[at] != '[') {
        const size_t end = bytes.find("\r\n", at);
        // A last line without CRLF is not counted.
        if (end == std::string::npos) break;
        const std::string line = bytes.substr(at, end - at);
        // The key is the text before '='; a line without '=' yields the whole line, since find
        // gives npos.
        keys.push_back(line.substr(0, line.find('=')));
        at = end + 2;
    }
    return keys;
}

// ---- Courtesy tones ------------------------------------------------------

const std::string kTone3 = "Courtesy Tones: Port 1: Courtesy Tone 3";

TEST(CourtesySection, BoundsDefaultsAndRewrites)
{
    // Bounds traced: delay 2000, duration 0 and tone 3500 stay; 2001 and 1001 become 250 and 3501
    // becomes 0, with the default shown bare. Negative or non-numeric text shows the default
    // quoted ('0'). "0250" is read as 250 and "NONE" as 0, both without an entry. Tone keys pair
    // into segments: Tone4 is segment 2 tone 2, Tone5 segment 3 tone 1, Tone8 segment 4 tone 2.
    loadAndCheck("Courtesy",
                 {
                     {"P1Delay1(1)", "2000", AT(Delay1(1)), "2000", ""},
                     {"P1Delay2(3)", "2001", AT(Delay2(3)), "250",
                      entry(kTone3 + ": Segment 2: Delay to This Segment", "P1Delay2(3)", "2001",
                            "250")},
                     {"P1Dur1(2)", "0", AT(Dur1(2)), "0", ""},
                     {"P1Dur4(10)", "1001", AT(Dur4(10)), "250",
                      entry("Courtesy Tones: Port 1: Courtesy Tone 10: Segment 4: Duration", "P1Dur4(10)", "1001",
                            "250")},
                     {"P1Tone1(1)", "3500", AT(Tone1(1)), "3500", ""},
                     {"P1Tone4(3)", "3501", AT(Tone4(3)), "0",
                      entry(kTone3 + ": Segment 2: Tone 2", "P1Tone4(3)", "3501", "0")},
                     {"P1Tone5(3)", "-5", AT(Tone5(3)), "0",
                      entry(kTone3 + ": Segment 3: Tone 1", "P1Tone5(3)", "-5", "'0'")},
                     {"P1Tone8(3)", "12a", AT(Tone8(3)), "0",
                      entry(kTone3 + ": Segment 4: Tone 2", "P1Tone8(3)", "12a", "'0'")},
                     {"P1Delay3(5)", "0250", AT(Delay3(5)), "250", ""},
                     {"P1Tone2(6)", "NONE", AT(Tone2(6)), "0", ""},
                     {"P1Tone6(7)", "\xE9", AT(Tone6(7)), "0",
                      entry("Courtesy Tones: Port 1: Courtesy Tone 7: Segment 3: Tone 2", "P1Tone6(7)", "\xE9",
                            "'0'")},
                     {"P1Dur2(8)", std::string(300, '9'), AT(Dur2(8)), "250",
                      entry("Courtesy Tones: Port 1: Courtesy Tone 8: Segment 2: Duration", "P1Dur2(8)",
                            std::string(300, '9'), "250")},
                 },
                 [] {
                     // The repairs set CourtesyDirty, yet none of them sets the changed flags of
                     // segments 2 or 4 for any of the ten tones.
                     EXPECT_TRUE(store().CourtesyDirty);
                     for (int n = 1; n <= 10; ++n)
                         EXPECT_FALSE(store().Segment2Changed(n) || store().Segment4Changed(n));
                 });
}

TEST(CourtesySection, MissingSectionDefaultsAllAndSaveWritesTheP1KeysToneByTone)
{
    DatFixture f;
    const LoadResult r = f.load("");
    // 160 is ten tones of 16 keys each (four delays, four durations, eight tones), one entry per
    // missing key.
    EXPECT_EQ(r.countFor("P1Delay") + r.countFor("P1Dur") + r.countFor("P1Tone"), 160u);
    EXPECT_TRUE(store().CourtesyDirty);
    EXPECT_EQ(store().Delay4(10), "250");
    EXPECT_EQ(store().Dur1(1), "250");
    EXPECT_EQ(store().Tone8(10), "0");

    // The loaded file is removed before saving, so the keys read back come only from this save.
    std::filesystem::remove(f.path);
    const std::vector<std::string> keys = keysOfSection(f.save(), "Courtesy");
    ASSERT_EQ(keys.size(), 160u);
    // Keys go tone by tone in blocks of 16: delays 0–3, durations 4–7, tones 8–15; tone 2 starts
    // at 16 and the last key sits at 9*16+15 = 159.
    EXPECT_EQ(keys[0], "P1Delay1(1)");
    EXPECT_EQ(keys[4], "P1Dur1(1)");
    EXPECT_EQ(keys[8], "P1Tone1(1)");
    EXPECT_EQ(keys[15], "P1Tone8(1)");
    EXPECT_EQ(keys[16], "P1Delay1(2)");
    EXPECT_EQ(keys[159], "P1Tone8(10)");
}

// ---- DTMF memories and timing ---------------------------------------------

TEST(DTMFSection, MemoriesAreSpacedCheckedAndDefaulted)
{
    // A valid memory is stored with a space between characters ("123A" becomes "1 2 3 A"), and the
    // report entry shows the raw value spaced the same way. Eleven digits, a lowercase letter, "X"
    // or other bytes all give "NONE STORED"; only the exact upper-case "NONE STORED" loads without
    // an entry.
    loadAndCheck("DTMF",
                 {
                     {"DTMF(1)", "123A", AT(DTMFMemory(1)), "1 2 3 A", ""},
                     {"DTMF(2)", "12345678901", AT(DTMFMemory(2)), "NONE STORED",
                      entry("DTMF: Message 2", "DTMF(2)", "1 2 3 4 5 6 7 8 9 0 1",
                            "NONE STORED")},
                     {"DTMF(3)", "12a", AT(DTMFMemory(3)), "NONE STORED",
                      entry("DTMF: Message 3", "DTMF(3)", "1 2 a", "NONE STORED")},
                     {"DTMF(4)", "X", AT(DTMFMemory(4)), "NONE STORED",
                      entry("DTMF: Message 4", "DTMF(4)", "X", "NONE STORED")},
                     {"DTMF(5)", "NONE STORED", AT(DTMFMemory(5)), "NONE STORED", ""},
                     {"DTMF(6)", "none stored", AT(DTMFMemory(6)), "NONE STORED",
                      entry("DTMF: Message 6", "DTMF(6)", "n o n e s t o r e d",
                            "NONE STORED")},
                     {"DTMF(50)", "\xC9\xFF", AT(DTMFMemory(50)), "NONE STORED",
                      entry("DTMF: Message 50", "DTMF(50)", "\xC9 \xFF", "NONE STORED")},
                 });
}

TEST(DTMFSection, Timing)
{
    // Every duration repair reports the default "100".
    const auto dur = [](const std::string& value) {
        return entry("DTMF: DTMF Parameters: Duration", "DTMFDur", value, "100");
    };
    // Duration 0 and 256 fall out of range and become 100, as does delay 300; an empty delay
    // becomes "1" silently, while "NONE" and "0100" are kept exactly as written.
    struct Case {
        std::string dur, delay, storedDur, storedDelay, durEntry, delayEntry;
    } const cases[] = {
        {"0", "", "100", "1", dur("0"), ""},
        {"256", "300", "100", "100", dur("256"),
         entry("DTMF: DTMF Parameters: Delay", "DTMFDelay", "300", "100")},
        {"NONE", "255", "NONE", "255", "", ""},
        {"0100", "1", "0100", "1", "", ""},
    };
    for (const Case& c : cases) {
        DatFixture f;
        f.tp.desktop.folder.write("test.dat",
                                  fullWith("DTMF", "DTMFDur=" + c.dur + "\r\nDTMFDelay=" + c.delay + "\r\n"));
        const LoadResult r = f.loadFile();
        EXPECT_EQ(store().DTMFDur, c.storedDur) << c.dur;
        EXPECT_EQ(store().DTMFDelay, c.storedDelay) << c.delay;
        EXPECT_EQ(r.entryFor("DTMFDur"), c.durEntry) << c.dur;
        EXPECT_EQ(r.entryFor("DTMFDelay"), c.delayEntry) << c.delay;
        // The DTMF dirty flag is set exactly when at least one of the two keys made an entry.
        EXPECT_EQ(store().DTMFDirty, !c.durEntry.empty() || !c.delayEntry.empty()) << c.dur << " " << c.delay;
    }
}

TEST(DTMFSection, MissingKeysLoadSilentlyWithinTheRTCRange)
{
    for (bool rtc : {true, false}) {
        DatFixture f;
        // rtc selects how many DTMF memories are in range.
        const LoadResult r = f.load("", {.rtc = rtc});
        // 50 memories with rtc, 20 without; memories above the range are left empty.
        const int count = rtc ? 50 : 20;
        EXPECT_EQ(r.countFor("DTMF("), 0u) << rtc;
        EXPECT_EQ(r.entryFor("DTMFDur") + r.entryFor("DTMFDelay"), "") << rtc;
        // Missing memories load as "NONE STORED" without any entry.
        for (int n = 1; n <= 50; ++n)
            EXPECT_EQ(store().DTMFMemory(n), n <= count ? "NONE STORED" : "") << n << " rtc " << rtc;
        EXPECT_EQ(store().DTMFDur, "1");
        EXPECT_EQ(store().DTMFDelay, "1");
        // Even with no entries, missing keys leave the timings at "1" and set DTMFDirty.
        EXPECT_TRUE(store().DTMFDirty);
    }
}

// ---- DVR tables -------------------------------------------------------------

TEST(DVRSection, SecondsRangeFollowsTheVoiceChipAndMissingKeysAreZero)
{
    for (const std::string isd : {"1", "0"}) {
        DatFixture f;
        // Set before loading to show which seconds entries the load overwrites.
        store().DVRSeconds(65) = "earlier";
        store().DVRSeconds(128) = "earlier";
        f.load("[ISDSelect]\r\nISDSelect=" + isd + "\r\n[DVR]\r\nDVRSeconds(2)=7\r\nDVRTracks(20)=3\r\n");
        const Declarations& s = store();
        EXPECT_EQ(s.DVRSeconds(1), "0");
        EXPECT_EQ(s.DVRSeconds(2), "7");
        EXPECT_EQ(s.DVRSeconds(64), "0");
        // With ISDSelect=1 all 128 seconds entries are reset to "0"; with 0 only 64 are, so entry
        // 128 keeps its earlier value.
        EXPECT_EQ(s.DVRSeconds(128), isd == "1" ? "0" : "earlier");
        EXPECT_EQ(s.DVRTracks(20), "3");
        // Missing tracks and rows-used keys load as "0".
        EXPECT_EQ(s.DVRRowsUsed(20), "0");

        std::filesystem::remove(f.path);
        const std::vector<std::string> keys = keysOfSection(f.save(), "DVR");
        // The saved section holds 128 or 64 seconds keys, then 20 DVRTracks and 20 DVRRowsUsed
        // keys, hence seconds + 40.
        const size_t seconds = isd == "1" ? 128 : 64;
        ASSERT_EQ(keys.size(), seconds + 40) << isd;
        EXPECT_EQ(keys[seconds - 1], "DVRSeconds(" + std::to_string(seconds) + ")");
        EXPECT_EQ(keys[seconds], "DVRTracks(1)");
        EXPECT_EQ(keys[seconds + 20], "DVRRowsUsed(1)");
        // Reads the key back from the saved file, so a missing seconds key is written as "0".
        EXPECT_EQ(profile::read(f.path, "DVR", "DVRSeconds(1)"), "0");
    }
}

// ---- Port switches ----------------------------------------------------------

std::string rssiEntry(int port, const std::string& key, const std::string& value)
{
    // RSSI entries show the quoted default '50' and pass the wording " not valid " as a further
    // argument.
    return entry("RSSI Threshold Port: " + std::to_string(port), key, value, "'50'",
                 " not valid ");
}

TEST(PortSwitchSection, SwitchesAccessModesAndThresholds)
{
    // Switches fed "true", 5 or 2 become 1 with an entry. SpeechOverride takes 208 silently but
    // repairs 209; PLAccess rejects "01" though it reads as 1. Empty RxEnable, DTMFCovertone and
    // COSClose take their defaults silently, while an empty FDup is reported. RSSI "0100" loads as
    // 100 and "NONE" as 0 silently; 101 and -5 become 50.
    loadAndCheck(
        "PortSwitches",
        {
            {"TxEnable(1)", "true", AT(TxEnable(1)), "1",
             entry("Port Switches: Port 1: Transmitter Enable", "TxEnable(1)", "true", "1")},
            {"SpeechIDOverride(2)", "5", AT(SpeechIDOverride(2)), "1",
             entry("Port Switches: Port 2: Speech ID Override", "SpeechIDOverride(2)", "5", "1")},
            {"DTMFMute(3)", "2", AT(DTMFMute(3)), "1",
             entry("Port Switches: Port 3: DTMF Mute", "DTMFMute(3)", "2", "1")},
            {"SpeechOverride(1)", "208", AT(SpeechOverride(1)), "1", ""},
            {"SpeechOverride(2)", "209", AT(SpeechOverride(2)), "1",
             entry("Port Switches: Port 2: Speech Override", "SpeechOverride(2)", "209", "1")},
            {"PLAccess(1)", "2", AT(PLAccess(1)), "0",
             entry("Port Switches: Port 1: Access Mode", "PLAccess(1)", "2", "0")},
            {"PLAccess(2)", "01", AT(PLAccess(2)), "0",
             entry("Port Switches: Port 2: Access Mode", "PLAccess(2)", "01", "0")},
            {"PLAccess(3)", "1", AT(PLAccess(3)), "1", ""},
            {"RxEnable(1)", "", AT(RxEnable(1)), "1", ""},
            {"DTMFCovertone(2)", "", AT(DTMFCovertone(2)), "1", ""},
            {"COSClose(3)", "", AT(COSClose(3)), "0", ""},
            {"FDup(1)", "", AT(FDup(1)), "1", entry("Port Switches: Port 1: Repeater Mode", "FDup(1)", "", "1")},
            {"CTCSSID(1)", "x", AT(CTCSSID(1)), "0",
             entry("Port Switches: Port 1: Tone Encode Control: ON During ID/Speech", "CTCSSID(1)", "x", "0")},
            {"CTCSSCT(1)", "x", AT(CTCSSCT(1)), "1",
             entry("Port Switches: Port 1: Tone Encode Control: Timer Starts After", "CTCSSCT(1)", "x", "1")},
            {"PLEncodePolarity(2)", "x", AT(PLEncodePolarity(2)), "0",
             entry("Port Switches: Tone Encode Polarity: Port 2", "PLEncodePolarity(2)", "x", "0")},
            {"COSClose(1)", "\xB1", AT(COSClose(1)), "0",
             entry("Port Switches: DTMF Evaluate On Closure: Port 1", "COSClose(1)", "\xB1", "0")},
            {"IDStartSelect(3)", "x", AT(IDStartSelect(3)), "0",
             entry("Port Switches: ID Start Select:  Port 3", "IDStartSelect(3)", "x", "0")},
            {"AllowTerminatorSpeech", "01", AT(AllowTerminatorSpeech), "0",
             entry("Port Switches: Allow Speech w/ Terminator", "AllowTerminatorSpeech", "01", "0")},
            {"TxKeySelect", "2", AT(TxKeySelect), "0",
             entry("Port Switches: Select Tx Timer", "TxKeySelect", "2", "0")},
            {"RSSILow(1)", "0100", AT(RSSILow(1)), "100", ""},
            {"RSSIHigh(1)", "NONE", AT(RSSIHigh(1)), "0", ""},
            {"RSSILow(3)", "101", AT(RSSILow(3)), "50", rssiEntry(3, "RSSILow(3)", "101")},
            {"RSSIHigh(3)", "-5", AT(RSSIHigh(3)), "50", rssiEntry(3, "RSSIHigh(3)", "-5")},
        },
        [] {
            // Only port 3, whose thresholds were repaired, gets RSSIChanged; the switch repairs
            // set no changed flag of their own, only the dirty flag.
            const Declarations& s = store();
            EXPECT_FALSE(s.RSSIChanged(1) || s.RSSIChanged(2));
            EXPECT_TRUE(s.RSSIChanged(3));
            EXPECT_FALSE(s.TxEnableChanged(1) || s.PLAccessChanged(1) || s.TxKeySelectChanged);
            EXPECT_TRUE(s.PortSwitchesDirty);
        });
}

TEST(PortSwitchSection, SilentRepairsAndThresholdDefaultsLeaveOrSetTheDirtyFlag)
{
    // Each case loads alone, so its dirty flag comes from those lines only.
    struct Case {
        std::string lines;
        bool dirty;
    } const cases[] = {
        {"RxEnable(2)=\r\nCOSClose(2)=\r\n", false},
        {"SpeechOverride(3)=208\r\n", true},
        {"RSSIHigh(2)=500\r\n", false},
    };
    for (const Case& c : cases) {
        DatFixture f;
        f.tp.desktop.folder.write("test.dat", fullWith("PortSwitches", c.lines));
        f.loadFile();
        EXPECT_EQ(store().PortSwitchesDirty, c.dirty) << c.lines;
    }
}

TEST(PortSwitchSection, MissingKeysGiveFiftyEntries)
{
    DatFixture f;
    const LoadResult r = f.load("");
    size_t n = 0;
    // The 21 prefixes cover 19 keys for each of the three ports plus the two single keys.
    for (const char* key : {"TxEnable(", "RxEnable(", "FDup(", "SpeechOverride(", "SpeechIDOverride(", "PLAccess(",
                            "DTMFEnable(", "DTMFNeedPL(", "DTMFMute(", "DTMFCovertone(", "MonMix(", "Kerchunk(",
                            "CTCSSID(", "CTCSSCT(", "PLEncodePolarity(", "COSClose(", "IDStartSelect(", "RSSILow(",
                            "RSSIHigh(", "AllowTerminatorSpeech", "TxKeySelect"})
        n += r.countFor(key);
    EXPECT_EQ(n, 50u);
    // Missing thresholds set RSSIChanged on every port.
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(store().RSSIChanged(p));
}

TEST(PortSwitchSection, SaveWritesEachPortsKeysThenTheTwoSingleKeys)
{
    DatFixture f;
    f.load("");
    std::filesystem::remove(f.path);
    const std::vector<std::string> all = keysOfSection(f.save(), "PortSwitches");
    const std::vector<std::string> names = {
        "TxEnable",   "RxEnable", "FDup",    "SpeechOverride",   "SpeechIDOverride", "PLAccess",      "DTMFEnable",
        "DTMFNeedPL", "DTMFMute", "DTMFCovertone", "MonMix",     "Kerchunk",         "CTCSSID",       "CTCSSCT",
        "PLEncodePolarity", "COSClose", "IDStartSelect", "RSSILow", "RSSIHigh"};
    std::vector<std::string> expected;
    // Expected order: all 19 keys of port 1, then port 2, then port 3, then the two single keys.
    for (int p = 1; p <= 3; ++p)
        for (const std::string& name : names) expected.push_back(name + "(" + std::to_string(p) + ")");
    expected.push_back("AllowTerminatorSpeech");
    expected.push_back("TxKeySelect");
    // Other keys in the section are filtered out, so only the relative order of these keys is
    // compared.
    const std::set<std::string> ours(expected.begin(), expected.end());
    std::vector<std::string> written;
    for (const std::string& k : all)
        if (ours.count(k)) written.push_back(k);
    EXPECT_EQ(written, expected);
    // Missing keys are saved with their defaults, 50 for a threshold and 0 for COSClose.
    EXPECT_EQ(profile::read(f.path, "PortSwitches", "RSSILow(2)"), "50");
    EXPECT_EQ(profile::read(f.path, "PortSwitches", "COSClose(3)"), "0");
}

} // namespace
} // namespace pelix::test
