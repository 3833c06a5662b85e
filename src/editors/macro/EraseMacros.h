#pragma once
// Erasing all macros in the controller: the two erase commands (all
// macros, all port restrictions) and then each port's receiver macros set
// to macro 90; over the serial cable or by DTMF through the radio. What the
// window does with the configuration afterwards depends on whether the
// erase went out.

#include <string>

namespace pelix {

enum class EraseOutcome {
    NotSent,     // nothing reached the controller (refused, no answer, port not open)
    Erased,      // the erase went out (serial: steps 1 and 2 acknowledged)
};

// The serial command texts, as sent (without the carriage return); T is the
// terminator in force.
std::string eraseStep1Command();
std::string eraseStep2Command();
// Step 3 (active = true) or 4 of a port, with the stored receiver macro.
std::string rcvMacroCommand(int port, bool active);

// Serial mode: steps 1 and 2, then steps 3 and 4 of ports 1 to 3, each
// awaited. When steps 1 and 2 were not both acknowledged (no answer, a
// port that cannot be opened or closes under the command): "MACRO ERASE
// FAILURE". Any other run-time error: the system error box (the program
// goes on) and nothing counts as sent. All four steps of all ports acknowledged: "The
// macros were erased in the controller". The port is closed and CommError
// cleared at the end.
EraseOutcome EraseMacros_Serial();

// DTMF mode: asks whether the radio is ready; Yes keys the transmitter and
// plays the erase (framed by port 1's unlock and the lock code), then each
// port's receiver macros (framed by that port's unlock and the lock code).
// No, or a transmitter that cannot be keyed: nothing is played and the user
// is told the macros were not erased.
EraseOutcome EraseMacros_DTMF();

// The local clearing after an erase that went out: every macro of the
// three kinds "NONE STORED", every port restriction "123", their change
// flags (codes included) set, DataSaved cleared.
void clearAllMacrosInStore();

} // namespace pelix
