/*
 * Keeps the timers editor's two tables in StartupTable holders, hands out their list entries and a
 * tail-message finder, and checks a pending-ID speech timer in seconds against a pending-ID timer
 * in minutes.
 */
#include "lookups/Init_Timers.h"

#include "lookups/StartupTable.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

StartupTable totResetPoints([] {
    return std::vector<LookupTable::Row>{
        {"After COS", "0"},      {"After CT Seg 1", "1"}, {"After CT Seg 2", "2"},
        {"After CT Seg 3", "3"}, {"After CT Seg 4", "4"},
    };
});

StartupTable tailMessageNums([] {
    return std::vector<LookupTable::Row>{{"NONE", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}};
});

constexpr std::int16_t kMaxSpeechSeconds = 15300;  // 255 minutes

} // namespace

const LookupTable& TOTResetPoints() { return totResetPoints.get(); }
const LookupTable& TailMessageNums() { return tailMessageNums.get(); }
void InitTOTResetPoints() { totResetPoints.build(); }
void InitTailMessageNums() { tailMessageNums.build(); }

ListEntries FillTOTResetList() { return TOTResetPoints().entries(); }
ListEntries FillTailMessageNumList() { return TailMessageNums().entries(); }
int FindTailMessageNum(std::string_view code) { return TailMessageNums().findCode(code); }

int CheckPendingIDSpeechTimer(std::string_view speechTimer, std::string_view pidTimer)
{
    // The speech timer's range is checked first, so a bad value is rejected even when the
    // pending-ID timer is 0.
    if (ValidateNumberOrNone(speechTimer, 0, kMaxSpeechSeconds) != 0) return 8;
    if (!isNumber(pidTimer)) return 8;
    const std::int64_t minutes = numericValue(pidTimer);
    if (minutes == 0) return 0;
    // Minutes become seconds for the comparison: pidTimer "2" gives a limit of 120, so a speech
    // timer of "120" returns 0 and "121" returns 8.
    return numericValue(speechTimer) <= 60 * minutes ? 0 : 8;
}

} // namespace pelix
