/*
 * Fillers for the number pick lists, each one numberEntries over a fixed inclusive range; only the
 * macro list's upper bound depends on the controller.
 */
#include "lookups/NumberLists.h"

namespace pelix {

ListEntries FillMeterAlarmNumList() { return numberEntries(1, 8); }
ListEntries FillMeterNumList() { return numberEntries(1, 8); }
ListEntries FillPortNumList() { return numberEntries(1, 3); }
ListEntries FillMacroNumList(bool hasEEPROM) { return numberEntries(1, hasEEPROM ? 105 : 90); }
ListEntries FillSetPointNumList() { return numberEntries(1, 40); }
ListEntries FillMinutesList() { return numberEntries(0, 59, true); }

} // namespace pelix
