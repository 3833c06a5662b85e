#pragma once
// Puts every editor window behind its tab of the main window's tab strip.

namespace pelix {

void registerEditors();

} // namespace pelix
