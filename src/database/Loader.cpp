/*
 * Loads the database file into the store in a fixed order. It runs ClearAllData, settles the
 * firmware version with the user, opens the load report, settles the option flags from the Version
 * section, then calls each section's Load* step. Each step's defaulted keys come back here through
 * WriteErrorLog. The report is one file-scope stream, closed before the user is offered a view of
 * it. Changes made while loading go into a LoadWrites batch committed after steps, and any
 * exception ends in fatalLoadError, which names the step held in step and terminates the program.
 */
#include "database/Loader.h"

#include "database/Sections.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "lookups/Init_Macros.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"
#include "platform/ProfileFiles.h"

#include <fstream>
#include <memory>

#include <unistd.h>

namespace pelix {

namespace {

const char* const CRLF = "\r\n";

// The open load report; kept open from the header to the end of the load.
std::unique_ptr<std::ofstream>& reportFile()
{
    // A function-local static, so the stream is created on first use and shared by every call
    // during the load.
    static std::unique_ptr<std::ofstream> f;
    return f;
}

void openReport()
{
    auto& f = reportFile();
    // A new file rather than the old one cut to nothing: some file systems
    // flush a file that was cut and written again when it is closed.
    ::unlink(store().ErrorLogPath.c_str());
    f = std::make_unique<std::ofstream>(store().ErrorLogPath, std::ios::binary | std::ios::trunc);
    // A failure here throws into FileLoad's handler, which treats it as fatal.
    if (!*f) throw std::runtime_error("cannot create the load report " + store().ErrorLogPath);
}

void closeReport()
{
    reportFile().reset();
}

void putLine(const std::string& line)
{
    auto& f = reportFile();
    // An entry written before openReport still gets a file, at whatever ErrorLogPath the store
    // holds at that moment.
    if (!f) openReport();
    *f << line << CRLF;
}

std::string versionConverted(const std::string& text)
{
    // The leading numeric part with "." as decimal point, written back in
    // its shortest form without the point: 7.38 -> 738, 8.00 -> 8.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string num;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') num += '-';
        ++i;
    }
    std::string intPart, fracPart;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') intPart += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') fracPart += text[i++];
    }
    while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);
    while (!fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
    // Trace of " 07.380": the blank is skipped, intPart "07" becomes "7", fracPart "380" becomes
    // "38", and the result is "738". Text without digits, such as "" or "abc", gives "0".
    if (intPart.empty()) intPart = "0";
    // "-0.0" also gives "0": the sign is dropped together with the zero.
    if (intPart == "0" && fracPart.empty()) return "0";
    return num + intPart + fracPart;
}

Answer ask(const std::string& title, const std::string& text, Buttons buttons, Icon icon, int def)
{
    return prompts().messageBox({title, text, buttons, icon, def});
}

const std::string kVersionTitle = "VERSION DIFFERENCE";

