#pragma once
// The programs call installQtPlatform() once, after the QApplication exists:
// it sets the prompts, clock, desktop and sound seams of platform() to their
// Qt implementations. The option menus are set by the main window.

namespace pelix {

void installQtPlatform();

} // namespace pelix
