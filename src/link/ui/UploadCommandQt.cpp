/*
 * Runs the upload command behind a static re-entry flag. The upload checks decide whether the
 * update dialog opens modally. The serial timer and idle counter are then reset after the attempt,
 * however it ended.
 */
#include "link/ui/UploadCommandQt.h"

#include "database/Store.h"
#include "link/SerialLink.h"
#include "link/UploadCommand.h"
#include "link/ui/UpdateDialog.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix {

void mnuTarvokUpload_Click()
{
    static bool running = false;
    if (running) return;
    running = true;
    try {
        PelixMain* main = PelixMain::instance();
        // Without a main window the lambda answers 0 instead of calling through a null pointer.
        const bool go = uploadChecks([main]() -> std::int16_t { return main ? main->fCheckUnappliedChanges() : 0; });
        if (go) {
            UpdateDialog dialog(main);
            dialog.exec();
        }
    } catch (...) {
        // A failing step is passed over; the end below still runs.
    }
    setSerialTimer(1, false);
    store().UpdateCheckTimer = 0;
    running = false;
}

void registerUploadCommand() { registerCommand("mnuTarvokUpload", [] { mnuTarvokUpload_Click(); }); }

} // namespace pelix
