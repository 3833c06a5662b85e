/*
 * Erases every macro in the controller, over the serial link or by DTMF tones, and clears the
 * matching data in the store afterwards. The serial path sends the two erase commands, each
 * awaited and each preceded by a check that the port is open. It then sets each port's active and
 * inactive receiver macros from the store. The DTMF path asks for confirmation, keys the
 * transmitter and plays the same steps, framed by unlock and lock sequences. Both paths return an
 * EraseOutcome, which decides whether clearAllMacrosInStore runs; the serial path ends by closing
 * the port and clearing CommError and PortError.
 */
#include "editors/macro/EraseMacros.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "link/DTMF.h"
#include "link/DirectCommands.h"
#include "link/SendRcvMacros.h"
#include "link/SerialLink.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"

#include <exception>

namespace pelix {

namespace {

// StepWaitMs is the pause before each serial step. DtmfStepWaitMs is the pause between the DTMF
// erase steps and after the erase's lock code.
constexpr int StepWaitMs = 50;
constexpr int DtmfStepWaitMs = 500;

// Every macro of one kind reads "NONE STORED", its text and code flagged
// for the next upload.
template <std::size_t N, std::size_t F>
void clearMacros(TextArray<N>& macros, FlagArray<F>& changed, FlagArray<F>& codeChanged)
{
    // The arrays are addressed from 1 to N, so each flag array must have at least N positions even
    // though its size F is given separately.
    for (int n = 1; n <= static_cast<int>(N); ++n) {
        macros(n) = "NONE STORED";
        changed(n) = true;
        codeChanged(n) = true;
    }
}

void eraseFailure()
{
    prompts().messageBox({"MACRO ERASE FAILURE",
                          "The program could not communicate with the controller and did not erase the macro data in "
                          "the controller",
                          Buttons::OK, Icon::Critical, 0});
}

// The port is open, or was opened again.
bool portReady()
{
    // Reopens the port when an earlier command has closed it; the port counts as ready only when
    // it is open and PortError is clear.
    if (!serialPortOpen()) OpenSerialPort();
    return serialPortOpen() && !store().PortError;
}

// One awaited command; false when it failed.
bool send(const std::string& command)
{
    // The result is read from CommError as sendAndWait leaves it.
    sendAndWait(command);
    return !store().CommError;
}

void notErased()
{
    prompts().messageBox({"MACROS NOT ERASED",
                          "Nothing was sent to the controller: the macros were not erased, neither in Pelix nor in "
                          "the Tarvok",
                          Buttons::OK, Icon::Exclamation, 0});
}

} // namespace

// The terminator is trimmed of blanks before it is appended, so a padded stored value adds only
// its code.
std::string eraseStep1Command() { return "1*400499" + trimBlanks(store().Terminator); }
std::string eraseStep2Command() { return "1*400699" + trimBlanks(store().Terminator); }

std::string rcvMacroCommand(int port, bool active)
{
    const Declarations& s = store();
    const Text& macro = active ? s.RcvMacroActive(port) : s.RcvMacroInactive(port);
    // Example: port 2, active, gives "2*21131" followed by the trimmed active receiver macro of
    // port 2.
    return std::to_string(port) + "*2113" + (active ? "1" : "0") + trimBlanks(macro);
}

EraseOutcome EraseMacros_Serial()
{
    Declarations& s = store();
    EraseOutcome outcome = EraseOutcome::NotSent;
    try {
        clock().sleep(StepWaitMs);
        // Step 2 runs only after step 1 was acknowledged, and the outcome becomes Erased only when
        // both were.
        if (portReady() && send(eraseStep1Command())) {
            clock().sleep(StepWaitMs);
            if (portReady() && send(eraseStep2Command())) outcome = EraseOutcome::Erased;
        }
        // NotSent here means step 1 or step 2 failed or the port was not ready.
        if (outcome == EraseOutcome::NotSent) {
            eraseFailure();
        } else {
            // The macros are gone; the receiver macros follow, each port's
            // second command awaited before the next port.
            clock().sleep(StepWaitMs);
            bool all = portReady();
            // Stops at the first failed receiver command. No success box then shows, yet the
            // outcome stays Erased because steps 1 and 2 went out.
            for (int p = 1; all && p <= 3; ++p) all = send(rcvMacroCommand(p, true)) && send(rcvMacroCommand(p, false));
            if (all)
                prompts().messageBox({"Erase All Macros", "The macros were erased in the controller", Buttons::OK,
                                      Icon::Information, 0});
        }
    } catch (const std::exception& e) {
        // The program goes on: the port is closed below and nothing changes.
        prompts().messageBox(
            {"***** Pelix SYSTEM ERROR *****",
             "Error Number = 0\r\nError = " + std::string(e.what()) +
                 "\r\nLocation = Macros: EraseMacros_Serial\r\n\r\nAn error occurred during serial communications "
                 "with the controller\r\nPlease run the program again.  If the error continues, please notify Zelvane "
                 "and make sure you give them the information above.",
             Buttons::OK, Icon::Critical, 0});
        // An exception counts as nothing sent, even when the erase steps had already been
        // acknowledged.
        outcome = EraseOutcome::NotSent;
    }
    // Reached on every path, including after an exception.
    closeSerialPort();
    s.CommError = false;
    s.PortError = false;
    return outcome;
}

EraseOutcome EraseMacros_DTMF()
{
    Declarations& s = store();
    const Answer ready = prompts().messageBox(
        {"ERASE ALL MACROS",
         "Pelix Prepared to send commands to controller to erase all macros\r\nIs your computer connected to the "
         "radio and is the radio tuned to the proper frequency for repeater control?\r\n\r\nYES to proceed and send "
         "the erase command, NO to cancel without sending the erase command",
         Buttons::YesNo, Icon::Question, 0});
    // Any answer but Yes stops before the transmitter is keyed.
    if (ready != Answer::Yes) {
        notErased();
        return EraseOutcome::NotSent;
    }
    KeyTransmitter(true);
    if (s.PortError) {
        // Tones without a keyed transmitter reach nobody.
        s.PortError = false;
        notErased();
        return EraseOutcome::NotSent;
    }
    clock().sleep(s.TxTemp);
    // The erase is framed by port 1's unlock and one lock code; each port's receiver macros then
    // get their own unlock and lock.
    SendUnlockDTMF("1");
    SendEraseMacrosStep1();
    clock().sleep(DtmfStepWaitMs);
    SendEraseMacrosStep2();
    SendLockCode();
    clock().sleep(DtmfStepWaitMs);
    // DTMF reports Erased once the tones have played; no reply is read.
    for (std::int16_t p = 1; p <= 3; ++p) {
        SendUnlockDTMF(std::to_string(p));
        SendRcvMacros(p);
        SendLockCode();
    }
    KeyTransmitter(false);
    s.CommError = false;
    return EraseOutcome::Erased;
}

void clearAllMacrosInStore()
{
    Declarations& s = store();
    clearMacros(s.Macro, s.MacroChanged, s.MacroCodeChanged);
    clearMacros(s.ShortMacro, s.ShortMacroChanged, s.ShortMacroCodeChanged);
    clearMacros(s.ExtendedMacro, s.ExtendedMacroChanged, s.ExtendedMacroCodeChanged);
    // All 105 port restrictions, addressed from 1 to 105.
    for (int m = 1; m <= 105; ++m) {
        s.PortToAllow(m) = "123";
        s.PortToAllowChanged(m) = true;
    }
    s.DataSaved = false;
}

} // namespace pelix
