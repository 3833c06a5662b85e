// Section Autopatch (read only with the autopatch board), the prefix
// sections PadTest, PreAccess and PreProgram, the macro subset, and the
// five switches that each have a section of their own name.
#include "database/Sections.h"
#include "database/sections/FactoryCodes.h"
#include "database/sections/KeyRows.h"
#include "lookups/MacroText.h"
#include "lookups/PortSelections.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using D = Declarations;

// An empty value becomes the default silently.
void emptyFirst(KeySpec& keySpec, int)
{
    emptyBecomes(keySpec, keySpec.defaultValue, false);
}

void upperEmptyFirst(KeySpec& keySpec, int)
{
    keySpec.before = [def = keySpec.defaultValue](std::string& v) { v = v.empty() ? def : toUpperAscii(v); };
}

// A valid count is kept as the decimal text of its number ("02" -> "2").
void countRule(KeySpec& keySpec, int index)
{
    emptyFirst(keySpec, index);
    numericAfter(keySpec, index);
}

// "0", empty or "NONE" stand for the default; without external EEPROM the
// subset then reaches no further than macro 90.
void subsetRule(KeySpec& keySpec, int)
{
    keySpec.before = [def = keySpec.defaultValue](std::string& v) {
        if (v.empty() || v == "0" || v == "NONE") v = def;
    };
    keySpec.after = [](std::string& v, bool) {
        if (store().HasEEPROM || v.size() != 6) return;
        if (numericValue(v.substr(3)) > 90) v.replace(3, 3, "090");
        if (numericValue(v.substr(0, 3)) > 90) v.replace(0, 3, "090");
    };
}

KeyRow special(const char* section, const char* name, KeySlot slot, KeyCheck check, std::string_view def,
               const char* label, KeyAdjust adjust = {}, bool D::*dirty = &D::SpecialCodesDirty)
{
    return keyRow(section, Layout::B, dirty, name, slot, std::move(check), std::string(def),
                  std::string("Special Codes/Autopatch: ") + label, "", std::move(adjust));
}

KeyRow autopatch(const char* name, KeySlot slot, KeyCheck check, std::string_view def, const char* label,
                 KeyAdjust adjust = {})
{
    return special("Autopatch", name, slot, std::move(check), def, label, std::move(adjust));
}

// A single-key switch sets its own change flag, so that an upload of the
// changes only sends its default; it sets no Dirty flag.
KeyRow singleKey(const char* name, KeySlot slot, KeyCheck check, std::string_view def, const char* label,
                 FlagSlot changed, KeyAdjust adjust = {})
{
    KeyRow r = special(name, name, slot, std::move(check), def, label, std::move(adjust), nullptr);
    r.changed = changed;
    return r;
}

// A free-text table: read and written as it stands.
KeyRow freeText(const char* name, KeySlot slot)
{
    KeyRow r;
    r.name = name;
    r.section = "Autopatch";
    r.slot = slot;
    return r;
}

