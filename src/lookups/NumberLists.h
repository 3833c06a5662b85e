#pragma once
// Lists of consecutive numbers: entry text the number, item data the number.

#include "lookups/LookupTable.h"

namespace pelix {

ListEntries FillMeterAlarmNumList();  // "1".."8"
ListEntries FillMeterNumList();       // "1".."8"
ListEntries FillPortNumList();        // "1".."3"
// "1".."105" when the controller has the external EEPROM, else "1".."90".
ListEntries FillMacroNumList(bool hasEEPROM);
ListEntries FillSetPointNumList();    // "1".."40"
ListEntries FillMinutesList();        // "00".."59", item data 0..59

} // namespace pelix
