#pragma once
// The section functions of the upload walk, one per row of the order table
// (UploadEngine.cpp), declared by subject; each lives with the rows of its
// items (UploadItems.h) in the file of its subject.
//
// A section function walks its items and codes only its exceptions; the
// engine has already checked the guard and set w.port and w.unlockPort, and
// places the lock points the row names. A typical item is one row sent by
// the upload rule:
//     constexpr UploadItem FanTimeItem{.keys = "*1004", .value = stored<&D::FanTime>,
//                                      .flag = changed<&D::FanTimeChanged>};
//     sendItem(w, FanTimeItem, 0);   // "1*1004" + FanTime, or * 1 0 0 4 FanTime T
// A per-port item takes the port as its index (sendItem(w, item, w.port)),
// a numbered one its number; rows sent as one item are listed together
// (sendItem(w, {&GeneralTimerItem, &GeneralTimerMacroItem}, n)): a failure
// of the first stops the walk before the second. Exceptions are built from
// the walk's blocks: w.selected(flags), w.send(commands, player),
// w.sendSerial(command, wait), w.playDTMF(player), UploadWalk::clear(flags),
// w.checkInterrupt(), w.step(n), w.lockPoint(), w.releaseMark(),
// w.ownSequence(port, player), UploadWalk::clockBoardWait() for the items
// of the real-time-clock board, with serialText(item, i) and
// playItem(item, i) for the two forms of a row. A failure or an interrupt
// leaves the function by UploadStopped; never catch it.

namespace pelix {

class UploadWalk;

// ---- Timers and identifiers (UploadTimersAndIdentifiers.cpp) ----
void sendS4PortTimers(UploadWalk& w);
void sendS5AuxTimers(UploadWalk& w);
void sendS6GeneralTimers(UploadWalk& w);
void sendS7FanTime(UploadWalk& w);
void sendS8FanSelect(UploadWalk& w);
void sendS9XmtDelay(UploadWalk& w);
void sendS10TimeoutLink(UploadWalk& w);
void sendS14Identifiers(UploadWalk& w);
void sendS31IDExtras(UploadWalk& w);
void sendS32ConstantID(UploadWalk& w);
void sendS67CWIDs(UploadWalk& w);

// ---- Macros and messages (UploadMacrosAndMessages.cpp) ----
void sendS12ShortMacros(UploadWalk& w);
void sendS13ExtendedMacros(UploadWalk& w);
void sendS27Macros(UploadWalk& w);
void sendS28PortToAllow(UploadWalk& w);
void sendS29ReceiverMacros(UploadWalk& w);
void sendS30LogicInputMacros(UploadWalk& w);
void sendS33MessageMacros(UploadWalk& w);
void sendS34DTMFMemories(UploadWalk& w);
void sendS35DTMFDur(UploadWalk& w);
void sendS36DTMFDelay(UploadWalk& w);
void sendS58ISDSelect(UploadWalk& w);
void sendS60VoiceResponse(UploadWalk& w);
void sendS66DVRTables(UploadWalk& w);

// ---- Codes and autopatch (UploadCodesAndAutopatch.cpp) ----
void sendS3TerminatorChange(UploadWalk& w);
void sendS37PortUnlockCodes(UploadWalk& w);
void sendS38LockCode(UploadWalk& w);
void sendS39DTMFRegen(UploadWalk& w);
void sendS40MacroCodes(UploadWalk& w);
void sendS41ShortMacroCodes(UploadWalk& w);
void sendS42ExtendedMacroCodes(UploadWalk& w);
void sendS43AutopatchPrefixes(UploadWalk& w);
void sendS44AnswerCode(UploadWalk& w);
void sendS45AutoDial(UploadWalk& w);
void sendS46TollRestrict(UploadWalk& w);
void sendS47RingNumber(UploadWalk& w);
void sendS48APTimeOut(UploadWalk& w);
void sendS49PreAccessPrefix(UploadWalk& w);
void sendS50EnablePatch(UploadWalk& w);
void sendS51PatchMute(UploadWalk& w);
void sendS52DTMFTestPrefix(UploadWalk& w);
void sendS53PreProgramPrefix(UploadWalk& w);
void sendS54MacroSubset(UploadWalk& w);
void sendS55MacroSubsetEnable(UploadWalk& w);
void sendS56DTMFMuteDigitSelect(UploadWalk& w);

// ---- Scheduler and clock (UploadSchedulerAndClock.cpp) ----
void sendS15SetPoints(UploadWalk& w);
void sendS16DSTDates(UploadWalk& w);
void sendS17DSTHours(UploadWalk& w);
void sendS18SayYear(UploadWalk& w);
void sendS19TwentyFour(UploadWalk& w);
void sendS20SayHour(UploadWalk& w);
void sendS21ClockCorrection(UploadWalk& w);

// ---- Ports and alarms (UploadPortsAndAlarms.cpp) ----
void sendS1RemoteBasePrefix(UploadWalk& w);
void sendS2RemoteBaseMemories(UploadWalk& w);
void sendS11CourtesyTones(UploadWalk& w);
void sendS22AnalogChannels(UploadWalk& w);
void sendS23Vref(UploadWalk& w);
void sendS24MeterAlarms(UploadWalk& w);
void sendS25MeterAlarmEnables(UploadWalk& w);
void sendS26RadioType(UploadWalk& w);
void sendS57WindDirectionSelect(UploadWalk& w);
void sendS59DR1Select(UploadWalk& w);
void sendS61PortSwitches(UploadWalk& w);
void sendS62RSSI(UploadWalk& w);
void sendS63LogicAlarms(UploadWalk& w);
void sendS64AllowTerminatorSpeech(UploadWalk& w);
void sendS65TxKeySelect(UploadWalk& w);

} // namespace pelix
