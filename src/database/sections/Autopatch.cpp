// Section Autopatch (read only with the autopatch board), the prefix
// sections PadTest, PreAccess and PreProgram, the macro subset, and the
// five switches that each have a section of their own name.
#include "database/Sections.h"
#include "database/Store.h"
#include "database/Validators.h"
#include "database/sections/FactoryCodes.h"
#include "lookups/LookupTable.h"
#include "lookups/MacroText.h"
#include "lookups/PortSelections.h"

#include <span>

namespace pelix {

namespace {

// What happens to the value read before its check.
enum class Before {
    AsRead,
    Upper,           // upper-cased
    UpperEmptyFirst, // upper-cased; empty becomes the default silently
    EmptyFirst,      // empty becomes the default silently
    SubsetFirst,     // "0", empty or "NONE" become the default silently
};

struct Row {
    const char* section;
    const char* key;
    Text Declarations::*slot;
    int (*check)(const std::string&);
    std::string_view defaultValue;
    const char* label;  // after "Special Codes/Autopatch: "
    Before before = Before::AsRead;
    bool Declarations::*dirty = nullptr;
    bool Declarations::*changed = nullptr;
    void (*after)(std::string&, bool defaulted) = nullptr;
};

int dtmf1to3(const std::string& v) { return ValidateDTMFDigits(v, 1, 3); }
int dtmf1to4(const std::string& v) { return ValidateDTMFDigits(v, 1, 4); }
int dtmf1to5(const std::string& v) { return ValidateDTMFDigits(v, 1, 5); }
int dtmf1to15(const std::string& v) { return ValidateDTMFDigits(v, 1, 15); }
int boolean(const std::string& v) { return ValidateBoolean(v); }
int zeroOrOne(const std::string& v) { return ValidateNumberOrNone(v, 0, 1); }

// A valid count is kept as the decimal text of its number ("02" -> "2").
void normalise(std::string& v, bool defaulted)
{
    if (!defaulted) v = numericText(v);
}

// Without external EEPROM the subset reaches no further than macro 90.
void limitSubset(std::string& v, bool)
{
    if (store().HasEEPROM || v.size() != 6) return;
    if (numericValue(v.substr(3)) > 90) v.replace(3, 3, "090");
    if (numericValue(v.substr(0, 3)) > 90) v.replace(0, 3, "090");
}

constexpr auto kSpecial = &Declarations::SpecialCodesDirty;
constexpr auto kSubset = &Declarations::MacroSubsetDirty;

// The autopatch codes, read before the autodial and toll-restrict tables ...
const Row kAutopatchCodes[] = {
    {"Autopatch", "APHangUpPrefix", &Declarations::APHangUpPrefix, dtmf1to5, factory::kAPHangUpPrefix, "Prefix",
     Before::AsRead, kSpecial},
    {"Autopatch", "APOffHookPrefix", &Declarations::APOffHookPrefix, dtmf1to5, factory::kAPOffHookPrefix, "Prefix",
     Before::AsRead, kSpecial},
    {"Autopatch", "APAutoDialPrefix", &Declarations::APAutoDialPrefix, dtmf1to5, factory::kAPAutoDialPrefix,
     "Prefix", Before::AsRead, kSpecial},
    {"Autopatch", "APTimerExtendPrefix", &Declarations::APTimerExtendPrefix, dtmf1to5,
     factory::kAPTimerExtendPrefix, "Prefix", Before::AsRead, kSpecial},
    {"Autopatch", "AnswerCode", &Declarations::AnswerCode, dtmf1to15, "5790", "Answer Code", Before::EmptyFirst,
     kSpecial},
};

// ... and the autopatch settings after them.
const Row kAutopatchSettings[] = {
    {"Autopatch", "RingNumber", &Declarations::RingNumber,
     [](const std::string& v) { return ValidateNumberOrNone(v, 1, 8); }, "2", "Number of Rings to Answer",
     Before::EmptyFirst, kSpecial, nullptr, normalise},
    {"Autopatch", "APTimeOut", &Declarations::APTimeOut,
     [](const std::string& v) { return ValidateNumberOrNone(v, 1, 32767); }, "120", "Timeout", Before::EmptyFirst,
     kSpecial, nullptr, normalise},
    {"Autopatch", "EnablePatch", &Declarations::EnablePatch,
     [](const std::string& v) { return FindPortSelection(v, 2) == -1 ? 8 : 0; }, "1", "Ports To Allow",
     Before::AsRead, kSpecial},
    {"Autopatch", "PatchMute", &Declarations::PatchMute, boolean, "1", "Patch Muting", Before::AsRead, kSpecial},
};

// Read whatever the option flags. The single-key switches set their own
// change flag, so that an upload of the changes only sends their default.
const Row kSpecialCodes[] = {
    {"PadTest", "DTMFTestPrefix", &Declarations::DTMFTestPrefix, dtmf1to5, factory::kPadTestPrefix,
     "DTMF Pad Test: Prefix", Before::AsRead, kSpecial},
    {"PreAccess", "PreAccessPrefix", &Declarations::PreAccessPrefix, dtmf1to3, "0", "Pre Access Code", Before::Upper,
     kSpecial},
    {"PreProgram", "PreProgramPrefix", &Declarations::PreProgramPrefix, dtmf1to4, "0", "Pre Program Prefix",
     Before::UpperEmptyFirst, kSpecial},
    {"MacroSubset", "MacroSubset", &Declarations::MacroSubset,
     [](const std::string& v) { return CheckMacroSubset(v); }, "001105", "Macro Subset: Range", Before::SubsetFirst,
     kSubset, nullptr, limitSubset},
    {"MacroSubset", "MacroSubsetEnable", &Declarations::MacroSubsetEnable, boolean, "0", "Macro Subset: Enable",
     Before::AsRead, kSubset},
    {"DTMFMuteDigitSelect", "DTMFMuteDigitSelect", &Declarations::DTMFMuteDigitSelect,
     [](const std::string& v) { return ValidateNumberOrNone(v, 1, 2); }, "1", "DTMF Mute Select", Before::EmptyFirst,
     nullptr, &Declarations::DTMFMuteDigitSelectChanged},
    {"WindDirectionSelect", "WindDirectionSelect", &Declarations::WindDirectionSelect, zeroOrOne, "1",
     "Wind Direction Select", Before::AsRead, nullptr, &Declarations::WindDirectionSelectChanged},
    // The ISD switch reports under the wind direction's label.
    {"ISDSelect", "ISDSelect", &Declarations::ISDSelect, zeroOrOne, "0", "Wind Direction Select", Before::AsRead,
     nullptr, &Declarations::ISDSelectChanged},
    {"DR1Select", "DR1Select", &Declarations::DR1Select, zeroOrOne, "0", "DR1Select", Before::AsRead, nullptr,
     &Declarations::DR1SelectChanged},
    {"VoiceResponse", "VoiceResponse", &Declarations::VoiceResponse, zeroOrOne, "1", "Voice Response Select",
     Before::AsRead, nullptr, &Declarations::VoiceResponseChanged},
};

void loadRows(std::span<const Row> rows)
{
    Declarations& s = store();
    for (const Row& r : rows) {
        KeySpec spec;
        spec.section = r.section;
        spec.key = r.key;
        spec.slot = &(s.*r.slot);
        spec.check = r.check;
        spec.defaultValue = std::string(r.defaultValue);
        spec.label = std::string("Special Codes/Autopatch: ") + r.label;
        spec.layout = Layout::B;
        spec.dirty = r.dirty ? &(s.*r.dirty) : nullptr;
        spec.changed = r.changed ? &(s.*r.changed) : nullptr;
        const std::string def = spec.defaultValue;
        switch (r.before) {
        case Before::AsRead: break;
        case Before::Upper: spec.before = [](std::string& v) { v = toUpperAscii(v); }; break;
        case Before::UpperEmptyFirst:
            spec.before = [def](std::string& v) { v = v.empty() ? def : toUpperAscii(v); };
            break;
        case Before::EmptyFirst:
            spec.before = [def](std::string& v) { if (v.empty()) v = def; };
            break;
        case Before::SubsetFirst:
            spec.before = [def](std::string& v) { if (v.empty() || v == "0" || v == "NONE") v = def; };
            break;
        }
        if (r.after) spec.after = r.after;
        loadKey(spec);
    }
}

void writeRows(DatWriter& w, std::span<const Row> rows)
{
    const Declarations& s = store();
    for (const Row& r : rows) w.put(r.section, r.key, s.*r.slot);
}

} // namespace

void LoadAutopatchKeys()
{
    Declarations& s = store();
    // Without the autopatch board the section is skipped: its values stay empty.
    if (s.HasNalto) {
        loadRows(kAutopatchCodes);
        for (int n = 1; n <= 200; ++n) s.AutoDial(n) = readDatKey("Autopatch", indexedKey("AutoDial", n));
        for (int n = 1; n <= 100; ++n) s.TollRestrict(n) = readDatKey("Autopatch", indexedKey("TollRestrict", n));
        loadRows(kAutopatchSettings);
    }
    loadRows(kSpecialCodes);
}

void WriteAutopatchKeys(DatWriter& w)
{
    const Declarations& s = store();
    // Without the board the loader left the section unread; its keys in the
    // file stay as they are rather than being emptied.
    if (s.HasNalto) {
        writeRows(w, kAutopatchCodes);
        for (int n = 1; n <= 200; ++n) w.put("Autopatch", "AutoDial", n, s.AutoDial(n));
        for (int n = 1; n <= 100; ++n) w.put("Autopatch", "TollRestrict", n, s.TollRestrict(n));
        writeRows(w, kAutopatchSettings);
    }
    writeRows(w, kSpecialCodes);
}

} // namespace pelix
