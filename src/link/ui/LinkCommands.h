#pragma once
// The link's commands in the main window: the toolbar's Restart, Set Clock
// and Get Version buttons, help, company information, the DTMF test pad and
// the manual data sender; and the port services the settings menus call.

class QWidget;

namespace pelix {

// Registers the commands below with the shell (Toolbar1(9), Toolbar1(11),
// mnuCHM, mnuCompany, MnuTestPad, MnuManualData) and installs CheckComPort
// and closeSerialPort as shell services. Call once at start-up.
void registerLinkCommands();

// Toolbar button 9: asks, then sends the reset command twice over the
// serial cable (refused in DTMF mode).
void RestartTarvok_Click();
// Toolbar button 11: asks the controller for its firmware version and
// shows it (refused in DTMF mode).
void GetVersion_Click();
// Toolbar button 10: the scheduler editor's clock command
// (linkHooks().clockSet), when it is there.
void mnuSetClock_Click();
// F1: Pelix_Programmer8_00.chm, as shipped with the program, in the help
// viewer; a box names the path (or the file looked for) when nothing can
// show it.
void mnuCHM_Click();
// The modal "Company Information" window.
void mnuCompany_Click(QWidget* parent = nullptr);
// The DTMF test pad, modal; no guard.
void MnuTestPad_Click(QWidget* parent = nullptr);
// The unapplied-changes guard first, then the manual sender, modal.
void MnuManualData_Click(QWidget* parent = nullptr);

} // namespace pelix
