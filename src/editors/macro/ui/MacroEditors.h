#pragma once
// Puts the macro editor (tab 2) and the message macro editor (tab 6)
// behind their tabs.

namespace pelix {

void registerMacroEditors();

} // namespace pelix
