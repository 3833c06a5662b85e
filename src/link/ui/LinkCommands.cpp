/*
 * Ties the link's menu and toolbar commands to the shell and carries them out.
 * registerLinkCommands puts six click handlers in the shell's command table under their control
 * names and hands CheckComPort and closeSerialPort to the shell services. Restart and Get Version
 * need the serial cable: they are refused when store().ComPort is 0, open the port themselves when
 * it is closed, and close it and stop the idle timer when done. The company information, test pad
 * and manual sender windows are shown modally through showModal, over the given parent or else the
 * main window.
 */
#include "link/ui/LinkCommands.h"

#include "database/Store.h"
#include "link/SerialLink.h"
#include "link/ui/ManualSendData.h"
#include "link/ui/TTPad.h"
#include "platform/Platform.h"
#include "shell/Startup.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelix {

namespace {

// Shown, with ProgramTitle as its title, by Restart and Get Version when store().ComPort is 0.
constexpr const char* SerialOnly = "This feature can only be used with a direct serial connection";
constexpr const char* HelpFile = "Pelix_Programmer8_00.chm";

// Called with only a title and text, it shows a plain OK box with no icon; it returns the button
// pressed, so callers compare the result with Answer::Yes.
Answer box(const std::string& title, const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None)
{
    return prompts().messageBox({title, text, buttons, icon, 0});
}

// Turns serial timer 1 off and zeroes the count that GetVersion's wait loop compares with 2, so
// the next query starts from zero.
void stopIdleTimer()
{
    setSerialTimer(1, false);
    store().UpdateCheckTimer = 0;
}

// Uses the given parent, or the main window when the caller passes none, which is the default
// nullptr.
QWidget* mainWindow(QWidget* parent) { return parent ? parent : PelixMain::instance(); }

// Shows a window modally and destroys it when it closes.
template <class Window>
void showModal(QWidget* parent)
{
    // Window must take a QWidget* parent in its constructor; exec() blocks in its own event loop
    // until the window is closed.
    Window window(mainWindow(parent));
    window.exec();
}

// About box: the program's dotted version and support hints in a word-wrapped label, with a
// default OK button that accepts.
class CompanyInformation : public QDialog {
public:
    explicit CompanyInformation(QWidget* parent) : QDialog(parent)
    {
        setObjectName("frmCompany");
        setWindowTitle("Company Information");
        auto* layout = new QVBoxLayout(this);
        auto* text = new QLabel(QString::fromStdString(
                                    std::string("Zelvane Pelix Programmer ") + programVersionDotted() +
                                    "\n\nProgramming software for the Tarvok three-port repeater controller.\n"
                                    "For support, please have the controller's firmware version (Get Version) and "
                                    "the load report (View Error Log) at hand."),
                                this);
        text->setObjectName("lblCompany");
        text->setWordWrap(true);
        auto* ok = new QPushButton("OK", this);
        ok->setObjectName("cmdOK");
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        layout->addWidget(text);
        layout->addWidget(ok, 0, Qt::AlignRight);
    }
};

} // namespace

void registerLinkCommands()
{
    registerCommand("Toolbar1(9)", RestartTarvok_Click);
    registerCommand("Toolbar1(11)", GetVersion_Click);
    registerCommand("mnuCHM", mnuCHM_Click);
    // A default argument is not part of a function's type, so the three functions that take a
    // QWidget* are wrapped in lambdas; each lambda calls its function with the default nullptr, so
    // the window opens over the main window.
    registerCommand("mnuCompany", [] { mnuCompany_Click(); });
    registerCommand("MnuTestPad", [] { MnuTestPad_Click(); });
    registerCommand("MnuManualData", [] { MnuManualData_Click(); });
    // The shell reaches these two port routines through its services table.
    shellServices().checkComPort = CheckComPort;
    shellServices().closeSerialPort = closeSerialPort;
}

