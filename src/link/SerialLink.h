#pragma once
// The serial link to the controller: opening the port, writing command
// text, waiting for the controller's acknowledgement with time-outs and
// resends, the same wait for the items of the real-time-clock board, and
// the probe of a chosen COM port.
//
// The link state is the store's (database/Store.h): PortError, CommError,
// LastCommand, UpdateCheckTimer, UpdateCheckTimer2, UploadTotalSteps, and
// the link settings ComPort, DTMFComPort, SerialDelay. The port is the
// platform's one serial port object (serialPort()); the two one-second
// counters advance through the tick seam (ticks()).
//
// A command that expects an acknowledgement goes out through sendAndWait:
//     sendAndWait("1*2060" + value);
//     if (store().CommError) stop...

#include <functional>
#include <string>

namespace pelix {

// The module name the link's messages give as their location.
inline constexpr const char* LinkModule = "Declarations";

// The reset command that the controller never acknowledges; a wait for it
// returns at once with CommError false.
inline constexpr const char* ResetCommand = "2*195055";

// ---- Hooks that other windows fill -------------------------------------

struct LinkHooks {
    // Writes a value into the scheduler editor's clock-correction box
    // (creating that window first). The reply wait writes "0" when the
    // controller reports a real-time clock. Unset: nothing happens.
    std::function<void(const std::string& value)> clockCorrectionSet;
    // The scheduler editor's ClockSet_Click: sets the controller's clock and
    // calendar from the computer's. Called by mnuSetClock_Click.
    std::function<void()> clockSet;
};
LinkHooks& linkHooks();

// ---- The port --------------------------------------------------------------

// Pumps the messages once; when the port is closed and ComPort is not 0,
// opens COM<ComPort> (19200 8N1, no handshaking). A port whose device has
// vanished is closed and opened again. Then sends a lone carriage return,
// sleeps SerialDelay ms and clears PortError. When the port cannot be
// opened: the "Serial Port Error" box (with the device and the reason),
// PortError set, nothing sent.
void OpenSerialPort();

// Writes the text to the port if it is open (nothing is added to it), then
// sleeps SerialDelay ms. A failed write on a port that is still there shows
// the system error box; a port that vanished is left to the reply wait.
void SendStr(const std::string& text);

// True while the port is open (MSComm1.PortOpen).
bool serialPortOpen();
// Closes the port if it is open.
void closeSerialPort();

// Everything that has arrived since the last read ("" when nothing has or
// the port is closed).
std::string readInput();
// Reads and drops everything pending, so that a late reply to an earlier
// command cannot pass for the answer to the next one.
void drainInput();

// ---- Reply waits --------------------------------------------------------------

// Waits for the controller's answer to PassedString (the command as sent,
// without the carriage return), resending it three times after about six
// silent seconds; sets CommError and also returns it (true: failed).
//  - a read whose first character is "+" acknowledges;
//  - "-" is ignored; "$" (a real-time clock) shows "RTC Detected", writes
//    "0" through linkHooks().clockCorrectionSet, clears UploadTotalSteps and
//    fails;
//  - no acknowledgement after the resends: the "Tarvok Communications
//    Error" box, CommError set;
//  - a closed port fails at once; a port whose device vanished fails with
//    the communications box;
//  - the reset command ResetCommand returns at once with CommError false.
bool CheckInput(std::string& PassedString);
bool CheckInput(const std::string& PassedString);

// The same wait for commands that the real-time-clock board answers: "+"
// or "G" anywhere acknowledges, the reply "B" refuses ("RTC Communications
// Error", UploadTotalSteps cleared), silence fails after about 3.7 s.
bool WaitForRTC(std::string& PassedString);
bool WaitForRTC(const std::string& PassedString);

// Which wait a command needs.
enum class ReplyWait { Controller, ClockBoard };

// The one way to send a command that is awaited: drops pending input, sets
// LastCommand to the command, writes it with a carriage return (SendStr)
// and waits with CheckInput (or WaitForRTC). The result is in CommError.
// `pauseMs` is slept between the write and the start of the wait, for the
// commands that the controller takes a while to act on.
void sendAndWait(const std::string& command, ReplyWait wait = ReplyWait::Controller, int pauseMs = 0);

// ---- The port menus' probe ------------------------------------------------------

// Opens the chosen port (ComPort, or DTMFComPort when ComPort is 0) if the
// port is closed, and closes it again. When it cannot be opened: the "Com
// Port" box naming it (with the device and the reason); nothing else
// changes. Installed as shellServices().checkComPort.
void CheckComPort();

// ---- The tick timers --------------------------------------------------------------

// Enables or disables PelixMainSerialTimer (1) or PelixMainSerialTimer2 (2).
void setSerialTimer(int timer, bool on);

// ---- Boxes shared by the link's commands ---------------------------------------------

// The texts of the "Serial Port Error" and "Com Port for PTT Port Error"
// boxes for port COMn, with the device and reason of the failure after them.
std::string serialOpenFailureText(int port, const std::string& detail);
std::string pttOpenFailureText(int port, const std::string& detail);

// Opens the push-to-talk port DTMFComPort; false after the "Com Port for PTT
// Port Error" box.
bool openPushToTalkPort();

// Shows the communications failure box of the waits: "Pelix did not receive
// a valid response from the <from> after sending it a command string", the
// command, the last response, the location and "Update will terminate".
// `sendWord` is the form of the second line ("send" or "sent").
void showCommunicationsError(const std::string& from, const std::string& sendWord, const std::string& command,
                             const std::string& lastReply, const std::string& procedure, const std::string& step);

} // namespace pelix
