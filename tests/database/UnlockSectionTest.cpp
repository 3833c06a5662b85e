// Section Unlock: the access codes with their factory defaults and boxes,
// the lock/terminator conflict, the regenerate entries with their change
// flags, and a save that drops every new code.
#include "DatFixture.h"
#include "HostileSweep.h"

#include "database/sections/FactoryCodes.h"
#include "lookups/Validators.h"
#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace pelix::test {
namespace {

// Builds the text of an [Unlock] section with CRLF line ends from a valid base set of keys.
// Overrides replace a base value or add a key such as NewLock, and any key whose value equals
// kAbsent is left out entirely, so a test can tell a missing key from an empty value. Keys come
// out in std::map order, which is alphabetical, not the order listed.
std::string unlockSection(const std::map<std::string, std::string>& overrides = {})
{
    std::map<std::string, std::string> keys = {
        {"CurrentPortUnlock(1)", "111"}, {"CurrentPortUnlock(2)", "222"}, {"CurrentPortUnlock(3)", "333"},
        {"Lock", "C"},                   {"Terminator", "D"},             {"DTMFRegenPrefix(1)", "7"},
        {"DTMFRegenPrefix(2)", "77"},    {"DTMFRegenPrefix(3)", "777"},   {"DTMFPort(1)", "1"},
        {"DTMFPort(2)", "23"},           {"DTMFPort(3)", "99"},           {"DTMFSpeech(1)", "01"},
        {"DTMFSpeech(2)", "05"},         {"DTMFSpeech(3)", "105"},
    };
    // Assignment replaces the base value, so an override always wins over the default entry.
    for (const auto& [k, v] : overrides) keys[k] = v;
    std::string text = "[Unlock]\r\n";
    for (const auto& [k, v] : keys)
        if (v != kAbsent) text += k + "=" + v + "\r\n";
    return text;
}

// Keeps only the load entries written by this section, found by their two label prefixes; rfind at
// position 0 is a starts-with test. Entries from other sections of the same file are dropped.
std::vector<std::string> unlockEntries(const LoadResult& r)
{
    std::vector<std::string> out;
    for (const std::string& e : r.entries)
        if (e.rfind("Special Codes/Autopatch: Unlock/Lock/Terminator: ", 0) == 0 ||
            e.rfind("Special Codes/Autopatch: User DTMF Regenerate: ", 0) == 0)
            out.push_back(e);
    return out;
}

// Keeps the titles of this section's boxes in the order they were shown, so tests can assert the
// exact sequence of boxes.
std::vector<std::string> unlockBoxTitles(const LoadResult& r)
{
    std::vector<std::string> out;
    for (const MessageBoxSpec& b : r.boxes)
        if (b.title.rfind("INVALID ", 0) == 0 || b.title == "Error!") out.push_back(b.title);
    return out;
}

// Builds the expected text of an invalid-code box. `what` appears three times, `which` is a suffix
// such as " for Port 2" or empty, and `defaultWord` is passed on its own because the terminator
// box uses "lock code".
std::string invalidBoxText(const std::string& what, const std::string& which, const std::string& defaultWord)
{
    return "The DAT file does not have a valid " + what + which + " and will use the factory default " +
           defaultWord + " as specified in the Tarvok Operations Manual\r\n\r\nIf that is not the " + what +
           ", you must correct the " + what + " data before you can upload any other changes to the controller";
}

// With no [Unlock] section at all, every current access code is invalid; the prompt expectations
// are registered in the order the boxes must appear, and verify() checks them.
TEST(UnlockSection, MissingSectionShowsFiveBoxesInOrderAndUsesFactoryCodes)
{
    DatFixture f;
    // One box per port, ports 1 to 3 in turn, before the lock and terminator boxes.
    for (int p = 1; p <= 3; ++p)
        f.tp.prompts.expect("INVALID UNLOCK CODE")
            .withText(invalidBoxText("Unlock Code", " for Port " + std::to_string(p), "unlock code"))
            .withButtons(Buttons::OK)
            .withIcon(Icon::Critical);
    f.tp.prompts.expect("INVALID LOCK CODE")
        .withText(invalidBoxText("Lock Code", "", "lock code"))
        .withButtons(Buttons::OK)
        .withIcon(Icon::Critical);
    // The terminator's box names the lock code in its first sentence.
    f.tp.prompts.expect("INVALID TERMINATOR CODE")
        .withText(invalidBoxText("Terminator Code", "", "lock code"))
        .withButtons(Buttons::OK)
        .withIcon(Icon::Critical);
    auto r = f.load("");
    f.tp.prompts.verify();

    const Declarations& s = store();
    EXPECT_EQ(unlockBoxTitles(r), (std::vector<std::string>{"INVALID UNLOCK CODE", "INVALID UNLOCK CODE",
                                                             "INVALID UNLOCK CODE", "INVALID LOCK CODE",
                                                             "INVALID TERMINATOR CODE"}));
    // 3 unlock codes, lock, terminator, and three keys per regenerate entry.
    EXPECT_EQ(unlockEntries(r).size(), 14u);
    // Each port falls back to its own factory unlock code, so the three defaults differ.
    EXPECT_EQ(s.CurrentPortUnlock(1), "40736");
    EXPECT_EQ(s.CurrentPortUnlock(2), "61947");
    EXPECT_EQ(s.CurrentPortUnlock(3), "83052");
    EXPECT_EQ(s.Lock, factory::kLockCode);
    EXPECT_EQ(s.Terminator, factory::kTerminator);
    EXPECT_FALSE(s.LockTerminatorConflict);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.DTMFRegenPrefix(i), factory::kRegenPrefix[i - 1]);
        EXPECT_EQ(s.DTMFPort(i), "1");
        EXPECT_EQ(s.DTMFSpeech(i), "00");
        // Every regenerate entry was missing and defaulted, so each change flag is set.
        EXPECT_TRUE(s.DTMFRegenChanged(i));
        // A missing new code stays empty and raises neither an entry nor a box.
        EXPECT_EQ(s.NewPortUnlock(i), "");
    }
    // The entry for port 1 records the empty received value and the factory code stored in its
    // place.
    EXPECT_EQ(unlockEntries(r)[0],
              entry("Special Codes/Autopatch: Unlock/Lock/Terminator: Port 1", "CurrentPortUnlock(1)", "", "40736"));
}

