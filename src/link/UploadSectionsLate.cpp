// Sections S29 to S67 of the upload walk: receiver and logic-input macros,
// identifier options, message macros and DTMF memories, the access codes,
// DTMF regeneration and macro codes, autopatch, the single-value options,
// the per-port switches with their thresholds, logic alarms, DVR tables and
// CW identifiers.

#include "database/Settings.h"
#include "database/Store.h"
#include "link/SendDataLate.h"
#include "link/SerialLink.h"
#include "link/UploadEngine.h"
#include "link/UploadSections.h"
#include "platform/Platform.h"

namespace pelix {

namespace {

std::string num(int n) { return std::to_string(n); }

// An item that makes `steps` progress steps instead of one.
void itemWithSteps(UploadWalk& w, Flags flags, Commands serial, const std::function<void()>& dtmf, int steps)
{
    if (w.selected(flags)) {
        w.send(serial, dtmf);
        UploadWalk::clear(flags);
        w.checkInterrupt();
    }
    w.step(steps);
}

// A value of the whole controller whose serial text is "1" and its keys.
void singleValue(UploadWalk& w, const SingleValueItem& item)
{
    w.item({&(store().*item.flag)}, {"1" + singleValueText(item)}, [&] { SendSingleValue(item); });
}

void option(UploadWalk& w, const OptionItem& item)
{
    w.item({&(store().*item.flag)}, {optionSerialText(item)}, [&] { SendOption(item); });
}

void portSwitch(UploadWalk& w, const SwitchItem& item, int steps = 1)
{
    const int p = w.port;
    itemWithSteps(w, {&(store().*item.flag)(p)}, {switchSerialText(item, p)}, [&] { SendSwitch(item, p); }, steps);
}

// The serial command of an item that the real-time-clock board may hold:
// items from `firstOnBoard` on are awaited with the board's wait when it
// answers itself, and followed by 100 ms. `pauseMs` lies between the
// command and the start of its wait.
void sendBoardItem(UploadWalk& w, const std::string& command, int n, int firstOnBoard, int pauseMs)
{
    const ReplyWait wait = n >= firstOnBoard ? UploadWalk::clockBoardWait() : ReplyWait::Controller;
    w.sendSerial(command, wait, pauseMs);
    if (wait == ReplyWait::ClockBoard) UploadWalk::sleep(100);
}

} // namespace

// ---- Receiver macros, logic-input macros, identifier options ---------------------------------

void sendS29ReceiverMacros(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = num(p);
    // Both macros of the port go out together, whichever of them changed.
    w.item({&s.RcvMacroActiveChanged(p), &s.RcvMacroInactiveChanged(p)},
           {digit + "*21131" + s.RcvMacroActive(p), digit + "*21130" + s.RcvMacroInactive(p)},
           [p] { SendRcvMacros(p); });
}

void sendS30LogicInputMacros(UploadWalk& w)
{
    auto& s = store();
    // A macro "0" is no macro: it is not sent and its flag stays as it is.
    const auto input = [&w](const std::string& value, bool& flag, const std::string& command,
                            const std::function<void()>& sender) {
        if (value == "0")
            w.step();
        else
            w.item({&flag}, {command + value}, sender);
    };
    for (int n = 1; n <= 5; ++n) {
        input(s.AlarmLowMacroNum(n), s.AlarmLowMacroNumChanged(n), "1*2101" + num(n),
              [n] { SendAlarmLowMacroNum(n); });
        input(s.AlarmHighMacroNum(n), s.AlarmHighMacroNumChanged(n), "1*2102" + num(n),
              [n] { SendAlarmHighMacroNum(n); });
    }
}

void sendS31IDExtras(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = num(p);
    w.item({&s.ID1ExtrasChanged(p)}, {digit + "*80071" + s.ID1Extras(p)}, [p] { SendID1Extras(p); });
    w.item({&s.ID2ExtrasChanged(p)}, {digit + "*80072" + s.ID2Extras(p)}, [p] { SendID2Extras(p); });
    w.item({&s.ID3ExtrasChanged(p)}, {digit + "*80073" + s.ID3Extras(p)}, [p] { SendID3Extras(p); });
    w.item({&s.SpeechEnableChanged(p)}, {digit + "*8008" + s.SpeechEnable(p)}, [p] { SendSpeechEnable(p); });
}

void sendS32ConstantID(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    w.item({&s.ConstantIDChanged(p)}, {num(p) + "*8009" + s.ConstantID(p)}, [p] { SendConstantID(p); });
}

// ---- Message macros and DTMF memories -----------------------------------------------------------

namespace {
// Message macros and DTMF memories: 1 to `last`, the items from
// `firstOnBoard` on held by the clock board.
struct BoardItems {
    int last, firstOnBoard;
    int pauseMs;            // before a memory is sent
    int replyPauseMs;       // between a command and its wait
    bool stepWhenSkipped;
    const char* command;
    std::string (*value)(int n);
    void (*sender)(std::int16_t n, const std::string& value);
};

template <class FlagTable>
void boardItems(UploadWalk& w, FlagTable& flags, const BoardItems& items)
{
    for (int n = 1; n <= items.last; ++n) {
        bool& flag = flags(n);
        if (!w.selected({&flag})) {
            if (items.stepWhenSkipped) w.step();
            continue;
        }
        if (items.pauseMs > 0) UploadWalk::sleep(items.pauseMs);
        const std::string value = items.value(n);
        if (w.serialMode())
            sendBoardItem(w, items.command + padded(n, 2) + value, n, items.firstOnBoard, items.replyPauseMs);
        else
            w.playDTMF([&] { items.sender(n, value); });
        flag = false;
        w.checkInterrupt();
        w.step();
    }
}
} // namespace

void sendS33MessageMacros(UploadWalk& w)
{
    auto& s = store();
    // A message macro that is not sent makes no progress step.
    boardItems(w, s.MessageMacroChanged,
               {s.HasRTC ? 70 : 40, 41, 150, 10, false, "1*2103", messageMacroCodes, SendMessageMacro});
}

void sendS34DTMFMemories(UploadWalk& w)
{
    auto& s = store();
    boardItems(w, s.DTMFMemoryChanged, {s.HasRTC ? 50 : 20, 21, 0, 0, true, "1*2105", dtmfMemoryDigits, SendDTMFMemory});
}

void sendS35DTMFDur(UploadWalk& w) { singleValue(w, DTMFDurItem); }
void sendS36DTMFDelay(UploadWalk& w) { singleValue(w, DTMFDelayItem); }

// ---- Unlock and lock codes ------------------------------------------------------------------------

namespace {

// Programs an access code in a complete upload: the pending new code when
// there is one, else the code in force. The own sequence unlocks and locks
// with the codes in force before the change. Once accepted, the new code
// becomes the one in force and both keys are written to the open file at
// once (DataSaved stays as it is). No interrupt test.
void accessCode(UploadWalk& w, const std::string& serialCommand, int unlockPort, Text& current, Text& pending,
                bool& pendingFlag, const std::string& currentKey, const std::string& pendingKey,
                void (*sender)(const std::string&))
{
    auto& s = store();
    const std::string code = pending.empty() ? current : pending;
    if (w.serialMode())
        w.sendSerial(serialCommand + code);
    else
        w.ownSequence(unlockPort, [&] { sender(code); });
    pendingFlag = false;
    if (!pending.empty()) {
        current = pending;
        pending.clear();
    }
    WriteSetting("Unlock", currentKey, current, s.DatFilePath);
    WriteSetting("Unlock", pendingKey, pending, s.DatFilePath);
    w.step();
}

} // namespace

void sendS37PortUnlockCodes(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = num(p);
    accessCode(w, digit + "*9000", p, s.CurrentPortUnlock(p), s.NewPortUnlock(p), s.NewPortUnlockChanged(p),
               "CurrentPortUnlock(" + digit + ")", "NewPortUnlock(" + digit + ")", SendUnlockCodeChange);
}

void sendS38LockCode(UploadWalk& w)
{
    auto& s = store();
    accessCode(w, "1*9010", 1, s.Lock, s.NewLock, s.NewLockChanged, "Lock", "NewLock", SendLockCodeChange);
}

// ---- DTMF regeneration and macro codes --------------------------------------------------------------

void sendS39DTMFRegen(UploadWalk& w)
{
    auto& s = store();
    for (int i = 1; i <= 3; ++i) {
        const std::string entry = num(i);
        w.item({&s.DTMFRegenChanged(i)},
               {"1*2104" + entry + s.DTMFRegenPrefix(i), "1*2117" + entry + s.DTMFPort(i),
                "1*2118" + entry + s.DTMFSpeech(i)},
               [i] {
                   SendDTMFRegenPrefix(i);
                   SendDTMFPort(i);
                   SendDTMFSpeech(i);
               });
    }
}

namespace {
// Macro codes n = 1 to count of a table whose first macro is first + 1;
// the serial form numbers the macro with three digits.
template <class FlagTable>
void macroCodes(UploadWalk& w, FlagTable& flags, int count, int first, void (*sender)(std::int16_t))
{
    for (int n = 1; n <= count; ++n) {
        const int m = first + n;
        w.item({&flags(n)}, {"1*2050" + padded(m, 3) + macroCodeOf(m)}, [=] { sender(n); });
    }
}
} // namespace

void sendS40MacroCodes(UploadWalk& w) { macroCodes(w, store().MacroCodeChanged, 40, 0, SendMacroCode); }
void sendS41ShortMacroCodes(UploadWalk& w) { macroCodes(w, store().ShortMacroCodeChanged, 50, 40, SendShortMacroCode); }
void sendS42ExtendedMacroCodes(UploadWalk& w)
{
    macroCodes(w, store().ExtendedMacroCodeChanged, 15, 90, SendExtendedMacroCode);
}

// ---- Autopatch ------------------------------------------------------------------------------------

void sendS43AutopatchPrefixes(UploadWalk& w)
{
    for (const SingleValueItem& item : APPrefixItems) singleValue(w, item);
}

void sendS44AnswerCode(UploadWalk& w) { singleValue(w, AnswerCodeItem); }

void sendS45AutoDial(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 200; ++n)
        w.item({&s.AutoDialChanged(n)}, {"1*2115" + padded(n, 3) + autopatchEntry(s.AutoDial(n))},
               [n] { SendAutoDial(n); });
}

