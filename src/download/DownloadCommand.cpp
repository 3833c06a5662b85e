/*
 * Runs the two menu commands that build a new database file from controller memory images: one
 * over the serial link after an access handshake, one from image files the user picks. Both follow
 * the same path. They ask about unapplied and unsaved changes, mark the main window busy, empty
 * the configuration and name the new file, decode the main image, then ask about the RTC and Nalto
 * options and decode those images. Finally writeAndLoad writes the file and loads it. Each
 * command's outer handler turns any exception into a system error box.
 */
#include "download/DownloadCommand.h"

#include "database/Loader.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "database/Writer.h"
#include "download/LoadEram.h"
#include "download/Transfers.h"
#include "link/AccessCode.h"
#include "link/SerialLink.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"
#include "shell/ShellSettings.h"

#include <cstdio>
#include <filesystem>

namespace pelix {

namespace {

constexpr const char* kModule = "PelixMain";
constexpr const char* CRLF = "\r\n";
// Pairs of description and pattern separated by "|". The main image dialog and both option image
// dialogs use it.
constexpr const char* kImageFilter = "Linux Memory Download (*.mem)|*.mem|All files (*.*)|*.*";

// Every box in this file goes through prompts().messageBox. The default button is index 0 unless a
// caller passes another.
Answer ask(const std::string& title, const std::string& text, Buttons buttons, Icon icon, int defaultButton = 0)
{
    return prompts().messageBox({title, text, buttons, icon, defaultButton});
}

// Keeps the main window busy from the first poll to the last write.
class BusyScope {
public:
    // The window turns busy as soon as the scope exists. Construct it only after the last question
    // that must still accept clicks.
    explicit BusyScope(CommandHost& host) : host_(host) { host_.setBusy(true); }
    ~BusyScope() { release(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    // Can be called more than once: busy_ makes sure setBusy(false) reaches the host only once,
    // even when the destructor runs after an explicit release.
    void release()
    {
        if (busy_) host_.setBusy(false);
        busy_ = false;
    }

private:
    CommandHost& host_;
    bool busy_ = true;
};

// The unsaved-changes question; false when the user cancelled.
bool askToSave(CommandHost& host, const char* purpose)
{
    if (store().DataSaved) return true;
    const Answer a = ask("UNSAVED CHANGES IN YOUR DAT FILE",
                         std::string("You have not saved your current .DAT file changes.") + CRLF +
                             "All changes will be lost unless you save the file." + CRLF + CRLF +
                             "Do you want to save the current .DAT file before " + purpose + "?",
                         Buttons::YesNoCancel, Icon::Exclamation);
    if (a == Answer::Cancel) return false;
    // Yes runs Save As and then goes on whatever Save As did. No goes on without saving. Only
    // Cancel stops the command.
    if (a == Answer::Yes) host.saveAs();
    return true;
}

// The configuration emptied and the new file named; gives the stamp.
std::string prepare(CommandHost& host)
{
    // The editor windows go first, then the data. The stamp is taken once here so that the file
    // name and the final message show the same time.
    host.fUnloadForms();
    ClearAllData();
    const std::string stamp = downloadStamp();
    // Must run before setHasRTC, which writes straight into DatFilePath.
    store().DatFilePath = newDatabasePath(desktop().programFolder(), stamp);
    return stamp;
}

void reportDecodeFailure()
{
    ask("ERAM Decode Error",
        std::string("An error occurred while decoding the download") + CRLF + CRLF +
            "The data is not complete and is not useable" + CRLF + CRLF + "Please try the download again",
        Buttons::OK, Icon::Exclamation);
}

bool askOption(const char* title, const std::string& text)
{
    // Passes 1 as the default button instead of ask's 0.
    return ask(title, text, Buttons::YesNo, Icon::Question, 1) == Answer::Yes;
}

void reportOptionFailure(const std::string& first, const std::string& second)
{
    ask("Download error", first + CRLF + CRLF + second, Buttons::OK, Icon::Exclamation);
}

// HasRTC into the store and at once into the new file.
void setHasRTC(bool fitted)
{
    store().HasRTC = fitted;
    // Writes into whatever DatFilePath holds. After prepare, that is the new download file.
    WriteSetting("Version", "HasRTC", fitted ? "1" : "0", store().DatFilePath);
}

// Writes the new file, tells the user and loads it. A file that could not be
// written is not loaded: the configuration stays in memory, unsaved, for
// Save As.
void writeAndLoad(CommandHost& host, BusyScope& busy, const std::string& stamp)
{
    Declarations& s = store();
    const bool written = FileWrite();
    // Busy ends before the outcome is known, so the closing box and FileLoad run with the window
    // accepting clicks.
    busy.release();
    if (!written) {
        // Save and Save As take a configuration only once it counts as loaded.
        s.DataSaved = false;
        s.FileLoaded = true;
        return;
    }
    ask("Download from Tarvok",
        "Your data has been downloaded and saved to file: " + std::string(CRLF) + s.DatFilePath + CRLF + CRLF +
            "where " + stamp +
            " is the date/time of the download in year month day hour minute (yyyymmdd_hhmm) format" + CRLF + CRLF +
            "The data will now be loaded into Pelix",
        Buttons::OK, Icon::Information);
    // FileLoad reports success only through FileLoaded. The files list and afterLoad are touched
    // only for a load that set it.
    FileLoad();
    if (s.FileLoaded) {
        host.fUpdateFilesList(s.DatFilePath);
        host.afterLoad();
    }
}

// ---- The download's handshake ---------------------------------------------------

// Sends the access code and takes the first reply; false after the "Serial
// Timeout" box or when the port cannot be opened.
bool accessHandshake()
{
    Declarations& s = store();
    // Opens the port only when it is closed. The second check below catches an open that failed.
    if (!serialPortOpen()) OpenSerialPort();
    clock().sleep(100);
    setSerialTimer(1, true);
    s.UpdateCheckTimer = 0;
    if (!serialPortOpen()) return false;
    // Two bare carriage returns go out ahead of the access command.
    SendStr("\r");
    SendStr("\r");
    // A late answer to something earlier must not pass for the reply.
    drainInput();
    SendStr(accessCommand() + "\r");
    clock().sleep(100);
    s.UpdateCheckTimer = 0;
    std::string reply;
    for (;;) {
        reply = readInput();
        if (!reply.empty()) break;
        clock().pump();
        // This loop only reads UpdateCheckTimer, which was reset to 0 just before. It gives up
        // once the count reaches 4, and before showing the box it stops serial timer 1, which was
        // started above.
        if (s.UpdateCheckTimer >= 4) {
            setSerialTimer(1, false);
            ask("Serial Timeout",
                "Unable to establish connection with controller. Please check serial connection and press OK to "
                "continue.",
                Buttons::OK, Icon::None);
            return false;
        }
        clock().sleep(50);
    }
    // Keeps at most the first three characters of the reply, blanks trimmed. The reply is never
    // empty here because the loop only leaves on a non-empty read.
    s.AccessReply = trimBlanks(reply.substr(0, 3));
    s.UpdateCheckTimer = 0;
    // The port is closed once the reply is taken, so the download functions below start without it
    // open.
    closeSerialPort();
    // A reply starting with "+" marks the external EEPROM as present.
    s.HasEEPROM = reply[0] == '+';
    return true;
}

void downloadSteps(CommandHost& host)
{
    Declarations& s = store();
    // Any nonzero result from the unapplied-changes check ends the command without a box from
    // here.
    if (host.fCheckUnappliedChanges() != 0) return;
    if (!askToSave(host, "downloading from the controller")) return;
    // ComPort 0 is refused with the DTMF box before anything is sent.
    if (s.ComPort == 0) {
        ask("Unable to download in DTMF Mode",
            std::string("You may not download from the Tarvok by radio (DTMF Mode)") + CRLF +
                "Please connect directly by cable (Serial Port Mode) and try again",
            Buttons::OK, Icon::Exclamation);
        return;
    }
    if (ask("Confirm Download",
            "Downloading will cause other operations of the Tarvok to stop until the download is complete. Are you "
            "sure you want to do this?",
            Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;

    // Every return below, including a handshake failure, ends busy through the destructor, and so
    // does an exception on its way to the outer handler.
    BusyScope busy(host);
    if (!accessHandshake()) return;

    const std::string stamp = prepare(host);
    s.DownloadCancelled = false;
    MemoryImagePaths& paths = memoryImagePaths();
    const std::string folder = desktop().programFolder();
    // Fixed names in the program folder, so each download overwrites the images of the one before.
    paths.Memfile = folder + "/download.mem";
    paths.APMemfile = folder + "/apdownload.mem";
    paths.RTCMemfile = folder + "/rtcdownload.mem";

    if (TarvokDownload() != 0) {
        ask("Download Error",
            std::string("An error occurred during the download") + CRLF + CRLF +
                "The download is not complete and is not useable" + CRLF + CRLF +
                "Please check your cables and connection to the controller and try again",
            Buttons::OK, Icon::Exclamation);
        return;
    }
    // The main image path is recorded in the program's ini file before decoding, so it is recorded
    // even when the decode then fails.
    WriteSetting("Main", "MemFile", paths.Memfile, pelixIniPath());
    if (LoadEram(paths.Memfile) != 0) {
        reportDecodeFailure();
        return;
    }
    // Set once the main image has decoded. A failure in either option later only shows a box and
    // does not clear it.
    s.DataFromDownload = true;

    if (askOption("Download from RTC",
                  "Download Complete! Do you have the RTC (Real Time Clock) Option installed?")) {
        setHasRTC(true);
        if (RTCDownload() != 0)
            reportOptionFailure("The RTC Option data could NOT be downloaded",
                                "The program will proceed without the RTC Option data");
        else if (LoadRTCEram(paths.RTCMemfile) != 0)
            reportOptionFailure("An error occurred while decoding the RTC data",
                                "The program will proceed without the RTC data");
    } else {
        setHasRTC(false);
    }

    const bool nalto = askOption("Download from Nalto",
                                 "Download Complete! Do you have the Nalto (Autopatch) Option installed?");
    s.HasNalto = nalto;
    if (nalto) {
        // Waits a second before the autopatch transfer.
        clock().sleep(1000);
        const char* failure = nullptr;
        if (APDownload() != 0)
            failure = "The Autopatch Option data could NOT be downloaded";
        else if (LoadAPEram(paths.APMemfile) != 0)
            failure = "An error occurred while decoding the autopatch data";
        if (failure) reportOptionFailure(failure, "The program will proceed without the Autopatch Option data");
    }

    // Only the serial download reads the version. The import does not.
    VersionDownload();
    writeAndLoad(host, busy, stamp);
}

// ---- The import --------------------------------------------------------------------

// Asks for an option image and converts it; "" after the box that says why
// there is none.
std::string chooseOptionImage(CommandHost& host, const char* title, const char* name)
{
    const std::string proceed = std::string("The program will proceed without the ") + name + " Option data";
    const std::string chosen = host.fGetOpenFileName(kImageFilter, title);
    if (chosen.empty()) {
        reportOptionFailure(std::string("The Linux ") + name + " mem file was not selected", proceed);
        return {};
    }
    // Either failure shows its box and returns "", and the caller then skips that option's decode.
    std::string converted = convert_Linux(chosen);
    if (converted.empty())
        reportOptionFailure(std::string("The Linux ") + name + " mem file was not found", proceed);
    return converted;
}

// step names the stage reached. It lives in the caller so that it survives an exception thrown out
// of here and shows in the error box.
void importSteps(CommandHost& host, std::string& step)
{
    Declarations& s = store();
    if (host.fCheckUnappliedChanges() != 0) return;
    if (!askToSave(host, "opening a different .DAT file")) return;

    step = "get Linux mem filename";
    const std::string chosen = host.fGetOpenFileName(kImageFilter, "Open Linux Tarvok memory download file");
    if (chosen.empty()) {
        prompts().beep();
        return;
    }
    step = "convert Linux mem file";
    // The decoder takes CR LF, CR and LF line ends alike: the main image is
    // read as chosen.
    MemoryImagePaths& paths = memoryImagePaths();
    // The chosen main image is decoded as it is. Only the option images go through convert_Linux.
    paths.Memfile = chosen;

    step = "Process mem file";
    // Busy starts only after the file dialog, so that dialog runs with the main window still live.
    BusyScope busy(host);
    const std::string stamp = prepare(host);
    // No handshake precedes an import: the image itself says whether it
    // holds the external EEPROM's region.
    if (LoadEram(paths.Memfile, ExtendedRegion::FromLineCount) != 0) {
        reportDecodeFailure();
        return;
    }
    s.DataFromDownload = true;

    step = "RTC file processing";
    if (askOption("Download from RTC", "Do you have the RTC (Real Time Clock) Option installed?")) {
        setHasRTC(true);
        paths.RTCMemfile = chooseOptionImage(host, "Open Linux Tarvok RTC memory download file", "RTC");
        // An image the user did not pick or that was not found leaves RTCMemfile empty and is not
        // decoded, but HasRTC stays set.
        if (!paths.RTCMemfile.empty() && LoadRTCEram(paths.RTCMemfile) != 0)
            reportOptionFailure("An error occurred while decoding the RTC data",
                                "The program will proceed without the RTC data");
    } else {
        setHasRTC(false);
    }

    step = "AP file processing";
    const bool nalto = askOption("Download from Nalto", "Do you have the Nalto (Autopatch) Option installed?");
    s.HasNalto = nalto;
    if (nalto) {
        paths.APMemfile = chooseOptionImage(host, "Open Linux Tarvok AP memory download file", "AP");
        if (!paths.APMemfile.empty() && LoadAPEram(paths.APMemfile) != 0)
            reportOptionFailure("An error occurred while decoding the AP data",
                                "The program will proceed without the AP data");
    }

    writeAndLoad(host, busy, stamp);
}

} // namespace

// Every field is zero-padded, so a minute of 5 prints as "05" and the stamp is always 4+2+2+1+2+2
// = 13 characters, which fits the buffer.
std::string downloadStamp()
{
    const Clock::LocalTime t = clock().localTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

std::string newDatabasePath(const std::string& folder, const std::string& stamp)
{
    const std::string base = folder + "/Dwnld_" + stamp;
    std::string path = base + ".dat";
    std::error_code ec;
    // With the error_code overload, exists gives false on an error, so a path that cannot be
    // checked counts as free and is returned.
    for (int n = 2; std::filesystem::exists(path, ec); ++n) path = base + "_" + std::to_string(n) + ".dat";
    return path;
}

void mnuTarvokDownload_Click(CommandHost& host)
{
    try {
        downloadSteps(host);
    } catch (...) {
        ShowSystemError(kModule, "mnuTarvokDownload_Click", "", "Error during Tarvok download");
    }
}

void mnuImportLinux_Click(CommandHost& host)
{
    // Declared outside the try so that the catch can still name the last stage importSteps
    // reached.
    std::string step;
    try {
        importSteps(host, step);
    } catch (...) {
        ShowSystemError(kModule, "mnuImportLinux_Click", step, "Error during Tarvok download");
    }
}

} // namespace pelix