// The base section is valid throughout: nothing is logged, no flag is set, and speech values such
// as "01" and "105" are kept as written.
TEST(UnlockSection, ValidSectionLoadsQuietly)
{
    DatFixture f;
    auto r = f.load(unlockSection());
    EXPECT_TRUE(unlockEntries(r).empty());
    EXPECT_TRUE(unlockBoxTitles(r).empty());
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(store().DTMFRegenChanged(i));
    EXPECT_EQ(store().DTMFSpeech(1), "01");
    EXPECT_EQ(store().DTMFSpeech(3), "105");
}

// One access-code case: the key, the raw value in the file, the value expected in the store, and
// whether it fell back to the factory code, which brings one entry and one box.
struct AccessCase {
    std::string key, value, stored;
    bool defaulted;
};

TEST(UnlockSection, AccessCodes)
{
    // Values are upper-cased and then checked. An unlock code may have up to eight DTMF characters
    // (0-9, A-D, # and *), so nine characters or the E in "12E4" default it; the lock takes four
    // ("abcd") but not five; the terminator takes one character but not two.
    const AccessCase cases[] = {
        {"CurrentPortUnlock(2)", "12abcd#*", "12ABCD#*", false},  // upper-cased before the test
        {"CurrentPortUnlock(2)", "123456789", "61947", true},
        {"CurrentPortUnlock(2)", "12E4", "61947", true},
        {"CurrentPortUnlock(2)", "NONE", "61947", true},
        {"CurrentPortUnlock(2)", "-1", "61947", true},
        {"CurrentPortUnlock(2)", k300, "61947", true},
        {"CurrentPortUnlock(2)", kHigh, "61947", true},
        {"CurrentPortUnlock(2)", "   ", "61947", true},
        {"Lock", "abcd", "ABCD", false},
        {"Lock", "ABCDA", std::string(factory::kLockCode), true},
        {"Lock", "", std::string(factory::kLockCode), true},
        {"Lock", "none", std::string(factory::kLockCode), true},
        {"Lock", kHigh, std::string(factory::kLockCode), true},
        {"Terminator", "a", "A", false},
        {"Terminator", "AB", std::string(factory::kTerminator), true},
        {"Terminator", "-1", std::string(factory::kTerminator), true},
        {"Terminator", k300, std::string(factory::kTerminator), true},
    };
    // Maps each key to the label suffix of its entry and the title of its box.
    const std::map<std::string, std::pair<std::string, std::string>> how = {
        {"CurrentPortUnlock(2)", {"Unlock/Lock/Terminator: Port 2", "INVALID UNLOCK CODE"}},
        {"Lock", {"Unlock/Lock/Terminator: Lock", "INVALID LOCK CODE"}},
        {"Terminator", {"Unlock/Lock/Terminator: Terminator", "INVALID TERMINATOR CODE"}},
    };
    for (const AccessCase& c : cases) {
        DatFixture f;
        auto r = f.load(unlockSection({{c.key, c.value}}));
        const Declarations& s = store();
        // Picks the store field that matches the case's key.
        const std::string& stored = c.key == "Lock" ? s.Lock : c.key == "Terminator" ? s.Terminator : s.CurrentPortUnlock(2);
        EXPECT_EQ(stored, c.stored) << c.key << "=" << c.value;
        const auto& [label, title] = how.at(c.key);
        // The entry records the value after trimming and upper-casing, so blanks appear as "" and
        // "none" as "NONE"; other values appear as written.
        const std::string received = c.value == "   " ? "" : c.value == "none" ? "NONE" : c.value;
        const std::string expected = entry("Special Codes/Autopatch: " + label, c.key, received, c.stored);
        // A defaulted value yields exactly one entry and one box; a valid value yields none.
        EXPECT_EQ(unlockEntries(r), c.defaulted ? std::vector<std::string>{expected} : std::vector<std::string>{})
            << c.key << "=" << c.value;
        EXPECT_EQ(unlockBoxTitles(r), c.defaulted ? std::vector<std::string>{title} : std::vector<std::string>{})
            << c.key << "=" << c.value;
        // The other ports keep their codes.
        EXPECT_EQ(s.CurrentPortUnlock(1), "111");
        EXPECT_EQ(s.CurrentPortUnlock(3), "333");
    }
}

