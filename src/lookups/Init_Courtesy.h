#pragma once
// The courtesy-tone editor's tone numbers.

#include "lookups/LookupTable.h"

namespace pelix {

// "1".."10", item data 1..10.
ListEntries FillCourtesyToneList();

} // namespace pelix
