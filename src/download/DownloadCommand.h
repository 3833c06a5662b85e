#pragma once
// The two commands that build a new database file from the controller's
// memories: Download from Tarvok (over the serial cable) and Import a Linux
// Download File (from memory images a Linux host saved). Both clear the
// configuration, decode the main image and, when the user says the options
// are fitted, the RTC and autopatch images, write "Dwnld_<stamp>.dat" in the
// program's folder and load it as an opened file.
//
// The main window's part is reached through CommandHost, so that the
// commands include no window code.

#include <cstdint>
#include <string>

namespace pelix {

class CommandHost {
public:
    virtual ~CommandHost() = default;
    // 0 when no editor holds unapplied changes.
    virtual std::int16_t fCheckUnappliedChanges() = 0;
    // The File menu's Save As.
    virtual void saveAs() = 0;
    // Destroys the editor windows and clears the configuration.
    virtual void fUnloadForms() = 0;
    // An open-file dialog: the chosen path, or "" when cancelled.
    virtual std::string fGetOpenFileName(const std::string& filter, const std::string& title) = 0;
    virtual void fUpdateFilesList(const std::string& path) = 0;
    // The steps after a load: caption, tab strip, tab 0, unlock window.
    virtual void afterLoad() = 0;
    // While busy the main window's menus, toolbar and tab strip take no
    // clicks and the window does not close, so that no command runs inside
    // the polls on a half-built configuration; the progress window's Escape
    // stays live.
    virtual void setBusy(bool busy) = 0;
};

// "yyyymmdd_hhnn" of the local time now.
std::string downloadStamp();

// The new database file for a stamp: "<folder>/Dwnld_<stamp>.dat", or
// "Dwnld_<stamp>_2.dat", "_3", ... when that file exists already.
std::string newDatabasePath(const std::string& folder, const std::string& stamp);

void mnuTarvokDownload_Click(CommandHost& host);
void mnuImportLinux_Click(CommandHost& host);

} // namespace pelix
