/*
 * Runs the checks that decide whether the Upload dialog may open. uploadChecks needs a loaded file
 * and the caller's guard to return 0. It then opens the serial port if needed and asks the user to
 * confirm a firmware mismatch in the file. When a COM port is set, serialHandshake sends the
 * access command, reconciles the file's EEPROM option with the controller's reply and reads the
 * firmware and clock-board versions into the shared store. Each wait for a reply is bounded by the
 * store's UpdateCheckTimer, which startIdleCounter resets before the wait begins.
 */
#include "link/UploadCommand.h"

#include "database/Sections.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "link/AccessCode.h"
#include "link/SerialLink.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"
#include "shell/Startup.h"

#include <algorithm>
#include <cctype>

namespace pelix {

namespace {

// Line break used inside the message-box texts.
constexpr const char* CRLF = "\r\n";
// The value UpdateCheckTimer must reach before awaitAnswer gives up and shows the timeout box.
constexpr int ReplyLimitSeconds = 4;

// A step that fails at run time is passed over.
template <class Step>
void skipOnError(Step step)
{
    // Any exception is swallowed, so the caller's captured variables keep whatever value they held
    // before the throw.
    try {
        step();
    } catch (...) {
    }
}

Answer ask(const std::string& title, const std::string& text, Icon icon)
{
    // Yes/No box; callers compare the result with Answer::Yes, so any other answer counts as no.
    return prompts().messageBox({title, text, Buttons::YesNo, icon, 1});
}

void writeVersionKey(const std::string& key, const std::string& value)
{
    // Writes into the "Version" section of the DAT file named by store().DatFilePath.
    WriteSetting("Version", key, value, store().DatFilePath);
}

// Step 4: the firmware version of the file. False when the user declined.
bool fileVersionAccepted()
{
    Declarations& s = store();
    const std::string proceed = std::string("Do you wish to proceed anyway? (if you do, your dat file will be "
                                            "updated with this version number)") +
                                CRLF + "YES to proceed" + CRLF + "NO to cancel upload";
    // With no version in the file the key is written whatever the user answers, and only the
    // answer decides the return value.
    if (s.FirmwareVersion.empty()) {
        const Answer a = ask("VERSION DIFFERENCE",
                             std::string("The Firmware version is not defined") + CRLF +
                                 "This Pelix is for Firmware version: " + s.FirmwareFamily + "xx" + CRLF + CRLF +
                                 "Uploading a DAT file for one version of the firmware with Pelix for a different "
                                 "version can create errors in your data" +
                                 CRLF + CRLF + proceed,
                             Icon::Question);
        skipOnError([] { writeVersionKey("PelixVersion", "8"); });
        return a == Answer::Yes;
    }
    // rfind at position 0 is a prefix test: with family "8", a file version "805" passes silently
    // while "761" raises the warning.
    if (s.FirmwareVersion.rfind(s.FirmwareFamily, 0) != 0) {
        const Answer a =
            ask("VERSION DIFFERENCE",
                "This version of Pelix is for use with Firmware version " + s.FirmwareFamily + "xx" + CRLF +
                    "This DAT file is for Firmware version " + s.FirmwareVersion + CRLF + CRLF +
                    "This version of the Pelix is NOT consistent with the Firmware version of the DAT file" + CRLF +
                    "Uploading the DAT file with this version of the Pelix could create errors in your controller" +
                    CRLF + CRLF + proceed,
                Icon::Critical);
        // Declining returns before anything is written; accepting writes both keys and then falls
        // through to true.
        if (a != Answer::Yes) return false;
        skipOnError([] {
            writeVersionKey("FirmwareVersion", "800");
            writeVersionKey("PelixVersion", "800");
        });
    }
    return true;
}

void showSerialTimeout()
{
    prompts().messageBox({"Serial Timeout",
                          "Unable to establish connection with controller. Please check serial connection and press "
                          "OK to continue.",
                          Buttons::OK, Icon::None, 0});
}

// Waits for an answer of any kind. The limit runs on the main window's
// idle counter; each pass pumps the messages and sleeps 10 ms, so the wait
// does not spin a core. "" after the "Serial Timeout" box.
std::string awaitAnswer(int sleepAfterEmptyMs = 10)
{
    Declarations& s = store();
    for (;;) {
        std::string input = readInput();
        if (!input.empty()) return input;
        clock().pump();
        // The check comes after pumping, so a counter tick delivered by the pump is seen on this
        // pass; the empty string returned here is what every caller tests for.
        if (s.UpdateCheckTimer >= ReplyLimitSeconds) {
            showSerialTimeout();
            return {};
        }
        clock().sleep(sleepAfterEmptyMs);
    }
}

void startIdleCounter()
{
    // The counter is zeroed before the timer is enabled, so the wait starts counting from zero.
    store().UpdateCheckTimer = 0;
    setSerialTimer(1, true);
}

// Step 5.7: the file's EEPROM option against the controller's answer.
// False when the user declined.
bool eepromStatusAccepted()
{
    Declarations& s = store();
    // Only the exact reply "YES" means the controller has EEPROM.
    const bool reportsEEPROM = s.AccessReply == "YES";
    // A reply that is neither "YES" nor "NO" skips the reconciliation and lets the upload go on.
    if (s.AccessReply != "YES" && s.AccessReply != "NO") return true;
    if (reportsEEPROM == s.HasEEPROM) return true;
    const std::string first =
        reportsEEPROM
            ? "Your dat file reports your controller does NOT have EEPROM installed but your controller reports it DOES."
            : "Your dat file reports your controller DOES have EEPROM installed but your controller reports it does NOT.";
    // First question: any answer but Yes cancels the upload.
    if (ask("EEPROM STATUS",
            first + CRLF + "Do you wish to proceed anyway? " + CRLF + "YES to proceed" + CRLF + "NO to cancel upload",
            Icon::Question) != Answer::Yes)
        return false;
    // Second question: No uploads with the file's setting unchanged.
    if (ask("EEPROM STATUS",
            std::string("Do you wish for Pelix to overwrite your EEPROM setting in your dat file to reflect what the "
                        "controller reports?") +
                CRLF + "YES to overwrite your dat file EEPROM setting and then Upload" + CRLF +
                "NO to Upload without changing your dat file",
            Icon::Question) != Answer::Yes)
        return true;
    // Store flag, both menu check marks and the DAT key all take the controller's value.
    s.HasEEPROM = reportsEEPROM;
    optionMenus().setChecked(EEPROMMenu.yesItem, reportsEEPROM);
    optionMenus().setChecked(EEPROMMenu.noItem, !reportsEEPROM);
    skipOnError([&] { writeVersionKey("HasEEPROM", reportsEEPROM ? "1" : "0"); });
    // Macros 91 to 105 were not read while the option was off: read them
    // now, so that the upload sends the file's macros and a later save
    // keeps them. Nothing else is read again; unsaved edits stay.
    if (reportsEEPROM) skipOnError([] { LoadExtendedMacroKeys(); });
    return true;
}

// Step 5: the serial handshake and the version queries. False to stop.
bool serialHandshake()
{
    Declarations& s = store();
    // Every serialPortOpen test in this function returns false rather than writing to a closed
    // port.
    if (!serialPortOpen()) return false;
    // A bare CR, then discarding the input, removes partial replies before the access command goes
    // out.
    SendStr("\r");
    clock().sleep(50);
    drainInput();
    clock().sleep(50);
    SendStr(accessCommand() + "\r");
    clock().sleep(100);

    startIdleCounter();
    const std::string access = awaitAnswer();
    if (access.empty()) return false;
    // Only the first three characters count, so a reply such as "YES+" gives "YES".
    s.AccessReply = trimBlanks(access.substr(0, 3));

    if (!serialPortOpen()) return false;
    // Sent twice, 100 ms apart; no reply is read for it.
    for (int i = 0; i < 2; ++i) {
        SendStr("1*20990\r");
        clock().sleep(100);
    }
    if (!eepromStatusAccepted()) return false;

    clock().sleep(100);
    startIdleCounter();
    if (!serialPortOpen()) return false;
    // The first answer flushes what the earlier commands left behind.
    SendStr("1GetVersion\r");
    clock().sleep(100);
    if (awaitAnswer().empty()) return false;

    // Only the counter is reset here; the timer is still running from startIdleCounter. This
    // second answer is the one parsed.
    s.UpdateCheckTimer = 0;
    SendStr("1GetVersion\r");
    const std::string version = awaitAnswer(50);
    if (version.empty()) return false;
    // For example, "805+" gives "805".
    s.FirmwareVersion = firmwareVersionOf(version);

    if (!serialPortOpen()) OpenSerialPort();
    clock().sleep(100);
    startIdleCounter();
    if (!serialPortOpen()) return false;
    SendStr("1GetRTCVersion\r");
    clock().sleep(100);
    const std::string rtc = awaitAnswer(50);
    if (rtc.empty()) return false;
    // Keeps three characters, such as "5.1", which the upload walk compares to choose its reply
    // wait.
    s.RTCVersion = rtc.substr(0, 3);

    if (firmwareTooOld(s.FirmwareVersion)) {
        const std::string& v = s.FirmwareVersion;
        // The shown version is the first digit, a dot, then the last four characters when longer
        // than four, else the rest: "760" shows as "7.60", "76012" as "7.6012".
        prompts().messageBox({ProgramTitle,
                              "The firmware version installed in your Tarvok is " + v.substr(0, 1) + "." +
                                  (v.size() > 4 ? v.substr(v.size() - 4) : v.substr(std::min<std::size_t>(1, v.size()))) +
                                  " This version Pelix is not compatible - Firmware Version must be " + "8" +
                                  " or later.",
                              Buttons::OK, Icon::Information, 0});
        // Turns off the serial timer that startIdleCounter enabled before refusing.
        setSerialTimer(1, false);
        return false;
    }
    return true;
}

} // namespace

std::string firmwareVersionOf(const std::string& answer)
{
    std::string text = answer;
    // Line breaks are removed wherever they occur, so "\r\n805+" still gives "805".
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    const std::string first = text.substr(0, 5);
    // The cast to unsigned char keeps isdigit defined for any byte; an empty answer yields "".
    const auto end = std::find_if(first.begin(), first.end(), [](unsigned char c) { return !std::isdigit(c); });
    return std::string(first.begin(), end);
}

bool firmwareTooOld(const std::string& firmwareVersion)
{
    const std::string head = firmwareVersion.substr(0, 3);
    // Fed by firmwareVersionOf, which keeps only digits, so head is digits or empty. Empty counts
    // as 0 and is too old; "805" gives 805, which passes.
    const int number = head.empty() ? 0 : std::stoi(head);
    return number < 761;
}

bool uploadChecks(const std::function<std::int16_t()>& checkUnappliedChanges)
{
    Declarations& s = store();
    if (!s.FileLoaded) {
        prompts().messageBox({"Controller Update Error",
                              "You do not have a DAT file open to be loaded to the controller", Buttons::OK,
                              Icon::Exclamation, 0});
        return false;
    }
    // An empty function skips this guard; any nonzero result stops.
    if (checkUnappliedChanges && checkUnappliedChanges() != 0) return false;
    skipOnError([] {
        if (!serialPortOpen()) OpenSerialPort();
    });
    bool accepted = true;
    // If the version step throws, accepted stays true and the checks go on.
    skipOnError([&] { accepted = fileVersionAccepted(); });
    if (!accepted) return false;
    // With ComPort 0 the upload is sent as tones, so the checks end here without a handshake.
    if (s.ComPort == 0) return true;
    bool passed = false;
    // If the handshake throws, passed stays false and the dialog does not open.
    skipOnError([&] { passed = serialHandshake(); });
    return passed;
}

} // namespace pelix
