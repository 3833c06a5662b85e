#include "editors/macro/ControllerCommands.h"

#include "database/KeyLoad.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "editors/port/TxStatistics.h"
#include "link/DTMF.h"
#include "link/DirectCommands.h"
#include "link/SerialLink.h"
#include "platform/Platform.h"

#include <exception>

namespace pelix {

namespace {

bool gRunning = false;

constexpr const char* UnlockSection = "Unlock";

void showSystemErrorHere(const char* module, const char* procedure, const std::string& step)
{
    try {
        ShowSystemError(module, procedure, step, "");
    } catch (const std::exception&) {
        // A failing error box must not stop the release of the ports.
    }
}

// One code change: `command` ("*9000") and the new code. `port` is the
// port digit of the serial command and, in DTMF mode, the port unlocked
// first; the keys end with the terminator in force. True when the
// controller took it.
bool sendChange(int port, const std::string& command, const std::string& code)
{
    Declarations& s = store();
    if (s.ComPort != 0) {
        sendAndWait(std::to_string(port) + command + code);
    } else {
        SendUnlockDTMF(std::to_string(port));
        playCommandKeys(command);
        SendDTMFString(code);
        SendDTMFDigit(s.Terminator);
    }
    if (s.CommError) return false;
    if (s.ComPort == 0) SendLockCode();
    return true;
}

} // namespace

bool directCommandRunning() { return gRunning || statisticsBusy(); }

DirectCommandScope::DirectCommandScope() { gRunning = true; }
DirectCommandScope::~DirectCommandScope() { gRunning = false; }

void setControllerClock()
{
    if (directCommandRunning()) return;
    DirectCommandScope running;
    Declarations& s = store();
    std::string step = "Begin";
    try {
        if (s.ComPort != 0) {
            step = "Open serial port";
            OpenSerialPort();
        } else {
            step = "Key transmitter";
            KeyTransmitter(true);
            clock().sleep(s.TxTemp);
            SendUnlockDTMF("1");
        }
        step = "Send clock";
        SendClockSet();
        if (!s.PortError && !s.CommError)
            prompts().messageBox({"Done", "Clock and Calendar have been successfully set", Buttons::OK, Icon::None, 0});
    } catch (const std::exception&) {
        showSystemErrorHere("Scheduler", "ClockSet_Click", step);
    }
    s.PortError = false;
    s.CommError = false;
    if (s.ComPort == 0) KeyTransmitter(false);
    closeSerialPort();
}

std::vector<AccessCode> accessCodes()
{
    Declarations& s = store();
    std::vector<AccessCode> codes;
    for (int p = 1; p <= 3; ++p)
        codes.push_back({p, "*9000", s.NewPortUnlockChanged(p), s.CurrentPortUnlock(p), s.NewPortUnlock(p),
                         indexedKey("CurrentPortUnlock", p), indexedKey("NewPortUnlock", p)});
    codes.push_back({1, "*9010", s.NewLockChanged, s.Lock, s.NewLock, "Lock", "NewLock"});
    codes.push_back({1, "*9020", s.NewTerminatorChanged, s.Terminator, s.NewTerminator, "Terminator", "NewTerminator"});
    return codes;
}

void writeAccessCodeKeys(const AccessCode& code)
{
    WriteSetting(UnlockSection, code.inForceKey, code.inForce, store().DatFilePath);
    writePendingKey(code);
}

void writePendingKey(const AccessCode& code)
{
    WriteSetting(UnlockSection, code.pendingKey, code.pending, store().DatFilePath);
}

void SendCodeChanges()
{
    Declarations& s = store();
    const bool dtmf = s.ComPort == 0;
    std::string step = "Open";
    try {
        if (dtmf) {
            KeyTransmitter(true);
            clock().sleep(s.TxTemp);
        } else if (!serialPortOpen()) {
            OpenSerialPort();
        }
        SendStr("\r");
        clock().sleep(100);

        // The changed port unlock codes in port order, the lock code, the
        // terminator. The lock sequence after a lock or terminator change
        // still plays the previous lock code and terminator.
        for (const AccessCode& c : accessCodes()) {
            if (!c.sendNow) continue;
            step = c.command;
            if (!sendChange(c.port, c.command, c.pending)) break;
            c.sendNow = false;
            c.inForce = c.pending;
            c.pending.clear();
            writeAccessCodeKeys(c);
        }
    } catch (const std::exception&) {
        showSystemErrorHere("frmUnlock", "SendCodeChanges", step);
    }
    if (dtmf) {
        // The closing lock sequence, in the codes now in force.
        SendLockCode();
        KeyTransmitter(false);
    } else {
        closeSerialPort();
    }
    s.CommError = false;
}

} // namespace pelix