// The version check; false when the user stopped the load.
bool settleFirmwareVersion()
{
    Declarations& s = store();
    // Each pass either returns or changes FirmwareVersion (typed by the user or overwritten), so
    // the next pass tests the new value.
    for (;;) {
        if (!s.FirmwareVersion.empty()) {
            clock().sleep(100);
            // rfind at position 0 is a prefix test: the version is accepted when the file's
            // version begins with FirmwareFamily.
            if (s.FirmwareVersion.rfind(s.FirmwareFamily, 0) == 0) return true;
            std::string text = "This version of Pelix is for use with Firmware version " + s.FirmwareFamily + "xx" +
                               CRLF + "This DAT file is for Firmware version " + s.FirmwareVersion + CRLF + CRLF +
                               "This version of the Pelix is NOT consistent with the Firmware version of the DAT file" +
                               CRLF +
                               "Editing the DAT file with this version of the Pelix could create errors in your data" +
                               CRLF + CRLF + "Do you wish to continue editing this DAT file?";
            // No at the mismatch box stops the load, and FileLoad then returns with FileLoaded
            // unset.
            if (ask(kVersionTitle, text, Buttons::YesNo, Icon::Critical, 1) == Answer::No) return false;
            std::string overwrite =
                "Do you wish to have Pelix overwrite the Version settings in your loaded dat file (this will "
                "prevent this error from occuring when you open this dat file in the future)?";
            if (ask(kVersionTitle, overwrite, Buttons::YesNo, Icon::Critical, 1) == Answer::Yes) {
                s.FirmwareVersion = "800";
                WriteSetting("Version", "FirmwareVersion", "800", s.DatFilePath);
                WriteSetting("Version", "PelixVersion", "800", s.DatFilePath);
                // The fixed value written to both keys is tested again by the next pass rather
                // than assumed to match.
                continue;
            }
            return true;
        }
        std::string missing = std::string("This DAT file does not have a Firmware version") + CRLF + CRLF +
                              "Would you like to enter the version manually now?";
        if (ask(kVersionTitle, missing, Buttons::YesNo, Icon::Question, 0) == Answer::No) {
            std::string warning = std::string("Editing a DAT file for one version of the firmware with Pelix for a "
                                              "different version can create errors in your data") +
                                  CRLF + CRLF + "This Pelix is for Firmware version: " + s.FirmwareFamily + "xx";
            ask(kVersionTitle, warning, Buttons::OK, Icon::Critical, 0);
            // Declining to enter a version continues the load with FirmwareVersion still empty,
            // after one warning box.
            return true;
        }
        auto typed = prompts().inputBox("Enter Firmware Version",
                                        "Enter Firmware Version for this DAT file in format mnn where m is major "
                                        "version and nn is minor version (e.g., 528)",
                                        "");
        std::string v;
        // A cancelled input box reads as empty, and dots are dropped, so "5.28" becomes "528". An
        // empty result brings the next pass back to the missing-version question.
        for (char c : typed.value_or(""))
            if (c != '.') v += c;
        s.FirmwareVersion = trimBlanks(v);
        WriteSetting("Version", "FirmwareVersion", s.FirmwareVersion, s.DatFilePath);
    }
}

// One yes/no option of the Version section. It holds the key, the step name reported on failure,
// its menu items, the question asked when the key holds neither 0 nor 1, and the store flag it
// sets through a pointer to member.
struct OptionItem {
    const char* key;
    const char* step;
    OptionMenuNames names;
    const char* title;
    const char* question;
    bool Declarations::*flag;
};

const OptionItem kOptions[] = {
    {"HasRTC", "Determine RTC", RTCMenu, "RTC Installed?",
     "Is this file for a controller with an RTC installed?", &Declarations::HasRTC},
    {"HasNalto", "Determine Nalto", NaltoMenu, "Nalto Installed?",
     "Is this file for a controller with an Nalto installed?", &Declarations::HasNalto},
    {"HasEEPROM", "Determine EEPROM", EEPROMMenu, "EEPROM Installed?",
     "Is this file for a controller with External EEPROM installed?", &Declarations::HasEEPROM},
};

// Both items are unchecked first, so exactly one is checked at the end, matching the flag.
void settleOption(const OptionItem& o, std::string& step)
{
    Declarations& s = store();
    step = o.step;
    OptionMenus& menus = optionMenus();
    menus.setChecked(o.names.noItem, false);
    menus.setChecked(o.names.yesItem, false);
    std::string value = trimBlanks(ReadSetting("Version", o.key, s.DatFilePath));
    // Once the autopatch option is on it stays on for the rest of the run,
    // until its menu turns it off.
    if (o.flag == &Declarations::HasNalto && s.HasNalto) value = "1";
    bool on;
    // Only an exact "0" or "1" is taken. Anything else, a missing key included, beeps, asks, and
    // writes the answer back so the next load does not ask again.
    if (value == "0" || value == "1") {
        on = value == "1";
    } else {
        prompts().beep();
        on = ask(o.title, o.question, Buttons::YesNo, Icon::Question, 0) == Answer::Yes;
        WriteSetting("Version", o.key, on ? "1" : "0", s.DatFilePath);
    }
    s.*o.flag = on;
    menus.setChecked(on ? o.names.yesItem : o.names.noItem, true);
    menus.setEnabled(o.names.menu, true);
}

