// Section Scheduler: the 40 set points, the daylight-saving rule and the
// real-time clock options.
#include "database/Sections.h"
#include "database/sections/KeyRows.h"
#include "lookups/Init_Scheduler.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using D = Declarations;

// Every Scheduler row is built here, so all of them share the section name, layout B and the
// SchedulerDirty flag; dstKey below swaps that flag for DSTChanged.
KeyRow schedulerKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string labelHead,
                    std::string labelTail = "", KeyAdjust adjust = {})
{
    return keyRow("Scheduler", Layout::B, &D::SchedulerDirty, std::move(name), slot, std::move(check),
                  std::move(def), std::move(labelHead), std::move(labelTail), std::move(adjust));
}

KeyRow setPointKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string labelTail,
                   KeyAdjust adjust = {})
{
    // The set-point rows share this label head; their own tail follows it, so Hours reads
    // "...Setpoint " then ": Start Hours".
    return schedulerKey(std::move(name), slot, std::move(check), std::move(def),
                        "Scheduler/Clock: Scheduler: Setpoint ", std::move(labelTail), std::move(adjust));
}

// A daylight-saving key sets the rule's change flag, not the Dirty flag.
KeyRow dstKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string label)
{
    KeyRow r = schedulerKey(std::move(name), slot, std::move(check), std::move(def), std::move(label));
    r.dirty = nullptr;
    r.changed = &storeSlot<&D::DSTChanged>;
    return r;
}

