#pragma once
// Plugs the scheduler and DTMF memories editors, the clock command and the
// unlock-code window into the main window and the link.

namespace pelix {

// Tabs 3 (Scheduler) and 7 (DTMF); toolbar button 10 (Set Clock); the
// link's hooks for the clock command and the clock-correction box; the
// shell's unlock-code window service.
void registerClockAndCodeEditors();

} // namespace pelix
