#pragma once
// The timers editor's lists (time-out reset points, tail message numbers)
// and the check that ties a port's pending-ID speech timer to its
// pending-ID timer.

#include "lookups/LookupTable.h"

#include <string_view>

namespace pelix {

const LookupTable& TOTResetPoints();   // "After COS"/"0" .. "After CT Seg 4"/"4"
const LookupTable& TailMessageNums();  // "NONE"/"0", "1"/"1" .. "3"/"3"

void InitTOTResetPoints();
void InitTailMessageNums();
ListEntries FillTOTResetList();
ListEntries FillTailMessageNumList();
// Row 1..4 of the code (exact comparison), -1 otherwise.
int FindTailMessageNum(std::string_view code);
// speechTimer in seconds, pidTimer in minutes: 0 when the speech timer is
// "NONE" or 0..15300 and, unless the pending-ID timer is 0, at most 60 times
// it; 8 when not, and 8 whenever the pending-ID timer is not a number.
int CheckPendingIDSpeechTimer(std::string_view speechTimer, std::string_view pidTimer);

} // namespace pelix