void settleDVRWrite(std::string& step)
{
    Declarations& s = store();
    step = "Determine DVR Write";
    OptionMenus& menus = optionMenus();
    menus.setChecked(DVRMenu.yesItem, false);
    menus.setChecked(DVRMenu.noItem, false);
    std::string value = trimBlanks(ReadSetting("Version", "DVRWrite", s.DatFilePath));
    // Unlike the other options, a value other than 0 or 1 asks nothing: DVRWrite keeps the value
    // ClearAllData carried over, and neither menu item is checked.
    if (value == "0") {
        menus.setChecked(DVRMenu.noItem, true);
        s.DVRWrite = false;
    } else if (value == "1") {
        menus.setChecked(DVRMenu.yesItem, true);
        s.DVRWrite = true;
    }
    menus.setEnabled(DVRMenu.menu, true);
}

void offerReport()
{
    Declarations& s = store();
    if (!s.LoadErrorsFound && !s.LoadWarningsFound) return;
    std::string text = std::string("There were errors and/or warnings in your dat file and default values have been "
                                   "assigned.") +
                       CRLF + CRLF +
                       "RESAVE YOUR DAT FILE IN ORDER TO UPDATE IT WITH THOSE CHANGES AND THEN DO A COMPLETE "
                       "UPLOAD TO PROGRAM CONTROLLER WITH THOSE CHANGES" +
                       CRLF + CRLF + "The error log is located at " + CRLF + s.ErrorLogPath + CRLF + CRLF +
                       "Do you want to view the error log now?" + CRLF + "  YES to view error log" + CRLF +
                       "  NO to bypass viewing for now" + CRLF +
                       "  (you can always view it later by clicking File|View Error Log" + CRLF +
                       "   or by opening it with Notepad or some other text editor)";
    if (ask("DAT File Errors", text, Buttons::YesNo, Icon::Exclamation, 0) == Answer::Yes)
        desktop().openTextFile(s.ErrorLogPath);
}

// The changes that a load makes to the file (moved keys, answered
// questions) are written once per step. When the file cannot take them
// (read-only file or file system), one box per load says so; the store
// holds them all the same.
class LoadWrites {
public:
    explicit LoadWrites(const std::string& path) : batch_(path), path_(path) {}
    void commitStep()
    {
        std::string reason;
        // A successful commit never shows a box. A failed one shows it only for the first failure
        // of this LoadWrites; later failures pass silently.
        if (batch_.commit(&reason) || reported_) return;
        reported_ = true;
        std::string text = std::string("Pelix could not store the changes made while loading in the dat file:") + CRLF +
                           CRLF + path_ + CRLF + CRLF + "Reason: " + reason + CRLF + CRLF +
                           "The file on disk is unchanged. The changes are kept in memory only; use File|Save As "
                           "to store them in another file.";
        ask("DAT File Not Updated", text, Buttons::OK, Icon::Exclamation, 0);
    }

private:
    profile::Batch batch_;
    std::string path_;
    bool reported_ = false;
};

void fatalLoadError(const std::string& step)
{
    // Called from inside FileLoad's catch handler, so ShowSystemError still sees the exception and
    // its number. The step becomes the location marker, and it is empty during the section loads.
    ShowSystemError("Declarations", "FileLoad", step, "");
    std::string text = std::string("An error occurred while loading from dat file:") + CRLF + CRLF +
                       store().DatFilePath + CRLF + CRLF +
                       "THE DATA FROM THE dat FILE IS INCOMPLETE OR ERRONEOUS.  DO NOT USE IT!!!" + CRLF +
                       "The program will now terminate.  Please check the dat file for errors, and the run the "
                       "program again." +
                       CRLF +
                       "If the error continues, please notify Zelvane and make sure you give them the information "
                       "above.";
    ask("***** Pelix SYSTEM ERROR *****", text, Buttons::OK, Icon::Critical, 0);
    closeReport();
    desktop().terminate(1);
}

} // namespace