void sendS46TollRestrict(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 100; ++n) {
        bool& flag = s.TollRestrictChanged(n);
        if (w.selected({&flag})) {
            // The controller is given 100 ms after each accepted entry.
            w.send({"1*2056" + padded(n, 3) + autopatchEntry(s.TollRestrict(n))}, [n] { SendTollRestrict(n); });
            if (w.serialMode()) UploadWalk::sleep(100);
            flag = false;
            w.checkInterrupt();
        }
        w.step();
    }
}

void sendS47RingNumber(UploadWalk& w) { singleValue(w, RingNumberItem); }
void sendS48APTimeOut(UploadWalk& w) { singleValue(w, APTimeOutItem); }

// ---- Access prefixes and single-value options ------------------------------------------------------

void sendS49PreAccessPrefix(UploadWalk& w) { option(w, PreAccessPrefixItem); }
void sendS50EnablePatch(UploadWalk& w) { option(w, EnablePatchItem); }
void sendS51PatchMute(UploadWalk& w) { option(w, OptionItems[0]); }
void sendS52DTMFTestPrefix(UploadWalk& w) { option(w, OptionItems[1]); }
void sendS53PreProgramPrefix(UploadWalk& w) { option(w, OptionItems[2]); }
void sendS54MacroSubset(UploadWalk& w) { option(w, OptionItems[3]); }
void sendS55MacroSubsetEnable(UploadWalk& w) { option(w, OptionItems[4]); }
void sendS56DTMFMuteDigitSelect(UploadWalk& w) { option(w, OptionItems[5]); }
void sendS57WindDirectionSelect(UploadWalk& w) { option(w, OptionItems[6]); }
void sendS58ISDSelect(UploadWalk& w) { option(w, OptionItems[7]); }
void sendS59DR1Select(UploadWalk& w) { option(w, OptionItems[8]); }
void sendS60VoiceResponse(UploadWalk& w) { option(w, OptionItems[9]); }

