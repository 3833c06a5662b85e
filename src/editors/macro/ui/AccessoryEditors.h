#pragma once
// Plugs the special codes, alarms and remote base, and analog channels
// editors into the main window's tab strip.

namespace pelix {

// Tabs 4 (Analog), 8 (Alarms_Remote) and 9 (SpecialCodes).
void registerAccessoryEditors();

} // namespace pelix