// Lock "d" is upper-cased to "D" and then equals the terminator. Both values are kept, the
// conflict flag is set, and an "Error!" box with no icon is shown instead of an entry.
TEST(UnlockSection, LockEqualToTerminatorIsAConflictWithoutEntry)
{
    DatFixture f;
    f.tp.prompts.expect("Error!")
        .withText("ERROR! Your Current Lock Code and Current Terminator Digit are the same. This is not allowed! You "
                  "must change one or the other before you proceed further")
        .withButtons(Buttons::OK)
        .withIcon(Icon::None);
    auto r = f.load(unlockSection({{"Lock", "d"}, {"Terminator", "D"}}));
    f.tp.prompts.verify();
    EXPECT_TRUE(store().LockTerminatorConflict);
    EXPECT_EQ(store().Lock, "D");
    EXPECT_TRUE(unlockEntries(r).empty());
    EXPECT_EQ(unlockBoxTitles(r), std::vector<std::string>{"Error!"});
}

// The conflict is checked after defaulting: in the first block the invalid terminator becomes the
// factory terminator, which the file's lock already equals, so its invalid box comes first and
// "Error!" follows. In the second block both codes default, and since the two factory codes differ
// there is no conflict.
TEST(UnlockSection, ConflictAfterDefaultingAndNoneBetweenTheTwoFactoryCodes)
{
    {
        // A file lock code equal to the factory terminator meets a defaulted terminator.
        DatFixture f;
        auto r = f.load(unlockSection({{"Lock", std::string(factory::kTerminator)}, {"Terminator", "XX"}}));
        EXPECT_EQ(unlockBoxTitles(r), (std::vector<std::string>{"INVALID TERMINATOR CODE", "Error!"}));
        EXPECT_TRUE(store().LockTerminatorConflict);
    }
    {
        DatFixture f;
        auto r = f.load(unlockSection({{"Lock", "X"}, {"Terminator", "XX"}}));
        EXPECT_EQ(unlockBoxTitles(r), (std::vector<std::string>{"INVALID LOCK CODE", "INVALID TERMINATOR CODE"}));
        EXPECT_EQ(unlockEntries(r).size(), 2u);
        EXPECT_FALSE(store().LockTerminatorConflict);
    }
}

