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

// One kind of macro: its arrays, count, slot limit, the Converted version
// from which its macros are in the current format, and its report texts.
struct Kind {
    const char* key;
    const char* codeKey;
    int count;
    int firstMacro;       // the macro number of entry 1, minus 1
    int slotLimit;
    int currentFrom;      // Converted below this: older three-digit format
    const char* range;    // for the conversion message
    std::string& (*macro)(int n);
    std::string& (*code)(int n);
};

const Kind kKinds[] = {
    {"Macro", "MacroCode", 40, 0, kMacroSlotsMacros1To40, 738, "1-40",
     [](int n) -> std::string& { return store().Macro(n); },
     [](int n) -> std::string& { return store().MacroCode(n); }},
    {"ShortMacro", "ShortMacroCode", 50, 40, kMacroSlotsMacros41To90, 738, "41-90",
     [](int n) -> std::string& { return store().ShortMacro(n); },
     [](int n) -> std::string& { return store().ShortMacroCode(n); }},
    {"ExtendedMacro", "ExtendedMacroCode", 15, 90, kMacroSlotsMacros91To105, 770, "91-105",
     [](int n) -> std::string& { return store().ExtendedMacro(n); },
     [](int n) -> std::string& { return store().ExtendedMacroCode(n); }},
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

// The macro text rules, from the value read to its two checks. True when
// the macro was converted from the older format.
bool loadMacroText(const Kind& kind, int n, long long convertedVersion)
{
    Declarations& s = store();
    std::string& value = kind.macro(n);
    const std::string key = indexedKey(kind.key, n);
    value = toUpperAscii(readDatKey("Macros", key));
    if (value.empty()) value = kNoneStored;
    if (value == kNoneStored) return false;
    value = NormalizeMacroString(value);
    bool converted = false;
    if (convertedVersion < kind.currentFrom && convertOlderFormat(value)) {
        s.MacrosDirty = true;
        converted = true;
    }

    KeySpec keySpec;
    keySpec.section = "Macros";
    keySpec.key = key;
    keySpec.slot = &value;
    keySpec.defaultValue = kNoneStored;
    keySpec.notValid = " -- DAT item: ";
    keySpec.quoteValue = false;
    keySpec.layout = Layout::B;
    keySpec.dirty = &s.MacrosDirty;

    keySpec.label = macroLabel(kind, n, false) + ": Contains invalid macro functions";
    keySpec.check = [](const std::string& v) { return CheckMacroString(v); };
    checkKey(keySpec);

    keySpec.label = macroLabel(kind, n, true) + ": Exceeds allowed number of macro functions";
    const int limit = kind.slotLimit;
    keySpec.check = [limit](const std::string& v) { return MacroByteCount(v) > limit ? 8 : 0; };
    checkKey(keySpec);
    return converted;
}

void loadMacroCode(const Kind& kind, int n)
{
    Declarations& s = store();
    KeySpec keySpec;
    keySpec.section = "Macros";
    keySpec.key = indexedKey(kind.codeKey, n);
    keySpec.slot = &kind.code(n);
    keySpec.before = [](std::string& v) { v = toUpperAscii(trimBlanks(v)); };
    keySpec.check = [](const std::string& v) { return ValidateDTMFDigits(v, 1, 8); };
    keySpec.defaultValue = kDefaultCodePrefix + number(kind.firstMacro + n);
    keySpec.label = codeLabel(kind, n);
    keySpec.layout = Layout::B;
    keySpec.quoteValue = &kind == &kShortKind;
    keySpec.dirty = &s.MacrosDirty;
    loadKey(keySpec);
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

void loadKind(const Kind& kind, long long convertedVersion)
{
    bool converted = false;
    for (int n = 1; n <= kind.count; ++n) {
        if (loadMacroText(kind, n, convertedVersion)) converted = true;
        loadMacroCode(kind, n);
    }
    if (converted) showConversionMessage(kind);
}

void loadPortToAllow(int n)
{
    Declarations& s = store();
    KeySpec keySpec;
    keySpec.section = "Macros";
    keySpec.key = indexedKey("PortToAllow", n);
    keySpec.slot = &s.PortToAllow(n);
    keySpec.check = [](const std::string& v) { return FindPortSelection(v, 1) == -1 ? 8 : 0; };
    keySpec.defaultValue = "123";
    keySpec.label = "Macros: Port Restrictions: Port " + number(n);
    keySpec.layout = Layout::B;
    keySpec.dirty = &s.MacrosDirty;
    loadKey(keySpec);
}

// The receiver macros: an empty value becomes "90" silently; both that and
// a defaulted value mark the item for the next upload, and neither marks
// the macro area as changed.
void loadReceiverMacro(const char* name, TextArray<3>& values, FlagArray<3>& changed, int port)
{
    KeySpec keySpec;
    keySpec.section = "Macros";
    keySpec.key = indexedKey(name, port);
    keySpec.slot = &values(port);
    bool* flag = &changed(port);
    keySpec.before = [flag](std::string& v) {
        if (v.empty()) {
            v = "90";
            *flag = true;
        }
    };
    keySpec.check = [](const std::string& v) { return ValidateNumberOrNone(v, 1, 105); };
    keySpec.defaultValue = "90";
    keySpec.label = "Macros: Port " + number(port) + " " + name;
    keySpec.layout = Layout::B;
    keySpec.changed = flag;
    loadKey(keySpec);
}

void loadMessageMacro(int n)
{
    Declarations& s = store();
    KeySpec keySpec;
    keySpec.section = "MessageMacros";
    keySpec.key = indexedKey("MessageMacro", n);
    keySpec.slot = &s.MessageMacro(n);
    const bool emptyIsNone = n > 40;
    keySpec.before = [&s, emptyIsNone](std::string& v) {
        v = NormalizeWordList(toUpperAscii(v));
        if (emptyIsNone && v.empty()) {
            v = kNoneStored;
            s.MessageMacrosDirty = true;
        }
    };
    keySpec.check = [](const std::string& v) { return CheckMessageMacro(v); };
    keySpec.defaultValue = kNoneStored;
    keySpec.label = "Message: Number " + number(n);
    keySpec.layout = Layout::B;
    keySpec.dirty = &s.MessageMacrosDirty;
    loadKey(keySpec);
}

} // namespace

void LoadMacroKeys()
{
    Declarations& s = store();
    const long long convertedVersion = numericValue(s.ConvertedVersion);
    for (int k = 0; k < kindCount(); ++k) loadKind(kKinds[k], convertedVersion);
    for (int n = 1; n <= allowCount(); ++n) loadPortToAllow(n);
    for (int p = 1; p <= 3; ++p) {
        loadReceiverMacro("RcvMacroActive", s.RcvMacroActive, s.RcvMacroActiveChanged, p);
        loadReceiverMacro("RcvMacroInactive", s.RcvMacroInactive, s.RcvMacroInactiveChanged, p);
    }
    for (int n = 1; n <= messageCount(); ++n) loadMessageMacro(n);
}

void LoadExtendedMacroKeys()
{
    loadKind(kExtendedKind, numericValue(store().ConvertedVersion));
    for (int n = kMacrosWithoutEEPROM + 1; n <= kMacrosWithEEPROM; ++n) loadPortToAllow(n);
}

void WriteMacroKeys(DatWriter& w)
{
    Declarations& s = store();
    for (int k = 0; k < kindCount(); ++k) {
        const Kind& kind = kKinds[k];
        for (int n = 1; n <= kind.count; ++n) {
            w.put("Macros", kind.key, n, kind.macro(n));
            w.put("Macros", kind.codeKey, n, kind.code(n));
        }
    }
    for (int n = 1; n <= allowCount(); ++n) w.put("Macros", "PortToAllow", n, s.PortToAllow(n));
    for (int n = 1; n <= messageCount(); ++n) {
        std::string& m = s.MessageMacro(n);
        if (m.empty()) m = kNoneStored;
        w.put("MessageMacros", "MessageMacro", n, m);
    }
    for (int p = 1; p <= 3; ++p) {
        w.put("Macros", "RcvMacroActive", p, s.RcvMacroActive(p));
        w.put("Macros", "RcvMacroInactive", p, s.RcvMacroInactive(p));
    }
}

} // namespace pelix
