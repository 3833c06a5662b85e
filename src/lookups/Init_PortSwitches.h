#pragma once
// The ways a port's receiver grants access.

#include "lookups/LookupTable.h"

#include <string_view>

namespace pelix {

const LookupTable& PLAccessModes();  // "Carrier"/"0", "Tone & Carrier"/"1"

void InitPLAccessModes();
ListEntries FillPLAccessModeList();
int FindPLAccessMode(std::string_view code);  // 1 for "0", 2 for "1", else -1

} // namespace pelix