void RestartTarvok_Click()
{
    // The question comes before the port check, so with ComPort 0 the user is asked first and then
    // told the feature is serial-only.
    if (box("Restart", "This will restart the Tarvok. Are you sure want to reboot the controller?", Buttons::YesNo) !=
        Answer::Yes)
        return;
    if (store().ComPort == 0) {
        box(ProgramTitle, SerialOnly);
        return;
    }
    if (!serialPortOpen()) OpenSerialPort();
    const std::string reset = std::string(ResetCommand) + "\r";
    // The reset command, ended by a carriage return, is sent twice, with a sleep(100) pause
    // between the two.
    SendStr(reset);
    clock().sleep(100);
    SendStr(reset);
    // No reply is read; the port is closed and the idle timer stopped right after the second send.
    closeSerialPort();
    stopIdleTimer();
}

void GetVersion_Click()
{
    Declarations& s = store();
    if (s.ComPort == 0) {
        box(ProgramTitle, SerialOnly);
        return;
    }
    // If the port is still closed after the attempt, no query is sent and no box appears; only the
    // timer is stopped at the end.
    if (!serialPortOpen()) OpenSerialPort();
    if (serialPortOpen()) {
        // Timer 1 runs and the count starts at 0; the loop gives up once the count reaches 2, and
        // nothing inside the loop raises it.
        setSerialTimer(1, true);
        s.UpdateCheckTimer = 0;
        SendStr("\r");
        clock().sleep(200);
        // Whatever came before the query is no answer to it.
        drainInput();
        SendStr("1GetVersion\r");
        std::string title = ProgramTitle;
        std::string message;
        // Polls until a reply arrives or the count runs out. Events are pumped before the read and
        // again before the count check, with a sleep(50) between rounds.
        for (;;) {
            clock().pump();
            const std::string reply = readInput();
            if (!reply.empty()) {
                stopIdleTimer();
                // The first character becomes the part before the dot and up to four more follow
                // it: a reply of 80012 reads 8.0012, and a one-character reply 8 reads 8. with
                // nothing after.
                message = "The Firmware Version installed in this controller is " + reply.substr(0, 1) + "." +
                          reply.substr(1, 4);
                break;
            }
            clock().pump();
            if (s.UpdateCheckTimer >= 2) {
                stopIdleTimer();
                title = "Serial Timeout";
                message = "Unable to establish connection with controller. Please check serial connection and press "
                          "OK to continue.";
                break;
            }
            clock().sleep(50);
        }
        // One box either way, showing the version or, under the title Serial Timeout, the timeout
        // message; the port is closed after it.
        box(title, message);
        closeSerialPort();
    }
    stopIdleTimer();
}

void mnuSetClock_Click()
{
    // Does nothing when no clockSet hook is installed.
    if (linkHooks().clockSet) linkHooks().clockSet();
}

void mnuCHM_Click()
{
    // The help file ships with the program; where it is not found, the box
    // names the file that was looked for.
    const std::string shipped = desktop().shippedFile(HelpFile);
    // When the file is not found, the box shows the bare file name.
    const std::string path = shipped.empty() ? std::string(HelpFile) : shipped;
    // With no shipped file, openHelp is never called and the box appears at once; otherwise the
    // box appears only when openHelp returns false.
    if (shipped.empty() || !desktop().openHelp(path))
        box(ProgramTitle, "The help file could not be shown:\r\n\r\n" + path + "\r\n\r\n" +
                              "Please check that it is there and that a help viewer is installed.",
            Buttons::OK, Icon::Exclamation);
}

void mnuCompany_Click(QWidget* parent) { showModal<CompanyInformation>(parent); }

void MnuTestPad_Click(QWidget* parent) { showModal<TTPad>(parent); }

void MnuManualData_Click(QWidget* parent)
{
    // Any nonzero result from the unapplied-changes check keeps the sender closed; with no main
    // window the check is skipped.
    if (PelixMain* w = PelixMain::instance(); w && w->fCheckUnappliedChanges() != 0) return;
    showModal<ManualSendData>(parent);
}

} // namespace pelix
