#pragma once
// Plugs the download and the import into the main window: the menu items
// mnuTarvokDownload (also the toolbar's Download button) and
// mnuImportLinux, and the Qt progress window behind the progress seam.

namespace pelix {

// Call once at start-up.
void registerDownloadCommands();

} // namespace pelix