// One regenerate case; entryText holds the whole expected entry, or is empty when the value is
// accepted.
struct RegenCase {
    std::string key, value, stored;
    std::string entryText;  // empty: no entry
};

TEST(UnlockSection, RegenerateEntries)
{
    const std::string prefixLabel = "Special Codes/Autopatch: User DTMF Regenerate: User DTMF Prefix";
    const std::string portLabel = "Special Codes/Autopatch: User DTMF Regenerate: Send To Port";
    // The speech entry has its own wording: it reports a default of '0' (NONE), while the stored
    // value is "00".
    auto speechEntry = [](const std::string& key, const std::string& v) {
        return "Special Codes/Autopatch: User DTMF Regenerate: Macro To Use not valid -- DAT item: " + key +
               "\r\nValue received is '" + v + "'\r\nValue has been defaulted to '0' (NONE)";
    };
    // A prefix accepts "ab12" but not seven characters, and an empty prefix defaults with an
    // entry. A port accepts 99, while 0 and 21 default to "1". Speech is stored as two digits at
    // least: "5" becomes "05", "0105" becomes "105", and 105 is accepted while 106 is not.
    const RegenCase cases[] = {
        {"DTMFRegenPrefix(2)", "", "B1", entry(prefixLabel, "DTMFRegenPrefix(2)", "", "B1")},
        {"DTMFRegenPrefix(2)", "ab12", "AB12", ""},
        {"DTMFRegenPrefix(2)", "1234567", "B1", entry(prefixLabel, "DTMFRegenPrefix(2)", "1234567", "B1")},
        {"DTMFRegenPrefix(3)", "NONE", "C12", entry(prefixLabel, "DTMFRegenPrefix(3)", "NONE", "C12")},
        {"DTMFRegenPrefix(1)", kHigh, "A", entry(prefixLabel, "DTMFRegenPrefix(1)", kHigh, "A")},
        {"DTMFPort(2)", "99", "99", ""},
        {"DTMFPort(2)", "0", "1", entry(portLabel, "DTMFPort(2)", "0", "1")},
        {"DTMFPort(2)", "21", "1", entry(portLabel, "DTMFPort(2)", "21", "1")},
        {"DTMFPort(2)", "NONE", "1", entry(portLabel, "DTMFPort(2)", "NONE", "1")},
        {"DTMFPort(2)", "-1", "1", entry(portLabel, "DTMFPort(2)", "-1", "1")},
        {"DTMFPort(2)", k300, "1", entry(portLabel, "DTMFPort(2)", k300, "1")},
        {"DTMFSpeech(2)", "5", "05", ""},
        {"DTMFSpeech(2)", "NONE", "00", ""},
        {"DTMFSpeech(2)", "0105", "105", ""},
        {"DTMFSpeech(2)", "106", "00", speechEntry("DTMFSpeech(2)", "106")},
        {"DTMFSpeech(2)", "", "00", speechEntry("DTMFSpeech(2)", "")},
        {"DTMFSpeech(2)", "none", "00", speechEntry("DTMFSpeech(2)", "none")},
        {"DTMFSpeech(2)", "-5", "00", speechEntry("DTMFSpeech(2)", "-5")},
        {"DTMFSpeech(2)", k300, "00", speechEntry("DTMFSpeech(2)", k300)},
        {"DTMFSpeech(2)", kHigh, "00", speechEntry("DTMFSpeech(2)", kHigh)},
    };
    for (const RegenCase& c : cases) {
        DatFixture f;
        auto r = f.load(unlockSection({{c.key, c.value}}));
        const Declarations& s = store();
        // The key is split at its parenthesis, so "DTMFPort(2)" gives name "DTMFPort", and
        // std::stoi reads index 2, stopping at the ')'.
        const std::string name = c.key.substr(0, c.key.find('('));
        const int i = std::stoi(c.key.substr(c.key.find('(') + 1));
        const std::string& stored = name == "DTMFRegenPrefix" ? s.DTMFRegenPrefix(i)
                                    : name == "DTMFPort"      ? s.DTMFPort(i)
                                                              : s.DTMFSpeech(i);
        EXPECT_EQ(stored, c.stored) << c.key << "=" << c.value;
        EXPECT_EQ(unlockEntries(r),
                  c.entryText.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.entryText})
            << c.key << "=" << c.value;
        // Only the edited entry's flag may be set, and only when its value was defaulted; accepted
        // values, even ones padded like "5", leave every flag clear.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(s.DTMFRegenChanged(k), k == i && !c.entryText.empty()) << c.key << "=" << c.value;
    }
}

