// Sections S1 to S28 of the upload walk: remote base, terminator, timers,
// courtesy tones, macros 41 to 105, identifiers, scheduler and clock,
// analog channels and meter alarms, radio type, macros 1 to 40 and the
// ports allowed to run each macro.

#include "database/Settings.h"
#include "database/Store.h"
#include "link/SendData.h"
#include "link/UploadEngine.h"
#include "link/UploadSections.h"
#include "platform/IniDocument.h"

namespace pelix {

namespace {

std::string num(int n) { return std::to_string(n); }

// An item whose flag another item clears later (the flag is shared).
void itemKeepingFlags(UploadWalk& w, Flags flags, Commands serial, const std::function<void()>& dtmf)
{
    if (w.selected(flags)) {
        w.send(serial, dtmf);
        w.checkInterrupt();
    }
    w.step();
}

void singleValue(UploadWalk& w, const SingleValueItem& item)
{
    w.item({&(store().*item.flag)}, {"1" + singleValueText(item)}, [&] { SendSingleValue(item); });
}

// Macro m stored in `macro`: its functions behind "1*4002" and m, closed by
// `storeEnd`; an empty macro is erased by "1*4003" and m with three digits.
void macroItem(UploadWalk& w, const std::string& macro, bool& flag, int m, const char* storeEnd,
               const std::function<void(const std::string&)>& sender)
{
    const std::string funcs = macro != NoneStored ? macroFunctions(macro) : macro;
    const std::string command =
        macro != NoneStored ? "1*4002" + num(m) + "*" + funcs + storeEnd : "1*4003" + padded(m, 3);
    w.item({&flag}, {command}, [&] { sender(funcs); });
}

bool remoteMemoryEmpty(int n)
{
    const auto& s = store();
    return s.FreqString(n) == "NONE" || s.CTCSS(n) == "NONE" || s.CTCSSMode(n) == "NONE" ||
           s.RadioMode(n) == "NONE";
}

// The four serial commands of remote-base memory n. Memories above 10 live
// on the clock board: a pause before the store command, and with that
// board's own wait pauses after every command.
void sendRemoteMemorySerial(UploadWalk& w, int n)
{
    const auto& s = store();
    const bool onBoard = n > 10;
    const ReplyWait wait = onBoard ? UploadWalk::clockBoardWait() : ReplyWait::Controller;
    const bool boardWait = wait == ReplyWait::ClockBoard;
    const std::string prefix = "1**" + s.RemoteBasePrefix;
    for (const std::string& command :
         {prefix + "1" + s.FreqString(n), prefix + "2" + s.CTCSS(n) + s.CTCSSMode(n), prefix + "3" + s.RadioMode(n)}) {
        w.sendSerial(command, wait);
        if (boardWait) UploadWalk::sleep(100);
    }
    if (onBoard) UploadWalk::sleep(500);
    w.sendSerial("1*2086" + num(n), wait);
    if (boardWait) UploadWalk::sleep(200);
    UploadWalk::sleep(10);
}

} // namespace

// ---- Remote base and terminator ---------------------------------------------------

void sendS1RemoteBasePrefix(UploadWalk& w)
{
    auto& s = store();
    w.item({&s.RemoteBasePrefixChanged}, {"1*2060" + s.RemoteBasePrefix}, SendRemoteBasePrefix);
}

void sendS2RemoteBaseMemories(UploadWalk& w)
{
    auto& s = store();
    const int last = s.HasRTC ? 40 : 10;
    for (int n = 1; n <= last; ++n) {
        bool& flag = s.RemoteMemoryChanged(n);
        if (w.selected({&flag})) {
            if (!w.serialMode()) {
                // The unlock is played even for a memory that proves empty.
                w.playDTMF([n] { SendRemoteBaseMemory(n); });
            } else {
                if (!remoteMemoryEmpty(n)) sendRemoteMemorySerial(w, n);
                w.checkInterrupt();
            }
        }
        w.step();
        flag = false;
        if (w.complete) UploadWalk::sleep(n > 10 ? 300 : 100);
    }
    w.step();
}

void sendS3TerminatorChange(UploadWalk& w)
{
    auto& s = store();
    const std::string code = s.NewTerminator.empty() ? s.Terminator : s.NewTerminator;
    if (w.serialMode()) {
        for (int i = 0; i < 3; ++i) SendStr("\r");
        UploadWalk::sleep(200);
        w.sendSerial("1*9020" + code);
    } else {
        w.ownSequence(1, [&] { SendTerminatorChange(code); });
    }
    s.NewTerminatorChanged = false;
    if (!s.NewTerminator.empty()) {
        s.Terminator = s.NewTerminator;
        s.NewTerminator.clear();
    }
    WriteSetting("Unlock", "Terminator", s.Terminator, s.DatFilePath);
    WriteSetting("Unlock", "NewTerminator", s.NewTerminator, s.DatFilePath);
    w.step();
}

// ---- Timers ------------------------------------------------------------------------

void sendS4PortTimers(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = num(p);
    const auto send = [&](const PortValueItem& item) {
        w.send({digit + portValueText(item, p)}, [&] { SendPortValue(item, p); });
    };
    // The three hang timers make one step and one interrupt test together.
    // Each flag is cleared only once its command was acknowledged.
    for (int i = 0; i < 3; ++i) {
        bool& flag = (s.*PortTimerItems[i].flag)(p);
        if (w.selected({&flag})) {
            send(PortTimerItems[i]);
            flag = false;
        }
    }
    w.checkInterrupt();
    w.step();
    for (int i = 3; i < 14; ++i) {
        const PortValueItem& item = PortTimerItems[i];
        w.item({&(s.*item.flag)(p)}, {digit + portValueText(item, p)}, [&] { SendPortValue(item, p); });
    }
}

void sendS5AuxTimers(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 3; ++n) {
        // The flag is cleared only after the acknowledgement, so a failed
        // timer goes out again with the next upload of the changes.
        w.item({&s.AuxTimeChanged(n)}, {"1*101" + num(n + 2) + s.AuxTime(n)}, [n] { SendAuxTime(n); });
        w.lockPoint();
    }
}

