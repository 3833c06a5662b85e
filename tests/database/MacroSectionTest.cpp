// Sections Macros and MessageMacros: macro texts of the three kinds with
// their codes, port restrictions, receiver macros, message macros, the
// conversion of the older three-digit format, and the writer's ranges.
#include "DatFixture.h"

#include "lookups/Init_IDs.h"
#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

namespace pelix::test {
namespace {

// Text the loader stores, and names as the default in report entries, whenever a macro or message
// macro is empty, rejected or given as a form of NONE.
const std::string kNone = "NONE STORED";
// Middle parts of a macro-text report entry; textEntry places one of these between the macro
// number and the key, so each case chooses which of the two rejections it expects.
const std::string kContains = ": Contains invalid macro functions -- DAT item: ";
const std::string kExceeds = ": Exceeds allowed number of macro functions -- DAT item: ";

// Joins n copies of token with single spaces, for example repeat("1", 3) gives "1 1 1"; n of zero
// or less gives an empty string.
std::string repeat(const std::string& token, int n)
{
    std::string s;
    // The separator goes only before the second and later copies, so the result has no leading or
    // trailing space.
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + token;
    return s;
}

// Builds the exact body of the conversion message box for one range such as "1-40"; the 10 and 37
// padding spaces matter because the body is compared whole with EXPECT_EQ.
std::string conversionText(const std::string& range)
{
    return "Pelix has automatically updated Macro Functions " + range + " to the new format\r\n\r\n" +
           std::string(10, ' ') + "PLEASE SAVE YOUR DAT FILE TO WRITE THESE UPDATED FUNCTIONS" + std::string(37, ' ') +
           "NUMBERS BEFORE PROCEEDING";
}

// Keeps only the boxes titled "Pelix", in the order they were raised, so tests can count
// conversion boxes and match the i-th one to the i-th range.
std::vector<MessageBoxSpec> conversionBoxes(const LoadResult& r)
{
    std::vector<MessageBoxSpec> boxes;
    for (const auto& b : r.boxes)
        if (b.title == "Pelix") boxes.push_back(b);
    return boxes;
}

// ---- Macro texts ---------------------------------------------------------

struct TextCase {
    // Key with its index, such as "Macro(7)"; macroSlot reads the index back out of it.
    std::string key;    // with its index
    std::string value;
    std::string stored;
    // Expected text of the whole report entry for this key.
    std::string entry;  // the whole report entry, "" for none
};

// Returns a reference to the stored slot that the key names: "ShortMacro(5)" gives n = 5 and
// ShortMacro(5), and any key without the Short or Extended prefix falls through to Macro(n).
std::string& macroSlot(const std::string& key)
{
    // std::stoi reads the digits after '(' and stops at ')', so "Macro(40)" yields 40.
    const int n = std::stoi(key.substr(key.find('(') + 1));
    if (key.rfind("ShortMacro(", 0) == 0) return store().ShortMacro(n);
    if (key.rfind("ExtendedMacro(", 0) == 0) return store().ExtendedMacro(n);
    return store().Macro(n);
}

// The label is passed apart from the key because the number printed after "Macro Number" need not
// be the index inside the key.
std::string textEntry(const std::string& label, const std::string& how, const std::string& key,
                      const std::string& value)
{
    return "Macros: Macro Number " + label + how + key + "\r\nValue received is " + value +
           "\r\nValue has been defaulted to NONE STORED";
}

TEST(MacroSection, MacroTextsOfTheThreeKinds)
{
    const std::string sixteen = repeat("1", 16);
    // Inner runs of spaces collapse to one, empty and NONE forms are stored silently as kNone, and
    // bad values are echoed in upper case; Macro takes 15 functions and not 16, ShortMacro 6 and
    // not 7, ExtendedMacro 20 and not 21.
    const TextCase cases[] = {
        {"Macro(1)", "1 13 901", "1 13 901", ""},
        {"Macro(2)", "  1   13  ", "1 13", ""},
        {"Macro(3)", "", kNone, ""},
        {"Macro(4)", "   ", kNone, ""},
        {"Macro(5)", "none stored", kNone, ""},
        {"Macro(6)", "NONE", kNone, ""},
        {"Macro(7)", "255", kNone, textEntry("7", kContains, "Macro(7)", "255")},
        {"Macro(8)", "1 01", kNone, textEntry("8", kContains, "Macro(8)", "1 01")},
        {"Macro(9)", "-5", kNone, textEntry("9", kContains, "Macro(9)", "-5")},
        {"Macro(10)", k300Digits, kNone, textEntry("10", kContains, "Macro(10)", k300Digits)},
        {"Macro(11)", kHighBytes, kNone, textEntry("11", kContains, "Macro(11)", kHighBytes)},
        {"Macro(12)", "1 x", kNone, textEntry("12", kContains, "Macro(12)", "1 X")},
        {"Macro(13)", repeat("1", 15), repeat("1", 15), ""},
        {"Macro(40)", sixteen, kNone, textEntry("40", kExceeds, "Macro(40)", sixteen)},
        {"Macro(14)", "1005 1005 1005", "1005 1005 1005", ""},
        {"ShortMacro(1)", repeat("1", 6), repeat("1", 6), ""},
        {"ShortMacro(5)", repeat("1", 7), kNone, textEntry("5", kExceeds, "ShortMacro(5)", repeat("1", 7))},
        {"ShortMacro(6)", "901 901 901", kNone, textEntry("6", kExceeds, "ShortMacro(6)", "901 901 901")},
        {"ShortMacro(7)", "255", kNone, textEntry("7", kContains, "ShortMacro(7)", "255")},
        {"ShortMacro(50)", "", kNone, ""},
        {"ExtendedMacro(1)", repeat("1", 20), repeat("1", 20), ""},
        {"ExtendedMacro(3)", "800", kNone, textEntry("93", kContains, "ExtendedMacro(3)", "800")},
        {"ExtendedMacro(4)", repeat("1", 21), kNone, textEntry("4", kExceeds, "ExtendedMacro(4)", repeat("1", 21))},
        {"ExtendedMacro(15)", "none", kNone, ""},
    };
    // Each case loads a fresh fixture with a one-key Macros section, so no result depends on an
    // earlier case.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.key + "=" + c.value);
        DatFixture f;
        auto r = f.load("[Macros]\r\n" + c.key + "=" + c.value + "\r\n");
        EXPECT_EQ(macroSlot(c.key), c.stored);
        EXPECT_EQ(r.entryFor(c.key), c.entry);
        EXPECT_EQ(store().MacrosDirty, true);  // the missing codes are defaulted in any case
        // Without a Version section none of these values starts a format conversion, not even "1
        // 01" with its leading zero.
        EXPECT_TRUE(conversionBoxes(r).empty());
    }
}

// ---- Codes ---------------------------------------------------------------

TEST(MacroSection, CodesOfTheThreeKinds)
{
    struct Case {
        std::string key, value, stored, entry;
    };
    // entry: the whole report entry, "" for none, "*" for one of any text.
    const Case cases[] = {
        {"MacroCode(3)", "12a*", "12A*", ""},
        {"MacroCode(4)", " 1 ", "1", ""},
        {"MacroCode(5)", "12345678", "12345678", ""},
        {"MacroCode(7)", "",  "48367",
         "Macros: Macro Number 7: Code not valid -- DAT item: MacroCode(7)\r\nValue received is \r\n"
         "Value has been defaulted to 48367"},
        {"MacroCode(8)", "123456789", "48368",
         "Macros: Macro Number 8: Code not valid -- DAT item: MacroCode(8)\r\nValue received is 123456789\r\n"
         "Value has been defaulted to 48368"},
        {"MacroCode(9)", "none", "48369",
         "Macros: Macro Number 9: Code not valid -- DAT item: MacroCode(9)\r\nValue received is NONE\r\n"
         "Value has been defaulted to 48369"},
        {"MacroCode(10)", "-5", "483610", "*"},
        {"MacroCode(11)", k300Digits, "483611", "*"},
        {"MacroCode(12)", kHighBytes, "483612", "*"},
        {"MacroCode(13)", "1 2", "483613", "*"},
        {"ShortMacroCode(5)", "", "483645",
         "Macros: Macro Number 45 (Short Macro 5): Code not valid -- DAT item: ShortMacroCode(5)\r\n"
         "Value received is ''\r\nValue has been defaulted to 483645"},
        {"ShortMacroCode(6)", "d#", "D#", ""},
        {"ExtendedMacroCode(15)", "x", "4836105",
         "Macros: Macro Number 105: Code not valid -- DAT item: ExtendedMacroCode(15)\r\nValue received is X\r\n"
         "Value has been defaulted to 4836105"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + "=" + c.value);
        DatFixture f;
        auto r = f.load("[Macros]\r\n" + c.key + "=" + c.value + "\r\n");
        // Same index parsing as macroSlot; the first letter of the key then chooses between the
        // short, extended and plain code accessors.
        const int n = std::stoi(c.key.substr(c.key.find('(') + 1));
        const std::string& stored = c.key[0] == 'S'   ? store().ShortMacroCode(n)
                                    : c.key[0] == 'E' ? store().ExtendedMacroCode(n)
                                                      : store().MacroCode(n);
        EXPECT_EQ(stored, c.stored);
        const std::string entry = r.entryFor(c.key);
        // "*" is checked by substring because the echoed value, 300 digits or high bytes, is not
        // spelled out in the expected text.
        if (c.entry == "*")
            EXPECT_NE(entry.find("Code not valid -- DAT item: " + c.key + "\r\n"), std::string::npos) << entry;
        else
            EXPECT_EQ(entry, c.entry);
    }
}

// ---- Port restrictions and receiver macros --------------------------------

TEST(MacroSection, PortRestrictions)
{
    // Each of these values is rejected for port 12 and replaced by "123", while port 13 in the
    // same load keeps "13" with no entry, so a rejection touches only its own key.
    for (std::string v : {"21", "0", "", "NONE", "-5", "012", "99", "1 2"}) {
        SCOPED_TRACE(v);
        DatFixture f;
        auto r = f.load("[Macros]\r\nPortToAllow(12)=" + v + "\r\nPortToAllow(13)=13\r\n");
        EXPECT_EQ(store().PortToAllow(12), "123");
        EXPECT_EQ(store().PortToAllow(13), "13");
        EXPECT_EQ(r.entryFor("PortToAllow(12)"),
                  "Macros: Port Restrictions: Port 12 not valid -- DAT item: PortToAllow(12)\r\n"
                  "Value received is '" + v + "'\r\nValue has been defaulted to 123");
        EXPECT_EQ(r.entryFor("PortToAllow(13)"), "");
    }
    // Overlong and high-byte values on the last port, 105, fall back to the same "123"; their
    // report entry is not checked here.
    for (std::string v : {k300Digits, kHighBytes}) {
        DatFixture f;
        f.load("[Macros]\r\nPortToAllow(105)=" + v + "\r\n");
        EXPECT_EQ(store().PortToAllow(105), "123");
    }
}

TEST(MacroSection, ReceiverMacros)
{
    struct Case {
        std::string value, stored;
        bool entry, changed;
    };
    // Accepted values are "NONE", "090" and "105"; "0", "106", negatives and lower-case "none" are
    // reported and set to "90", while an empty value becomes "90" silently yet still sets the
    // Changed flag.
    const Case cases[] = {
        {"", "90", false, true},          {"0", "90", true, true},   {"106", "90", true, true},
        {"NONE", "NONE", false, false},   {"090", "090", false, false}, {"105", "105", false, false},
        {"-5", "90", true, true},         {k300Digits, "90", true, true}, {kHighBytes, "90", true, true},
        {"none", "90", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DatFixture f;
        // Every other key of the section valid, so that MacrosDirty tells.
        std::string body = "[Macros]\r\n";
        for (int n = 1; n <= 40; ++n) body += "MacroCode(" + std::to_string(n) + ")=1\r\n";
        for (int n = 1; n <= 50; ++n) body += "ShortMacroCode(" + std::to_string(n) + ")=1\r\n";
        for (int n = 1; n <= 15; ++n) body += "ExtendedMacroCode(" + std::to_string(n) + ")=1\r\n";
        // All 105 ports are filled, so this check also depends on the extended and port ranges
        // being active by default.
        for (int n = 1; n <= 105; ++n) body += "PortToAllow(" + std::to_string(n) + ")=1\r\n";
        // The value under test goes to two keys of different kinds and ports, so both the Active
        // and the Inactive paths are checked.
        body += "RcvMacroActive(2)=" + c.value + "\r\nRcvMacroInactive(3)=" + c.value + "\r\n";
        // The other four receiver keys get valid values so that only the two tested slots can show
        // a change.
        body += "RcvMacroActive(1)=1\r\nRcvMacroInactive(1)=1\r\nRcvMacroInactive(2)=1\r\nRcvMacroActive(3)=1\r\n";
        auto r = f.load(body);
        EXPECT_EQ(store().RcvMacroActive(2), c.stored);
        EXPECT_EQ(store().RcvMacroInactive(3), c.stored);
        EXPECT_EQ(store().RcvMacroActiveChanged(2), c.changed);
        EXPECT_EQ(store().RcvMacroInactiveChanged(3), c.changed);
        EXPECT_FALSE(store().RcvMacroActiveChanged(1));
        // MacrosDirty stays false even when a receiver macro was defaulted, so those defaults are
        // tracked only through their Changed flags.
        EXPECT_FALSE(store().MacrosDirty);
        if (c.entry)
            EXPECT_EQ(r.entryFor("RcvMacroActive(2)"),
                      "Macros: Port 2 RcvMacroActive not valid -- DAT item: RcvMacroActive(2)\r\nValue received is '" +
                          c.value + "'\r\nValue has been defaulted to 90");
        else
            EXPECT_EQ(r.entryFor("RcvMacroActive(2)"), "");
        // For the Inactive key only the presence of an entry is checked, not its wording.
        EXPECT_EQ(r.entryFor("RcvMacroInactive(3)").empty(), !c.entry);
    }
}

// ---- Message macros ------------------------------------------------------

TEST(MacroSection, MessageMacros)
{
    struct Case {
        int n;
        std::string value, stored;
        bool entry;
    };
    // Words are upper-cased and single-spaced; nine "GOOD" pass while ten are rejected; unlike
    // macro texts, "NONE" is rejected here; an empty value is reported for 1 to 40 but not for 50,
    // and numbers from 41 upward are checked too.
    const Case cases[] = {
        {1, "good   morning", "GOOD MORNING", false},
        {2, "none stored", kNone, false},
        {3, repeat("GOOD", 9), repeat("GOOD", 9), false},
        {4, repeat("GOOD", 10), kNone, true},
        {5, "", kNone, true},
        {6, "DVR19", "DVR19", false},
        {7, "DVR20", kNone, true},
        {8, "NONE", kNone, true},
        {9, "-5", kNone, true},
        {10, k300Digits, kNone, true},
        {11, kHighBytes, kNone, true},
        {50, "", kNone, false},
        {70, "forty", "FORTY", false},
        {41, "xyz", kNone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DatFixture f;
        const std::string key = "MessageMacro(" + std::to_string(c.n) + ")";
        auto r = f.load("[MessageMacros]\r\n" + key + "=" + c.value + "\r\n");
        EXPECT_EQ(store().MessageMacro(c.n), c.stored);
        if (c.entry)
            EXPECT_EQ(r.entryFor(key), "Message: Number " + std::to_string(c.n) + " not valid -- DAT item: " + key +
                                           "\r\nValue received is '" + NormalizeWordList(toUpperAscii(c.value)) +
                                           "'\r\nValue has been defaulted to NONE STORED");
        else
            EXPECT_EQ(r.entryFor(key), "");
        EXPECT_TRUE(store().MessageMacrosDirty);  // macros 1 to 40 are missing
    }
}

TEST(MacroSection, EmptyMessageMacroOfTheClockRangeIsSilent)
{
    // Message macros 1 to 40 are all filled, so any entry produced could come only from the empty
    // macro 50.
    std::string body = "[MessageMacros]\r\n";
    for (int n = 1; n <= 40; ++n) body += "MessageMacro(" + std::to_string(n) + ")=HELLO\r\n";
    DatFixture f;
    auto r = f.load(body + "MessageMacro(50)=\r\n");
    EXPECT_EQ(store().MessageMacro(50), kNone);
    // countFor matches every key starting "MessageMacro(", so zero means no message macro was
    // reported at all, yet the dirty flag below is still set.
    EXPECT_EQ(r.countFor("MessageMacro("), 0u);
    EXPECT_TRUE(store().MessageMacrosDirty);
}

// ---- Missing sections and option ranges -----------------------------------

size_t macroEntries(const LoadResult& r)
{
    // Counts entries from both sections by their prefixes; entries for any other section are
    // ignored.
    size_t n = 0;
    for (const auto& e : r.entries)
        if (e.rfind("Macros: ", 0) == 0 || e.rfind("Message: ", 0) == 0) ++n;
    return n;
}

TEST(MacroSection, MissingSectionsWithAndWithoutOptions)
{
    {
        DatFixture f;
        auto r = f.load("");
        // Codes 40 + 50 + 15, port restrictions 105, message macros 1 to 40.
        EXPECT_EQ(macroEntries(r), 105u + 105u + 40u);
        EXPECT_EQ(store().ExtendedMacroCode(15), "4836105");
        EXPECT_EQ(store().PortToAllow(105), "123");
        EXPECT_EQ(store().MessageMacro(70), kNone);
        EXPECT_EQ(store().Macro(1), kNone);
        // A missing receiver macro is defaulted to "90" and flagged as changed, like an empty one.
        EXPECT_EQ(store().RcvMacroInactive(3), "90");
        EXPECT_TRUE(store().RcvMacroInactiveChanged(3));
    }
    {
        DatFixture f;
        Options o;
        // With both options off the counts shrink to codes and ports 1 to 90, and keys outside
        // those ranges are not read even when the file has them, so their slots stay empty.
        o.rtc = false;
        o.eeprom = false;
        auto r = f.load("[Macros]\r\nExtendedMacro(1)=1\r\nPortToAllow(91)=1\r\n"
                        "[MessageMacros]\r\nMessageMacro(41)=HELLO\r\n",
                        o);
        EXPECT_EQ(macroEntries(r), 90u + 90u + 40u);
        EXPECT_EQ(store().ExtendedMacro(1), "");
        EXPECT_EQ(store().ExtendedMacroCode(1), "");
        EXPECT_EQ(store().PortToAllow(91), "");
        EXPECT_EQ(store().MessageMacro(41), "");
    }
}

// ---- The older three-digit format ------------------------------------------

std::string versionWithConverted(const std::string& converted)
{
    // An empty argument leaves out the Converted key altogether, which the cases below treat the
    // same as a version of 737.
    return "[Version]\r\nFirmwareVersion=800\r\n" + (converted.empty() ? "" : "Converted=" + converted + "\r\n") +
           "HasRTC=1\r\nHasNalto=1\r\nHasEEPROM=1\r\nDVRWrite=1\r\n";
}

TEST(MacroSection, OlderFormatConvertsEachKindWithOneBox)
{
    DatFixture f;
    // Leading zeros are dropped and extra spaces collapse: "  007   901 " becomes "7 901".
    auto r = f.load(versionWithConverted("") +
                    "[Macros]\r\nMacro(1)=001 013 125\r\nMacro(2)=  007   901 \r\nMacro(3)=1 13\r\n"
                    "ShortMacro(50)=000 001\r\nExtendedMacro(15)=007 125\r\n");
    EXPECT_EQ(store().Macro(1), "1 13 125");
    EXPECT_EQ(store().Macro(2), "7 901");
    EXPECT_EQ(store().Macro(3), "1 13");  // already in the current form
    EXPECT_EQ(store().ShortMacro(50), kNone);
    EXPECT_EQ(store().ExtendedMacro(15), "7 125");
    EXPECT_EQ(r.entryFor("Macro(1)"), "");
    EXPECT_EQ(r.entryFor("Macro(3)"), "");
    // 0 is no function: the converted text is checked like any other.
    EXPECT_EQ(r.entryFor("ShortMacro(50)"), textEntry("50", kContains, "ShortMacro(50)", "0 1"));
    EXPECT_TRUE(store().MacrosDirty);
    // One box is raised per converted kind, in the order plain, short, extended, each covering
    // that kind's overall number range.
    auto boxes = conversionBoxes(r);
    ASSERT_EQ(boxes.size(), 3u);
    const char* ranges[] = {"1-40", "41-90", "91-105"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i].text, conversionText(ranges[i]));
        EXPECT_EQ(boxes[i].buttons, Buttons::OK);
    }
}

TEST(MacroSection, ConvertedVersionDecidesWhichKindsConvert)
{
    struct Case {
        std::string converted;
        std::string macro1, extended1;
        size_t boxes;
    };
    // At 800 nothing converts, so the zero-padded texts are rejected; 738 converts only extended
    // macros and gives one box; 737 and below, "8.00" and a missing Converted key convert both
    // kinds.
    const Case cases[] = {
        {"800", "001 013", "007 125", 0},  // current format: leading zeros are invalid
        {"738", "001 013", "7 125", 1},
        {"737", "1 13", "7 125", 2},
        {"8.00", "1 13", "7 125", 2},      // 8 is below both thresholds
        {"", "1 13", "7 125", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.converted);
        DatFixture f;
        auto r = f.load(versionWithConverted(c.converted) + "[Macros]\r\nMacro(1)=001 013\r\nExtendedMacro(1)=007 125\r\n");
        // The unconverted text marks a case where Macro(1) is left zero-padded, so it must be
        // rejected, stored as kNone and reported.
        if (c.macro1 == "001 013") {
            EXPECT_EQ(store().Macro(1), kNone);
            EXPECT_NE(r.entryFor("Macro(1)"), "");
        } else {
            EXPECT_EQ(store().Macro(1), c.macro1);
        }
        if (c.extended1 == "007 125")
            EXPECT_EQ(store().ExtendedMacro(1), kNone);
        else
            EXPECT_EQ(store().ExtendedMacro(1), c.extended1);
        EXPECT_EQ(conversionBoxes(r).size(), c.boxes);
    }
}

TEST(MacroSection, CurrentFormatMacrosInAnOldFileStayAsTheyAre)
{
    DatFixture f;
    // Even with a version old enough to convert, texts that are already in the current form are
    // kept as they are, and no conversion box appears.
    auto r = f.load(versionWithConverted("8.00") +
                    "[Macros]\r\nMacro(1)=1 13 901\r\nMacro(2)=125 901\r\nMacro(3)=NONE STORED\r\nShortMacro(1)=99\r\n");
    EXPECT_EQ(store().Macro(1), "1 13 901");
    EXPECT_EQ(store().Macro(2), "125 901");
    EXPECT_EQ(store().Macro(3), kNone);
    EXPECT_EQ(store().ShortMacro(1), "99");
    EXPECT_TRUE(conversionBoxes(r).empty());
    EXPECT_EQ(r.entryFor("Macro(1)"), "");
    EXPECT_EQ(r.entryFor("Macro(2)"), "");
}

// ---- The writer ---------------------------------------------------------------

TEST(MacroSection, WriterKeepsTheOptionlessRangesOfTheFile)
{
    // With both options off, the extended macros, ports above 90 and message macros above 40 are
    // not loaded into the store, yet saving must write back the values the file held for them.
    DatFixture f;
    Options o;
    o.rtc = false;
    o.eeprom = false;
    f.load("[Macros]\r\nExtendedMacro(1)=1 2\r\nExtendedMacroCode(1)=77\r\nPortToAllow(91)=2\r\n"
           "[MessageMacros]\r\nMessageMacro(41)=HELLO\r\n",
           o);
    // Clearing a message macro after loading checks that save writes kNone for it and also puts
    // kNone back into the store.
    store().MessageMacro(3) = "";
    f.save();
    EXPECT_EQ(profile::read(f.path, "Macros", "ExtendedMacro(1)"), "1 2");
    EXPECT_EQ(profile::read(f.path, "Macros", "ExtendedMacroCode(1)"), "77");
    EXPECT_EQ(profile::read(f.path, "Macros", "PortToAllow(91)"), "2");
    // Keys in the optionless ranges that were absent from the file are not added on save.
    EXPECT_FALSE(profile::read(f.path, "Macros", "ExtendedMacro(2)").has_value());
    EXPECT_FALSE(profile::read(f.path, "Macros", "PortToAllow(92)").has_value());
    EXPECT_EQ(profile::read(f.path, "MessageMacros", "MessageMacro(41)"), "HELLO");
    EXPECT_EQ(profile::read(f.path, "MessageMacros", "MessageMacro(3)"), kNone);
    EXPECT_EQ(store().MessageMacro(3), kNone);
    // Ranges covered by the options are written in full with their defaults, even though the file
    // did not list them.
    EXPECT_EQ(profile::read(f.path, "Macros", "PortToAllow(90)"), "123");
    EXPECT_EQ(profile::read(f.path, "Macros", "ShortMacroCode(50)"), "483690");
}

TEST(MacroSection, WriterOrderWithEveryOption)
{
    DatFixture f;
    f.load("");
    // An empty message macro inside the option-dependent range must also come out as kNone on
    // save.
    store().MessageMacro(70) = "";
    std::string saved = f.save();
    // Each macro text is followed at once by its own code before the next macro begins.
    EXPECT_NE(saved.find("[Macros]\r\nMacro(1)=NONE STORED\r\nMacroCode(1)=48361\r\nMacro(2)=NONE STORED\r\n"),
              std::string::npos);
    // The entries ending in "=" are prefixes and match whatever value follows; receiver macros
    // alternate Active and Inactive for each port, and the MessageMacros section comes last.
    const std::string order[] = {"MacroCode(40)=483640",     "ShortMacro(1)=",    "ShortMacroCode(50)=483690",
                                 "ExtendedMacro(1)=",        "ExtendedMacroCode(15)=4836105", "PortToAllow(1)=123",
                                 "PortToAllow(105)=123",     "RcvMacroActive(1)=90", "RcvMacroInactive(1)=90",
                                 "RcvMacroActive(2)=90",     "RcvMacroInactive(3)=90", "[MessageMacros]",
                                 "MessageMacro(1)=NONE STORED", "MessageMacro(70)=NONE STORED"};
    size_t at = 0;
    for (const std::string& k : order) {
        // Each search starts where the previous key was found, so a key placed earlier in the
        // saved text fails this test.
        size_t next = saved.find(k, at);
        ASSERT_NE(next, std::string::npos) << k;
        at = next;
    }
    EXPECT_EQ(store().MessageMacro(70), kNone);
}

} // namespace
} // namespace pelix::test
