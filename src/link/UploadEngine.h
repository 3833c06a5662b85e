#pragma once
// The upload engine: one walk over the 67 sections of the configuration,
// sending each item to the controller as a serial text command (awaited)
// or as a DTMF key sequence played into the keyed transmitter.
//
// The walk is a table of sections (uploadSections()), each row naming its
// guard, the port whose unlock sequence its DTMF items play, its lock point,
// its progress steps and the function that sends its items. A section
// function codes only what differs from the one rule every item follows
// (UploadWalk::item); see UploadSections.h for how a function uses it.

#include "link/SerialLink.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pelix {

// Thrown by UploadWalk::stop(); the engine catches it and runs its exit
// block with result 8. Section code never catches it.
struct UploadStopped {};

// The change flags of one item (all cleared together once it went out).
using Flags = std::vector<bool*>;
// The serial commands of one item, in order, without the carriage return.
using Commands = std::vector<std::string>;

// The state of one walk and the building blocks of the send rule.
class UploadWalk {
public:
    UploadWalk(bool complete, std::function<void()> stepProgress);

    // True sends every item; false only the items whose flag is set.
    const bool complete;

    // True over the serial cable (ComPort not 0), false in DTMF mode.
    bool serialMode() const;

    // The port of the current pass of a per-port section (1 to 3); 1 in a
    // section of the whole controller.
    int port = 1;
    // The port whose unlock sequence a DTMF item of the current section
    // plays (the row's Unlock column; p in a per-port pass).
    int unlockPort = 1;

    // ---- The rule of every item ----------------------------------------
    // When complete or any flag is set: serial mode sends the commands one
    // by one, each awaited (a failure stops the walk, flags kept); DTMF mode
    // unlocks when needed and plays the sender. Then the flags are cleared,
    // an interrupt stops the walk, and `steps` progress steps are made
    // (also for an item that was not selected). `wait` is the reply wait
    // of its commands (see replyWait).
    void item(const Flags& flags, const Commands& serial, const std::function<void()>& dtmf,
              ReplyWait wait = ReplyWait::Controller, int steps = 1);

    // ---- Building blocks for the sections' exceptions -----------------
    // complete, or any of the flags set.
    bool selected(const Flags& flags) const;
    // Serial: checks the port (a lost or closed port stops the walk), sends
    // the command with its carriage return and awaits it (after pauseMs);
    // CommError stops.
    void sendSerial(const std::string& command, ReplyWait wait = ReplyWait::Controller, int pauseMs = 0);
    // DTMF: plays the unlock sequence of unlockPort unless it is in force,
    // then the sender; a refused tone (CommError) stops the walk.
    void playDTMF(const std::function<void()>& sender);
    // Serial commands or DTMF sender, whichever the transport is.
    void send(const Commands& serial, const std::function<void()>& dtmf, ReplyWait wait = ReplyWait::Controller);
    static void clear(const Flags& flags);
    // UploadInterrupted stops the walk.
    void checkInterrupt();
    // `count` progress steps.
    void step(int count = 1);
    // The wait of an item that the real-time-clock board holds: WaitForRTC
    // when RTCVersion is exactly "5.1", CheckInput otherwise.
    static ReplyWait clockBoardWait();
    static void sleep(int ms);

    // ---- DTMF bracketing --------------------------------------------------
    // The port whose unlock is in force: 0 none, 1 to 3.
    int unlockedPort() const { return unlocked_; }
    // Plays the unlock sequence of `port` unless it is in force already; an
    // unlock of another port is first closed by the lock sequence.
    void unlock(int port);
    // A group's end: the lock sequence when an unlock is in force.
    void lockPoint();
    // A group's end without a lock sequence: the mark alone is cleared.
    void releaseMark();
    // A section's own bracket: unlock `port`, the sender, the lock sequence;
    // afterwards no port is unlocked.
    void ownSequence(int port, const std::function<void()>& sender);

    // Ends the walk with result 8 (throws UploadStopped).
    [[noreturn]] static void stop();

private:
    std::function<void()> stepProgress_;
    int unlocked_ = 0;
};

