#pragma once
// The programs call installQtPlatform() once, after the QApplication exists:
// it sets the prompts, clock, desktop, sound, serial and tick seams of
// platform() to their Qt implementations. The option menus are set by the
// main window, which also hands its two tick timers to the tick seam.

namespace pelix {

void installQtPlatform();

} // namespace pelix
