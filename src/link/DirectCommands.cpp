/*
 * Sends controller commands that bypass the upload: the clock set, which has a serial path and a
 * DTMF path, and fixed-key commands. playCommand plays a command's keys through playCommandKeys,
 * which sends each "*" as its code "11", and then plays the terminator. The clock is read once, so
 * the date and the time come from the same instant.
 */
#include "link/DirectCommands.h"

#include "database/Store.h"
#include "link/DTMF.h"
#include "link/SerialLink.h"
#include "platform/Platform.h"

#include <cstdio>

namespace pelix {

namespace {

// The fixed keys of a command, then the terminator.
void playCommand(const std::string& keys)
{
    playCommandKeys(keys);
    SendDTMFDigit(store().Terminator);
}

// "mmddyyhhnnss" of one reading of the computer's clock.
std::string clockDigits()
{
    const Clock::LocalTime t = clock().localTime();
    char text[32];
    // Each field is taken modulo 100 to keep it to two digits, so the year 2024 becomes "24".
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d", t.month % 100, t.day % 100, t.year % 100,
                  t.hour % 100, t.minute % 100, t.second % 100);
    return text;
}

} // namespace

void SendClockSet()
{
    Declarations& s = store();
    if (s.CommError) return;
    const std::string digits = clockDigits();
    // The first six characters are mmddyy and the next six are hhnnss.
    const std::string date = digits.substr(0, 6);
    const std::string time = digits.substr(6, 6);
    Clock& clk = clock();

    // In serial mode, each later step runs only while CommError is still clear.
    if (s.ComPort != 0) {
        clk.sleep(50);
        sendAndWait("1*5101" + date);
        clk.pump();
        if (!s.CommError) {
            SendStr("\r");
            clk.sleep(100);
            sendAndWait("1*5100" + time);
            clk.pump();
            if (!s.CommError) {
                clk.pump();
                clk.sleep(100);
            }
        }
        // Reached whether or not a command failed, so the port is closed on every serial path.
        closeSerialPort();
        return;
    }

    // DTMF mode plays both commands and the lock sequence in one keying, with no check of
    // CommError between them.
    KeyTransmitter(true);
    playCommand("*5101" + date);
    playCommand("*5100" + time);
    SendLockCode();
    KeyTransmitter(false);
}

void SendControllerReset() { playCommand("*21999"); }

void SendEraseMacrosStep1() { playCommand("*400499"); }

void SendEraseMacrosStep2() { playCommand("*400699"); }

} // namespace pelix
