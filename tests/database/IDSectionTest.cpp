// Sections ID and IDExtras: the checks and defaults of every key family,
// the move of the initial identifiers from their older key names, and the
// writer's keys.
#include "DatFixture.h"

#include "lookups/Init_IDs.h"
#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

namespace pelix::test {
namespace {

// Voice and CW identifiers share one default text; a rejected value of either kind is compared
// against it.
const std::string kVoice = "T A R V O K";
const std::string kCW = "T A R V O K";

// Builds n copies of HELLO joined by single blanks. The cases below accept 22 words and default
// 23.
std::string words(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string("HELLO");
    return s;
}

// Builds n K characters joined by blanks. The cases below accept 15 as a CW identifier and refuse
// 16.
std::string cwChars(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string("K");
    return s;
}

// One key fed one value in a file of its own. labelEnd is the text of the report's first line
// between the port and " not valid".
struct IdCase {
    std::string section;
    std::string key;       // with its index
    std::string value;     // as the file holds it
    std::string stored;    // afterwards
    std::string labelEnd;  // "" when no report entry is expected
};

// Finds the store array named before the '(' and indexes it by the port digit. For example,
// "CWTone2(3)" gives CWTone2 at 3. A name that is not in the table throws, so a mistyped case
// fails instead of reading some other field.
const std::string& storedOf(const std::string& key)
{
    Declarations& s = store();
    // Reads the character before ')', so every key must end in a single digit and ')'.
    auto port = [&] { return key[key.size() - 2] - '0'; };
    const std::string name = key.substr(0, key.find('('));
    struct { const char* n; TextArray<3>& a; } arrays[] = {
        {"InitialID1", s.InitialID1}, {"InitialID2", s.InitialID2}, {"InitialID3", s.InitialID3},
        {"PendingID1", s.PendingID1}, {"PendingID2", s.PendingID2}, {"PendingID3", s.PendingID3},
        {"CWID1", s.CWID1},           {"CWID2", s.CWID2},           {"CWSpeed", s.CWSpeed},
        {"CWTone1", s.CWTone1},       {"CWTone2", s.CWTone2},       {"SpeechEnable", s.SpeechEnable},
        {"ConstantID", s.ConstantID}, {"ID1Extras", s.ID1Extras},   {"ID2Extras", s.ID2Extras},
        {"ID3Extras", s.ID3Extras},
    };
    for (auto& a : arrays)
        if (name == a.n) return a.a(port());
    throw std::logic_error("no array for " + key);
}

TEST(IDSection, ValuesOfEveryKeyFamily)
{
    // Each row shows one rule of a check: trimming, upper-casing, collapsing blanks, word or
    // character limits, numeric ranges, or "NONE" in upper case only. CWSpeed "05" is kept exactly
    // as written, while "none" in lower case is defaulted.
    const IdCase cases[] = {
        // Voice identifiers: upper-cased and normalised, then checked.
        {"ID", "InitialID1(1)", "  good   morning ", "GOOD MORNING", ""},
        {"ID", "InitialID2(2)", "forty", "FORTY", ""},
        {"ID", "InitialID3(3)", "", kVoice, ": Voice ID 3"},
        {"ID", "PendingID1(1)", "   ", kVoice, ": Voice ID 1"},
        {"ID", "PendingID2(1)", "NONE", kVoice, ": Voice ID 2"},
        {"ID", "PendingID3(1)", "-5", kVoice, ": Voice ID 3"},
        {"ID", "PendingID1(2)", k300Digits, kVoice, ": Voice ID 1"},
        {"ID", "PendingID2(2)", kHighBytes, kVoice, ": Voice ID 2"},
        {"ID", "PendingID3(3)", words(22), words(22), ""},
        {"ID", "PendingID3(2)", words(23), kVoice, ": Voice ID 3"},
        {"ID", "InitialID1(2)", "HELLO GOODBYE", kVoice, ": Voice ID 1"},
        {"ID", "InitialID1(3)", "DVR19 DVR20", kVoice, ": Voice ID 1"},
        // CW identifiers: normalised, letter case kept.
        {"ID", "CWID1(1)", "W  1   A W", "W 1 A W", ""},
        {"ID", "CWID1(2)", "w 1 a w", kCW, ": CW ID 1"},
        {"ID", "CWID2(1)", "", kCW, ": CW ID 2"},
        {"ID", "CWID2(2)", "NONE", kCW, ": CW ID 2"},
        {"ID", "CWID2(3)", "-5", kCW, ": CW ID 2"},
        {"ID", "CWID1(3)", cwChars(15), cwChars(15), ""},
        {"ID", "CWID1(3)", cwChars(16), kCW, ": CW ID 1"},
        {"ID", "CWID1(3)", kHighBytes, kCW, ": CW ID 1"},
        {"ID", "CWID1(3)", k300Digits, kCW, ": CW ID 1"},
        {"ID", "CWID2(3)", "SK WORD_SPACE AR ? / , -", "SK WORD_SPACE AR ? / , -", ""},
        // Numbers.
        {"ID", "CWSpeed(1)", "4", "20", ": CW Speed"},
        {"ID", "CWSpeed(2)", "51", "20", ": CW Speed"},
        {"ID", "CWSpeed(3)", "NONE", "NONE", ""},
        {"ID", "CWSpeed(1)", "none", "20", ": CW Speed"},
        {"ID", "CWSpeed(2)", "", "20", ": CW Speed"},
        {"ID", "CWSpeed(3)", "05", "05", ""},
        {"ID", "CWTone1(1)", "199", "500", ": CW Tone 1"},
        {"ID", "CWTone1(2)", "3500", "3500", ""},
        {"ID", "CWTone1(3)", "0", "500", ": CW Tone 1"},
        {"ID", "CWTone1(1)", k300Digits, "500", ": CW Tone 1"},
        {"ID", "CWTone1(2)", "-5", "500", ": CW Tone 1"},
        {"ID", "CWTone2(1)", "0", "0", ""},
        {"ID", "CWTone2(2)", "100", "500", ": CW Tone 2"},
        {"ID", "CWTone2(3)", "NONE", "NONE", ""},
        {"ID", "CWTone2(1)", kHighBytes, "500", ": CW Tone 2"},
        {"ID", "CWTone2(2)", "", "500", ": CW Tone 2"},
        // Switches.
        {"ID", "SpeechEnable(1)", "", "1", ": Speech IDs"},
        {"ID", "SpeechEnable(2)", "0", "0", ""},
        {"ID", "SpeechEnable(3)", "yes", "1", ": Speech IDs"},
        {"ID", "ConstantID(1)", "2", "0", ": ConstantID"},
        {"ID", "ConstantID(2)", "1", "1", ""},
        {"ID", "ConstantID(3)", "NONE", "0", ": ConstantID"},
        {"ID", "ConstantID(1)", "-1", "0", ": ConstantID"},
        // Extras codes.
        {"IDExtras", "ID1Extras(1)", "07", "0", ": ID Extras ID1"},
        {"IDExtras", "ID2Extras(2)", "12", "0", ": ID Extras ID2"},
        {"IDExtras", "ID3Extras(3)", "11", "11", ""},
        {"IDExtras", "ID1Extras(2)", "", "0", ": ID Extras ID1"},
        {"IDExtras", "ID2Extras(3)", "NONE", "0", ": ID Extras ID2"},
        {"IDExtras", "ID3Extras(1)", "-5", "0", ": ID Extras ID3"},
        {"IDExtras", "ID1Extras(3)", k300Digits, "0", ": ID Extras ID1"},
        {"IDExtras", "ID2Extras(1)", kHighBytes, "0", ": ID Extras ID2"},
    };
    // Every case loads a fresh fixture, so no store value or report entry carries over from an
    // earlier case.
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.key + "=" + c.value);
        DatFixture f;
        auto r = f.load("[" + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n");
        EXPECT_EQ(storedOf(c.key), c.stored);
        const std::string entry = r.entryFor(c.key);
        if (c.labelEnd.empty()) {
            EXPECT_EQ(entry, "");
        } else {
            // The port comes from the key, as in storedOf. For "CWTone1(2)" with labelEnd ": CW
            // Tone 1", the expected first line is "IDs: Port 2: CW Tone 1 not valid -- DAT item:
            // CWTone1(2)".
            const std::string port(1, c.key[c.key.size() - 2]);
            EXPECT_EQ(entry.substr(0, entry.find("\r\n")),
                      "IDs: Port " + port + c.labelEnd + " not valid -- DAT item: " + c.key);
            // Only the default line is checked here; the received-value line is pinned exactly by
            // the next test.
            EXPECT_NE(entry.find("\r\nValue has been defaulted to " + c.stored), std::string::npos) << entry;
        }
    }
}

TEST(IDSection, EntryQuotesTheTransformedValue)
{
    DatFixture f;
    // PendingID3(2) is empty. InitialID1(1) contains a letter run the voice check refuses.
    auto r = f.load("[ID]\r\nPendingID3(2)=\r\nInitialID1(1)=hello   zzz\r\n");
    EXPECT_EQ(r.entryFor("PendingID3(2)"),
              "IDs: Port 2: Voice ID 3 not valid -- DAT item: PendingID3(2)\r\n"
              "Value received is ''\r\n"
              "Value has been defaulted to T A R V O K");
    // The entry quotes the value after upper-casing and collapsing its blanks, not the raw text:
    // "hello   zzz" appears as 'HELLO ZZZ'.
    EXPECT_EQ(r.entryFor("InitialID1(1)"),
              "IDs: Port 1: Voice ID 1 not valid -- DAT item: InitialID1(1)\r\n"
              "Value received is 'HELLO ZZZ'\r\n"
              "Value has been defaulted to T A R V O K");
    // A defaulted value marks the ID section dirty.
    EXPECT_TRUE(store().IDDirty);
}

TEST(IDSection, DefaultsPassTheirOwnChecks)
{
    DatFixture f;
    f.load("");
    // The defaults that an empty load stores get a zero result from the same checks that reject
    // bad values.
    EXPECT_EQ(CheckVoiceID(store().InitialID1(1)), 0);
    EXPECT_EQ(CheckCWID(store().CWID1(1)), 0);
}

TEST(IDSection, MissingSectionsDefaultEveryKey)
{
    DatFixture f;
    auto r = f.load("");
    size_t n = 0;
    for (const auto& e : r.entries)
        if (e.rfind("IDs: Port ", 0) == 0) ++n;
    // 48 entries is 16 keys per port over three ports: six voice identifiers, two CW identifiers,
    // speed, two tones, two switches and three extras codes.
    EXPECT_EQ(n, 48u);
    EXPECT_TRUE(store().IDDirty);
    EXPECT_TRUE(store().IDExtrasDirty);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(store().InitialID3(p), kVoice);
        EXPECT_EQ(store().CWID2(p), kCW);
        EXPECT_EQ(store().CWSpeed(p), "20");
        EXPECT_EQ(store().CWTone2(p), "500");
        EXPECT_EQ(store().SpeechEnable(p), "1");
        EXPECT_EQ(store().ConstantID(p), "0");
        EXPECT_EQ(store().ID2Extras(p), "0");
        // Filling in a default for a missing key does not count as a change of the initial
        // identifier.
        EXPECT_FALSE(store().InitialID1Changed(p));
    }
}

