// The main window's commands: the File menu and the recent files, the link
// settings of the Configure menu and the controller option menus.

#include "shell/ui/PelixMain.h"

#include "database/Loader.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "database/Writer.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"
#include "shell/ShellSettings.h"
#include "shell/Startup.h"
#include "shell/ui/About.h"
#include "shell/ui/MainHelpers.h"
#include "shell/ui/ShellRegistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>

#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

namespace pelix {

using namespace mainwin;

namespace {

// Picks the folder the file dialogs open in. With DatFilePath "/data/site.dat" it gives "/data". A
// bare "site.dat" has an empty parent, so it falls through to HOME, and to the program folder when
// HOME is unset.
std::string dialogFolder()
{
    const std::string& path = store().DatFilePath;
    if (!path.empty()) {
        std::string folder = std::filesystem::path(path).parent_path().string();
        if (!folder.empty()) return folder;
    }
    const char* home = std::getenv("HOME");
    return home ? std::string(home) : desktop().programFolder();
}

// Asked by both File, Exit and closing the window, so the two ways out put the same Yes/No/Cancel
// choice.
const std::string kExitQuestion =
    "You have not saved your new settings. All changes will be lost unless you do. Do you want to save the "
    "database file before exiting?";

// The controller option menus: item names, flag, key and question texts
// (index 0 for the No item, 1 for the Yes item).
struct OptionRow {
    OptionMenuNames names;
    // A pointer to the Declarations member that the row's Yes and No items switch. chooseOption
    // reaches it through the store with `.*`.
    bool Declarations::*flag;
    // The key written under the "Version" section of the database file itself, so the choice is
    // stored with that file.
    const char* key;
    const char* title;  // nullptr: no question
    // first, second and cancelLine are chained into one question: first[v] + second[v], a confirm
    // request, then cancelLine[v], where v is 1 when switching to Yes.
    const char* first[2];
    const char* second[2];
    const char* cancelLine[2];
};

// Indexed by static_cast<int>(Option), so the rows must stay in the order of the Option values.
// The DVR row has no title, so it switches without a question.
const OptionRow kOptionRows[] = {
    {RTCMenu, &Declarations::HasRTC, "HasRTC", "Change RTC Status",
     {"You are changing this file from RTC-YES (the controller HAS an RTC) to RTC-NO (the controller does NOT "
      "have an RTC).",
      "You are changing this file from RTC-NO (the controller does NOT have an RTC) to RTC-YES (the controller "
      "HAS an RTC)."},
     {"  This will block access to message macros 41-70, remote base memories 11-40, and DTMF 21-50",
      "  This will provide access to message macros 41-70, remote base memories 11-40, and DTMF 21-50"},
     {"CANCEL to cancel the change and leave the file as RTC-YES",
      "CANCEL to cancel the change and leave the file as RTC-NO"}},
    {NaltoMenu, &Declarations::HasNalto, "HasNalto", "Change Nalto Status",
     {"You are changing this file from YES (the controller HAS an Nalto) to NO (the controller does NOT have an "
      "Nalto).",
      "You are changing this file from NO (the controller DOES NOT have an Nalto) to YES (the controller DOES "
      "have an Nalto)."},
     {"  This will block access to all Autopatch sections", "  This will allow access to all Autopatch sections"},
     {"CANCEL to cancel the change and leave the file as YES", "CANCEL to cancel the change and leave the file as NO"}},
    {EEPROMMenu, &Declarations::HasEEPROM, "HasEEPROM", "Change External EEPROM Status",
     {"You are changing this file from EEPROM-YES (the controller HAS External EEPROM installed) to EEPROM-NO "
      "(the controller does NOT have external EEPROM).",
      "You are changing this file from EEPROM-NO (the controller does NOT have External EEPROM installed) to "
      "EEPROM-YES (the controller HAS have external EEPROM)."},
     {"  This will block access to Macros 91 - 105", "  This will provide access to Macros 91 - 105"},
     {"CANCEL to cancel the change and leave the file as EEROM-YES",
      "CANCEL to cancel the change and leave the file as EEROM-NO"}},
    {DVRMenu, &Declarations::DVRWrite, "DVRWrite", nullptr, {}, {}, {}},
};

} // namespace

// ---- Recent files and dialogs ---------------------------------------------------

void PelixMain::fUpdateFilesList(const std::string& path)
{
    // The menu is rebuilt only when the recent list reports a change.
    if (!recent_.update(path)) return;
    rebuildRecentMenu();
}

void PelixMain::rebuildRecentMenu()
{
    QMenu* file = menus_.at("mnuFile");
    // Item 0 is shown only while the list holds at least one entry.
    action("mnuFilesList(0)")->setVisible(recent_.size() > 0);
    for (int i = 1; i <= recent_.size(); ++i) {
        // Entry i's action is named "mnuFilesList(i)". It is created the first time it is needed,
        // and its slot captures i, so the click opens whatever path is at that position when
        // clicked.
        std::string name = indexed("mnuFilesList", i);
        QAction* a = action(name);
        if (!a) {
            addAction(file, name, "", [this, i] { mnuFilesList_Click(i); });
            a = action(name);
        }
        const std::string path = recent_.entry(i);
        QString caption = qpath(path);
        // Each "&" is doubled so Qt shows it as a literal character instead of taking it as a
        // shortcut marker.
        a->setText(caption.replace("&", "&&"));
        a->setVisible(true);
    }
}

std::string PelixMain::fGetOpenFileName(const std::string& filter, const std::string& title)
{
    // A cancelled dialog yields an empty string, which callers treat as "nothing chosen". A chosen
    // name has its surrounding blanks trimmed.
    std::optional<std::string> chosen = prompts().openFile({title, filter, dialogFolder(), ""});
    return chosen ? trimBlanks(*chosen) : std::string();
}

std::string PelixMain::fGetSaveFileName()
{
    // The current database path is passed as the proposed name, so Save As starts from the open
    // file.
    std::optional<std::string> chosen = prompts().saveFile(
        {"Save Controller Database File", "Tarvok Database Files (*.dat) | *.dat", dialogFolder(), store().DatFilePath});
    return chosen ? trimBlanks(*chosen) : std::string();
}

bool PelixMain::askToSaveBeforeReplacing()
{
    // Returns true when the caller may go on. Nothing unsaved means no question at all.
    if (store().DataSaved) return true;
    Answer a = box("UNSAVED CHANGES IN YOUR DAT FILE",
                   std::string("You have not saved your current .DAT file changes.") + CRLF +
                       "All changes will be lost unless you save the file." + CRLF + CRLF +
                       "Do you want to save the current .DAT file before opening a different .DAT file?",
                   Buttons::YesNoCancel, Icon::Exclamation);
    // On Yes, Save As runs and the caller goes on, whatever Save As returned.
    if (a == Answer::Yes) {
        mnuFileSaveAs_Click();
        return true;
    }
    // No goes on without saving. Cancel, or closing the box, stops the caller.
    return a == Answer::No;
}

// ---- Open and reopen --------------------------------------------------------------

void PelixMain::mnuFileOpen_Click()
{
    // When fCheckUnappliedChanges returns 8, the command does nothing further. The same test opens
    // every file, exit and option command here.
    if (fCheckUnappliedChanges() == 8) return;
    if (!askToSaveBeforeReplacing()) return;
    Declarations& s = store();
    std::string step;
    try {
        // step names the stage in progress, so the error report in the catch block can say where
        // an exception came from.
        step = "get TarvokFILE NAME";
        std::string path = fGetOpenFileName("Tarvok Database Files (*.dat)|*.dat|All files (*.*)|*.*",
                                            "Open Controller Database File");
        if (path.empty()) {
            prompts().beep();
            return;
        }
        step = "check that file exists";
        // A missing or unusable file stops the command before DatFilePath is changed.
        if (refuseUnopenable(path, std::string("The file does not exist") + CRLF + CRLF + path)) return;
        s.DatFilePath = path;
        step = "call fUpdateFilesList";
        fUpdateFilesList(path);
        // Marks the data as coming from a file rather than a download, before the editors are
        // unloaded and the file is read.
        s.DataFromDownload = false;
        step = "set up for newly opened file";
        fUnloadForms();
    } catch (const std::exception&) {
        // On an exception the load is abandoned and FileLoaded is cleared. FileLoad, outside the
        // try, is then not reached.
        ShowSystemError(kModule, "mnuFileOpen_Click", step, s.DatFilePath);
        s.FileLoaded = false;
        return;
    }
    // Only a load that set FileLoaded runs the after-load steps.
    FileLoad();
    if (s.FileLoaded) runAfterLoadSteps(true);
}

void PelixMain::mnuFilesList_Click(int index)
{
    if (fCheckUnappliedChanges() == 8) return;
    if (!askToSaveBeforeReplacing()) return;
    const std::string path = recent_.entry(index);
    if (refuseUnopenable(path, "The file does not exist on this computer")) return;
    openPath(path);
}

bool PelixMain::refuseUnopenable(const std::string& path, const std::string& missingText)
{
    // Returns true when the path cannot be opened and the user has been told why.
    if (fileExists(path)) return false;
    prompts().beep();
    // A folder, a pipe or a device is there but holds no database.
    std::error_code ec;
    // The error_code overload does not throw. Any error counts as "not present", and an empty path
    // gets the caller's missing-file text.
    const bool present = !path.empty() && std::filesystem::exists(path, ec);
    box("File Open Error",
        present ? std::string("This is not a database file (it is a folder or a special file)") + CRLF + CRLF + path
                : missingText,
        Buttons::OK, Icon::Exclamation);
    return true;
}

void PelixMain::openPath(const std::string& path)
{
    Declarations& s = store();
    s.DatFilePath = path;
    fUpdateFilesList(path);
    s.DataFromDownload = false;
    fUnloadForms();
    FileLoad();
    if (s.FileLoaded) runAfterLoadSteps(true);
}

// ---- Save and Save As --------------------------------------------------------------

bool PelixMain::refuseWithoutFile(const char* title)
{
    // With no configuration loaded there is nothing to save, and writing
    // would put an empty configuration over the file.
    if (store().FileLoaded) return false;
    // Returns true, and the caller stops, only after this box is shown.
    box(title,
        std::string("No database file is loaded, so there is nothing to save.") + CRLF + CRLF +
            "Open, download or import a database file first.",
        Buttons::OK, Icon::Exclamation);
    return true;
}

bool PelixMain::saveConfiguration()
{
    // The writer sets DataSaved only when the file was written.
    Declarations& s = store();
    // DataSaved is cleared before FileWrite, so its value afterwards tells whether this write
    // succeeded, even when it was already true. A failure puts back the value from before.
    bool before = s.DataSaved;
    s.DataSaved = false;
    FileWrite();
    if (s.DataSaved) return true;
    s.DataSaved = before;
    return false;
}

void PelixMain::mnuFileSave_Click()
{
    if (fCheckUnappliedChanges() == 8) return;
    if (refuseWithoutFile("Save Database")) return;
    saveConfiguration();
}

bool PelixMain::mnuFileSaveAs_Click()
{
    if (fCheckUnappliedChanges() == 8) return false;
    if (refuseWithoutFile("Save As")) return false;
    Declarations& s = store();
    // The path before the dialog is kept. It is restored on cancel, on a refused overwrite and on
    // a failed write, so DatFilePath changes only when the new file was written.
    const std::string kept = s.DatFilePath;
    s.DatFilePath = fGetSaveFileName();
    if (s.DatFilePath.empty()) {
        box("Save As Cancelled",
            std::string("A SaveAs file was not selected") + CRLF + CRLF + "The data was NOT saved", Buttons::OK,
            Icon::Exclamation);
        s.DatFilePath = kept;
        return false;
    }
    // The overwrite question comes only for an existing file. Any answer but Yes stops the save.
    if (fileExists(s.DatFilePath) &&
        box("Save Database", "File Already Exists! Are you sure you want to overwrite?", Buttons::YesNo,
            Icon::Exclamation) != Answer::Yes) {
        s.DatFilePath = kept;
        return false;
    }
    if (!saveConfiguration()) {
        // The writer has told why; the current file stays the one before.
        s.DatFilePath = kept;
        return false;
    }
    // After a successful save the new name joins the recent list and the window title.
    fUpdateFilesList(s.DatFilePath);
    setWindowTitle(qpath(fGetCaption()));
    return true;
}

// ---- Exit and closing the window --------------------------------------------------------

void PelixMain::mnuFileExit_Click()
{
    // The order is: unapplied edits, then the unsaved-data question, then closing the port,
    // storing the settings and ending.
    if (fCheckUnappliedChanges() == 8) return;
    if (!store().DataSaved) {
        Answer a = box("Save Database", kExitQuestion, Buttons::YesNoCancel, Icon::None);
        // No ends at once, without closing the serial port or writing the exit settings.
        if (a == Answer::No) {
            endProgram();
            return;
        }
        if (a != Answer::Yes) return;
        // A Save As that saved nothing keeps the program open.
        if (!mnuFileSaveAs_Click()) return;
    }
    // The port is closed only if the serial subsystem registered this service.
    if (shellServices().closeSerialPort) shellServices().closeSerialPort();
    writeExitSettings();
    endProgram();
}

void PelixMain::writeExitSettings()
{
    // Settings go to the program's own ini file, not to the database file.
    const std::string ini = pelixIniPath();
    // Top and left are the frame's position and width and height the inner
    // size, as the next start applies them (move, resize).
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    // When the window is minimized or maximized, its normal geometry is stored, so the next start
    // restores the un-maximized place and size.
    const QRect r = normal ? QRect(pos(), size()) : normalGeometry();
    // The stored state is 0 for normal, 1 for minimized and 2 for maximized. Minimized wins when
    // both flags are set.
    const int state = (windowState() & Qt::WindowMinimized) ? 1 : (windowState() & Qt::WindowMaximized) ? 2 : 0;
    // Pixels are stored as twips at 15 per pixel (96 dpi): an 800-pixel width is written as
    // "12000".
    auto twips = [](int px) { return std::to_string(px * 15); };
    std::vector<std::pair<std::string, std::string>> keys = {
        {"Window Width", twips(r.width())}, {"Window Height", twips(r.height())}, {"Window Top", twips(r.y())},
        {"Window Left", twips(r.x())},      {"Window State", std::to_string(state)},
    };
    // All MaxEntries recent-file keys are written, numbered from 1.
    for (int i = 1; i <= RecentFiles::MaxEntries; ++i) keys.push_back({recentFileKey(i), recent_.entry(i)});
    // One error box is enough when the file cannot be written.
    for (const auto& [key, value] : keys)
        if (!WriteSetting("Main", key, value, ini)) break;
}

void PelixMain::endProgram()
{
    // ended_ is set before close(), so closeEvent accepts without asking again.
    ended_ = true;
    close();
    QCoreApplication::quit();
}

void PelixMain::closeEvent(QCloseEvent* event)
{
    // A close that endProgram started passes straight through.
    if (ended_) {
        event->accept();
        return;
    }
    bool end = false;
    // Runs the same checks as File, Exit. end stays false, and the window stays open, on a stop
    // from fCheckUnappliedChanges, on Cancel, and after Yes.
    run("MDIForm_QueryUnload", [&] {
        if (fCheckUnappliedChanges() == 8) return;
        if (store().DataSaved) {
            end = true;
            return;
        }
        Answer a = box("Save Database", kExitQuestion, Buttons::YesNoCancel, Icon::None);
        if (a == Answer::No)
            end = true;
        else if (a == Answer::Yes)
            mnuFileSaveAs_Click();  // the window stays open either way
    });
    // Ignoring the event keeps the main window open.
    if (!end) {
        event->ignore();
        return;
    }
    // Unlike File, Exit, this path neither closes the serial port nor writes the exit settings.
    ended_ = true;
    event->accept();
    QCoreApplication::quit();
}

// ---- View Error Log, About -------------------------------------------------------------------

void PelixMain::mnuErrorLog_Click()
{
    const std::string& path = store().ErrorLogPath;
    // With no log file there is only a note, and no viewer is started.
    if (!fileExists(path)) {
        box("View Error Log",
            std::string("There is no error log yet.") + CRLF + CRLF +
                "The error log is written each time a database file is loaded.",
            Buttons::OK, Icon::Information);
        return;
    }
    desktop().openTextFile(path);
}

void PelixMain::mnuAbout_Click()
{
    // The window is parented to the main window, so Qt deletes it with the main window.
    auto* about = new About(this);
    about->open();
}

// ---- Link settings ------------------------------------------------------------------------------

void PelixMain::mnuCom_Click(int index)
{
    Declarations& s = store();
    // Choosing a serial port switches DTMF off: DTMFComPort becomes 0 in the store and in the ini
    // file, so the two links never both hold a port.
    s.ComPort = static_cast<std::int16_t>(index);
    s.DTMFComPort = 0;
    // The port check runs only when the serial subsystem registered it.
    if (shellServices().checkComPort) shellServices().checkComPort();
    const std::string ini = pelixIniPath();
    WriteSetting("Main", "ComPort", std::to_string(index), ini);
    WriteSetting("Main", "DTMFComPort", "0", ini);
    fClearSerialPortChecks();
    // All serial port marks are cleared first, then only the chosen item is checked. Both
    // push-to-talk marks and all DTMF port marks are cleared as well.
    setMenuChecked(indexed("mnuCom", index), true);
    setMenuChecked("mnuUseDTMFDTR", false);
    setMenuChecked("mnuUseDTMFRTS", false);
    fClearDTMFPortChecks();
}

void PelixMain::mnuDTMFCom_Click(int index)
{
    Declarations& s = store();
    // The mirror of mnuCom_Click: the DTMF port is set and the serial port is zeroed. The
    // push-to-talk marks are left as they are.
    s.DTMFComPort = static_cast<std::int16_t>(index);
    s.ComPort = 0;
    if (shellServices().checkComPort) shellServices().checkComPort();
    const std::string ini = pelixIniPath();
    WriteSetting("Main", "DTMFComPort", std::to_string(index), ini);
    WriteSetting("Main", "ComPort", "0", ini);
    // The DTMF port marks are cleared before the chosen one is checked, then the serial port marks
    // are cleared.
    fClearDTMFPortChecks();
    setMenuChecked(indexed("mnuDTMFCom", index), true);
    fClearSerialPortChecks();
}

void PelixMain::mnuUseDTMFDTR_Click() { choosePushToTalkLine(1); }

void PelixMain::mnuUseDTMFRTS_Click() { choosePushToTalkLine(2); }

void PelixMain::choosePushToTalkLine(int line)
{
    Declarations& s = store();
    // line is 1 for DTR and 2 for RTS. It is stored as WhichSend, and the serial port is zeroed in
    // the store and in the ini file.
    s.WhichSend = static_cast<std::int16_t>(line);
    s.ComPort = 0;
    const std::string ini = pelixIniPath();
    WriteSetting("Main", "WhichSend", std::to_string(line), ini);
    WriteSetting("Main", "ComPort", "0", ini);
    // DTR also clears the serial-port marks; RTS leaves them standing.
    if (line == 1) fClearSerialPortChecks();
    // Exactly one of the two push-to-talk items ends up checked.
    setMenuChecked("mnuUseDTMFDTR", line == 1);
    setMenuChecked("mnuUseDTMFRTS", line == 2);
}

void PelixMain::askDelay(const std::string& title, const std::string& key, std::int32_t& setting, std::int32_t max,
                         std::string proposal)
{
    // The prompt is chosen by comparing max with MaxSerialDelay, so the serial delay gets the
    // shorter-limit wording.
    const std::string prompt = max == MaxSerialDelay ? "Enter the delay time in milliseconds (1ms max)"
                                                     : "Enter the delay time in milliseconds";
    for (;;) {
        // Cancel gives the empty answer: no delay.
        std::string answer = prompts().inputBox(title, prompt, proposal).value_or("");
        if (auto refusal = delayAnswerRefusal(answer, max)) {
            box(ProgramTitle, *refusal, Buttons::OK, Icon::None);
            // A refused answer becomes the proposal, so the user can correct their own text
            // instead of retyping it.
            proposal = answer;
            continue;
        }
        // The setting gets roundedNumber's value for the range 0 to max. The ini file stores the
        // answer text as entered.
        setting = static_cast<std::int32_t>(roundedNumber(answer, 0, max));
        WriteSetting("Main", key, answer, pelixIniPath());
        return;
    }
}

void PelixMain::mnuSerialDelay_Click()
{
    Declarations& s = store();
    askDelay("Serial Port Delay", "SerialDelay", s.SerialDelay, MaxSerialDelay, std::to_string(s.SerialDelay));
}

void PelixMain::mnuDTMFDelay_Click()
{
    Declarations& s = store();
    s.ComPort = 0;  // DTMF mode until the next start or serial port choice; not stored
    // The proposal comes from the ini file, not from the current DTMFInterDigitDelay value.
    askDelay("DTMF Interdigit Delay", "DTMFDelay", s.DTMFInterDigitDelay, MaxDTMFDelay,
             ReadSetting("Main", "DTMFDelay", pelixIniPath()));
}

void PelixMain::mnuConfigureTXDelay_Click()
{
    Declarations& s = store();
    s.ComPort = 0;
    // Stored under "TxTemp" and into TxTemp, limited by MaxDTMFDelay. Its proposal also comes from
    // the ini file.
    askDelay("DTMF Interdigit Delay", "TxTemp", s.TxTemp, MaxDTMFDelay, ReadSetting("Main", "TxTemp", pelixIniPath()));
}

// ---- Controller options -------------------------------------------------------------------------

void PelixMain::chooseOption(Option option, bool yes)
{
    // Option selects the row by position in kOptionRows.
    const OptionRow& row = kOptionRows[static_cast<int>(option)];
    Declarations& s = store();
    // Without a database path there is nowhere to store the option, so nothing changes.
    if (s.DatFilePath.empty()) return;  // the menus are enabled only once a file was loaded
    bool& flag = s.*row.flag;
    const int v = yes ? 1 : 0;
    // The question is asked only for rows with a title, and only when the value would change.
    // Choosing the current value again skips it, and only OK lets the change through.
    if (row.title && flag != yes) {
        std::string text = std::string(row.first[v]) + row.second[v] + CRLF + CRLF + "Please confirm this change" +
                           CRLF + CRLF + "OK to confirm that you want to make the change" + CRLF + row.cancelLine[v];
        if (box(row.title, text, Buttons::OKCancel, Icon::Question, 1) != Answer::OK) return;
    }
    // The flag is set before the reload: the loader keeps an autopatch
    // option that is already on.
    flag = yes;
    setMenuChecked(row.names.yesItem, yes);
    setMenuChecked(row.names.noItem, !yes);
    // Written into the open database file, then the file is unloaded and loaded again, so the
    // editors are rebuilt under the new option.
    WriteSetting("Version", row.key, yes ? "1" : "0", s.DatFilePath);
    fUnloadForms();
    FileLoad();
    // The same file again: its name comes back with it, or stays away when
    // the reload failed.
    runAfterLoadSteps(true);
}

} // namespace pelix