// ---- Port switches, tail messages, thresholds ------------------------------------------------------

void sendS61PortSwitches(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = num(p);
    for (const SwitchItem& item : SwitchItemsBeforeTail) portSwitch(w, item);

    // The tail messages: message i of the port from its own array, one
    // command each, the third sent twice; the keys carry all three ports'
    // entries behind the port's selection.
    const TextArray<3>& messages = tailMessages(p);
    const std::string third = digit + "*21103" + messages(3);
    w.item({&s.MessageNumChanged(p)}, {digit + "*21101" + messages(1), digit + "*21102" + messages(2), third, third},
           [p] { SendTailMessages(p); });

    for (const SwitchItem& item : SwitchItemsAfterTail) portSwitch(w, item);
    portSwitch(w, IDStartSelectItem, 0);
}

void sendS62RSSI(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = num(p);
    w.item({&s.RSSIChanged(p)}, {digit + "*21301" + s.RSSILow(p), digit + "*21302" + s.RSSIHigh(p)}, [p] {
        SendRSSILow(p);
        SendRSSIHigh(p);
    });
}

// ---- Logic alarms, terminator speech, transmitter timer, DVR tables, CW identifiers ------------------

void sendS63LogicAlarms(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 5; ++n)
        w.item({&s.AlarmChanged(n)}, {"1" + num(n) + "91" + s.Alarm(n)}, [n] { SendAlarmEnable(n); });
}

