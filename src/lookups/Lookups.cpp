/*
 * Builds every lookup table up front by calling the initialisers one after another, so later reads
 * find them already built.
 */
#include "lookups/Lookups.h"

namespace pelix {

void InitAllLookupTables()
{
    InitTOTResetPoints();
    InitRadioTypes();
    InitSchedulerHours();
    InitDaysOfWeek();
    InitMonthsToRun();
    InitDSTMonths();
    InitDSTWeeks();
    InitClockHours();
    InitSchedulerWeeks();
    InitMacroFunctions();
    InitPortSelections();
    InitMeterTypes();
    InitMeterAlarmTypes();
    InitVocabulary();
    InitCWCharacters();
    InitIDExtras();
    InitDTMFDigits();
    InitPLAccessModes();
    InitTailMessageNums();
}

} // namespace pelix
