// Section Analog: the eight analog channels, the reference voltage and the
// eight meter alarms.
#include "database/Sections.h"
#include "database/sections/KeyRows.h"
#include "lookups/Init_Analog.h"
#include "platform/IniDocument.h"

#include <algorithm>

namespace pelix {

namespace {

using D = Declarations;

// Every analog row belongs to section "Analog", uses layout B and sets AnalogDirty; the report
// label is labelHead followed by labelTail.
KeyRow analogKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string labelHead,
                 std::string labelTail = "", KeyAdjust adjust = {})
{
    return keyRow("Analog", Layout::B, &D::AnalogDirty, std::move(name), slot, std::move(check), std::move(def),
                  std::move(labelHead), std::move(labelTail), std::move(adjust));
}

// Channel rows all default to "0" and share the label head "Analog: Ch ", with labelTail naming
// the value.
KeyRow channelKey(std::string name, KeySlot slot, KeyCheck check, std::string labelTail)
{
    return analogKey(std::move(name), slot, std::move(check), "0", "Analog: Ch ", std::move(labelTail));
}

const char* const kAlarmLabel = "Analog: Reference / Meter Alarms: Alarm Number: ";

KeyRow alarmKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string labelTail,
                KeyAdjust adjust)
{
    return analogKey(std::move(name), slot, std::move(check), std::move(def), kAlarmLabel, std::move(labelTail),
                     std::move(adjust));
}

// True when the value is empty once its blanks are trimmed, so "  " counts as blank.
bool blank(const std::string& v)
{
    return trimBlanks(v).empty();
}

// An alarm on meter "0" (or none) watches meter 1 and is disabled.
void meterNumRule(KeySpec& keySpec, int alarm)
{
    // Runs before the check. A blank meter number becomes "1". A "0" also becomes "1" and sets
    // this alarm's MeterAlarmType to "0", which disables it; for alarm 3 read as "0", MeterNum(3)
    // becomes "1" and MeterAlarmType(3) becomes "0".
    keySpec.before = [alarm](std::string& v) {
        if (blank(v)) {
            v = "1";
        } else if (trimBlanks(v) == "0") {
            v = "1";
            store().MeterAlarmType(alarm) = "0";
        }
    };
}

// A minus sign is held as the sign letter "A", in upper case.
void tripValueRule(KeySpec& keySpec, int)
{
    keySpec.notValid = " is not valid -- DAT item: ";
    // Blank becomes "0", each '-' becomes 'A', and the result is upper-cased before CheckTripValue
    // sees it: "-12" gives "A12", "a5" gives "A5".
    keySpec.before = [](std::string& v) {
        if (blank(v)) v = "0";
        std::replace(v.begin(), v.end(), '-', 'A');
        v = toUpperAscii(v);
    };
}

void macroToCallRule(KeySpec& keySpec, int index)
{
    // Empty becomes "90", the same as the row's default.
    twoDigitAfter(keySpec, index);
    emptyBecomes(keySpec, "90", true);
}

const std::vector<KeyRow>& channelRows()
{
    // Meter types must be found by FindMeterType; the four calibration values must be digits from
    // 0 to 32767.
    static const std::vector<KeyRow> rows = {
        channelKey("Meter", &storeSlot<&D::Meter>, foundCheck(FindMeterType), ": Meter Type"),
        channelKey("RealLow", &storeSlot<&D::RealLow>, digitsCheck(0, 32767), ": Actual Low Value"),
        channelKey("MeterLow", &storeSlot<&D::MeterLow>, digitsCheck(0, 32767), ": Meter Low Value"),
        channelKey("RealHigh", &storeSlot<&D::RealHigh>, digitsCheck(0, 32767), ": Actual High Value"),
        channelKey("MeterHigh", &storeSlot<&D::MeterHigh>, digitsCheck(0, 32767), ": Meter High Value"),
    };
    return rows;
}

const std::vector<KeyRow>& vrefRows()
{
    // The single reference-voltage key accepts 0 to 520 and defaults to "500".
    static const std::vector<KeyRow> rows = {
        analogKey("Vref", &storeSlot<&D::Vref>, numberCheck(0, 520), "500",
                  "Analog: Reference / Meter Alarms: Reference Voltage"),
    };
    return rows;
}

const std::vector<KeyRow>& alarmRows()
{
    // The lookup check for MeterAlarmType and the range checks for MeterNum (1 to 8) and
    // MeterMacro (1 to 105) apply after each row's adjust rule has rewritten the value.
    static const std::vector<KeyRow> rows = {
        alarmKey("MeterAlarmType", &storeSlot<&D::MeterAlarmType>, foundCheck(FindMeterAlarmType), "0",
                 ": Alarm Type", [](KeySpec& s, int) { emptyBecomes(s, "0", true); }),
        alarmKey("MeterNum", &storeSlot<&D::MeterNum>, numberCheck(1, 8), "1", ": Meter Number", meterNumRule),
        alarmKey("MeterSetPoint", &storeSlot<&D::MeterSetPoint>, codeCheck(CheckTripValue), "0",
                 ": Trip Value", tripValueRule),
        alarmKey("MeterMacro", &storeSlot<&D::MeterMacro>, numberCheck(1, 105), "90", ": Macro To Call",
                 macroToCallRule),
    };
    return rows;
}

} // namespace

void LoadAnalogKeys()
{
    // The count is 8 for the eight channels and for the eight meter alarms; Vref, with count 0, is
    // one key without an index.
    loadRows(channelRows(), 8);
    loadRows(vrefRows(), 0);
    loadRows(alarmRows(), 8);
}

void WriteAnalogKeys(DatWriter& w)
{
    // Writes the same row sets with the same counts and in the same order as LoadAnalogKeys.
    writeRows(w, channelRows(), 8);
    writeRows(w, vrefRows(), 0);
    writeRows(w, alarmRows(), 8);
}

} // namespace pelix
