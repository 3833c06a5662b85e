#pragma once
// All lookup tables of the program, with the routines on the token texts
// they serve (DTMF strings, word lists, macro texts).
//
// Convention of every table module (Init_*.h):
//   const LookupTable& Name();   the table, read-only, by its own name
//                                (MeterTypes(), DaysOfWeek(), ...)
//   void InitName();             builds it; a second call rewrites the same
//                                rows, never adds to them
//   ListEntries FillXxxList();   the filler: the entries (text, item data)
//                                of its range; the widget side appends them
//                                with appendEntries() of lookups/ui/ListFillQt.h
//   int FindXxx(code) / int CheckXxx(code)   finders (row or -1) and checks
//                                (0 or 8); they take any text and never throw
// Each module holds its tables in a StartupTable (lookups/StartupTable.h),
// whose accessor builds the table on first use if start-up has not.

#include "lookups/Init_Alarms_Remote.h"
#include "lookups/Init_Analog.h"
#include "lookups/Init_Courtesy.h"
#include "lookups/Init_DTMF.h"
#include "lookups/Init_IDs.h"
#include "lookups/Init_Macros.h"
#include "lookups/Init_PortSwitches.h"
#include "lookups/Init_Scheduler.h"
#include "lookups/Init_Timers.h"
#include "lookups/MacroText.h"
#include "lookups/NumberLists.h"
#include "lookups/PortSelections.h"

namespace pelix {

// The nineteen initialisers in start-up order.
void InitTOTResetPoints();   //  1
void InitRadioTypes();       //  2  RadioTypes and YaesuTypes
void InitSchedulerHours();   //  3
void InitDaysOfWeek();       //  4
void InitMonthsToRun();      //  5
void InitDSTMonths();        //  6
void InitDSTWeeks();         //  7
void InitClockHours();       //  8
void InitSchedulerWeeks();   //  9
// 10 InitMacroFunctions     (lookups/Init_Macros.h)
void InitPortSelections();   // 11
void InitMeterTypes();       // 12
void InitMeterAlarmTypes();  // 13
// 14 InitVocabulary         (lookups/Init_IDs.h)
// 15 InitCWCharacters       (lookups/Init_IDs.h)
// 16 InitIDExtras           (lookups/Init_IDs.h)
void InitDTMFDigits();       // 17
void InitPLAccessModes();    // 18
void InitTailMessageNums();  // 19

// Calls the nineteen initialisers in the order above. Start-up calls it
// once, before any file is read.
void InitAllLookupTables();

} // namespace pelix
