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
#include "lookups/PortSelections.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

namespace pelix {

namespace {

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
// place of a failed one, then the box.
void loadAccessCode(const std::string& key, std::string& slot, int maxLength, std::string_view factoryCode,
                    const std::string& labelEnd, std::function<void()> box)
{
    KeySpec keySpec;
    keySpec.section = kSection;
    keySpec.key = key;
    keySpec.slot = &slot;
    keySpec.before = [](std::string& v) { v = toUpperAscii(v); };
    keySpec.check = [maxLength](const std::string& v) {
        return ValidateDTMFDigits(v, 1, static_cast<std::int16_t>(maxLength));
    };
    keySpec.defaultValue = std::string(factoryCode);
    keySpec.label = "Special Codes/Autopatch: Unlock/Lock/Terminator: " + labelEnd;
    keySpec.layout = Layout::B;
    if (loadKey(keySpec)) box();
}

// A new code waiting to be sent: no test.
void loadNewCode(const std::string& key, std::string& slot)
{
    slot = toUpperAscii(readDatKey(kSection, key));
}

KeySpec regenSpec(const char* name, int i, std::string& slot, const char* labelEnd, std::string defaultValue)
{
    KeySpec keySpec;
    keySpec.section = kSection;
    keySpec.key = indexedKey(name, i);
    keySpec.slot = &slot;
    keySpec.defaultValue = std::move(defaultValue);
    keySpec.label = std::string("Special Codes/Autopatch: User DTMF Regenerate: ") + labelEnd;
    keySpec.layout = Layout::B;
    // A default goes to the controller with the next upload of the changes.
    keySpec.changed = &store().DTMFRegenChanged(i);
    return keySpec;
}

void loadRegenEntry(int i)
{
    Declarations& s = store();

    KeySpec prefix = regenSpec("DTMFRegenPrefix", i, s.DTMFRegenPrefix(i), "User DTMF Prefix",
                               std::string(factory::kRegenPrefix[i - 1]));
    prefix.before = [](std::string& v) { v = toUpperAscii(v); };
    prefix.check = [](const std::string& v) { return ValidateDTMFDigits(v, 1, 6); };
    loadKey(prefix);

    KeySpec port = regenSpec("DTMFPort", i, s.DTMFPort(i), "Send To Port", "1");
    port.check = [](const std::string& v) { return FindPortSelection(v, 3) == -1 ? 8 : 0; };
    loadKey(port);

    KeySpec macro = regenSpec("DTMFSpeech", i, s.DTMFSpeech(i), "Macro To Use", "0");
    macro.check = [](const std::string& v) { return ValidateNumberOrNone(v, 0, 105); };
    macro.lastLine = "Value has been defaulted to '0' (NONE)";
    macro.after = [](std::string& v, bool) { v = twoDigitForm(v); };
    loadKey(macro);
}

} // namespace

void LoadUnlockKeys()
{
    Declarations& s = store();

    for (int p = 1; p <= 3; ++p) {
        const std::string n = std::to_string(p);
        loadAccessCode(indexedKey("CurrentPortUnlock", p), s.CurrentPortUnlock(p), 8, factory::kUnlockCode[p - 1],
                       "Port " + n,
                       [&n] { invalidCodeBox("INVALID UNLOCK CODE", "Unlock Code", " for Port " + n, "unlock code"); });
        loadNewCode(indexedKey("NewPortUnlock", p), s.NewPortUnlock(p));
    }

    loadAccessCode("Lock", s.Lock, 4, factory::kLockCode, "Lock",
                   [] { invalidCodeBox("INVALID LOCK CODE", "Lock Code", "", "lock code"); });
    loadNewCode("NewLock", s.NewLock);

    // The terminator's box keeps its fixed wording, which names the factory lock code.
    loadAccessCode("Terminator", s.Terminator, 1, factory::kTerminator, "Terminator",
                   [] { invalidCodeBox("INVALID TERMINATOR CODE", "Terminator Code", "", "lock code"); });
    loadNewCode("NewTerminator", s.NewTerminator);
    s.NewTerminator = trimBlanks(s.NewTerminator);

    // The main window sends the user to the unlock-code window after the load.
    if (s.Lock == s.Terminator) {
        showBox("Error!",
                "ERROR! Your Current Lock Code and Current Terminator Digit are the same. This is not allowed! You "
                "must change one or the other before you proceed further",
                Icon::None);
        s.LockTerminatorConflict = true;
    }

    for (int i = 1; i <= 3; ++i) loadRegenEntry(i);
}

void WriteRegenKeys(DatWriter& w)
{
    const Declarations& s = store();
    for (int i = 1; i <= 3; ++i) {
        w.put(kSection, "DTMFRegenPrefix", i, s.DTMFRegenPrefix(i));
        w.put(kSection, "DTMFPort", i, s.DTMFPort(i));
        w.put(kSection, "DTMFSpeech", i, s.DTMFSpeech(i));
    }
}

void WriteUnlockKeys(DatWriter& w)
{
    Declarations& s = store();
    // A new code lives only until the save: it is emptied in memory and in the file.
    for (int p = 1; p <= 3; ++p) {
        s.NewPortUnlock(p).clear();
        w.put(kSection, "CurrentPortUnlock", p, s.CurrentPortUnlock(p));
        w.put(kSection, "NewPortUnlock", p, s.NewPortUnlock(p));
    }
    s.NewLock.clear();
    w.put(kSection, "Lock", s.Lock);
    w.put(kSection, "NewLock", s.NewLock);
    s.NewTerminator.clear();
    w.put(kSection, "Terminator", s.Terminator);
    w.put(kSection, "NewTerminator", s.NewTerminator);
}

} // namespace pelix