void WriteErrorLogHeader()
{
    const Declarations& s = store();
    auto t = clock().localTime();
    putLine("RESULTS OF dat EDIT/VALIDATION");
    putLine((s.DataFromDownload ? "Download from controller into file: " : "Load of file: ") + s.DatFilePath);
    // The time stamp is year, two-digit month and day, a blank, then two-digit hour and minute, as
    // YYYYMMDD HHMM.
    putLine("Initiated at: " + std::to_string(t.year) + zeroPadded(t.month, 2) + zeroPadded(t.day, 2) + " " +
            zeroPadded(t.hour, 2) + zeroPadded(t.minute, 2));
}

void WriteErrorLog(const std::string& text, int level)
{
    Declarations& s = store();
    putLine("");
    // Each entry is a blank line, a line of 42 asterisks, an optional WARNING ONLY line, then the
    // text.
    putLine(std::string(42, '*'));
    if (level == 0) {
        putLine("WARNING ONLY");
        s.LoadWarningsFound = true;
    } else {
        // Any level other than 0 counts as an error.
        s.LoadErrorsFound = true;
    }
    putLine(text);
    // Flushed after every entry, so the report on disk holds each entry even if the program
    // terminates later.
    reportFile()->flush();
}

void FileLoad()
{
    Declarations& s = store();
    std::string step;
    try {
        // Clears first so values of an earlier file do not survive; kept values such as
        // DatFilePath and the option flags carry over.
        ClearAllData();
        // The file is checked for changes once for the whole load.
        LoadWrites writes(s.DatFilePath);
        s.LoadErrorsFound = false;
        s.LoadWarningsFound = false;
        step = "Firmware Version";
        s.FirmwareVersion = ReadSetting("Version", "FirmwareVersion", s.DatFilePath);
        s.ConvertedVersion = versionConverted(ReadSetting("Version", "Converted", s.DatFilePath));
        // A stop by the user returns before the report is opened, and FileLoaded stays unset.
        if (!settleFirmwareVersion()) return;
        writes.commitStep();

        step = "Open Error File";
        // A fixed place in the program folder; openReport replaces the report of an earlier load.
        s.ErrorLogPath = desktop().programFolder() + "/error.log";
        openReport();
        WriteErrorLogHeader();

        for (const OptionItem& o : kOptions) {
            settleOption(o, step);
            writes.commitStep();
        }
        // settleDVRWrite writes nothing to the file, so no commit follows it.
        settleDVRWrite(step);

        CopyMacroFunctions();

        // Cleared so that a failure inside a section load is reported without a step marker.
        step.clear();
        LoadTimerKeys();
        LoadSchedulerKeys();
        LoadAnalogKeys();
        LoadRemoteKeys();
        LoadIDKeys();
        writes.commitStep();  // the identifiers moved to their current names
        LoadUnlockKeys();
        LoadAutopatchKeys();
        LoadMacroKeys();
        LoadCourtesyKeys();
        LoadRSSIKeys();
        LoadDTMFKeys();
        LoadPortSwitchKeys();
        LoadDVRKeys();

        // Closed before offerReport so the file offered for viewing is complete.
        closeReport();
        offerReport();
        // Lowered after the offer, so the found flags cover one load only.
        s.LoadErrorsFound = false;
        s.LoadWarningsFound = false;
        s.FileLoaded = true;
    } catch (...) {
        // Every exception of the load, one from openReport included, ends here and terminates the
        // program.
        fatalLoadError(step);
    }
}

} // namespace pelix
