#pragma once
// The analog channels' meter types and the meter alarms' types, and the
// check of a meter alarm's trip value.

#include "lookups/LookupTable.h"

#include <string_view>

namespace pelix {

const LookupTable& MeterTypes();       // "OFF"/"0" .. "Percent"/"6"
const LookupTable& MeterAlarmTypes();  // "Disabled"/"0", "Low"/"1", "High"/"2"

void InitMeterTypes();
void InitMeterAlarmTypes();
ListEntries FillMeterTypeList();
ListEntries FillMeterAlarmTypeList();
int FindMeterType(std::string_view code);       // row 1..7 or -1
int FindMeterAlarmType(std::string_view code);  // row 1..3 or -1
// 0 for an optional "A"/"a" (negative) followed by digits worth 0..35000,
// else 8.
int CheckTripValue(std::string_view value);

} // namespace pelix