// The Autopatch section, in reading (and writing) order.
const std::vector<KeyGroup>& autopatchGroups()
{
    static const std::vector<KeyGroup> groups = {
        {{autopatch("APHangUpPrefix", &storeSlot<&D::APHangUpPrefix>, dtmfCheck(5), factory::kAPHangUpPrefix,
                    "Prefix"),
          autopatch("APOffHookPrefix", &storeSlot<&D::APOffHookPrefix>, dtmfCheck(5), factory::kAPOffHookPrefix,
                    "Prefix"),
          autopatch("APAutoDialPrefix", &storeSlot<&D::APAutoDialPrefix>, dtmfCheck(5), factory::kAPAutoDialPrefix,
                    "Prefix"),
          autopatch("APTimerExtendPrefix", &storeSlot<&D::APTimerExtendPrefix>, dtmfCheck(5),
                    factory::kAPTimerExtendPrefix, "Prefix"),
          autopatch("AnswerCode", &storeSlot<&D::AnswerCode>, dtmfCheck(15), "5790", "Answer Code", emptyFirst)},
         0},
        {{freeText("AutoDial", &storeSlot<&D::AutoDial>)}, 200},
        {{freeText("TollRestrict", &storeSlot<&D::TollRestrict>)}, 100},
        {{autopatch("RingNumber", &storeSlot<&D::RingNumber>, numberCheck(1, 8), "2", "Number of Rings to Answer",
                    countRule),
          autopatch("APTimeOut", &storeSlot<&D::APTimeOut>, numberCheck(1, 32767), "120", "Timeout", countRule),
          autopatch("EnablePatch", &storeSlot<&D::EnablePatch>,
                    [](const std::string& v) { return FindPortSelection(v, 2) == -1 ? 8 : 0; }, "1",
                    "Ports To Allow"),
          autopatch("PatchMute", &storeSlot<&D::PatchMute>, switchCheck(), "1", "Patch Muting")},
         0},
    };
    return groups;
}

// Read whatever the option flags.
const std::vector<KeyRow>& specialRows()
{
    static const std::vector<KeyRow> rows = {
        special("PadTest", "DTMFTestPrefix", &storeSlot<&D::DTMFTestPrefix>, dtmfCheck(5), factory::kPadTestPrefix,
                "DTMF Pad Test: Prefix"),
        special("PreAccess", "PreAccessPrefix", &storeSlot<&D::PreAccessPrefix>, dtmfCheck(3), "0",
                "Pre Access Code", upperBefore),
        special("PreProgram", "PreProgramPrefix", &storeSlot<&D::PreProgramPrefix>, dtmfCheck(4), "0",
                "Pre Program Prefix", upperEmptyFirst),
        special("MacroSubset", "MacroSubset", &storeSlot<&D::MacroSubset>,
                [](const std::string& v) { return CheckMacroSubset(v); }, "001105", "Macro Subset: Range", subsetRule,
                &D::MacroSubsetDirty),
        special("MacroSubset", "MacroSubsetEnable", &storeSlot<&D::MacroSubsetEnable>, switchCheck(), "0",
                "Macro Subset: Enable", {}, &D::MacroSubsetDirty),
        singleKey("DTMFMuteDigitSelect", &storeSlot<&D::DTMFMuteDigitSelect>, numberCheck(1, 2), "1",
                  "DTMF Mute Select", &storeSlot<&D::DTMFMuteDigitSelectChanged>, emptyFirst),
        singleKey("WindDirectionSelect", &storeSlot<&D::WindDirectionSelect>, numberCheck(0, 1), "1",
                  "Wind Direction Select", &storeSlot<&D::WindDirectionSelectChanged>),
        // The ISD switch reports under the wind direction's label.
        singleKey("ISDSelect", &storeSlot<&D::ISDSelect>, numberCheck(0, 1), "0", "Wind Direction Select",
                  &storeSlot<&D::ISDSelectChanged>),
        singleKey("DR1Select", &storeSlot<&D::DR1Select>, numberCheck(0, 1), "0", "DR1Select",
                  &storeSlot<&D::DR1SelectChanged>),
        singleKey("VoiceResponse", &storeSlot<&D::VoiceResponse>, numberCheck(0, 1), "1", "Voice Response Select",
                  &storeSlot<&D::VoiceResponseChanged>),
    };
    return rows;
}

} // namespace

void LoadAutopatchKeys()
{
    // Without the autopatch board the section is skipped: its values stay empty.
    if (store().HasNalto) loadGroups(autopatchGroups());
    loadRows(specialRows(), 0);
}

void WriteAutopatchKeys(DatWriter& w)
{
    // Without the board the loader left the section unread; its keys in the
    // file stay as they are rather than being emptied.
    if (store().HasNalto) writeGroups(w, autopatchGroups());
    writeRows(w, specialRows(), 0);
}

} // namespace pelix