// ---- The order table -----------------------------------------------------

// When a section runs at all.
enum class Guard {
    None,
    Complete,   // only a complete upload
    HasEEPROM,  // the external EEPROM is fitted
    HasNalto,   // the autopatch board is fitted
    DVRWrite,   // the voice recorder tables are written
    NoRTC,      // no real-time-clock board
};

// Whose unlock sequence a DTMF item of the section plays.
enum class Unlock {
    Port1,       // port 1 (items of the whole controller)
    PortP,       // the port of the pass
    Own,         // the section plays its own unlock and lock sequence
    SerialOnly,  // the section sends nothing in DTMF mode
};

// Where the section's group ends.
enum class LockPoint {
    None,          // the group runs on into the next section
    AfterSection,  // after the section's last item
    EachPort,      // after every port's pass
    ReleaseOnly,   // after the section, the mark is cleared without a sequence
    InSection,     // the section function places its lock points itself
    Own,           // the section's own sequence (Unlock::Own)
    EndOfWalk,     // the lock sequence at the end of the walk
};

// How the engine calls the section function.
enum class Passes {
    Once,        // one call
    PerPort,     // one call per port p = 1 to 3
    WithPrevious // called in the previous row's port pass, after it
};

// What a section whose guard is not met does about its progress steps.
enum class WhenSkipped {
    NoSteps,    // it makes none
    MakesSteps, // it makes its steps all the same
};

// Columns: number, name, passes, guard, when skipped, unlock, lock point,
// steps, steps with the clock board, section function.
struct UploadSection {
    int number;          // S
    const char* name;
    Passes passes;
    Guard guard;
    WhenSkipped whenSkipped;
    Unlock unlock;
    LockPoint lockPoint;
    int steps;         // progress steps in a complete upload
    int stepsWithRTC;  // the same with HasRTC
    void (*send)(UploadWalk&);
};

// The 67 sections in the order of the walk.
std::span<const UploadSection> uploadSections();
// The number of the walk's last section, that of the order table's last row.
int lastUploadSection();

// The option flags that decide the length of a complete upload.
struct UploadOptions {
    bool rtc = false;
    bool nalto = false;
    bool eeprom = false;
    bool dvr = false;
};
// Progress steps of a complete upload of sections `first` to `last`.
int completeUploadSteps(const UploadOptions& options, int first = 1, int last = lastUploadSection());

// The step total the upload window sets for a complete upload: the walk
// with the EEPROM and the voice recorder tables counted in (703, 793, 1010
// or 1100), so without those options the bar stops short of its end.
int uploadTotalSteps(bool hasRTC, bool hasNalto);
// The percentage shown after `value` steps of `totalSteps`, to the nearest
// whole number with halves to the even neighbour.
int progressPercent(int value, int totalSteps);

// What the walk is doing, for the window that shows it: the section being
// sent ("" before the first), the walk's transport, the items sent since
// it began (commands the controller acknowledged in serial mode, items
// played in DTMF mode) and when it began (clock().nowMs()).
struct UploadActivity {
    const char* section = "";
    bool serial = false;
    int sent = 0;
    std::int64_t startedMs = 0;
};
const UploadActivity& uploadActivity();

// The walk. complete: every item, else only the flagged ones. stepProgress
// runs once per progress step. Returns 0 when the walk reached its end, 8
// when it stopped (a failed command, a port that failed or was lost, an
// interrupt, a run-time error). CommError and UploadInterrupted are false
// afterwards.
int fSendUpdate(bool complete, const std::function<void()>& stepProgress);
// The same walk over sections `firstSection` (1 when not given) to
// `lastSection` only: the end's lock and the exit block follow as after
// S67. A section walked in the previous row's port passes runs in passes
// of its own when that row lies before the range. For measuring a part of
// the walk, down to one section alone.
int fSendUpdate(bool complete, const std::function<void()>& stepProgress, int lastSection);
int fSendUpdate(bool complete, const std::function<void()>& stepProgress, int firstSection, int lastSection);

} // namespace pelix