TEST(IDSection, ValidSectionsLeaveNoEntryAndNoDirtyFlag)
{
    // Builds both sections with a valid value for every one of the 48 keys.
    std::string id = "[ID]\r\n", extras = "[IDExtras]\r\n";
    for (int p = 1; p <= 3; ++p) {
        const std::string i = "(" + std::to_string(p) + ")=";
        for (const char* k : {"InitialID1", "InitialID2", "InitialID3", "PendingID1", "PendingID2", "PendingID3"})
            id += k + i + "GOOD MORNING\r\n";
        id += "CWID1" + i + "W 1 A W\r\nCWID2" + i + "N 0 C\r\nCWSpeed" + i + "20\r\nCWTone1" + i +
              "800\r\nCWTone2" + i + "0\r\nSpeechEnable" + i + "1\r\nConstantID" + i + "0\r\n";
        for (const char* k : {"ID1Extras", "ID2Extras", "ID3Extras"}) extras += k + i + "11\r\n";
    }
    DatFixture f;
    // Written directly so the exact bytes are known for the final comparison with the file after
    // the load.
    const std::string text = versionSection() + id + extras;
    f.tp.desktop.folder.write("test.dat", text);
    auto r = f.loadFile();
    for (const auto& e : r.entries) EXPECT_NE(e.rfind("IDs: ", 0), 0u) << e;
    EXPECT_FALSE(store().IDDirty);
    EXPECT_FALSE(store().IDExtrasDirty);
    EXPECT_EQ(readFile(f.path), text);  // no older key: the load leaves the file alone
}

