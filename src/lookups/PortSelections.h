#pragma once
// Sets of the controller's three ports, coded as the port digits in rising
// order ("1", "12", "123"). The mode says how "no port" is written:
//   1  macro PortToAllow: not allowed
//   2  EnablePatch: "0"
//   3  DTMFPort of the DTMF regenerators: "99"
// Any other mode behaves as mode 1.

#include "lookups/LookupTable.h"

#include <string_view>

namespace pelix {

// Rows 1..7 the port sets, row 8 "None"/"0" (mode 2), row 9 "None"/"99" (mode 3).
const LookupTable& PortSelections();

void InitPortSelections();
// Row 1..7 of the code, 8 for "0" in mode 2, 9 for "99" in mode 3, else -1.
int FindPortSelection(std::string_view code, int mode);
// Rows 1..7, then row 8 in mode 2 or row 9 in mode 3.
ListEntries FillPortSelectionList(int mode);

} // namespace pelix
