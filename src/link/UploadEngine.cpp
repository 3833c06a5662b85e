/*
 * Sends the loaded DAT file to the controller section by section. Sections go as serial commands,
 * or as DTMF tones on the keyed transmitter when no COM port is set. The sections table gives each
 * section's upload order, passes, guard, unlock and lock-point rules and progress step counts.
 * walkSections reads the table and drives an UploadWalk, whose helpers send items, clear their
 * change flags, track the unlocked port and throw UploadStopped to end the walk. fSendUpdate
 * prepares the link, runs the walk and then always runs an exit block that closes the port, or
 * relocks and unkeys.
 */
#include "link/UploadEngine.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "link/DTMF.h"
#include "link/UploadSections.h"
#include "platform/Platform.h"

#include <iterator>
#include <cmath>
#include <exception>
#include <utility>

namespace pelix {

// ---- The walk's building blocks --------------------------------------------

namespace {

// One record shared by every walk: fSendUpdate resets it, runPass names the current section and
// each send adds to its count.
UploadActivity activity;

} // namespace

const UploadActivity& uploadActivity() { return activity; }

// stepProgress may be empty; step() tests it before each call.
UploadWalk::UploadWalk(bool complete, std::function<void()> stepProgress)
    : complete(complete), stepProgress_(std::move(stepProgress))
{
}

bool UploadWalk::serialMode() const { return store().ComPort != 0; }

// A complete walk sends every item; otherwise only items with a set change flag are sent, and an
// item with no flags is never sent.
bool UploadWalk::selected(const Flags& flags) const
{
    if (complete) return true;
    for (bool* flag : flags)
        if (*flag) return true;
    return false;
}

// Never returns; fSendUpdate catches UploadStopped, so its result stays at the failure value.
void UploadWalk::stop() { throw UploadStopped{}; }

void UploadWalk::sendSerial(const std::string& command, ReplyWait wait, int pauseMs)
{
    // A port that vanished (an adapter pulled) or was closed under the walk
    // ends it before anything more is written.
    if (!serialPortOpen() || serialPort().isLost()) stop();
    sendAndWait(command, wait, pauseMs);
    // An error set by sendAndWait ends the walk before the command is counted as sent.
    if (store().CommError) stop();
    ++activity.sent;
}

void UploadWalk::playDTMF(const std::function<void()>& sender)
{
    // Unlocks the port that the current row chose; this does nothing when that port is already
    // unlocked.
    unlock(unlockPort);
    sender();
    // A tone the sound output refused sets CommError: nothing after it was heard.
    if (store().CommError) stop();
    ++activity.sent;
}

void UploadWalk::send(const Commands& serial, const std::function<void()>& dtmf, ReplyWait wait)
{
    if (serialMode()) {
        // Each serial command is sent in turn; an empty list sends nothing, yet item still clears
        // the flags.
        for (const std::string& command : serial) sendSerial(command, wait);
    } else {
        playDTMF(dtmf);
    }
}

void UploadWalk::clear(const Flags& flags)
{
    // item clears the flags only after sending, so an item whose send stopped the walk keeps its
    // flags set.
    for (bool* flag : flags) *flag = false;
}

void UploadWalk::checkInterrupt()
{
    // Tested only after a selected item is sent, not after skipped ones.
    if (store().UploadInterrupted) stop();
}

void UploadWalk::step(int count)
{
    for (int i = 0; i < count; ++i)
        if (stepProgress_) stepProgress_();
}

ReplyWait UploadWalk::clockBoardWait()
{
    // Only the exact clock-board version "5.1" read during the handshake selects the clock-board
    // wait.
    return store().RTCVersion == "5.1" ? ReplyWait::ClockBoard : ReplyWait::Controller;
}

void UploadWalk::sleep(int ms) { clock().sleep(ms); }

void UploadWalk::item(const Flags& flags, const Commands& serial, const std::function<void()>& dtmf, ReplyWait wait,
                      int steps)
{
    if (selected(flags)) {
        send(serial, dtmf, wait);
        clear(flags);
        checkInterrupt();
    }
    // Progress advances by the item's steps whether or not it was sent, so totals match in partial
    // walks.
    step(steps);
}

void UploadWalk::unlock(int port)
{
    // Serial mode sends no tones. Switching ports locks the open one first: with port 1 unlocked
    // and port 2 asked for, the lock code goes out, then unlock "2", and unlocked_ becomes 2.
    if (serialMode() || unlocked_ == port) return;
    if (unlocked_ != 0) SendLockCode();
    SendUnlockDTMF(std::to_string(port));
    unlocked_ = port;
}

void UploadWalk::lockPoint()
{
    // Nothing to lock when no port is marked unlocked.
    if (serialMode() || unlocked_ == 0) return;
    SendLockCode();
    unlocked_ = 0;
}

// Forgets the unlocked port without sending the lock code, so the next unlock sends no lock code
// first.
void UploadWalk::releaseMark() { unlocked_ = 0; }

void UploadWalk::ownSequence(int port, const std::function<void()>& sender)
{
    if (serialMode()) return;
    // The section's own bracket stands alone: whatever unlock was in force
    // is closed by its lock sequence, so the next item unlocks again.
    SendUnlockDTMF(std::to_string(port));
    sender();
    SendLockCode();
    unlocked_ = 0;
    // Counted before the error test, unlike sendSerial.
    ++activity.sent;
    if (store().CommError) stop();
}

// ---- The order table ---------------------------------------------------------

namespace {

using P = Passes;
using G = Guard;
using U = Unlock;
using L = LockPoint;
// Rows marked MakesSteps still add their steps when their guard fails; NoSteps rows add nothing
// when skipped.
constexpr WhenSkipped NoSteps = WhenSkipped::NoSteps;
constexpr WhenSkipped Steps = WhenSkipped::MakesSteps;

// Columns: S, name, passes, guard, steps when skipped, unlock, lock point,
// steps, steps with the clock board, section function.
const UploadSection sections[] = {
    {1, "remote-base prefix", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS1RemoteBasePrefix},
    {2, "remote-base memories", P::Once, G::None, NoSteps, U::Port1, L::None, 11, 41, sendS2RemoteBaseMemories},
    {3, "terminator change", P::Once, G::Complete, Steps, U::Own, L::Own, 1, 1, sendS3TerminatorChange},
    {4, "per-port timers", P::PerPort, G::None, NoSteps, U::PortP, L::EachPort, 36, 36, sendS4PortTimers},
    {5, "auxiliary timers", P::Once, G::None, NoSteps, U::Port1, L::InSection, 3, 3, sendS5AuxTimers},
    {6, "general timers with their macros", P::Once, G::None, NoSteps, U::Port1, L::None, 6, 6, sendS6GeneralTimers},
    {7, "fan time-out", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS7FanTime},
    {8, "fan select", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS8FanSelect},
    {9, "speech transmit delay", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS9XmtDelay},
    {10, "time-out link", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 1, 1, sendS10TimeoutLink},
    {11, "courtesy tones", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 40, 40, sendS11CourtesyTones},
    {12, "macros 41 to 90", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 50, 50, sendS12ShortMacros},
    {13, "macros 91 to 105", P::Once, G::HasEEPROM, NoSteps, U::Port1, L::AfterSection, 15, 15, sendS13ExtendedMacros},
    {14, "voice identifiers, CW speed and tones", P::PerPort, G::None, NoSteps, U::PortP, L::EachPort, 24, 24,
     sendS14Identifiers},
    {15, "scheduler set points", P::Once, G::None, NoSteps, U::Port1, L::None, 40, 40, sendS15SetPoints},
    {16, "daylight-saving dates", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS16DSTDates},
    {17, "daylight-saving hours", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS17DSTHours},
    {18, "say year", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS18SayYear},
    {19, "24-hour readback", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS19TwentyFour},
    {20, "say hours", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS20SayHour},
    {21, "clock correction", P::Once, G::NoRTC, Steps, U::Port1, L::AfterSection, 1, 1, sendS21ClockCorrection},
    {22, "analog channels", P::Once, G::None, NoSteps, U::Port1, L::None, 8, 8, sendS22AnalogChannels},
    {23, "reference voltage", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS23Vref},
    {24, "meter alarms", P::Once, G::None, NoSteps, U::Port1, L::None, 8, 8, sendS24MeterAlarms},
    {25, "meter alarm enables", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 8, 8, sendS25MeterAlarmEnables},
    {26, "remote-base radio type and sub-type", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS26RadioType},
    {27, "macros 1 to 40", P::Once, G::None, NoSteps, U::Port1, L::None, 40, 40, sendS27Macros},
    {28, "port restrictions of macros", P::Once, G::None, NoSteps, U::Port1, L::ReleaseOnly, 105, 105,
     sendS28PortToAllow},
    {29, "receiver macros", P::PerPort, G::None, NoSteps, U::PortP, L::EachPort, 3, 3, sendS29ReceiverMacros},
    {30, "logic-input macros", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 10, 10, sendS30LogicInputMacros},
    {31, "ID extras and speech IDs", P::PerPort, G::None, NoSteps, U::PortP, L::EachPort, 12, 12, sendS31IDExtras},
    {32, "constant ID", P::WithPrevious, G::None, NoSteps, U::PortP, L::EachPort, 3, 3, sendS32ConstantID},
    {33, "message macros", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 40, 70, sendS33MessageMacros},
    {34, "DTMF memories", P::Once, G::None, NoSteps, U::Port1, L::None, 20, 50, sendS34DTMFMemories},
    {35, "DTMF tone duration", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS35DTMFDur},
    {36, "DTMF pause", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 1, 1, sendS36DTMFDelay},
    {37, "port unlock codes", P::PerPort, G::Complete, Steps, U::Own, L::Own, 3, 3, sendS37PortUnlockCodes},
    {38, "lock code", P::Once, G::Complete, Steps, U::Own, L::Own, 1, 1, sendS38LockCode},
    {39, "DTMF regeneration", P::Once, G::None, NoSteps, U::Port1, L::None, 3, 3, sendS39DTMFRegen},
    {40, "macro codes 1 to 40", P::Once, G::None, NoSteps, U::Port1, L::None, 40, 40, sendS40MacroCodes},
    {41, "macro codes 41 to 90", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 50, 50, sendS41ShortMacroCodes},
    {42, "macro codes 91 to 105", P::Once, G::HasEEPROM, NoSteps, U::Port1, L::AfterSection, 15, 15,
     sendS42ExtendedMacroCodes},
    {43, "autopatch prefixes", P::Once, G::HasNalto, NoSteps, U::Port1, L::None, 4, 4, sendS43AutopatchPrefixes},
    {44, "autopatch answer code", P::Once, G::HasNalto, NoSteps, U::Port1, L::None, 1, 1, sendS44AnswerCode},
    {45, "autodial memories", P::Once, G::HasNalto, NoSteps, U::Port1, L::None, 200, 200, sendS45AutoDial},
    {46, "toll-restriction entries", P::Once, G::HasNalto, NoSteps, U::Port1, L::None, 100, 100, sendS46TollRestrict},
    {47, "rings before answering", P::Once, G::HasNalto, NoSteps, U::Port1, L::None, 1, 1, sendS47RingNumber},
    {48, "autopatch time-out", P::Once, G::HasNalto, NoSteps, U::Port1, L::None, 1, 1, sendS48APTimeOut},
    {49, "pre-access prefix", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS49PreAccessPrefix},
    {50, "ports allowed to use the autopatch", P::Once, G::HasNalto, Steps, U::Port1, L::None, 1, 1,
     sendS50EnablePatch},
    {51, "patch muting", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS51PatchMute},
    {52, "pad-test prefix", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS52DTMFTestPrefix},
    {53, "pre-program prefix", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS53PreProgramPrefix},
    {54, "macro subset range", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS54MacroSubset},
    {55, "macro subset enable", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS55MacroSubsetEnable},
    {56, "DTMF mute digit", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS56DTMFMuteDigitSelect},
    {57, "wind-direction format", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS57WindDirectionSelect},
    {58, "DVR chip type", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS58ISDSelect},
    {59, "DR1 mode", P::Once, G::None, NoSteps, U::Port1, L::None, 1, 1, sendS59DR1Select},
    {60, "voice responses", P::Once, G::None, NoSteps, U::Port1, L::AfterSection, 1, 1, sendS60VoiceResponse},
    {61, "port switches and port timers", P::PerPort, G::None, NoSteps, U::PortP, L::EachPort, 63, 63,
     sendS61PortSwitches},
    {62, "RSSI thresholds", P::WithPrevious, G::None, NoSteps, U::Port1, L::None, 3, 3, sendS62RSSI},
    {63, "logic alarm enables", P::Once, G::None, NoSteps, U::Port1, L::None, 5, 5, sendS63LogicAlarms},
    {64, "speech allowed with the terminator", P::Once, G::None, NoSteps, U::Port1, L::None, 0, 0,
     sendS64AllowTerminatorSpeech},
    {65, "transmitter-timer units", P::Once, G::None, NoSteps, U::Port1, L::None, 2, 2, sendS65TxKeySelect},
    {66, "DVR tables", P::Once, G::DVRWrite, NoSteps, U::SerialOnly, L::None, 2, 2, sendS66DVRTables},
    {67, "CW identifiers", P::PerPort, G::None, NoSteps, U::PortP, L::EndOfWalk, 6, 6, sendS67CWIDs},
};

// Complete is met only in a complete walk; NoRTC is met only without the clock board.
bool guardMet(Guard guard, bool complete, const UploadOptions& options)
{
    switch (guard) {
    case Guard::None: return true;
    case Guard::Complete: return complete;
    case Guard::HasEEPROM: return options.eeprom;
    case Guard::HasNalto: return options.nalto;
    case Guard::DVRWrite: return options.dvr;
    case Guard::NoRTC: return !options.rtc;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

UploadOptions storeOptions()
{
    const auto& s = store();
    // Taken once at the start of a walk, so option changes made during the walk do not change its
    // guards.
    return {s.HasRTC, s.HasNalto, s.HasEEPROM, s.DVRWrite};
}

int stepsOf(const UploadSection& row, const UploadOptions& options)
{
    // Row 2, for example, counts 11 steps, or 41 with the clock board.
    return options.rtc ? row.stepsWithRTC : row.steps;
}

// One call of a row's function in the pass of port p, then its per-port lock point.
void runPass(UploadWalk& w, const UploadSection& row, int p)
{
    w.port = p;
    // PortP rows unlock the pass's port; rows with any other unlock rule unlock port 1, even when
    // port is 2 or 3.
    w.unlockPort = row.unlock == Unlock::PortP ? p : 1;
    activity.section = row.name;
    row.send(w);
    // EachPort rows lock after every pass, not only after the last one.
    if (row.lockPoint == LockPoint::EachPort) w.lockPoint();
}

void endOfRow(UploadWalk& w, const UploadSection& row)
{
    // A lock point stands also where the section was skipped: the group
    // before it ends there all the same.
    if (row.lockPoint == LockPoint::AfterSection) w.lockPoint();
    // Row 28 ends its group by forgetting the unlock, without sending the lock code.
    if (row.lockPoint == LockPoint::ReleaseOnly) w.releaseMark();
}

void walkSections(UploadWalk& w, int firstSection, int lastSection)
{
    const UploadOptions options = storeOptions();
    for (std::size_t i = 0; i < std::size(sections); ++i) {
        const UploadSection& row = sections[i];
        // Rows are in ascending number order, so the first row past the range ends the loop.
        if (row.number > lastSection) break;
        if (row.number < firstSection) continue;
        // A row walked with the previous one runs alone when that one is not walked.
        const bool alone = row.passes == Passes::WithPrevious && (i == 0 || sections[i - 1].number < firstSection);
        // Otherwise that row already ran inside its previous row's passes.
        if (row.passes == Passes::WithPrevious && !alone) continue;  // walked in the row before
        // The next row is joined only when it is inside the range: a walk of sections 61 to 61
        // leaves row 62 out.
        const UploadSection* joined = i + 1 < std::size(sections) && sections[i + 1].passes == Passes::WithPrevious &&
                                              sections[i + 1].number <= lastSection
                                          ? &sections[i + 1]
                                          : nullptr;

        // A failed guard also skips the joined row, yet both rows still reach endOfRow.
        if (!guardMet(row.guard, w.complete, options)) {
            if (row.whenSkipped == WhenSkipped::MakesSteps) w.step(stepsOf(row, options));
        } else if (row.passes == Passes::PerPort || alone) {
            // Passes interleave per port: row 31 for port 1, row 32 for port 1, then row 31 for
            // port 2, and so on.
            for (int p = 1; p <= 3; ++p) {
                runPass(w, row, p);
                if (joined) runPass(w, *joined, p);
            }
        } else {
            // Rows sent once run a single pass as port 1.
            runPass(w, row, 1);
        }
        // Runs for sent and skipped rows alike.
        endOfRow(w, row);
        if (joined) endOfRow(w, *joined);
    }
}

} // namespace

std::span<const UploadSection> uploadSections() { return sections; }

// The number of the table's last row.
int lastUploadSection() { return sections[std::size(sections) - 1].number; }

int completeUploadSteps(const UploadOptions& options, int first, int last)
{
    int total = 0;
    for (const UploadSection& row : sections) {
        if (row.number < first || row.number > last) continue;
        // Counts as a complete walk would: Complete guards pass, and rows with a failed guard
        // still count when marked MakesSteps. With the clock board, row 2 adds 41.
        if (guardMet(row.guard, true, options) || row.whenSkipped == WhenSkipped::MakesSteps) total += stepsOf(row, options);
    }
    return total;
}

int uploadTotalSteps(bool hasRTC, bool hasNalto)
{
    // EEPROM and DVR writing are taken as present, so rows 13, 42 and 66 always count here.
    return completeUploadSteps({hasRTC, hasNalto, true, true});
}

int progressPercent(int value, int totalSteps)
{
    if (totalSteps == 0) return 0;
    // value divided by one percent of the total, rounded to nearest with ties to even: 37 of 200
    // gives 18.5, which rounds to 18. A zero total returns 0 instead of dividing.
    return static_cast<int>(std::nearbyint(value / (totalSteps / 100.0)));
}

// ---- The walk ---------------------------------------------------------------------

int fSendUpdate(bool complete, const std::function<void()>& stepProgress)
{
    // Walks from section 1 through the table's last row.
    return fSendUpdate(complete, stepProgress, lastUploadSection());
}

int fSendUpdate(bool complete, const std::function<void()>& stepProgress, int lastSection)
{
    return fSendUpdate(complete, stepProgress, 1, lastSection);
}

int fSendUpdate(bool complete, const std::function<void()>& stepProgress, int firstSection, int lastSection)
{
    auto& s = store();
    // Stays 8 unless the walk reaches its end; any stop, error or port error returns 8.
    int result = 8;
    UploadWalk w(complete, stepProgress);
    const bool serial = w.serialMode();
    activity = UploadActivity{};
    activity.serial = serial;
    activity.startedMs = clock().nowMs();
    try {
        // Cleared so that only an error from this setup blocks the walk.
        s.PortError = false;
        if (serial) {
            if (!serialPortOpen()) OpenSerialPort();
        } else {
            KeyTransmitter(true);
            // Keys the transmitter and waits TxTemp ms before any tone is sent.
            clock().sleep(s.TxTemp);
        }
        if (!s.PortError) {
            // Two CRs, 50 ms apart, go out before the first section.
            SendStr("\r");
            clock().sleep(50);
            SendStr("\r");
            walkSections(w, firstSection, lastSection);
            // Closes any unlock still open, including the one left by the EndOfWalk row.
            w.lockPoint();
            result = 0;
        }
    } catch (const UploadStopped&) {
    } catch (...) {
        // Any other exception is reported, and the result stays 8.
        ShowSystemError("Update", "fSendUpdate", "", "");
    }

    // The exit block: its own errors are of no further interest.
    try {
        // Runs after success and failure alike.
        if (serial) {
            if (serialPortOpen()) closeSerialPort();
        } else {
            // In tone mode the lock code is always sent, then the transmitter is unkeyed.
            SendLockCode();
            KeyTransmitter(false);
        }
    } catch (...) {
    }
    // Both flags are cleared here so the next walk does not see them.
    s.CommError = false;
    s.UploadInterrupted = false;
    return result;
}

} // namespace pelix
