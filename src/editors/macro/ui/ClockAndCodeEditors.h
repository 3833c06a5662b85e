#pragma once
// Plugs the commands of the scheduler editor and the unlock-code window
// into the main window and the link.

namespace pelix {

// Toolbar button 10 (Set Clock); the link's hooks for the clock command
// and the clock-correction box; the shell's unlock-code window service.
void registerClockAndCodeEditors();

} // namespace pelix