// ---- The older key names of the initial identifiers --------------------

TEST(IDSection, OlderKeyWinsAndMovesInTheFile)
{
    DatFixture f;
    // Both names exist for the same identifier. The older VoiceID2(3) wins: its value is
    // normalised, stored and written back under InitialID2(3). The unrelated CWSpeed line stays.
    f.load("[ID]\r\nInitialID2(3)=GOOD MORNING\r\nVoiceID2(3)=good    evening\r\nCWSpeed(1)=20\r\n");
    EXPECT_EQ(store().InitialID2(3), "GOOD EVENING");
    EXPECT_EQ(profile::read(f.path, "ID", "InitialID2(3)"), "GOOD EVENING");
    EXPECT_FALSE(profile::read(f.path, "ID", "VoiceID2(3)").has_value());
    EXPECT_EQ(profile::read(f.path, "ID", "CWSpeed(1)"), "20");
}

TEST(IDSection, OlderKeyFoundInAnyCaseAndWithLFLineEnds)
{
    // Three spellings: LF line ends; CR-only ends with a lower-case section name and blanks around
    // '='; and an indented key in mixed case.
    for (std::string body : {"[ID]\nvoiceid1(2)=good morning\n", "[id]\rVOICEID1(2) = good morning\r",
                             "[ID]\r\n  VoiceId1(2)=good morning\r\n"}) {
        SCOPED_TRACE(body);
        DatFixture f;
        auto r = f.load(body);
        EXPECT_EQ(store().InitialID1(2), "GOOD MORNING");
        // A moved value that passes its check leaves no entry.
        EXPECT_EQ(r.entryFor("InitialID1(2)"), "");
        EXPECT_EQ(profile::read(f.path, "ID", "InitialID1(2)"), "GOOD MORNING");
        EXPECT_FALSE(profile::read(f.path, "ID", "VoiceID1(2)").has_value());
    }
}