// A month that is a whole number loses its leading zeros ("05" -> "5",
// "00" -> "0"); any other text, a fraction or an exponent included, stays
// as it is and is left to the check.
void monthForm(std::string& v)
{
    const std::string t = trimBlanks(v);
    size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    const bool negative = i == 1 && t[0] == '-';
    // A lone sign or blank text returns early, and v keeps its original blanks because only t was
    // trimmed.
    if (i == t.size()) return;
    for (size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return;
    while (i + 1 < t.size() && t[i] == '0') ++i;
    const std::string digits = t.substr(i);
    // The minus is dropped for zero, so "-00" becomes "0"; a plus sign is never written back, so
    // "+5" becomes "5".
    v = (negative && digits != "0" ? "-" : "") + digits;
}

void monthRule(KeySpec& keySpec, int)
{
    // monthForm runs before CheckMonthToRun, so "05" is checked as "5".
    keySpec.before = monthForm;
}

// The loader reads the hour code "0A" (every hour, as the file holds it)
// and the older "254" as "99".
void hourRule(KeySpec& keySpec, int index)
{
    twoDigitAfter(keySpec, index);
    keySpec.before = [](std::string& v) {
        // Both old hour codes are rewritten before CheckSchedulerHour runs, so the check sees only
        // "99" for them.
        if (v == "0A" || v == "254") v = "99";
    };
}

int checkNotEmpty(const std::string& v)
{
    // A DST hour has no range test; any non-empty text passes, and only an empty value takes the
    // "02" default.
    return v.empty() ? 8 : 0;
}

// A correction is its magnitude, 0 to 59, after an optional sign letter
// "A" (negative); it is kept as "A" and the magnitude without leading zeros.
bool hasSignLetter(const std::string& v)
{
    // Only the first character is the sign, in either case, so "a05" and "A05" are both negative
    // with magnitude "05".
    return !v.empty() && (v[0] == 'A' || v[0] == 'a');
}

std::string magnitudeOf(const std::string& v)
{
    return hasSignLetter(v) ? v.substr(1) : v;
}

void clockCorrectionRule(KeySpec& keySpec, int)
{
    // Only the magnitude is range-checked, so "A30" passes and "A75" fails like "75".
    keySpec.check = [](const std::string& v) { return ValidateNumberOrNone(magnitudeOf(v), 0, 59); };
    keySpec.after = [](std::string& v, bool defaulted) {
        // A value that passes is rebuilt with an upper-case "A", so "a05" is stored with "A". A
        // defaulted value stays exactly as the default gives it.
        if (!defaulted) v = (hasSignLetter(v) ? "A" : "") + numericText(magnitudeOf(v));
    };
}

// The file holds "every hour" as "0A"; the store keeps "99".
KeyRow hoursKey()
{
    KeyRow r = setPointKey("Hours", &storeSlot<&D::Hours>, codeCheck(CheckSchedulerHour), "25",
                           ": Start Hours", hourRule);
    // This undoes hourRule's mapping when writing, so a loaded "0A" is saved as "0A" again.
    r.written = [](std::string& stored) { return stored == "99" ? std::string("0A") : stored; };
    return r;
}

const std::vector<KeyRow>& setPointRows()
{
    // Built once and shared by loading and writing, so the order of keys within a set point is the
    // same in both.
    static const std::vector<KeyRow> rows = {
        setPointKey("DOW", &storeSlot<&D::DOW>, codeCheck(CheckDayOfWeek), "0", ": Day Of The Week"),
        setPointKey("MonthToRun", &storeSlot<&D::MonthToRun>, codeCheck(CheckMonthToRun), "0",
                    ": Month To Run", monthRule),
        setPointKey("Monthly", &storeSlot<&D::Monthly>, switchCheck(), "0", ": Monthly",
                    [](KeySpec& s, int) { emptyBecomes(s, "0", true); }),
        setPointKey("Week", &storeSlot<&D::Week>, codeCheck(CheckSchedulerWeek), "1", ": Week Of The Month",
                    [](KeySpec& s, int) { emptyBecomes(s, "1", false); }),
        hoursKey(),
        setPointKey("Minutes", &storeSlot<&D::Minutes>, numberCheck(0, 59), "00", ": Start Minutes", twoDigitAfter),
        setPointKey("MacroToRun", &storeSlot<&D::MacroToRun>, numberCheck(1, 105), "90", ": Macro To Run",
                    twoDigitAfter),
    };
    return rows;
}

const std::vector<KeyRow>& clockRows()
{
    static const std::vector<KeyRow> rows = [] {
        // The check is left empty here because clockCorrectionRule fills in keySpec.check itself.
        KeyRow correction = schedulerKey("ClockCorrection", &storeSlot<&D::ClockCorrection>, {}, "0",
                                         "Scheduler/Clock: Real Time Clock: Clock Correction", "",
                                         clockCorrectionRule);
        return std::vector<KeyRow>{
            dstKey("DSTMonthStart", &storeSlot<&D::DSTMonthStart>, codeCheck(CheckMonthToRun), "3",
                   "Scheduler/Clock: DST: Start Month"),
            dstKey("DSTMonthStop", &storeSlot<&D::DSTMonthStop>, codeCheck(CheckMonthToRun), "11",
                   "Scheduler/Clock: DST: Stop Month"),
            dstKey("DSTWeekStart", &storeSlot<&D::DSTWeekStart>, codeCheck(CheckSchedulerWeek), "1",
                   "Scheduler/Clock: DST: Start Week"),
            dstKey("DSTWeekStop", &storeSlot<&D::DSTWeekStop>, codeCheck(CheckSchedulerWeek), "2",
                   "Scheduler/Clock: DST: Stop Week"),
            dstKey("DSTStartHour", &storeSlot<&D::DSTStartHour>, checkNotEmpty, "02", "Scheduler/Clock: DST: Hour"),
            dstKey("DSTEndHour", &storeSlot<&D::DSTEndHour>, checkNotEmpty, "02", "Scheduler/Clock: DST: Hour"),
            schedulerKey("TwentyFour", &storeSlot<&D::TwentyFour>, switchCheck(), "0",
                         "Scheduler/Clock: Real Time Clock: 24 Hour Readback"),
            schedulerKey("SayHour", &storeSlot<&D::SayHour>, switchCheck(), "1",
                         "Scheduler/Clock: Real Time Clock: Say Hours"),
            schedulerKey("SayYear", &storeSlot<&D::SayYear>, switchCheck(), "1",
                         "Scheduler/Clock: Real Time Clock: Say Year"),
            correction,
        };
    }();
    return rows;
}

} // namespace

void LoadSchedulerKeys()
{
    // The set-point rows repeat for indexes up to 40. The clock rows are passed 0, as the
    // unnumbered setup keys in the Remote section are.
    loadRows(setPointRows(), 40);
    loadRows(clockRows(), 0);
}

void WriteSchedulerKeys(DatWriter& w)
{
    // Writing uses the same row lists and counts as loading, so a saved file is read back in the
    // same order.
    writeRows(w, setPointRows(), 40);
    writeRows(w, clockRows(), 0);
}

} // namespace pelix
