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

// Columns of the rows given in order: name, command keys, value, flag,
// prefix, index, index base, value played, port key; rows with a DTMF
// difference name their columns (see UploadItem).

constexpr UploadItem NewTerminatorItem{"NewTerminator", "*9020", codeToSend<&D::Terminator, &D::NewTerminator>,
                                       changed<&D::NewTerminatorChanged>};
constexpr UploadItem NewPortUnlockItem{"NewPortUnlock", "*9000",
                                       codeToSend<&D::CurrentPortUnlock, &D::NewPortUnlock>,
                                       changed<&D::NewPortUnlockChanged>, Prefix::Port};
constexpr UploadItem NewLockItem{"NewLock", "*9010", codeToSend<&D::Lock, &D::NewLock>, changed<&D::NewLockChanged>};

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
constexpr UploadItem DTMFRegenPrefixItem{"DTMFRegenPrefix", "*2104", stored<&D::DTMFRegenPrefix>,
                                         changed<&D::DTMFRegenChanged>, Prefix::One, Index::Digits};
constexpr UploadItem DTMFPortItem{"DTMFPort", "*2117", stored<&D::DTMFPort>, changed<&D::DTMFRegenChanged>,
                                  Prefix::One, Index::Digits};
constexpr UploadItem DTMFSpeechItem{"DTMFSpeech", "*2118", stored<&D::DTMFSpeech>, changed<&D::DTMFRegenChanged>,
                                    Prefix::One, Index::Digits};

// Macro m = n + base: three digits in the serial text; the DTMF keys carry
// macros 1 to 90 with two digits.
constexpr UploadItem MacroCodeItem{.name = "MacroCode", .keys = "*2050", .value = stored<&D::MacroCode>,
    .flag = changed<&D::MacroCodeChanged>, .index = Index::ThreeDigits, .dtmfIndex = Index::TwoDigits};
constexpr UploadItem ShortMacroCodeItem{.name = "ShortMacroCode", .keys = "*2050", .value = stored<&D::ShortMacroCode>,
    .flag = changed<&D::ShortMacroCodeChanged>, .index = Index::ThreeDigits, .indexBase = 40,
    .dtmfIndex = Index::TwoDigits};
constexpr UploadItem ExtendedMacroCodeItem{.name = "ExtendedMacroCode", .keys = "*2050",
    .value = stored<&D::ExtendedMacroCode>, .flag = changed<&D::ExtendedMacroCodeChanged>,
    .index = Index::ThreeDigits, .indexBase = 90};

// ---- Autopatch ------------------------------------------------------------------------------------

// An autodial or toll entry: its text, or "0" when it is blank.
template <auto Member>
std::string autopatchEntry(int n)
{
    const std::string& value = (store().*Member)(n);
    return trimBlanks(value).empty() ? "0" : value;
}

constexpr UploadItem APPrefixItems[] = {
    {"APHangUpPrefix", "*2052", stored<&D::APHangUpPrefix>, changed<&D::APHangUpPrefixChanged>},
    {"APOffHookPrefix", "*2053", stored<&D::APOffHookPrefix>, changed<&D::APOffHookPrefixChanged>},
    {"APAutoDialPrefix", "*2054", stored<&D::APAutoDialPrefix>, changed<&D::APAutoDialPrefixChanged>},
    {"APTimerExtendPrefix", "*2055", stored<&D::APTimerExtendPrefix>, changed<&D::APTimerExtendPrefixChanged>},
};
constexpr UploadItem AnswerCodeItem{"AnswerCode", "*2057", stored<&D::AnswerCode>, changed<&D::AnswerCodeChanged>};
constexpr UploadItem AutoDialItem{"AutoDial", "*2115", autopatchEntry<&D::AutoDial>, changed<&D::AutoDialChanged>,
                                  Prefix::One, Index::ThreeDigits};
constexpr UploadItem TollRestrictItem{"TollRestrict", "*2056", autopatchEntry<&D::TollRestrict>,
                                      changed<&D::TollRestrictChanged>, Prefix::One, Index::ThreeDigits};
constexpr UploadItem RingNumberItem{"RingNumber", "*1025", stored<&D::RingNumber>, changed<&D::RingNumberChanged>};
constexpr UploadItem APTimeOutItem{"APTimeOut", "*1024", stored<&D::APTimeOut>, changed<&D::APTimeOutChanged>};

// ---- Access prefixes and keypad options --------------------------------------------------------------

constexpr UploadItem PreAccessPrefixItem{"PreAccessPrefix", "*2108", stored<&D::PreAccessPrefix>,
                                         changed<&D::PreAccessPrefixChanged>};
constexpr UploadItem EnablePatchItem{"EnablePatch", "*2116", stored<&D::EnablePatch>, changed<&D::EnablePatchChanged>};
// Patch muting and the macro-subset enable carry no "*".
constexpr UploadItem PatchMuteItem{"PatchMute", "270", stored<&D::PatchMute>, changed<&D::PatchMuteChanged>};
constexpr UploadItem DTMFTestPrefixItem{"DTMFTestPrefix", "*2093", stored<&D::DTMFTestPrefix>,
                                        changed<&D::DTMFTestPrefixChanged>};
constexpr UploadItem PreProgramPrefixItem{"PreProgramPrefix", "*2109", stored<&D::PreProgramPrefix>,
                                          changed<&D::PreProgramPrefixChanged>};
constexpr UploadItem MacroSubsetItem{"MacroSubset", "*4009", stored<&D::MacroSubset>, changed<&D::MacroSubsetChanged>};
constexpr UploadItem MacroSubsetEnableItem{"MacroSubsetEnable", "280", stored<&D::MacroSubsetEnable>,
                                           changed<&D::MacroSubsetEnableChanged>};
constexpr UploadItem DTMFMuteDigitSelectItem{"DTMFMuteDigitSelect", "*2090", stored<&D::DTMFMuteDigitSelect>,
                                             changed<&D::DTMFMuteDigitSelectChanged>};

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
