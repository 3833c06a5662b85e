/*
 * Drives the single serial port to the controller: opening it, probing a chosen COM port, writing
 * command text with a SerialDelay pause, and waiting for acknowledgements. sendAndWait drops stale
 * input, records LastCommand, writes the command with a carriage return and hands it to runWait.
 * runWait polls the port and judges each read by one of two WaitRules sets. It resends after
 * silence and reports failures through message boxes. All link state lives in the store: PortError
 * comes from opening, CommError and UpdateCheckTimer from the wait, which enables serial timer 1
 * only for the length of its loop.
 */
#include "link/SerialLink.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"
#include "shell/ShellSettings.h"

namespace pelix {

namespace {

constexpr const char* CR = "\r";
constexpr const char* CRLF = "\r\n";
constexpr int PollMs = 10;
constexpr int MaxResends = 3;
constexpr int kDeviceIOError = 57;  // "Device I/O error"

// For example, procedure "CheckInput" and step "Check for ACK" give "Location = Declarations:
// CheckInput: Check for ACK"; a step that trims to nothing adds no third part.
std::string locationLine(const std::string& procedure, const std::string& step)
{
    std::string line = std::string("Location = ") + LinkModule + ": " + procedure;
    if (!trimBlanks(step).empty()) line += ": " + step;
    return line;
}

// Every box here has only an OK button; the icon is the exclamation mark unless a caller passes
// another.
void warn(const std::string& title, const std::string& text, Icon icon = Icon::Exclamation)
{
    prompts().messageBox({title, text, Buttons::OK, icon, 0});
}

// The reasons an opening fails, after the first line of the box; the second
// reason names the menu that chooses the port.
std::string openFailureText(const std::string& firstLine, const std::string& menuPath, const std::string& detail)
{
    std::string text = firstLine + CRLF + CRLF + "This is most likely caused by one of the following reasons:" +
                       CRLF + "1. Your serial cable (or USB cable) is not connected to the computer" + CRLF +
                       "2. You have configured Pelix with the wrong " + menuPath + CRLF +
                       "3. You are using a USB cable and have not loaded the drivers for the USB-to-serial adapter" +
                       CRLF + "4. You do not have power to the Tarvok" + CRLF +
                       "5. Your USB-to-serial adapter is not working properly (often happens with less expensive "
                       "adapters based on the 'Prolific' adapter chip)" +
                       CRLF + "6. The serial port is in use by another program" + CRLF + CRLF +
                       "Please check your connections and try again";
    // The detail follows after a blank line; an empty detail leaves the closing request as the
    // last line.
    if (!detail.empty()) text += std::string(CRLF) + CRLF + detail;
    return text;
}

// Opens COMn (1 to 8) on the platform's port.
bool openPort(int n)
{
    // Numbers outside 1 to 8 are refused before the platform is asked, so no device is looked up
    // for them.
    if (n < 1 || n > 8) return false;
    return serialPort().open(n, comDevice(n));
}

// The device and the reason after a failed openPort(n).
std::string openDetail(int n)
{
    // Repeats openPort's range check, so an out-of-range number gets its own reason instead of
    // whatever openError reports.
    if (n < 1 || n > 8) return "COM" + std::to_string(n) + ": there is no such port (choose COM1 to COM8)";
    return serialPort().openError();
}

// A closed port never counts as gone; only an open port whose device was lost does.
bool portGone()
{
    const SerialPort& port = serialPort();
    return port.isOpen() && port.isLost();
}

} // namespace

// One hooks object for the whole program, built on first use; its functions stay empty until
// another window fills them.
LinkHooks& linkHooks()
{
    static LinkHooks hooks;
    return hooks;
}

std::string serialOpenFailureText(int port, const std::string& detail)
{
    return openFailureText("COM" + std::to_string(port) + " could not be opened",
                           "serial port (Configure Pelix --> Use Serial Port --> Com#)", detail);
}

std::string pttOpenFailureText(int port, const std::string& detail)
{
    return openFailureText("COM" + std::to_string(port) + " could not be opened to key the transmitter",
                           "DTMF port (Configure Pelix --> Use DTMF --> Com # For PTT)", detail);
}

// Uses DTMFComPort, not ComPort, and sets no store flag on failure; the caller learns of it only
// from the false result.
bool openPushToTalkPort()
{
    const int n = store().DTMFComPort;
    if (openPort(n)) return true;
    warn("Com Port for PTT Port Error", pttOpenFailureText(n, openDetail(n)));
    return false;
}

void OpenSerialPort()
{
    Declarations& s = store();
    clock().pump();
    SerialPort& port = serialPort();
    // A port whose device vanished is opened afresh.
    if (portGone()) port.close();
    // With ComPort 0 no opening is tried, yet the carriage return below is still "sent": SendStr
    // writes nothing to a closed port but still sleeps.
    if (!port.isOpen() && s.ComPort != 0) {
        if (!openPort(s.ComPort)) {
            warn("Serial Port Error", serialOpenFailureText(s.ComPort, openDetail(s.ComPort)));
            s.PortError = true;
            return;
        }
    }
    SendStr(CR);
    // This is a second SerialDelay pause, after the one SendStr has already taken.
    clock().sleep(s.SerialDelay);
    // Cleared on every path that reaches here, including ComPort 0 with the port still closed.
    s.PortError = false;
}

void SendStr(const std::string& text)
{
    SerialPort& port = serialPort();
    // A closed or lost port gets nothing written and no box, but the delay below is taken in every
    // case.
    if (port.isOpen() && !port.isLost()) {
        if (!port.write(text) && !port.isLost()) {
            try {
                // Thrown and caught at once, so ShowSystemError runs inside a catch handler with
                // this SystemError (code 57) as the exception in flight.
                throw SystemError(kDeviceIOError, "the serial port did not take the text");
            } catch (...) {
                ShowSystemError(LinkModule, "SendStr", "", "");
            }
        }
    }
    clock().sleep(store().SerialDelay);
}

bool serialPortOpen() { return serialPort().isOpen(); }

void closeSerialPort()
{
    if (serialPort().isOpen()) serialPort().close();
}

std::string readInput()
{
    SerialPort& port = serialPort();
    // A lost device reads as "", the same as a closed port.
    if (!port.isOpen() || port.isLost()) return {};
    return port.readAll();
}

void drainInput() { readInput(); }

void setSerialTimer(int timer, bool on) { ticks().setEnabled(timer, on); }

void showCommunicationsError(const std::string& from, const std::string& sendWord, const std::string& command,
                             const std::string& lastReply, const std::string& procedure, const std::string& step)
{
    warn("Tarvok Communications Error",
         "Pelix did not receive a valid response from the " + from + " after sending it a command string" + CRLF +
             CRLF + "The command string " + sendWord + " was: " + command + CRLF + CRLF +
             "The last response from the Tarvok was: " + lastReply + CRLF + CRLF + locationLine(procedure, step) +
             CRLF + CRLF + "Update will terminate");
}

namespace {

// What the two waits differ in.
struct WaitRules {
    // The procedure named in location lines and in the system error box after an exception.
    const char* procedure;
    const char* from;      // "Tarvok" or "RTC", in the failure box
    const char* sendWord;  // "send" or "sent", in the failure box
    // Chooses the clock-board rules throughout runWait: line breaks are stripped, "+" or "G"
    // anywhere acknowledges, "B" refuses, and silence is counted differently.
    bool clockBoard;
};

constexpr WaitRules ControllerWait{"CheckInput", "Tarvok", "send", false};
constexpr WaitRules ClockBoardWait{"WaitForRTC", "RTC", "sent", true};

void removeLineBreaks(std::string& text)
{
    // Removes every CR and LF wherever it stands, so a "B" with a line end after it still equals
    // "B" exactly.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
}

// Returns CommError, true on failure. The loop ends on an acknowledgement, a closed or lost port,
// a "B" or "$" reply, or when the resends are used up. An exception from any step ends it as a
// failure, and the box names the step reached.
bool runWait(const std::string& command, const WaitRules& rules)
{
    Declarations& s = store();
    Clock& clk = clock();
    std::string step = "Begin";
    std::string reply;
    // errorTimer counts silence checks and is never lowered during the wait; resends counts the
    // repeated commands.
    int errorTimer = 0;
    int resends = 0;
    // Silence is measured from this call; timer 1 is enabled here and disabled after the catch, so
    // every exit path turns it off.
    s.UpdateCheckTimer = 0;
    setSerialTimer(1, true);
    s.CommError = false;
    try {
        for (;;) {
            step = "Get InputBuffer";
            // A closed port is no acknowledgement, and neither is one whose
            // device has gone: that one is reported, as a silent controller is.
            if (!serialPort().isOpen()) {
                s.CommError = true;
                break;
            }
            if (serialPort().isLost()) {
                showCommunicationsError(rules.from, rules.sendWord, command, reply, rules.procedure, step);
                s.CommError = true;
                break;
            }
            // The poll: what has arrived is judged at once; after an empty
            // read it waits up to 10 ms, less when a reply comes sooner.
            reply = serialPort().readAll();
            if (reply.empty()) serialPort().waitForInput(PollMs);
            // Messages are pumped here only when the clock board sent something; the end of the
            // loop pumps on every pass anyway.
            if (rules.clockBoard && !reply.empty()) {
                removeLineBreaks(reply);
                clk.pump();
            }
            // The line end of the answer before may still be coming in when
            // the next command has gone out (an answer arrives byte by byte,
            // and the wait took its "+" as soon as it came): it is no part of
            // this reply, and must not hide the "+" that follows it.
            if (!rules.clockBoard) reply.erase(0, reply.find_first_not_of("\r\n"));

            // A read made only of line breaks ends up empty, since find_first_not_of gives npos
            // and the erase runs to the end.
            step = "Check for ACK";
            // For example, the controller's "\r+" is trimmed to "+" and acknowledges while "x+"
            // does not; the clock board's "AG" acknowledges because "G" appears anywhere.
            const bool ack = rules.clockBoard ? reply.find_first_of("+G") != std::string::npos
                                              : !reply.empty() && reply[0] == '+';
            if (ack) {
                s.CommError = false;
                break;
            }

            step = "Check for NACK";
            bool skipTimer = false;
            if (rules.clockBoard) {
                // Only the exact text "B" refuses; "BB" does not, and "B+" has already
                // acknowledged above.
                if (reply == "B") {
                    warn("RTC Communications Error",
                         std::string("Pelix received a NACK from the RTC after sending it a command string") + CRLF +
                             CRLF + "The command string send was: " + command + CRLF + CRLF +
                             "The last response from the Tarvok was: " + reply + CRLF + CRLF +
                             locationLine(rules.procedure, step));
                    s.CommError = true;
                    s.UploadTotalSteps = 0;
                    break;
                }
            } else if (!reply.empty() && reply[0] == '-' && errorTimer < 3) {
                skipTimer = true;
            } else if (!reply.empty() && reply[0] == '$') {
                warn("RTC Detected", std::string("The Tarvok is reporting that it has an RTC installed.") + CRLF +
                                         CRLF + "As such, you are not able to set a Correction Factor." + CRLF +
                                         "Click OK to continue");
                // The correction box is written only when some window has filled the hook.
                if (linkHooks().clockCorrectionSet) linkHooks().clockCorrectionSet("0");
                s.CommError = true;
                s.UploadTotalSteps = 0;
                break;
            }

            if (!skipTimer) {
                step = "Check UpdateCheckTimer";
                // UpdateCheckTimer is not reset here, so once it passes 2 (about 3 s) each 10 ms
                // poll adds one, reaching 3 within three polls.
                if (rules.clockBoard) {
                    if (s.UpdateCheckTimer > 2) ++errorTimer;
                } else if (s.UpdateCheckTimer > 1) {
                    ++errorTimer;
                    s.UpdateCheckTimer = 0;
                }
            }

            step = "Check ErrorCounter";
            // Because errorTimer stays above 2, the three resends follow one another after only
            // the pause below and SendStr's delay. For the clock board that is about 3 + 3 × 0.2
            // s, near the 3.7 s limit.
            if (errorTimer > 2 && resends < MaxResends) {
                SendStr(command + CR);
                ++resends;
                clk.pump();
                clk.sleep(rules.clockBoard ? 200 : 100);
                continue;
            }
            // Reached on the pass after the third resend if that pass brought no acknowledgement.
            if (resends >= MaxResends) {
                showCommunicationsError(rules.from, rules.sendWord, command, reply, rules.procedure, step);
                s.CommError = true;
                break;
            }
            step = "End of loop";
            clk.pump();
        }
    } catch (...) {
        ShowSystemError(LinkModule, rules.procedure, step, "");
        s.CommError = true;
    }
    setSerialTimer(1, false);
    // The clock board's counter is left above 2 by its wait, so it is zeroed for the next caller;
    // the controller wait already resets it on each increment.
    if (rules.clockBoard) s.UpdateCheckTimer = 0;
    return s.CommError;
}

} // namespace

// runWait sets CommError itself, so only the reset shortcut has to clear it here.
bool CheckInput(std::string& PassedString)
{
    // The controller restarts on the reset command instead of answering it.
    if (PassedString == ResetCommand) {
        store().CommError = false;
        return false;
    }
    return runWait(PassedString, ControllerWait);
}

// The copy lets literals and temporaries reach the overload that takes a modifiable string.
bool CheckInput(const std::string& PassedString)
{
    std::string command = PassedString;
    return CheckInput(command);
}

bool WaitForRTC(std::string& PassedString) { return runWait(PassedString, ClockBoardWait); }

bool WaitForRTC(const std::string& PassedString)
{
    std::string command = PassedString;
    return WaitForRTC(command);
}

void sendAndWait(const std::string& command, ReplyWait wait, int pauseMs)
{
    Declarations& s = store();
    drainInput();
    // LastCommand is both the record of the command and the string the wait receives by reference.
    s.LastCommand = command;
    SendStr(command + CR);
    // The pause comes after SendStr's own SerialDelay sleep, so the two add up.
    if (pauseMs > 0) clock().sleep(pauseMs);
    if (wait == ReplyWait::ClockBoard)
        WaitForRTC(s.LastCommand);
    else
        CheckInput(s.LastCommand);
}

void CheckComPort()
{
    const Declarations& s = store();
    SerialPort& port = serialPort();
    if (!port.isOpen()) {
        // ComPort wins; DTMFComPort is probed only when ComPort is 0.
        const int n = s.ComPort != 0 ? s.ComPort : s.DTMFComPort;
        if (!openPort(n)) {
            std::string text = "ComPort " + std::to_string(n) + " does not currently exist on this system." + CRLF +
                               CRLF +
                               "This is normal in Windows if you are using a USB cable and you do not currently "
                               "have the cable plugged into the computer.";
            const std::string detail = openDetail(n);
            if (!detail.empty()) text += std::string(CRLF) + CRLF + detail;
            warn("Com Port", text, Icon::Information);
            return;
        }
    }
    // Reached after a successful open and also when the port was already open, so an open port is
    // simply closed without any test.
    port.close();
}

} // namespace pelix