void sendS6GeneralTimers(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 6; ++n) {
        w.item({&s.GeneralTimerChanged(n)},
               {"1*1017" + num(n) + s.GeneralTimer(n), "1*2092" + num(n) + s.GeneralTimerMacro(n)}, [n] {
                   SendGeneralTimer(n);
                   SendGeneralTimerMacro(n);
               });
    }
}

void sendS7FanTime(UploadWalk& w) { singleValue(w, FanTimeItem); }
void sendS8FanSelect(UploadWalk& w) { singleValue(w, FanSelectItem); }
void sendS9XmtDelay(UploadWalk& w) { singleValue(w, XmtDelayItem); }
void sendS10TimeoutLink(UploadWalk& w) { singleValue(w, TimeoutLinkItem); }

// ---- Courtesy tones -----------------------------------------------------------------------

void sendS11CourtesyTones(UploadWalk& w)
{
    auto& s = store();
    FlagArray<10>* const flags[] = {&s.Segment1Changed, &s.Segment2Changed, &s.Segment3Changed, &s.Segment4Changed};
    using Sender = void (*)(std::int16_t, std::int16_t);
    static constexpr Sender senders[] = {SendCourtesyToneSegment1, SendCourtesyToneSegment2,
                                         SendCourtesyToneSegment3, SendCourtesyToneSegment4};
    for (int n = 1; n <= 10; ++n) {
        for (int k = 1; k <= 4; ++k) {
            bool& flag = (*flags[k - 1])(n);
            if (w.selected({&flag})) {
                w.send({"1" + courtesySegmentText(k, n)}, [&] { senders[k - 1](1, n); });
                flag = false;
                w.checkInterrupt();
                UploadWalk::sleep(50);
            }
            w.step();
        }
    }
}

// ---- Macros 41 to 105 -----------------------------------------------------------------------

void sendS12ShortMacros(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 50; ++n)
        macroItem(w, s.ShortMacro(n), s.ShortMacroChanged(n), n + 40, "*",
                  [n](const std::string& funcs) { SendShortMacro(n, funcs); });
}

void sendS13ExtendedMacros(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 15; ++n)
        macroItem(w, s.ExtendedMacro(n), s.ExtendedMacroChanged(n), n + 90, "*",
                  [n](const std::string& funcs) { SendExtendedMacro(n, funcs); });
}

// ---- Identifiers and CW settings ----------------------------------------------------------------

void sendS14Identifiers(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    const std::string digit = num(p);
    for (const PortValueItem& item : IdentifierItems)
        w.item({&(s.*item.flag)(p)}, {digit + identifierText(item, p)}, [&] { SendIdentifier(item, p); });
    w.item({&s.CWSpeedChanged(p)}, {digit + portValueText(CWSpeedItem, p)}, [p] { SendCWSpeed(p); });
    const std::string tones = cwTonesText(p);
    w.item({&s.CWTone1Changed(p), &s.CWTone2Changed(p)}, {digit + "*8001" + tones}, [&] { SendCWTones(p, tones); });
}

