/*
 * Holds the meter and meter-alarm lookup tables, built on demand, and checks a trip value's text,
 * answering 0 for valid and 8 for invalid.
 */
#include "lookups/Init_Analog.h"

#include "lookups/StartupTable.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

StartupTable meterTypes([] {
    return std::vector<LookupTable::Row>{{"OFF", "0"},     {"Volts", "1"}, {"Amps", "2"},   {"Watts", "3"},
                                         {"Degrees", "4"}, {"MPH", "5"},   {"Percent", "6"}};
});
StartupTable meterAlarmTypes([] {
    return std::vector<LookupTable::Row>{{"Disabled", "0"}, {"Low", "1"}, {"High", "2"}};
});

constexpr std::int32_t kMaxTripMagnitude = 35000;

} // namespace

const LookupTable& MeterTypes() { return meterTypes.get(); }
const LookupTable& MeterAlarmTypes() { return meterAlarmTypes.get(); }
void InitMeterTypes() { meterTypes.build(); }
void InitMeterAlarmTypes() { meterAlarmTypes.build(); }
ListEntries FillMeterTypeList() { return MeterTypes().entries(); }
ListEntries FillMeterAlarmTypeList() { return MeterAlarmTypes().entries(); }
int FindMeterType(std::string_view code) { return MeterTypes().findCode(code); }
int FindMeterAlarmType(std::string_view code) { return MeterAlarmTypes().findCode(code); }

int CheckTripValue(std::string_view value)
{
    if (value.empty()) return 8;
    std::string_view magnitude = value;
    // A leading "A" or "a" is stripped before the number test, so "A120" is judged as "120" and
    // passes; a lone "A" leaves an empty magnitude for isNumber to judge.
    if (value.front() == 'A' || value.front() == 'a') magnitude.remove_prefix(1);
    // Both tests must pass, so "35001" fails on the range.
    return (isNumber(magnitude) && ValidateNumber(magnitude, 0, kMaxTripMagnitude) == 0) ? 0 : 8;
}

} // namespace pelix
