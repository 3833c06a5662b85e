#pragma once
// The commands of the scheduler and unlock-code windows that talk to the
// controller at once, outside Apply and the upload: setting its clock and
// calendar, and sending new unlock, lock and terminator codes. The windows
// only ask and show; what goes on the link is here.

#include "database/Store.h"

#include <string>
#include <vector>

namespace pelix {

// True while one of these commands, or a transmit statistics command, is
// running. Their waits let other window events run, so a second click
// would start a second transfer in the middle of the first: the commands
// ignore a start while this is true.
bool directCommandRunning();

// Marks a direct command as running for its lifetime.
class DirectCommandScope {
public:
    DirectCommandScope();
    ~DirectCommandScope();
    DirectCommandScope(const DirectCommandScope&) = delete;
    DirectCommandScope& operator=(const DirectCommandScope&) = delete;
};

// Sets the controller's clock and calendar from the computer's local time.
// Serial mode opens the port; DTMF mode keys the transmitter, waits TxTemp
// ms and plays port 1's unlock sequence; then SendClockSet. Success ("Done")
// only when neither PortError nor CommError is set; both are cleared and
// the ports released whatever happened. Reads no window and no
// configuration value of the editors. Nothing happens while another direct
// command runs.
void setControllerClock();

// One access code: the unlock code of port 1, 2 or 3, the lock code or
// the terminator, with its value in force, its pending new value ("" when
// none), its send-now flag and the command that changes it.
struct AccessCode {
    int port;             // digit of the serial command; port unlocked first in DTMF mode
    const char* command;  // "*9000", "*9010", "*9020"
    bool& sendNow;
    Text& inForce;
    Text& pending;
    std::string inForceKey;  // keys of section Unlock
    std::string pendingKey;
};
// The five codes in the order they are sent: ports 1-3, lock, terminator.
std::vector<AccessCode> accessCodes();

// Writes the code's two keys (in force and pending) into section Unlock of
// the open database file, one at a time.
void writeAccessCodeKeys(const AccessCode& code);
// Writes only the pending value's key.
void writePendingKey(const AccessCode& code);

// Sends every code whose send-now flag is set: the port unlock codes in
// port order, then the lock code, then the terminator. Each accepted code
// becomes the code in force (its new value emptied, its flag cleared, its
// two keys written); the sequence stops at the first failed command,
// leaving that code and those after it pending. DTMF mode frames each
// change with an unlock and a lock sequence and ends with one more lock
// sequence in the codes then in force. CommError is cleared at the end.
void SendCodeChanges();

} // namespace pelix
