// Sections Macros and MessageMacros: the command macros of the three kinds
// with their DTMF codes, the ports allowed to call each macro, the receiver
// macros of each port, and the spoken message macros.
//
// Macros 91 to 105 (kind Extended, their codes and PortToAllow 91..105)
// exist only with the external EEPROM, message macros 41 to 70 only with
// the real-time clock; without the option the loader does not read them and
// the writer leaves them in the file as they are.
#include "database/Sections.h"
#include "database/Store.h"
#include "database/sections/KeyRows.h"
#include "lookups/Init_IDs.h"
#include "lookups/MacroText.h"
#include "lookups/PortSelections.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

#include <algorithm>
#include <vector>

namespace pelix {

namespace {

const char* const kNoneStored = "NONE STORED";
const char* const kProgramTitle = "Pelix";
// The controller's fixed default code prefix; the macro number follows.
const char* const kDefaultCodePrefix = "4836";

constexpr int kMacrosWithoutEEPROM = 90;
constexpr int kMacrosWithEEPROM = 105;

using D = Declarations;

// One kind of macro: its keys, count, slot limit, the Converted version
// from which its macros are in the current format, and its report texts.
struct Kind {
    const char* key;
    const char* codeKey;
    int count;
    int firstMacro;       // the macro number of entry 1, minus 1
    int slotLimit;
    int currentFrom;      // Converted below this: older three-digit format
    const char* range;    // for the conversion message
    KeySlot macro;
    KeySlot code;
};

const Kind kKinds[] = {
    {"Macro", "MacroCode", 40, 0, kMacroSlotsMacros1To40, 738, "1-40", &storeSlot<&D::Macro>,
     &storeSlot<&D::MacroCode>},
    {"ShortMacro", "ShortMacroCode", 50, 40, kMacroSlotsMacros41To90, 738, "41-90", &storeSlot<&D::ShortMacro>,
     &storeSlot<&D::ShortMacroCode>},
    {"ExtendedMacro", "ExtendedMacroCode", 15, 90, kMacroSlotsMacros91To105, 770, "91-105",
     &storeSlot<&D::ExtendedMacro>, &storeSlot<&D::ExtendedMacroCode>},
};
const Kind& kShortKind = kKinds[1];
const Kind& kExtendedKind = kKinds[2];

int kindCount() { return store().HasEEPROM ? 3 : 2; }
int allowCount() { return store().HasEEPROM ? kMacrosWithEEPROM : kMacrosWithoutEEPROM; }
int messageCount() { return store().HasRTC ? 70 : 40; }

std::string number(int n) { return std::to_string(n); }

// The report labels of a macro's text (by the failed test) and of its code.
std::string macroLabel(const Kind& kind, int n, bool tooLong)
{
    // Extended macros name the macro number for bad functions but the
    // key's index for too many slots; short macros always the key's index.
    const int shown = (&kind == &kExtendedKind && !tooLong) ? kind.firstMacro + n : n;
    return "Macros: Macro Number " + number(shown);
}

std::string codeLabel(const Kind& kind, int n)
{
    const int m = kind.firstMacro + n;
    if (&kind == &kShortKind) return "Macros: Macro Number " + number(m) + " (Short Macro " + number(n) + "): Code";
    return "Macros: Macro Number " + number(m) + ": Code";
}

bool isThreeDigitToken(const std::string& t)
{
    return t.size() == 3 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Converts a macro held in the older format, every function code three
// digits with leading zeros ("001 013 125" becomes "1 13 125"). Only a text
// whose every token has that form is converted; anything else is already in
// the current form and stays as it is. True when a zero was removed.
bool convertOlderFormat(std::string& text)
{
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (!std::all_of(tokens.begin(), tokens.end(), isThreeDigitToken)) return false;
    bool changed = false;
    std::string result;
    for (std::string& t : tokens) {
        for (int i = 0; i < 2 && t.size() > 1 && t[0] == '0'; ++i) {
            t.erase(0, 1);
            changed = true;
        }
        if (!result.empty()) result += ' ';
        result += t;
        clock().pump();
    }
    text = result;
    return changed;
}

KeyRow macroKey(std::string section, bool D::*dirty, std::string name, KeySlot slot, KeyCheck check, std::string def,
              std::string labelHead = "", std::string labelTail = "", KeyAdjust adjust = {})
{
    return keyRow(std::move(section), Layout::B, dirty, std::move(name), slot, std::move(check), std::move(def),
                  std::move(labelHead), std::move(labelTail), std::move(adjust));
}

// The macro text rules, from the value read to its two checks, each with
// an entry of its own. A macro held in the older format is converted and
// counted in `converted`, when given.
KeyAdjust macroTextRule(const Kind& kind, bool* converted)
{
    return [&kind, converted](KeySpec& keySpec, int n) {
        keySpec.notValid = " -- DAT item: ";
        keySpec.quoteValue = false;
        keySpec.label = macroLabel(kind, n, false) + ": Contains invalid macro functions";
        const long long convertedVersion = numericValue(store().ConvertedVersion);
        keySpec.before = [&kind, converted, convertedVersion](std::string& v) {
            v = toUpperAscii(v);
            if (v.empty()) v = kNoneStored;
            if (v == kNoneStored) return;
            v = NormalizeMacroString(v);
            if (convertedVersion < kind.currentFrom && convertOlderFormat(v)) {
                store().MacrosDirty = true;
                if (converted) *converted = true;
            }
        };
        // Then, on what the first check left: the macro's functions must
        // fit its slots.
        KeySpec slots = keySpec;
        slots.label = macroLabel(kind, n, true) + ": Exceeds allowed number of macro functions";
        slots.check = [limit = kind.slotLimit](const std::string& v) { return MacroByteCount(v) > limit ? 8 : 0; };
        keySpec.after = [slots](std::string&, bool) { checkKey(slots); };
    };
}

// A code's default and label name the macro number.
KeyAdjust macroCodeRule(const Kind& kind)
{
    return [&kind](KeySpec& keySpec, int n) {
        keySpec.before = [](std::string& v) { v = toUpperAscii(trimBlanks(v)); };
        keySpec.defaultValue = kDefaultCodePrefix + number(kind.firstMacro + n);
        keySpec.label = codeLabel(kind, n);
        keySpec.quoteValue = &kind == &kShortKind;
    };
}

// A kind's macro and code, entry by entry.
std::vector<KeyRow> kindRows(const Kind& kind, bool* converted)
{
    return {
        macroKey("Macros", &D::MacrosDirty, kind.key, kind.macro, codeCheck(CheckMacroString), kNoneStored, "", "",
                 macroTextRule(kind, converted)),
        macroKey("Macros", &D::MacrosDirty, kind.codeKey, kind.code, dtmfCheck(8), "", "", "", macroCodeRule(kind)),
    };
}

void showConversionMessage(const Kind& kind)
{
    MessageBoxSpec box;
    box.title = kProgramTitle;
    box.text = std::string("Pelix has automatically updated Macro Functions ") + kind.range +
               " to the new format\r\n\r\n" + std::string(10, ' ') +
               "PLEASE SAVE YOUR DAT FILE TO WRITE THESE UPDATED FUNCTIONS" + std::string(37, ' ') +
               "NUMBERS BEFORE PROCEEDING";
    box.buttons = Buttons::OK;
    box.icon = Icon::None;
    prompts().messageBox(box);
}

void loadKind(const Kind& kind)
{
    bool converted = false;
    loadRows(kindRows(kind, &converted), kind.count);
    if (converted) showConversionMessage(kind);
}

const KeyRow& portToAllowKey()
{
    static const KeyRow row = macroKey("Macros", &D::MacrosDirty, "PortToAllow", &storeSlot<&D::PortToAllow>,
                                       foundCheck([](const std::string& v) { return FindPortSelection(v, 1); }), "123",
                                       "Macros: Port Restrictions: Port ");
    return row;
}

// The receiver macros: an empty value becomes "90" silently; both that and
// a defaulted value mark the item for the next upload, and neither marks
// the macro area as changed.
void receiverRule(KeySpec& keySpec, int)
{
    keySpec.before = [flag = keySpec.changed](std::string& v) {
        if (v.empty()) {
            v = "90";
            *flag = true;
        }
    };
}

KeyRow receiverKey(const char* name, KeySlot slot, FlagSlot changed)
{
    KeyRow r = macroKey("Macros", nullptr, name, slot, numberCheck(1, 105), "90", "Macros: Port ",
                        std::string(" ") + name, receiverRule);
    r.changed = changed;
    return r;
}

const std::vector<KeyRow>& receiverRows()
{
    static const std::vector<KeyRow> rows = {
        receiverKey("RcvMacroActive", &storeSlot<&D::RcvMacroActive>, &storeSlot<&D::RcvMacroActiveChanged>),
        receiverKey("RcvMacroInactive", &storeSlot<&D::RcvMacroInactive>, &storeSlot<&D::RcvMacroInactiveChanged>),
    };
    return rows;
}

// A message macro is read in upper case and normal form; above 40 (the
// clock's messages) an empty one is stored as "NONE STORED" and marks the
// area changed. The writer saves an empty one as "NONE STORED" too.
void messageRule(KeySpec& keySpec, int n)
{
    keySpec.before = [emptyIsNone = n > 40](std::string& v) {
        v = NormalizeWordList(toUpperAscii(v));
        if (emptyIsNone && v.empty()) {
            v = kNoneStored;
            store().MessageMacrosDirty = true;
        }
    };
}

const std::vector<KeyRow>& messageRows()
{
    static const std::vector<KeyRow> rows = [] {
        KeyRow r = macroKey("MessageMacros", &D::MessageMacrosDirty, "MessageMacro", &storeSlot<&D::MessageMacro>,
                            codeCheck(CheckMessageMacro), kNoneStored, "Message: Number ", "", messageRule);
        r.written = [](std::string& stored) {
            if (stored.empty()) stored = kNoneStored;
            return stored;
        };
        return std::vector<KeyRow>{r};
    }();
    return rows;
}

} // namespace

void LoadMacroKeys()
{
    for (int k = 0; k < kindCount(); ++k) loadKind(kKinds[k]);
    loadRows({portToAllowKey()}, allowCount());
    loadRows(receiverRows(), 3);
    loadRows(messageRows(), messageCount());
}

void LoadExtendedMacroKeys()
{
    loadKind(kExtendedKind);
    for (int n = kMacrosWithoutEEPROM + 1; n <= kMacrosWithEEPROM; ++n) loadKey(keyOfRow(portToAllowKey(), n));
}

void WriteMacroKeys(DatWriter& w)
{
    for (int k = 0; k < kindCount(); ++k) writeRows(w, kindRows(kKinds[k], nullptr), kKinds[k].count);
    writeRows(w, {portToAllowKey()}, allowCount());
    writeRows(w, messageRows(), messageCount());
    writeRows(w, receiverRows(), 3);
}

} // namespace pelix
