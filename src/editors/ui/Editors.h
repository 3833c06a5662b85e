#pragma once
// Puts every editor window behind its tab of the main window's tab strip,
// and the editors' commands into the main window and the link.

namespace pelix {

void registerEditors();

} // namespace pelix