void sendS64AllowTerminatorSpeech(UploadWalk& w)
{
    const OptionItem& item = AllowTerminatorSpeechItem;
    itemWithSteps(w, {&(store().*item.flag)}, {optionSerialText(item)}, [&] { SendOption(item); }, 0);
}

void sendS65TxKeySelect(UploadWalk& w)
{
    const OptionItem& item = TxKeySelectItem;
    itemWithSteps(w, {&(store().*item.flag)}, {optionSerialText(item)}, [&] { SendOption(item); }, 2);
}

void sendS66DVRTables(UploadWalk& w)
{
    auto& s = store();
    // The tables exist only as serial commands: a DTMF upload makes the two
    // steps without writing rows into the push-to-talk port.
    const bool rows = w.complete && w.serialMode();
    const auto row = [&w](const std::string& command) {
        w.sendSerial(command);
        w.checkInterrupt();
    };
    if (rows) {
        const int seconds = s.ISDSelect == "1" ? 128 : 64;
        for (int n = 1; n <= seconds; ++n) row("1*9091" + num(n) + "*" + s.DVRSeconds(n));
    }
    w.step();
    if (rows) {
        for (int n = 1; n <= 20; ++n) row("1*9092" + padded(n, 2) + s.DVRTracks(n));
        for (int n = 1; n <= 20; ++n) row("1*9093" + padded(n, 2) + s.DVRRowsUsed(n));
    }
    w.step();
}

void sendS67CWIDs(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = num(p);
    w.item({&s.CWID1Changed(p)}, {digit + "*8002" + CWTextToCodes(s.CWID1(p))}, [p] { SendCWID1(p); });
    w.item({&s.CWID2Changed(p)}, {digit + "*8003" + CWTextToCodes(s.CWID2(p))}, [p] { SendCWID2(p); });
}

} // namespace pelix