TEST(IDSection, OlderKeyOutsideSectionIDIsNotMoved)
{
    DatFixture f;
    // Older names are looked up only in section ID, so the VoiceID1(1) under [Other] is neither
    // moved nor used.
    const std::string body = "[Other]\r\nVoiceID1(1)=BAD\r\n[ID]\r\nInitialID1(1)=GOOD MORNING\r\n";
    f.load(body);
    EXPECT_EQ(store().InitialID1(1), "GOOD MORNING");
    EXPECT_EQ(profile::read(f.path, "Other", "VoiceID1(1)"), "BAD");
    EXPECT_EQ(profile::read(f.path, "ID", "InitialID1(1)"), "GOOD MORNING");
}

TEST(IDSection, MovedValueIsCheckedAndReportedUnderTheCurrentKey)
{
    DatFixture f;
    // VoiceID3(1) fails its check, and its entry uses the current name InitialID3(1). The empty
    // VoiceID1(1) still moves and becomes an empty InitialID1(1).
    auto r = f.load("[ID]\r\nVoiceID3(1)=zzz\r\nVoiceID1(1)=\r\n");
    EXPECT_EQ(store().InitialID3(1), kVoice);
    EXPECT_EQ(r.entryFor("InitialID3(1)"),
              "IDs: Port 1: Voice ID 3 not valid -- DAT item: InitialID3(1)\r\n"
              "Value received is 'ZZZ'\r\n"
              "Value has been defaulted to T A R V O K");
    // The file keeps the moved text; only a save writes the default.
    EXPECT_EQ(profile::read(f.path, "ID", "InitialID3(1)"), "ZZZ");
    EXPECT_EQ(profile::read(f.path, "ID", "InitialID1(1)"), "");
    EXPECT_FALSE(profile::read(f.path, "ID", "VoiceID1(1)").has_value());
}