// ---- Scheduler and clock ---------------------------------------------------------------------------

void sendS15SetPoints(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 40; ++n) {
        bool& flag = s.SetPointChanged(n);
        const std::string day = setPointDay(n);
        const std::string hour = setPointHour(n);
        // The controller takes "every month" as two digits over the cable.
        if (w.serialMode() && w.selected({&flag}) && s.MonthToRun(n) == "0") s.MonthToRun(n) = "00";
        w.item({&flag},
               {"1*4001" + num(n) + "*" + day + "*" + s.MonthToRun(n) + "*" + hour + "*" + s.Minutes(n) + "*" +
                s.MacroToRun(n)},
               [&] { SendSchedulerSetPoint(n, day, hour); });
    }
}

void sendS16DSTDates(UploadWalk& w)
{
    auto& s = store();
    // DSTChanged covers both daylight-saving items; S17 clears it.
    itemKeepingFlags(w, {&s.DSTChanged},
                     {"1*21311" + twoDigits(s.DSTMonthStart) + s.DSTWeekStart,
                      "1*21310" + twoDigits(s.DSTMonthStop) + s.DSTWeekStop},
                     SendDSTDates);
}

void sendS17DSTHours(UploadWalk& w)
{
    auto& s = store();
    // Cleared once the dates and the hours both went out, so that the rule
    // is not sent again with every later upload of the changes.
    w.item({&s.DSTChanged}, {"1*21321" + twoDigits(s.DSTStartHour), "1*21322" + twoDigits(s.DSTEndHour)},
           SendDSTHours);
}

void sendS18SayYear(UploadWalk& w)
{
    auto& s = store();
    w.item({&s.SayYearChanged}, {"1*5102" + s.SayYear}, SendSayYear);
}

void sendS19TwentyFour(UploadWalk& w)
{
    auto& s = store();
    w.item({&s.TwentyFourChanged}, {"1*5103" + s.TwentyFour}, SendTwentyFour);
}

void sendS20SayHour(UploadWalk& w)
{
    auto& s = store();
    w.item({&s.SayHourChanged}, {"1*5104" + s.SayHour}, SendSayHour);
}

void sendS21ClockCorrection(UploadWalk& w)
{
    auto& s = store();
    w.item({&s.ClockCorrectionChanged}, {"1*5105" + s.ClockCorrection}, SendClockCorrection);
}

// ---- Analog channels, meter alarms, radio type ----------------------------------------------------------

void sendS22AnalogChannels(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 8; ++n) w.item({&s.MeterChanged(n)}, {"1" + meterSetupText(n)}, [n] { SendMeterSetup(n); });
}

void sendS23Vref(UploadWalk& w)
{
    auto& s = store();
    w.item({&s.MeterChanged(9)}, {"1*2065" + s.Vref}, SendVref);
}

void sendS24MeterAlarms(UploadWalk& w)
{
    auto& s = store();
    // The flag stays set so that S25 sends the enables of the same alarms.
    for (int n = 1; n <= 8; ++n)
        itemKeepingFlags(w, {&s.MeterAlarmChanged(n)}, {"1" + meterAlarmText(n)}, [n] { SendMeterAlarm(n); });
}

void sendS25MeterAlarmEnables(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 8; ++n) {
        const std::string enable = meterAlarmEnable(n);
        w.item({&s.MeterAlarmChanged(n)}, {"11600" + num(n) + enable}, [&] { SendMeterAlarmEnable(n, enable); });
    }
}

void sendS26RadioType(UploadWalk& w)
{
    auto& s = store();
    w.item({&s.RadioTypeChanged}, {"1*2083" + s.RadioType, "1*2084" + s.YaesuType}, [] {
        SendRadioType();
        SendYaesuType();
    });
}

// ---- Macros 1 to 40 and port restrictions ------------------------------------------------------------------

void sendS27Macros(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 40; ++n)
        macroItem(w, s.Macro(n), s.MacroChanged(n), n, "**",
                  [n](const std::string& funcs) { SendMacro(n, funcs); });
}

void sendS28PortToAllow(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 105; ++n) {
        // A restriction never loaded (macros 91 to 105 without the EEPROM)
        // selects no port: sending it would lock the macro out everywhere.
        if (trimBlanks(s.PortToAllow(n)).empty()) {
            w.step();
            continue;
        }
        w.item({&s.PortToAllowChanged(n)}, {"1*4005" + padded(n, 3) + s.PortToAllow(n)},
               [n] { SendPortToAllow(n); });
    }
}

} // namespace pelix