TEST(UnlockSection, HostileValuesNeverThrowAndGetTheirAnswer)
{
    // Fed in turn: empty, blanks, "abc", "NONE", "-5", 300 digits, bytes above 127.
    auto& s = store();
    const std::string big(300, '7');
    auto plain = defaultedUnless;
    // Builds the seven answers in the order of the inputs listed above. Every input but "abc"
    // answers d, the factory code with a leading "!", and "abc" answers `lower`.
    auto code = [&](std::string_view factoryCode, const std::string& lower) {
        const std::string d = "!" + std::string(factoryCode);
        return Answers{d, d, lower, d, d, d, d};
    };
    // The new codes are never defaulted: blanks become empty and "abc" is upper-cased, while every
    // other input is stored as given. The terminator answers "abc" with its factory code because
    // three characters exceed its single one.
    const std::vector<SweepRow> rows = {
        {"Unlock", "CurrentPortUnlock(1)", [&] { return s.CurrentPortUnlock(1); }, code(factory::kUnlockCode[0], "ABC")},
        {"Unlock", "NewPortUnlock(1)", [&] { return s.NewPortUnlock(1); }, {"", "", "ABC", "NONE", "-5", big, "\xC9\xFF"}},
        {"Unlock", "Lock", [&] { return s.Lock; }, code(factory::kLockCode, "ABC")},
        {"Unlock", "NewLock", [&] { return s.NewLock; }, {"", "", "ABC", "NONE", "-5", big, "\xC9\xFF"}},
        {"Unlock", "Terminator", [&] { return s.Terminator; }, code(factory::kTerminator, "!" + std::string(factory::kTerminator))},
        {"Unlock", "NewTerminator", [&] { return s.NewTerminator; }, {"", "", "ABC", "NONE", "-5", big, "\xC9\xFF"}},
        {"Unlock", "DTMFRegenPrefix(1)", [&] { return s.DTMFRegenPrefix(1); }, code(factory::kRegenPrefix[0], "ABC")},
        {"Unlock", "DTMFPort(1)", [&] { return s.DTMFPort(1); }, plain("1", "!1")},
        {"Unlock", "DTMFSpeech(1)", [&] { return s.DTMFSpeech(1); }, plain("00", "00")},
    };
    // The sweep passes key/value lists, and each is turned into section text over the valid base,
    // so every hostile value is tried with all other keys valid.
    runHostileSweep(rows, [](const std::vector<KeyValue>& keys) {
        std::map<std::string, std::string> values;
        for (const KeyValue& kv : keys) values[kv.key] = kv.value;
        return unlockSection(values);
    });
}

