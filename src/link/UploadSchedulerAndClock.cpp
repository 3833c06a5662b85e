// The upload of the scheduler and the clock: the 40 set points (S15), the
// daylight-saving rule (S16, S17) and the clock options (S18 to S21).

#include "database/Store.h"
#include "link/DTMF.h"
#include "link/UploadItems.h"
#include "link/UploadSections.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using D = Declarations;

// The working values of set point n: its day (the occurrence in the month
// before the day when it runs monthly) and its hour ("99" every hour).
std::string setPointDay(int n)
{
    const auto& s = store();
    return s.Monthly(n) == "1" ? s.Week(n) + s.DOW(n) : s.DOW(n);
}

std::string setPointHour(int n)
{
    const std::string& hours = store().Hours(n);
    return hours == "99" || hours == "0A" || hours == "254" ? "99" : hours;
}

std::string setPointValue(int n)
{
    const auto& s = store();
    return "*" + setPointDay(n) + "*" + s.MonthToRun(n) + "*" + setPointHour(n) + "*" + s.Minutes(n) + "*" +
           s.MacroToRun(n);
}

// The keys, n, *, day, *, the month, *, hour, *, minutes, *, macro, *,
// without a terminator; the month as one key when it has one character,
// else its first two characters as one key each.
void playSetPoint(const UploadItem& item, int n)
{
    const auto& s = store();
    SendDTMFString(item.keys + std::to_string(n) + "*" + setPointDay(n) + "*");
    const std::string& month = s.MonthToRun(n);
    if (month.size() == 1) {
        SendDTMFDigit(month);
    } else if (month.size() >= 2) {
        SendDTMFDigit(month.substr(0, 1));
        SendDTMFDigit(month.substr(1, 1));
    }
    SendDTMFString("*" + setPointHour(n) + "*" + s.Minutes(n) + "*" + s.MacroToRun(n) + "*");
}

std::string dstStart(int) { return roundedTwoDigits(store().DSTMonthStart) + store().DSTWeekStart; }
std::string dstStop(int) { return roundedTwoDigits(store().DSTMonthStop) + store().DSTWeekStop; }
std::string dstStartHour(int) { return roundedTwoDigits(store().DSTStartHour); }
std::string dstEndHour(int) { return roundedTwoDigits(store().DSTEndHour); }

constexpr UploadItem SetPointItem{.keys = "*4001", .value = setPointValue, .flag = changed<&D::SetPointChanged>,
    .index = Index::Digits, .dtmf = playSetPoint};

// The daylight-saving rule: "*2131" and "*2132" in the serial texts,
// * 3 1 3 1 and * 3 1 3 2 as keys; the keys of the dates are played once
// for both (the stop date follows the start's terminator with its "0"),
// and the hours are played as stored but sent with two digits.
constexpr UploadItem DSTStartItem{.keys = "*21311", .value = dstStart, .flag = changed<&D::DSTChanged>,
    .dtmfKeys = "*31311"};
constexpr UploadItem DSTStopItem{.keys = "*21310", .value = dstStop, .flag = changed<&D::DSTChanged>, .dtmfKeys = "0"};
constexpr UploadItem DSTStartHourItem{.keys = "*21321", .value = dstStartHour, .flag = changed<&D::DSTChanged>,
    .dtmfKeys = "*31321", .dtmfValue = stored<&D::DSTStartHour>};
constexpr UploadItem DSTEndHourItem{.keys = "*21322", .value = dstEndHour, .flag = changed<&D::DSTChanged>,
    .dtmfKeys = "*31322", .dtmfValue = stored<&D::DSTEndHour>, .dtmfPauseMs = 250};

constexpr UploadItem SayYearItem{.keys = "*5102", .value = stored<&D::SayYear>, .flag = changed<&D::SayYearChanged>,
    .played = Played::OneKey};
constexpr UploadItem TwentyFourItem{.keys = "*5103", .value = stored<&D::TwentyFour>,
    .flag = changed<&D::TwentyFourChanged>, .played = Played::OneKey};
constexpr UploadItem SayHourItem{.keys = "*5104", .value = stored<&D::SayHour>, .flag = changed<&D::SayHourChanged>,
    .played = Played::OneKey};
constexpr UploadItem ClockCorrectionItem{.keys = "*5105", .value = stored<&D::ClockCorrection>,
    .flag = changed<&D::ClockCorrectionChanged>};

} // namespace

void sendS15SetPoints(UploadWalk& w)
{
    auto& s = store();
    for (int n = 1; n <= 40; ++n) {
        // The controller takes "every month" as two digits over the cable.
        if (w.serialMode() && w.selected({&s.SetPointChanged(n)}) && s.MonthToRun(n) == "0") s.MonthToRun(n) = "00";
        sendItem(w, SetPointItem, n);
    }
}

void sendS16DSTDates(UploadWalk& w)
{
    // DSTChanged covers both daylight-saving items; S17 clears it.
    sendKeepingFlags(w, {&DSTStartItem, &DSTStopItem}, 0);
}

void sendS17DSTHours(UploadWalk& w)
{
    // Cleared once the dates and the hours both went out, so that the rule
    // is not sent again with every later upload of the changes.
    sendItem(w, {&DSTStartHourItem, &DSTEndHourItem}, 0);
}

void sendS18SayYear(UploadWalk& w) { sendItem(w, SayYearItem, 0); }
void sendS19TwentyFour(UploadWalk& w) { sendItem(w, TwentyFourItem, 0); }
void sendS20SayHour(UploadWalk& w) { sendItem(w, SayHourItem, 0); }
void sendS21ClockCorrection(UploadWalk& w) { sendItem(w, ClockCorrectionItem, 0); }

} // namespace pelix