TEST(IDSection, PendingIdentifiersHaveNoOlderName)
{
    DatFixture f;
    // VoiceID1 feeds InitialID1 only; PendingID1 is read under its own name.
    f.load("[ID]\r\nVoiceID1(1)=HELLO\r\nPendingID1(1)=GOOD MORNING\r\n");
    EXPECT_EQ(store().PendingID1(1), "GOOD MORNING");
    EXPECT_EQ(store().InitialID1(1), "HELLO");
}

// ---- The writer ----------------------------------------------------------

TEST(IDSection, WriterUsesTheOlderNamesAndTheLoadMovesThemBack)
{
    DatFixture f;
    f.load("");
    for (int p = 1; p <= 3; ++p) {
        // Each port gets distinct text, so the order check below can match port 1's VoiceID1 line
        // exactly.
        store().InitialID1(p) = std::string("HELLO ") + (p == 1 ? "ONE" : p == 2 ? "TWO" : "THREE");
        store().InitialID2(p) = "GOOD";
        store().InitialID3(p) = "MORNING";
    }
    std::string saved = f.save();
    for (int p = 1; p <= 3; ++p)
        for (int k = 1; k <= 3; ++k) {
            const std::string i = std::to_string(k) + "(" + std::to_string(p) + ")";
            // The save writes only the older VoiceID names for all nine initial identifiers.
            EXPECT_TRUE(profile::read(f.path, "ID", "VoiceID" + i).has_value()) << i;
            EXPECT_FALSE(profile::read(f.path, "ID", "InitialID" + i).has_value()) << i;
        }
    // Port by port: the ID keys of port 1, its extras, then port 2.
    const std::string order[] = {"VoiceID1(1)=HELLO ONE", "VoiceID2(1)", "VoiceID3(1)", "PendingID1(1)", "PendingID2(1)",
                                 "PendingID3(1)",       "CWID1(1)",    "CWID2(1)",    "CWSpeed(1)",    "CWTone1(1)",
                                 "CWTone2(1)",          "SpeechEnable(1)", "ConstantID(1)", "VoiceID1(2)"};
    // Each key must be found at or after the previous match, which proves the saved text holds
    // them in this order.
    size_t at = 0;
    for (const std::string& k : order) {
        size_t next = saved.find(k, at);
        ASSERT_NE(next, std::string::npos) << k;
        at = next;
    }
    // Extras are written port by port, three codes per port, each defaulted to 0 by the empty
    // load.
    EXPECT_NE(saved.find("[IDExtras]\r\nID1Extras(1)=0\r\nID2Extras(1)=0\r\nID3Extras(1)=0\r\nID1Extras(2)"),
              std::string::npos);

    // Reloading the saved file moves every VoiceID key back to its InitialID name inside the file.
    f.loadFile();
    EXPECT_EQ(store().InitialID1(2), "HELLO TWO");
    EXPECT_EQ(store().InitialID3(3), "MORNING");
    for (int p = 1; p <= 3; ++p)
        for (int k = 1; k <= 3; ++k) {
            const std::string i = std::to_string(k) + "(" + std::to_string(p) + ")";
            EXPECT_FALSE(profile::read(f.path, "ID", "VoiceID" + i).has_value()) << i;
            EXPECT_TRUE(profile::read(f.path, "ID", "InitialID" + i).has_value()) << i;
        }
}

} // namespace
} // namespace pelix::test