// New codes load upper-cased. Saving empties them in the store and in the file, while the changed
// current code and a padded speech value are written.
TEST(UnlockSection, NewCodesLoadAndAreDroppedBySaving)
{
    DatFixture f;
    f.load(unlockSection({{"NewPortUnlock(2)", "98abc"}, {"NewLock", "b"}, {"NewTerminator", "c"}}));
    const Declarations& s = store();
    EXPECT_EQ(s.NewPortUnlock(2), "98ABC");
    EXPECT_EQ(s.NewLock, "B");
    EXPECT_EQ(s.NewTerminator, "C");

    // A current code edited before saving must still reach the file, unlike the new codes.
    store().CurrentPortUnlock(3) = "4444";
    const std::string text = f.save();
    EXPECT_EQ(s.NewPortUnlock(2), "");
    EXPECT_EQ(s.NewLock, "");
    EXPECT_EQ(s.NewTerminator, "");
    EXPECT_EQ(profile::read(f.path, "Unlock", "NewPortUnlock(2)"), "");
    EXPECT_EQ(profile::read(f.path, "Unlock", "NewLock"), "");
    EXPECT_EQ(profile::read(f.path, "Unlock", "NewTerminator"), "");
    EXPECT_EQ(profile::read(f.path, "Unlock", "CurrentPortUnlock(3)"), "4444");
    EXPECT_EQ(profile::read(f.path, "Unlock", "DTMFSpeech(2)"), "05");
    // The keys stay in the file, emptied.
    EXPECT_NE(text.find("NewPortUnlock(2)=\r\n"), std::string::npos);
}

TEST(UnlockSection, NewFileGetsRegenerateKeysBeforeAutopatchAndAccessCodesLast)
{
    DatFixture f;
    f.load(unlockSection());
    // With the file gone, the save writes the section from scratch instead of updating keys in
    // place, which exposes the key order it produces.
    std::filesystem::remove(f.path);
    const std::string text = f.save();
    const std::string regen =
        "[Unlock]\r\nDTMFRegenPrefix(1)=7\r\nDTMFPort(1)=1\r\nDTMFSpeech(1)=01\r\nDTMFRegenPrefix(2)=77\r\n";
    // Regenerate keys start right after the header, grouped per index as prefix, port and speech,
    // and the section comes before [Autopatch].
    EXPECT_NE(text.find(regen), std::string::npos);
    EXPECT_LT(text.find(regen), text.find("[Autopatch]"));
    // The access codes are the last keys of the section, after DTMFSpeech(3).
    const std::string tail = "DTMFSpeech(3)=105\r\nCurrentPortUnlock(1)=111\r\nNewPortUnlock(1)=\r\n"
                             "CurrentPortUnlock(2)=222\r\nNewPortUnlock(2)=\r\nCurrentPortUnlock(3)=333\r\n"
                             "NewPortUnlock(3)=\r\nLock=C\r\nNewLock=\r\nTerminator=D\r\nNewTerminator=\r\n[Autopatch]";
    EXPECT_NE(text.find(tail), std::string::npos);
}

TEST(UnlockSection, FactoryCodesPassTheirOwnChecks)
{
    // ValidateDTMFDigits returns 0 when the text passes for the given minimum and maximum length;
    // each factory unlock code must fit in 1 to 8 characters.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(ValidateDTMFDigits(factory::kUnlockCode[p], 1, 8), 0);
    EXPECT_EQ(ValidateDTMFDigits(factory::kLockCode, 1, 1), 0);
    EXPECT_EQ(ValidateDTMFDigits(factory::kTerminator, 1, 1), 0);
    EXPECT_NE(factory::kLockCode, factory::kTerminator);
    for (int i = 0; i < 3; ++i) {
        // Factory prefix i + 1 must be exactly i + 1 characters long.
        EXPECT_EQ(ValidateDTMFDigits(factory::kRegenPrefix[i], i + 1, i + 1), 0);
    }
    // No factory prefix begins another one: the controller decodes commands by their leading keys.
    const std::string_view prefixes[] = {factory::kRegenPrefix[0],     factory::kRegenPrefix[1],
                                         factory::kRegenPrefix[2],     factory::kRemoteBasePrefix,
                                         factory::kAPHangUpPrefix,     factory::kAPOffHookPrefix,
                                         factory::kAPAutoDialPrefix,   factory::kAPTimerExtendPrefix,
                                         factory::kPadTestPrefix};
    // Pairs are told apart by address, so only an element meeting itself is skipped; two equal
    // prefixes would still fail.
    for (const auto& a : prefixes)
        for (const auto& b : prefixes)
            if (&a != &b) {
                // substr clamps its count, so when a is longer than b the comparison is just
                // false. For example, a prefix "A" would fail against "A1".
                EXPECT_FALSE(b.substr(0, a.size()) == a) << a << " begins " << b;
            }
}

} // namespace
} // namespace pelix::test
