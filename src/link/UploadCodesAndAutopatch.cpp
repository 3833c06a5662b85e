// The upload of the access codes and the autopatch: the terminator change
// (S3), the port unlock and lock codes (S37, S38), DTMF regeneration and
// the macro codes (S39 to S42), the autopatch values, autodial memories
// and toll restrictions (S43 to S48), and the access prefixes and the
// options of the keypad (S49 to S56).

#include "database/Settings.h"
#include "database/Store.h"
#include "link/SerialLink.h"
#include "link/UploadItems.h"
#include "link/UploadSections.h"
#include "platform/IniDocument.h"

namespace pelix {

namespace {

using D = Declarations;

// ---- Access codes ------------------------------------------------------------------------

// The code an access-code item programs: the pending new code when there
// is one, else the code in force.
template <auto Current, auto Pending>
std::string codeToSend(int i)
{
    const std::string current = stored<Current>(i);
    const std::string pending = stored<Pending>(i);
    return pending.empty() ? current : pending;
}

constexpr UploadItem NewTerminatorItem{.keys = "*9020", .value = codeToSend<&D::Terminator, &D::NewTerminator>,
    .flag = changed<&D::NewTerminatorChanged>};
constexpr UploadItem NewPortUnlockItem{.keys = "*9000", .value = codeToSend<&D::CurrentPortUnlock, &D::NewPortUnlock>,
    .flag = changed<&D::NewPortUnlockChanged>, .prefix = Prefix::Port};
constexpr UploadItem NewLockItem{.keys = "*9010", .value = codeToSend<&D::Lock, &D::NewLock>,
    .flag = changed<&D::NewLockChanged>};

// Programs an access code in a complete upload (see codeToSend). The own
// sequence unlocks `unlockPort` and locks with the codes in force before
// the change. Once accepted, the new code becomes the one in force and
// both keys are written to the open file at once (DataSaved stays as it
// is). No interrupt test.
void accessCode(UploadWalk& w, const UploadItem& item, int i, int unlockPort, Text& current, Text& pending,
                const std::string& currentKey, const std::string& pendingKey)
{
    auto& s = store();
    if (w.serialMode())
        w.sendSerial(serialText(item, i));
    else
        w.ownSequence(unlockPort, [&] { playItem(item, i); });
    item.flag(i) = false;
    if (!pending.empty()) {
        current = pending;
        pending.clear();
    }
    WriteSetting("Unlock", currentKey, current, s.DatFilePath);
    WriteSetting("Unlock", pendingKey, pending, s.DatFilePath);
    w.step();
}

// ---- DTMF regeneration and macro codes -----------------------------------------------------------

// The three values of a regeneration entry share one flag.
constexpr UploadItem DTMFRegenPrefixItem{.keys = "*2104", .value = stored<&D::DTMFRegenPrefix>,
    .flag = changed<&D::DTMFRegenChanged>, .index = Index::Digits};
constexpr UploadItem DTMFPortItem{.keys = "*2117", .value = stored<&D::DTMFPort>, .flag = changed<&D::DTMFRegenChanged>,
    .index = Index::Digits};
constexpr UploadItem DTMFSpeechItem{.keys = "*2118", .value = stored<&D::DTMFSpeech>,
    .flag = changed<&D::DTMFRegenChanged>, .index = Index::Digits};

// Macro m = n + base: three digits in the serial text; the DTMF keys carry
// macros 1 to 90 with two digits.
constexpr UploadItem MacroCodeItem{.keys = "*2050", .value = stored<&D::MacroCode>,
    .flag = changed<&D::MacroCodeChanged>, .index = Index::ThreeDigits, .dtmfIndex = Index::TwoDigits};
constexpr UploadItem ShortMacroCodeItem{.keys = "*2050", .value = stored<&D::ShortMacroCode>,
    .flag = changed<&D::ShortMacroCodeChanged>, .index = Index::ThreeDigits, .indexBase = 40,
    .dtmfIndex = Index::TwoDigits};
constexpr UploadItem ExtendedMacroCodeItem{.keys = "*2050", .value = stored<&D::ExtendedMacroCode>,
    .flag = changed<&D::ExtendedMacroCodeChanged>, .index = Index::ThreeDigits, .indexBase = 90};

// ---- Autopatch ------------------------------------------------------------------------------------

// An autodial or toll entry: its text, or "0" when it is blank.
template <auto Member>
std::string autopatchEntry(int n)
{
    const std::string& value = (store().*Member)(n);
    return trimBlanks(value).empty() ? "0" : value;
}

constexpr UploadItem APPrefixItems[] = {
    {.keys = "*2052", .value = stored<&D::APHangUpPrefix>, .flag = changed<&D::APHangUpPrefixChanged>},
    {.keys = "*2053", .value = stored<&D::APOffHookPrefix>, .flag = changed<&D::APOffHookPrefixChanged>},
    {.keys = "*2054", .value = stored<&D::APAutoDialPrefix>, .flag = changed<&D::APAutoDialPrefixChanged>},
    {.keys = "*2055", .value = stored<&D::APTimerExtendPrefix>, .flag = changed<&D::APTimerExtendPrefixChanged>},
};
constexpr UploadItem AnswerCodeItem{.keys = "*2057", .value = stored<&D::AnswerCode>,
    .flag = changed<&D::AnswerCodeChanged>};
constexpr UploadItem AutoDialItem{.keys = "*2115", .value = autopatchEntry<&D::AutoDial>,
    .flag = changed<&D::AutoDialChanged>, .index = Index::ThreeDigits};
constexpr UploadItem TollRestrictItem{.keys = "*2056", .value = autopatchEntry<&D::TollRestrict>,
    .flag = changed<&D::TollRestrictChanged>, .index = Index::ThreeDigits};
constexpr UploadItem RingNumberItem{.keys = "*1025", .value = stored<&D::RingNumber>,
    .flag = changed<&D::RingNumberChanged>};
constexpr UploadItem APTimeOutItem{.keys = "*1024", .value = stored<&D::APTimeOut>,
    .flag = changed<&D::APTimeOutChanged>};

// ---- Access prefixes and keypad options --------------------------------------------------------------

constexpr UploadItem PreAccessPrefixItem{.keys = "*2108", .value = stored<&D::PreAccessPrefix>,
    .flag = changed<&D::PreAccessPrefixChanged>};
constexpr UploadItem EnablePatchItem{.keys = "*2116", .value = stored<&D::EnablePatch>,
    .flag = changed<&D::EnablePatchChanged>};
// Patch muting and the macro-subset enable carry no "*".
constexpr UploadItem PatchMuteItem{.keys = "270", .value = stored<&D::PatchMute>,
    .flag = changed<&D::PatchMuteChanged>};
constexpr UploadItem DTMFTestPrefixItem{.keys = "*2093", .value = stored<&D::DTMFTestPrefix>,
    .flag = changed<&D::DTMFTestPrefixChanged>};
constexpr UploadItem PreProgramPrefixItem{.keys = "*2109", .value = stored<&D::PreProgramPrefix>,
    .flag = changed<&D::PreProgramPrefixChanged>};
constexpr UploadItem MacroSubsetItem{.keys = "*4009", .value = stored<&D::MacroSubset>,
    .flag = changed<&D::MacroSubsetChanged>};
constexpr UploadItem MacroSubsetEnableItem{.keys = "280", .value = stored<&D::MacroSubsetEnable>,
    .flag = changed<&D::MacroSubsetEnableChanged>};
constexpr UploadItem DTMFMuteDigitSelectItem{.keys = "*2090", .value = stored<&D::DTMFMuteDigitSelect>,
    .flag = changed<&D::DTMFMuteDigitSelectChanged>};

} // namespace

// ---- Terminator, unlock and lock codes ------------------------------------------------------------

void sendS3TerminatorChange(UploadWalk& w)
{
    auto& s = store();
    if (w.serialMode()) {
        for (int i = 0; i < 3; ++i) SendStr("\r");
        UploadWalk::sleep(200);
    }
    accessCode(w, NewTerminatorItem, 0, 1, s.Terminator, s.NewTerminator, "Terminator", "NewTerminator");
}

void sendS37PortUnlockCodes(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = std::to_string(p);
    accessCode(w, NewPortUnlockItem, p, p, s.CurrentPortUnlock(p), s.NewPortUnlock(p),
               "CurrentPortUnlock(" + digit + ")", "NewPortUnlock(" + digit + ")");
}

void sendS38LockCode(UploadWalk& w)
{
    auto& s = store();
    accessCode(w, NewLockItem, 0, 1, s.Lock, s.NewLock, "Lock", "NewLock");
}

// ---- DTMF regeneration and macro codes --------------------------------------------------------------

void sendS39DTMFRegen(UploadWalk& w) { sendNumbered(w, {&DTMFRegenPrefixItem, &DTMFPortItem, &DTMFSpeechItem}, 3); }

void sendS40MacroCodes(UploadWalk& w) { sendNumbered(w, MacroCodeItem, 40); }
void sendS41ShortMacroCodes(UploadWalk& w) { sendNumbered(w, ShortMacroCodeItem, 50); }
void sendS42ExtendedMacroCodes(UploadWalk& w) { sendNumbered(w, ExtendedMacroCodeItem, 15); }

// ---- Autopatch ------------------------------------------------------------------------------------

void sendS43AutopatchPrefixes(UploadWalk& w) { sendEach(w, APPrefixItems, 0); }
void sendS44AnswerCode(UploadWalk& w) { sendItem(w, AnswerCodeItem, 0); }

void sendS45AutoDial(UploadWalk& w) { sendNumbered(w, AutoDialItem, 200); }

void sendS46TollRestrict(UploadWalk& w)
{
    for (int n = 1; n <= 100; ++n) {
        if (sendSelected(w, {&TollRestrictItem}, n)) {
            // The controller is given 100 ms after each accepted entry.
            if (w.serialMode()) UploadWalk::sleep(100);
            TollRestrictItem.flag(n) = false;
            w.checkInterrupt();
        }
        w.step();
    }
}

void sendS47RingNumber(UploadWalk& w) { sendItem(w, RingNumberItem, 0); }
void sendS48APTimeOut(UploadWalk& w) { sendItem(w, APTimeOutItem, 0); }

// ---- Access prefixes and keypad options ------------------------------------------------------------

void sendS49PreAccessPrefix(UploadWalk& w) { sendItem(w, PreAccessPrefixItem, 0); }
void sendS50EnablePatch(UploadWalk& w) { sendItem(w, EnablePatchItem, 0); }
// Patch muting is "0" or "1"; without the autopatch it is never loaded, and
// an empty one would leave the controller's patch muting set to nothing.
void sendS51PatchMute(UploadWalk& w) { sendUnlessEmpty(w, PatchMuteItem, 0); }
void sendS52DTMFTestPrefix(UploadWalk& w) { sendItem(w, DTMFTestPrefixItem, 0); }
void sendS53PreProgramPrefix(UploadWalk& w) { sendItem(w, PreProgramPrefixItem, 0); }
void sendS54MacroSubset(UploadWalk& w) { sendItem(w, MacroSubsetItem, 0); }
void sendS55MacroSubsetEnable(UploadWalk& w) { sendItem(w, MacroSubsetEnableItem, 0); }
void sendS56DTMFMuteDigitSelect(UploadWalk& w) { sendItem(w, DTMFMuteDigitSelectItem, 0); }

} // namespace pelix
