// Section Unlock: the controller's access codes (unlock codes of the three
// ports, lock code, terminator, and the new codes waiting to be sent) and
// the three user DTMF regenerate entries.
//
// An access code that fails its test is replaced by the factory code and a
// box tells the user at once, because every later upload depends on it.
// Saving drops the new codes: they are sent at once or not at all.
#include "database/Sections.h"
#include "database/Store.h"
#include "database/sections/FactoryCodes.h"
#include "database/sections/KeyRows.h"
#include "lookups/PortSelections.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

namespace pelix {

namespace {

using D = Declarations;

const char* const kSection = "Unlock";
const char* const kCRLF = "\r\n";

void showBox(const std::string& title, const std::string& text, Icon icon)
{
    prompts().messageBox({title, text, Buttons::OK, icon, 0});
}

// The box shown after the report entry of a defaulted access code.
void invalidCodeBox(const std::string& title, const std::string& what, const std::string& which,
                    const std::string& defaultWord)
{
    showBox(title,
            "The DAT file does not have a valid " + what + which + " and will use the factory default " +
                defaultWord + " as specified in the Tarvok Operations Manual" + kCRLF + kCRLF +
                "If that is not the " + what + ", you must correct the " + what +
                " data before you can upload any other changes to the controller",
            Icon::Critical);
}

// An access code: upper-cased, 1..maxLength DTMF keys, the factory code in
// place of a failed one, then the box that its rule names.
KeyRow accessCode(std::string name, KeySlot slot, int maxLength, std::string_view factoryCode,
                  std::string labelHead, KeyAdjust boxRule)
{
    return keyRow(kSection, Layout::B, nullptr, std::move(name), slot, dtmfCheck(maxLength),
                  std::string(factoryCode), "Special Codes/Autopatch: Unlock/Lock/Terminator: " + labelHead, "",
                  [boxRule = std::move(boxRule)](KeySpec& keySpec, int index) {
                      upperBefore(keySpec, index);
                      boxRule(keySpec, index);
                  });
}

// The box follows the report entry of a defaulted code.
void boxWhenDefaulted(KeySpec& keySpec, std::function<void()> box)
{
    keySpec.after = [box = std::move(box)](std::string&, bool defaulted) {
        if (defaulted) box();
    };
}

// Each port has its own factory unlock code.
void portUnlockRule(KeySpec& keySpec, int port)
{
    keySpec.defaultValue = std::string(factory::kUnlockCode[port - 1]);
    const std::string n = std::to_string(port);
    boxWhenDefaulted(keySpec,
                     [n] { invalidCodeBox("INVALID UNLOCK CODE", "Unlock Code", " for Port " + n, "unlock code"); });
}

void lockRule(KeySpec& keySpec, int)
{
    boxWhenDefaulted(keySpec, [] { invalidCodeBox("INVALID LOCK CODE", "Lock Code", "", "lock code"); });
}

// The terminator's box keeps its fixed wording, which names the factory lock code.
void terminatorRule(KeySpec& keySpec, int)
{
    boxWhenDefaulted(keySpec, [] { invalidCodeBox("INVALID TERMINATOR CODE", "Terminator Code", "", "lock code"); });
}

// A new code waiting to be sent: upper-cased, no test. It lives only until
// the save, which empties it in memory and in the file.
KeyRow newCode(std::string name, KeySlot slot, KeyAdjust rule = upperBefore)
{
    KeyRow r;
    r.name = std::move(name);
    r.section = kSection;
    r.slot = slot;
    r.adjust = std::move(rule);
    r.written = [](std::string& stored) {
        stored.clear();
        return stored;
    };
    return r;
}

void newTerminatorRule(KeySpec& keySpec, int)
{
    keySpec.before = [](std::string& v) { v = trimBlanks(toUpperAscii(v)); };
}

const std::vector<KeyRow>& portCodeRows()
{
    static const std::vector<KeyRow> rows = {
        accessCode("CurrentPortUnlock", &storeSlot<&D::CurrentPortUnlock>, 8, "", "Port ", portUnlockRule),
        newCode("NewPortUnlock", &storeSlot<&D::NewPortUnlock>),
    };
    return rows;
}

const std::vector<KeyRow>& codeRows()
{
    static const std::vector<KeyRow> rows = {
        accessCode("Lock", &storeSlot<&D::Lock>, 4, factory::kLockCode, "Lock", lockRule),
        newCode("NewLock", &storeSlot<&D::NewLock>),
        accessCode("Terminator", &storeSlot<&D::Terminator>, 1, factory::kTerminator, "Terminator", terminatorRule),
        newCode("NewTerminator", &storeSlot<&D::NewTerminator>, newTerminatorRule),
    };
    return rows;
}

// A user DTMF regenerate entry: a default goes to the controller with the
// next upload of the changes.
KeyRow regenKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string label,
                KeyAdjust rule = {})
{
    KeyRow r = keyRow(kSection, Layout::B, nullptr, std::move(name), slot, std::move(check), std::move(def),
                      "Special Codes/Autopatch: User DTMF Regenerate: " + label, "", std::move(rule));
    r.labelIndex = false;
    r.changed = &storeSlot<&D::DTMFRegenChanged>;
    return r;
}

// Each entry has its own factory prefix.
void regenPrefixRule(KeySpec& keySpec, int i)
{
    upperBefore(keySpec, i);
    keySpec.defaultValue = std::string(factory::kRegenPrefix[i - 1]);
}

void regenMacroRule(KeySpec& keySpec, int i)
{
    twoDigitAfter(keySpec, i);
    keySpec.lastLine = "Value has been defaulted to '0' (NONE)";
}

const std::vector<KeyRow>& regenRows()
{
    static const std::vector<KeyRow> rows = {
        regenKey("DTMFRegenPrefix", &storeSlot<&D::DTMFRegenPrefix>, dtmfCheck(6), "", "User DTMF Prefix",
                 regenPrefixRule),
        regenKey("DTMFPort", &storeSlot<&D::DTMFPort>, foundCheck([](const std::string& v) {
                     return FindPortSelection(v, 3);
                 }),
                 "1", "Send To Port"),
        regenKey("DTMFSpeech", &storeSlot<&D::DTMFSpeech>, numberCheck(0, 105), "0", "Macro To Use", regenMacroRule),
    };
    return rows;
}

} // namespace

void LoadUnlockKeys()
{
    Declarations& s = store();
    loadRows(portCodeRows(), 3);
    loadRows(codeRows(), 0);

    // The main window sends the user to the unlock-code window after the load.
    if (s.Lock == s.Terminator) {
        showBox("Error!",
                "ERROR! Your Current Lock Code and Current Terminator Digit are the same. This is not allowed! You "
                "must change one or the other before you proceed further",
                Icon::None);
        s.LockTerminatorConflict = true;
    }

    loadRows(regenRows(), 3);
}

void WriteRegenKeys(DatWriter& w)
{
    writeRows(w, regenRows(), 3);
}

void WriteUnlockKeys(DatWriter& w)
{
    writeRows(w, portCodeRows(), 3);
    writeRows(w, codeRows(), 0);
}

} // namespace pelix
