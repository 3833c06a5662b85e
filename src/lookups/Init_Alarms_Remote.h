#pragma once
// The remote-base setup's lists (radio interface types, Yaesu models) and
// the field checks of a remote-base memory.

#include "lookups/LookupTable.h"

#include <string_view>

namespace pelix {

const LookupTable& RadioTypes();  // 8 rows, codes "1".."5", "7".."9" (no "6")
const LookupTable& YaesuTypes();  // "Non-Yaesu"/"0", then the five models "1".."5"

// Builds both RadioTypes and YaesuTypes.
void InitRadioTypes();
ListEntries FillRadioTypeList();
ListEntries FillYaesuTypeList();
int FindRadioType(std::string_view code);  // row 1..8 or -1
int FindYaesuType(std::string_view code);  // row 1..6 or -1

// The memory number (1..40) takes no part in any of these checks.
// 0 for a non-empty text of digits only (offset digit included), else 8.
int CheckFrequencyDigits(std::string_view frequency, int memory);
// 0 for "NONE" or digits worth 0..49, else 8.
int CheckCTCSSCode(std::string_view code, int memory);
// 0 for "NONE" or digits worth 0..2, else 8.
int CheckCTCSSMode(std::string_view mode, int memory);
// 0 for "NONE" or digits worth 1..5, else 8.
int CheckRadioMode(std::string_view mode, int memory);

} // namespace pelix
