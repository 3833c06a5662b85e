// Sections Autopatch (only with the autopatch board), PadTest, PreAccess,
// PreProgram, MacroSubset and the five single-key switches: checks,
// silent defaults, normalised numbers, the subset limit without external
// EEPROM, Dirty and change flags, and the writer.
#include "DatFixture.h"
#include "HostileSweep.h"

#include "database/sections/FactoryCodes.h"
#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace pelix::test {
namespace {

// Section and key of every row, in reading order.
const std::pair<const char*, const char*> kRows[] = {
    {"Autopatch", "APHangUpPrefix"},  {"Autopatch", "APOffHookPrefix"},     {"Autopatch", "APAutoDialPrefix"},
    {"Autopatch", "APTimerExtendPrefix"}, {"Autopatch", "AnswerCode"},      {"Autopatch", "RingNumber"},
    {"Autopatch", "APTimeOut"},       {"Autopatch", "EnablePatch"},         {"Autopatch", "PatchMute"},
    {"PadTest", "DTMFTestPrefix"},    {"PreAccess", "PreAccessPrefix"},     {"PreProgram", "PreProgramPrefix"},
    {"MacroSubset", "MacroSubset"},   {"MacroSubset", "MacroSubsetEnable"}, {"DTMFMuteDigitSelect", "DTMFMuteDigitSelect"},
    {"WindDirectionSelect", "WindDirectionSelect"}, {"ISDSelect", "ISDSelect"}, {"DR1Select", "DR1Select"},
    {"VoiceResponse", "VoiceResponse"},
};

// One valid value for each row's key; every load starts from these, and a case replaces one or
// more of them.
const std::map<std::string, std::string> kValid = {
    {"APHangUpPrefix", "11"}, {"APOffHookPrefix", "12"}, {"APAutoDialPrefix", "13"}, {"APTimerExtendPrefix", "14"},
    {"AnswerCode", "123"},    {"RingNumber", "3"},       {"APTimeOut", "60"},        {"EnablePatch", "12"},
    {"PatchMute", "0"},       {"DTMFTestPrefix", "21"},  {"PreAccessPrefix", "5"},   {"PreProgramPrefix", "6"},
    {"MacroSubset", "010020"}, {"MacroSubsetEnable", "1"}, {"DTMFMuteDigitSelect", "2"},
    {"WindDirectionSelect", "0"}, {"ISDSelect", "1"},    {"DR1Select", "1"},         {"VoiceResponse", "0"},
};

// Looks up a key's section in kRows one by one; an unknown key gives an empty name.
const char* sectionOf(const std::string& key)
{
    for (const auto& [section, k] : kRows)
        if (key == k) return section;
    return "";
}

// Valid values for every row, some replaced ("<absent>" leaves the key out).
std::string sections(const std::map<std::string, std::string>& overrides = {})
{
    // Overrides replace the valid values key by key.
    std::map<std::string, std::string> keys = kValid;
    for (const auto& [k, v] : overrides) keys[k] = v;
    // The section always opens with two AutoDial lines and a TollRestrict line, which no row
    // covers, so the load and the writer also meet list keys.
    std::string text = "[Autopatch]\r\nAutoDial(1)=5551234\r\nAutoDial(200)=x\r\nTollRestrict(100)=976\r\n";
    std::string open = "Autopatch";
    for (const auto& [section, key] : kRows) {
        // kRows is grouped by section, so each header is written once, when its first row comes.
        if (section != open) {
            text += std::string("[") + section + "]\r\n";
            open = section;
        }
        // "<absent>" leaves the key out while its section header stays.
        if (keys[key] != "<absent>") text += std::string(key) + "=" + keys[key] + "\r\n";
    }
    return text;
}

// Maps a key to its member of the global store through a pointer to member and returns a
// reference, so the value is read after the load. An unknown key throws from at().
std::string& slotOf(const std::string& key)
{
    Declarations& s = store();
    static const std::map<std::string, Text Declarations::*> slots = {
        {"APHangUpPrefix", &Declarations::APHangUpPrefix},
        {"APOffHookPrefix", &Declarations::APOffHookPrefix},
        {"APAutoDialPrefix", &Declarations::APAutoDialPrefix},
        {"APTimerExtendPrefix", &Declarations::APTimerExtendPrefix},
        {"AnswerCode", &Declarations::AnswerCode},
        {"RingNumber", &Declarations::RingNumber},
        {"APTimeOut", &Declarations::APTimeOut},
        {"EnablePatch", &Declarations::EnablePatch},
        {"PatchMute", &Declarations::PatchMute},
        {"DTMFTestPrefix", &Declarations::DTMFTestPrefix},
        {"PreAccessPrefix", &Declarations::PreAccessPrefix},
        {"PreProgramPrefix", &Declarations::PreProgramPrefix},
        {"MacroSubset", &Declarations::MacroSubset},
        {"MacroSubsetEnable", &Declarations::MacroSubsetEnable},
        {"DTMFMuteDigitSelect", &Declarations::DTMFMuteDigitSelect},
        {"WindDirectionSelect", &Declarations::WindDirectionSelect},
        {"ISDSelect", &Declarations::ISDSelect},
        {"DR1Select", &Declarations::DR1Select},
        {"VoiceResponse", &Declarations::VoiceResponse},
    };
    return s.*slots.at(key);
}

// Keeps this group's entries, leaving out the Unlock/Lock/Terminator and User DTMF Regenerate
// entries that share its prefix.
std::vector<std::string> specialEntries(const LoadResult& r)
{
    std::vector<std::string> out;
    for (const std::string& e : r.entries)
        if (e.rfind("Special Codes/Autopatch: ", 0) == 0 && e.find("Unlock/Lock/Terminator") == std::string::npos &&
            e.find("User DTMF Regenerate") == std::string::npos)
            out.push_back(e);
    return out;
}

TEST(AutopatchSection, MissingSectionsCountTheirEntries)
{
    // nalto loads with and without the autopatch board.
    for (bool nalto : {true, false}) {
        DatFixture f;
        auto r = f.load("", Options{.nalto = nalto});
        // With the board: four prefixes, EnablePatch and PatchMute (AnswerCode,
        // RingNumber and APTimeOut default silently). Always: pad test,
        // pre-access, subset enable and four of the switches.
        EXPECT_EQ(specialEntries(r).size(), nalto ? 13u : 7u) << nalto;
        const Declarations& s = store();
        // Without the board the Autopatch slots stay empty. PreProgramPrefix, the pad test prefix
        // and DTMFMuteDigitSelect default either way.
        EXPECT_EQ(s.AnswerCode, nalto ? "5790" : "");
        EXPECT_EQ(s.RingNumber, nalto ? "2" : "");
        EXPECT_EQ(s.APTimeOut, nalto ? "120" : "");
        EXPECT_EQ(s.APHangUpPrefix, nalto ? std::string(factory::kAPHangUpPrefix) : "");
        EXPECT_EQ(s.PreProgramPrefix, "0");
        EXPECT_EQ(s.DTMFTestPrefix, factory::kPadTestPrefix);
        EXPECT_EQ(s.DTMFMuteDigitSelect, "1");
        // The silent default of DTMFMuteDigitSelect sets no flag.
        EXPECT_FALSE(s.DTMFMuteDigitSelectChanged);
        EXPECT_TRUE(s.WindDirectionSelectChanged);
        EXPECT_TRUE(s.SpecialCodesDirty);
    }
}

TEST(AutopatchSection, WithoutTheBoardTheSectionIsNotReadAndSavingLeavesItAlone)
{
    DatFixture f;
    std::map<std::string, std::string> bad;
    // The first nine rows are the Autopatch keys, and each gets a value that would be refused if
    // the section were read.
    for (int i = 0; i < 9; ++i) bad[kRows[i].second] = "bad value";
    auto r = f.load(sections(bad), Options{.nalto = false});
    EXPECT_TRUE(specialEntries(r).empty());
    const Declarations& s = store();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(slotOf(kRows[i].second), "") << kRows[i].second;
    // Not even the lists are loaded: AutoDial(1) and TollRestrict(100) stay empty.
    EXPECT_EQ(s.AutoDial(1), "");
    EXPECT_EQ(s.TollRestrict(100), "");
    EXPECT_FALSE(s.SpecialCodesDirty);

    // The save leaves the unread section as it is in the file, bad values and lists included;
    // profile::read reads the saved file, not the store.
    f.save();
    EXPECT_EQ(profile::read(f.path, "Autopatch", "APHangUpPrefix"), "bad value");
    EXPECT_EQ(profile::read(f.path, "Autopatch", "AutoDial(1)"), "5551234");
    EXPECT_EQ(profile::read(f.path, "Autopatch", "TollRestrict(100)"), "976");
    EXPECT_EQ(profile::read(f.path, "PadTest", "DTMFTestPrefix"), "21");
}

// When reported is set, exactly one entry, quoting the received value and the stored default, is
// expected.
struct PatchCase {
    std::string key, value, stored;
    bool reported;
};

TEST(AutopatchSection, KeyTable)
{
    // The factory defaults that the autopatch and pad test prefixes fall back to.
    const std::string hang(factory::kAPHangUpPrefix), pad(factory::kPadTestPrefix);
    // AnswerCode takes up to 15 characters and defaults silently when absent or blank. RingNumber
    // "08" becomes 8 and "NONE" becomes 0. APTimeOut "00120" becomes 120, while 0 and 32768 are
    // refused. PreAccessPrefix is upper-cased and refused past three characters.
    // WindDirectionSelect keeps "NONE" but refuses "none".
    const PatchCase cases[] = {
        // Autopatch prefixes are not upper-cased.
        {"APHangUpPrefix", "a1", hang, true},
        {"APHangUpPrefix", "A1*#", "A1*#", false},
        {"APHangUpPrefix", "", hang, true},
        {"APHangUpPrefix", "NONE", hang, true},
        {"APOffHookPrefix", "123456", std::string(factory::kAPOffHookPrefix), true},
        {"APAutoDialPrefix", "-1", std::string(factory::kAPAutoDialPrefix), true},
        {"APTimerExtendPrefix", kHigh, std::string(factory::kAPTimerExtendPrefix), true},
        {"AnswerCode", "<absent>", "5790", false},
        {"AnswerCode", "   ", "5790", false},
        {"AnswerCode", std::string(15, '1'), std::string(15, '1'), false},
        {"AnswerCode", std::string(16, '1'), "5790", true},
        {"AnswerCode", k300, "5790", true},
        {"AnswerCode", "abc", "5790", true},
        {"RingNumber", "9", "2", true},
        {"RingNumber", "08", "8", false},
        {"RingNumber", "NONE", "0", false},
        {"RingNumber", "", "2", false},
        {"RingNumber", "-1", "2", true},
        {"RingNumber", k300, "2", true},
        {"APTimeOut", "00120", "120", false},
        {"APTimeOut", "32768", "120", true},
        {"APTimeOut", "0", "120", true},
        {"APTimeOut", kHigh, "120", true},
        {"EnablePatch", "0", "0", false},
        {"EnablePatch", "123", "123", false},
        {"EnablePatch", "99", "1", true},
        {"EnablePatch", "", "1", true},
        {"PatchMute", "2", "1", true},
        {"PatchMute", "none", "1", true},
        {"DTMFTestPrefix", "ab", pad, true},  // not upper-cased
        {"DTMFTestPrefix", "", pad, true},
        {"PreAccessPrefix", "abc", "ABC", false},
        {"PreAccessPrefix", "abcd", "0", true},
        {"PreAccessPrefix", "", "0", true},
        {"PreAccessPrefix", "none", "0", true},
        {"PreProgramPrefix", "ab*#", "AB*#", false},
        {"PreProgramPrefix", "", "0", false},
        {"PreProgramPrefix", "-1", "0", true},
        {"PreProgramPrefix", k300, "0", true},
        {"MacroSubsetEnable", "", "0", true},
        {"MacroSubsetEnable", "-1", "0", true},
        {"DTMFMuteDigitSelect", "3", "1", true},
        {"DTMFMuteDigitSelect", "", "1", false},
        {"WindDirectionSelect", "2", "1", true},
        {"WindDirectionSelect", "NONE", "NONE", false},
        {"WindDirectionSelect", "none", "1", true},
        {"ISDSelect", kHigh, "0", true},
        {"DR1Select", k300, "0", true},
        {"VoiceResponse", "-1", "1", true},
        {"VoiceResponse", "", "1", true},
    };
    const std::map<std::string, std::string> labels = {
        {"APHangUpPrefix", "Prefix"},
        {"APOffHookPrefix", "Prefix"},
        {"APAutoDialPrefix", "Prefix"},
        {"APTimerExtendPrefix", "Prefix"},
        {"AnswerCode", "Answer Code"},
        {"RingNumber", "Number of Rings to Answer"},
        {"APTimeOut", "Timeout"},
        {"EnablePatch", "Ports To Allow"},
        {"PatchMute", "Patch Muting"},
        {"DTMFTestPrefix", "DTMF Pad Test: Prefix"},
        {"PreAccessPrefix", "Pre Access Code"},
        {"PreProgramPrefix", "Pre Program Prefix"},
        {"MacroSubsetEnable", "Macro Subset: Enable"},
        {"DTMFMuteDigitSelect", "DTMF Mute Select"},
        {"WindDirectionSelect", "Wind Direction Select"},
        {"ISDSelect", "Wind Direction Select"},
        {"DR1Select", "DR1Select"},
        {"VoiceResponse", "Voice Response Select"},
    };
    // Each row loads the valid set with one key replaced.
    for (const PatchCase& c : cases) {
        DatFixture f;
        auto r = f.load(sections({{c.key, c.value}}));
        EXPECT_EQ(slotOf(c.key), c.stored) << c.key << "=" << c.value;
        // The entry quotes an empty value for an absent or blank key, and PreAccessPrefix
        // upper-cased, so "abcd" is quoted as "ABCD".
        std::string received = c.value == "<absent>" || c.value == "   " ? "" : c.value;
        if (c.key == "PreAccessPrefix") received = toUpperAscii(received);
        const std::string label = "Special Codes/Autopatch: " + labels.at(c.key);
        // Either exactly this one entry or none; any other special code entry fails the row.
        EXPECT_EQ(specialEntries(r), c.reported ? std::vector<std::string>{entry(label, c.key, received, c.stored)}
                                                : std::vector<std::string>{})
            << c.key << "=" << c.value;
    }
}

TEST(AutopatchSection, HostileValuesNeverThrowAndGetTheirAnswer)
{
    // Fed in turn: empty, blanks, "abc", "NONE", "-5", 300 digits, bytes above 127.
    const std::string hang = "!" + std::string(factory::kAPHangUpPrefix);
    auto plain = defaultedUnless;
    // Read in the order above, "abc" becomes "ABC" for the pre-access and pre-program prefixes,
    // and "NONE" gives "0" for RingNumber and APTimeOut.
    const std::vector<std::pair<std::string, Answers>> answers = {
        {"APHangUpPrefix", plain(std::string(factory::kAPHangUpPrefix), hang)},
        {"APOffHookPrefix", plain(std::string(factory::kAPOffHookPrefix), "!" + std::string(factory::kAPOffHookPrefix))},
        {"APAutoDialPrefix", plain(std::string(factory::kAPAutoDialPrefix), "!" + std::string(factory::kAPAutoDialPrefix))},
        {"APTimerExtendPrefix",
         plain(std::string(factory::kAPTimerExtendPrefix), "!" + std::string(factory::kAPTimerExtendPrefix))},
        {"AnswerCode", {"5790", "5790", "!5790", "!5790", "!5790", "!5790", "!5790"}},
        {"RingNumber", {"2", "2", "!2", "0", "!2", "!2", "!2"}},
        {"APTimeOut", {"120", "120", "!120", "0", "!120", "!120", "!120"}},
        {"EnablePatch", plain("1", "!1")},
        {"PatchMute", plain("1", "!1")},
        {"DTMFTestPrefix", plain(std::string(factory::kPadTestPrefix), "!" + std::string(factory::kPadTestPrefix))},
        {"PreAccessPrefix", {"!0", "!0", "ABC", "!0", "!0", "!0", "!0"}},
        {"PreProgramPrefix", {"0", "0", "ABC", "!0", "!0", "!0", "!0"}},
        {"MacroSubset", {"001105", "001105", "!001105", "001105", "!001105", "!001105", "!001105"}},
        {"MacroSubsetEnable", plain("0", "!0")},
        {"DTMFMuteDigitSelect", {"1", "1", "!1", "NONE", "!1", "!1", "!1"}},
        {"WindDirectionSelect", plain("1", "NONE")},
        {"ISDSelect", plain("0", "NONE")},
        {"DR1Select", plain("0", "NONE")},
        {"VoiceResponse", plain("1", "NONE")},
    };
    // Each row gets its section from kRows and a getter that captures its key by value, so every
    // lambda keeps its own key after the loop.
    std::vector<SweepRow> rows;
    for (const auto& answer : answers) {
        const std::string key = answer.first;
        rows.push_back({sectionOf(key), key, [key] { return slotOf(key); }, answer.second});
    }
    // The swept values replace the valid ones in the full set of sections.
    runHostileSweep(rows, [](const std::vector<KeyValue>& keys) {
        std::map<std::string, std::string> values;
        for (const KeyValue& kv : keys) values[kv.key] = kv.value;
        return sections(values);
    });
}

TEST(AutopatchSection, FlagsOfTheDefaults)
{
    struct FlagCase {
        const char* key;
        bool Declarations::*flag;  // the one flag a default sets
    };
    // The prefixes and pre-access share SpecialCodesDirty, both subset keys share
    // MacroSubsetDirty, and each switch has its own Changed flag.
    const FlagCase cases[] = {
        {"APHangUpPrefix", &Declarations::SpecialCodesDirty},
        {"PatchMute", &Declarations::SpecialCodesDirty},
        {"PreAccessPrefix", &Declarations::SpecialCodesDirty},
        {"MacroSubset", &Declarations::MacroSubsetDirty},
        {"MacroSubsetEnable", &Declarations::MacroSubsetDirty},
        {"DTMFMuteDigitSelect", &Declarations::DTMFMuteDigitSelectChanged},
        {"WindDirectionSelect", &Declarations::WindDirectionSelectChanged},
        {"ISDSelect", &Declarations::ISDSelectChanged},
        {"DR1Select", &Declarations::DR1SelectChanged},
        {"VoiceResponse", &Declarations::VoiceResponseChanged},
    };
    // Every flag these defaults could touch, including each key's own Changed flag.
    bool Declarations::*const all[] = {
        &Declarations::SpecialCodesDirty,          &Declarations::MacroSubsetDirty,
        &Declarations::DTMFMuteDigitSelectChanged, &Declarations::WindDirectionSelectChanged,
        &Declarations::ISDSelectChanged,           &Declarations::DR1SelectChanged,
        &Declarations::VoiceResponseChanged,       &Declarations::APHangUpPrefixChanged,
        &Declarations::PatchMuteChanged,           &Declarations::PreAccessPrefixChanged,
        &Declarations::MacroSubsetChanged,         &Declarations::MacroSubsetEnableChanged,
    };
    for (const FlagCase& c : cases) {
        DatFixture f;
        // 9999999 is refused by each of these keys, so each key takes its default.
        f.load(sections({{c.key, "9999999"}}));
        // Exactly the expected flag is set. Per-key flags such as APHangUpPrefixChanged stay
        // false, even for the key that was refused.
        for (auto flag : all) EXPECT_EQ(store().*flag, flag == c.flag) << c.key;
    }
}

TEST(AutopatchSection, MacroSubsetAndItsLimitWithoutExternalEEPROM)
{
    const std::string entryFor100To50 =
        entry("Special Codes/Autopatch: Macro Subset: Range", "MacroSubset", "100050", "001105");
    struct SubsetCase {
        std::string value, withEEPROM, without;
        bool reported;
    };
    // With EEPROM, a refused or missing value falls back to 001105. Without it, the limit caps
    // both numbers at 090, so 050100 gives 050090, 095100 gives 090090 and the default becomes
    // 001090. A reversed range such as 100050, lower-case none and a minus are refused.
    const SubsetCase cases[] = {
        {"NONE", "001105", "001090", false},
        {"0", "001105", "001090", false},
        {"<absent>", "001105", "001090", false},
        {"050100", "050100", "050090", false},
        {"095100", "095100", "090090", false},
        {"001090", "001090", "001090", false},
        {"100050", "001105", "001090", true},
        {"none", "001105", "001090", true},
        {"-10020", "001105", "001090", true},
        {k300, "001105", "001090", true},
        {kHigh, "001105", "001090", true},
    };
    // Every row is loaded with and without external EEPROM.
    for (const SubsetCase& c : cases) {
        for (bool eeprom : {true, false}) {
            DatFixture f;
            auto r = f.load(sections({{"MacroSubset", c.value}}), Options{.eeprom = eeprom});
            EXPECT_EQ(store().MacroSubset, eeprom ? c.withEEPROM : c.without) << c.value << " " << eeprom;
            // The limit itself writes no entry and sets no flag.
            EXPECT_EQ(specialEntries(r).size(), c.reported ? 1u : 0u) << c.value;
            EXPECT_EQ(store().MacroSubsetDirty, c.reported) << c.value;
        }
    }
    DatFixture f;
    auto r = f.load(sections({{"MacroSubset", "100050"}}), Options{.eeprom = false});
    // The entry quotes the default before the limit.
    EXPECT_EQ(specialEntries(r), std::vector<std::string>{entryFor100To50});
}

TEST(AutopatchSection, WriterOrderInANewFile)
{
    DatFixture f;
    f.load(sections());
    // Set after the load to show that the writer saves the store's value, not the file's.
    store().AutoDial(2) = "5550002";
    // With the file removed, the save writes a new file in the writer's own order.
    std::filesystem::remove(f.path);
    const std::string text = f.save();
    // The four prefixes and AnswerCode precede the AutoDial list, and slots without a value are
    // written empty, as AutoDial(3) shows.
    const std::string head = "[Autopatch]\r\nAPHangUpPrefix=11\r\nAPOffHookPrefix=12\r\nAPAutoDialPrefix=13\r\n"
                             "APTimerExtendPrefix=14\r\nAnswerCode=123\r\nAutoDial(1)=5551234\r\nAutoDial(2)=5550002\r\n"
                             "AutoDial(3)=\r\n";
    EXPECT_NE(text.find(head), std::string::npos);
    // The AutoDial list ends at 200, and TollRestrict follows from 1.
    const std::string tail =
        "AutoDial(200)=x\r\nTollRestrict(1)=\r\n";
    EXPECT_NE(text.find(tail), std::string::npos);
    // After TollRestrict(100) come the last Autopatch keys, then the other sections in kRows
    // order, then [Macros].
    const std::string rest =
        "TollRestrict(100)=976\r\nRingNumber=3\r\nAPTimeOut=60\r\nEnablePatch=12\r\nPatchMute=0\r\n"
        "[PadTest]\r\nDTMFTestPrefix=21\r\n[PreAccess]\r\nPreAccessPrefix=5\r\n[PreProgram]\r\nPreProgramPrefix=6\r\n"
        "[MacroSubset]\r\nMacroSubset=010020\r\nMacroSubsetEnable=1\r\n[DTMFMuteDigitSelect]\r\nDTMFMuteDigitSelect=2\r\n"
        "[WindDirectionSelect]\r\nWindDirectionSelect=0\r\n[ISDSelect]\r\nISDSelect=1\r\n[DR1Select]\r\nDR1Select=1\r\n"
        "[VoiceResponse]\r\nVoiceResponse=0\r\n[Macros]";
    EXPECT_NE(text.find(rest), std::string::npos);
}

} // namespace
} // namespace pelix::test
