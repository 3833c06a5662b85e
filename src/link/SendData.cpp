/*
 * Builds and plays the DTMF key sequences for the upload's settings. Encoders turn voice and CW
 * text into codes, number helpers pad values, and item-text builders assemble a command from
 * store() values. Senders play that text and then the terminator. keys() plays its text one
 * character per key, while key() hands its whole text to SendDTMFDigit. For example, keys("11")
 * plays "1" twice, but key("11") plays the pair of "*".
 */
#include "link/SendData.h"

#include "link/DTMF.h"
#include "lookups/Init_IDs.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"
#include "shell/ShellSettings.h"

#include <algorithm>
#include <array>

namespace pelix {

namespace {

// Played key by key (upper-cased; what is no key plays nothing).
void keys(const std::string& text) { SendDTMFString(text); }
// Handed whole to the one-key player.
void key(const std::string& k) { SendDTMFDigit(k); }
// The stored terminator is played as a single key, so a terminator stored as the code "12" plays
// the "#" pair.
void terminator() { SendDTMFDigit(store().Terminator); }
std::string num(int n) { return std::to_string(n); }

// The blank-separated tokens of a text, each trimmed, coded by `code`;
// empty tokens and tokens without a code add nothing.
template <class Code>
std::string encodeTokens(std::string_view text, Code code)
{
    std::string result;
    std::size_t start = 0;
    // The condition uses <= so the text after the last blank is still read. "A  B" gives the
    // tokens "A", "" and "B", and the empty one adds nothing. Once end reaches the text's size,
    // start moves past it and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string token = trimBlanks(text.substr(start, end - start));
        if (!token.empty()) {
            try {
                // Any exception thrown by the coder is caught below, so only that token is lost.
                result += code(token);
            } catch (...) {
                // A token that cannot be coded is passed over like an unknown one.
            }
        }
        start = end + 1;
    }
    return result;
}

} // namespace

// ---- Encoders --------------------------------------------------------------------

std::string VoiceTextToCodes(std::string_view text)
{
    return encodeTokens(text, [](const std::string& t) { return VocabWordToCode(t); });
}

std::string CWTextToCodes(std::string_view text)
{
    return encodeTokens(text, [](const std::string& t) { return CWCharToCode(t); });
}

// ---- Number formats ------------------------------------------------------------------

long numberOf(std::string_view text) { return static_cast<long>(roundedNumber(text, -999999999, 999999999)); }

std::string padded(long number, int width)
{
    // The sign is set aside so the zeros go between it and the digits: padded(-5, 3) gives "-005".
    // A number longer than width is not cut, so padded(123, 2) gives "123".
    std::string digits = std::to_string(number < 0 ? -number : number);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

// The value's number is padded to two digits, so "7" becomes "07".
std::string twoDigits(const std::string& value) { return padded(numberOf(value), 2); }

// ---- Item texts ------------------------------------------------------------------------

std::string portValueText(const PortValueItem& item, int port)
{
    // item.value points to a Declarations member that is called with the port; its text is
    // appended to the item's fixed keys.
    return item.keys + (store().*item.value)(port);
}

std::string singleValueText(const SingleValueItem& item) { return item.keys + store().*item.value; }

std::string identifierText(const PortValueItem& item, int port)
{
    // The stored identifier is turned into voice codes before the item's keys are put in front of
    // it.
    return item.keys + VoiceTextToCodes((store().*item.value)(port));
}

std::string courtesySegmentText(int segment, int tone)
{
    struct Segment {
        TextArray<10> Declarations::*delay, Declarations::*duration, Declarations::*first, Declarations::*second;
    };
    // Row segment-1 picks that segment's delay and duration fields and its pair of tone fields;
    // at() throws for a segment outside 1 to 4.
    static constexpr std::array<Segment, 4> segments{{
        {&Declarations::Delay1, &Declarations::Dur1, &Declarations::Tone1, &Declarations::Tone2},
        {&Declarations::Delay2, &Declarations::Dur2, &Declarations::Tone3, &Declarations::Tone4},
        {&Declarations::Delay3, &Declarations::Dur3, &Declarations::Tone5, &Declarations::Tone6},
        {&Declarations::Delay4, &Declarations::Dur4, &Declarations::Tone7, &Declarations::Tone8},
    }};
    const Segment& seg = segments.at(segment - 1);
    const auto& s = store();
    // For segment 2, tone 5 this gives "*3205", Delay2(5), "*", Dur2(5), "*", Tone3(5), "*",
    // Tone4(5), "*".
    return "*3" + num(segment) + padded(tone, 2) + (s.*seg.delay)(tone) + "*" + (s.*seg.duration)(tone) + "*" +
           (s.*seg.first)(tone) + "*" + (s.*seg.second)(tone) + "*";
}

std::string cwTonesText(int port)
{
    const auto& s = store();
    const long second = numberOf(s.CWTone2(port));
    // Each tone is padded to four digits, and a second tone of zero is left out: 800 and 0 give
    // "0800", while 800 and 1200 give "08001200".
    return padded(numberOf(s.CWTone1(port)), 4) + (second != 0 ? padded(second, 4) : "");
}

std::string macroFunctions(const std::string& macro)
{
    std::string funcs = macro;
    // Blanks become "*" separators, so "12 34" gives "12*34".
    std::replace(funcs.begin(), funcs.end(), ' ', '*');
    return funcs;
}

std::string setPointDay(int n)
{
    const auto& s = store();
    // A set point marked monthly ("1") puts its week in front of the day of week.
    return s.Monthly(n) == "1" ? s.Week(n) + s.DOW(n) : s.DOW(n);
}

std::string setPointHour(int n)
{
    const std::string& hours = store().Hours(n);
    // Three stored forms of the hour are all sent as "99".
    return hours == "99" || hours == "0A" || hours == "254" ? "99" : hours;
}

std::string meterSetupText(int n)
{
    const auto& s = store();
    // Produces the same characters that SendMeterSetup plays, as one text.
    return "*2064" + num(n) + "*" + s.Meter(n) + "*" + s.RealLow(n) + "*" + s.MeterLow(n) + "*" + s.RealHigh(n) +
           "*" + s.MeterHigh(n) + "*";
}

std::string meterAlarmText(int n)
{
    const auto& s = store();
    return "*2066" + num(n) + "*" + s.MeterNum(n) + "*" + s.MeterAlarmType(n) + "*" + s.MeterSetPoint(n) + "*" +
           s.MeterMacro(n) + "*";
}

// Alarm type "0" gives "0"; any other type gives "1".
std::string meterAlarmEnable(int n) { return store().MeterAlarmType(n) == "0" ? "0" : "1"; }

// ---- Senders: remote base and terminator ----------------------------------------------

void SendRemoteBasePrefix()
{
    keys("*2060" + trimBlanks(store().RemoteBasePrefix));
    terminator();
}

void SendRemoteBaseMemory(std::int16_t n)
{
    const auto& s = store();
    // If any of the memory's four fields is "NONE", nothing of that memory is sent.
    for (const std::string* v : {&s.FreqString(n), &s.CTCSS(n), &s.CTCSSMode(n), &s.RadioMode(n)})
        if (*v == "NONE") return;
    keys(s.RemoteBasePrefix + "1" + s.FreqString(n));
    terminator();
    keys(s.RemoteBasePrefix + "2" + s.CTCSS(n) + s.CTCSSMode(n));
    terminator();
    keys(s.RemoteBasePrefix + "3" + s.RadioMode(n));
    terminator();
    // This comes after the three field commands, each closed by its own terminator.
    keys("*2086" + num(n));
    terminator();
}

void SendTerminatorChange(const std::string& code)
{
    // The command ends with whatever terminator is stored at the time of the call.
    keys("*9020" + code);
    terminator();
}

// ---- Senders: timers -------------------------------------------------------------------

void SendPortValue(const PortValueItem& item, std::int16_t p)
{
    keys(portValueText(item, p));
    terminator();
}

// The position in PortTimerItems decides which timer each of these senders plays.
void SendHangTime1(std::int16_t p) { SendPortValue(PortTimerItems[0], p); }
void SendHangTime2(std::int16_t p) { SendPortValue(PortTimerItems[1], p); }
void SendHangTime3(std::int16_t p) { SendPortValue(PortTimerItems[2], p); }
void SendTimeOut(std::int16_t p) { SendPortValue(PortTimerItems[3], p); }
void SendTOTReset(std::int16_t p) { SendPortValue(PortTimerItems[4], p); }
void SendTOTResetTimer(std::int16_t p) { SendPortValue(PortTimerItems[5], p); }
void SendIIDTime(std::int16_t p) { SendPortValue(PortTimerItems[6], p); }
void SendPIDTime(std::int16_t p) { SendPortValue(PortTimerItems[7], p); }
void SendInActiveTime(std::int16_t p) { SendPortValue(PortTimerItems[8], p); }
void SendInActivityMacro(std::int16_t p) { SendPortValue(PortTimerItems[9], p); }
void SendDTMFTime(std::int16_t p) { SendPortValue(PortTimerItems[10], p); }
void SendCTCSSTime(std::int16_t p) { SendPortValue(PortTimerItems[11], p); }
void SendIDSpeakTime(std::int16_t p) { SendPortValue(PortTimerItems[12], p); }
void SendAnnounceTime(std::int16_t p) { SendPortValue(PortTimerItems[13], p); }

void SendAuxTime(std::int16_t n)
{
    keys("*101");
    // The aux timer's digit is n+2, handed whole to key(), so n=1 plays "*101" and then "3".
    key(num(n + 2));
    keys(store().AuxTime(n));
    terminator();
}

void SendGeneralTimer(std::int16_t n)
{
    keys("*1017");
    // The general timer number is one key after "*1017".
    key(num(n));
    keys(store().GeneralTimer(n));
    terminator();
}

void SendGeneralTimerMacro(std::int16_t n)
{
    keys("*2092");
    key(num(n));
    keys(store().GeneralTimerMacro(n));
    terminator();
}

void SendSingleValue(const SingleValueItem& item)
{
    keys(singleValueText(item));
    terminator();
}

void SendFanTime() { SendSingleValue(FanTimeItem); }
void SendFanSelect() { SendSingleValue(FanSelectItem); }
void SendXmtDelay() { SendSingleValue(XmtDelayItem); }
void SendTimeoutLink() { SendSingleValue(TimeoutLinkItem); }

// ---- Senders: courtesy tones ------------------------------------------------------------

namespace {
void sendCourtesySegment(int segment, std::int16_t n)
{
    keys(courtesySegmentText(segment, n));
    terminator();
}
} // namespace

// The first argument (the port) is ignored; n picks the tone.
void SendCourtesyToneSegment1(std::int16_t, std::int16_t n) { sendCourtesySegment(1, n); }
void SendCourtesyToneSegment2(std::int16_t, std::int16_t n) { sendCourtesySegment(2, n); }
void SendCourtesyToneSegment3(std::int16_t, std::int16_t n) { sendCourtesySegment(3, n); }
void SendCourtesyToneSegment4(std::int16_t, std::int16_t n) { sendCourtesySegment(4, n); }

// ---- Senders: macros ---------------------------------------------------------------------

namespace {
// Macro m: its functions behind "*4002" and m, closed by "*" without a
// terminator; an empty macro is erased by "*4003" and m with eraseWidth
// digits.
void sendMacroKeys(const std::string& macro, int m, const std::string& funcs, int eraseWidth)
{
    // A macro stored as NoneStored is erased instead of written.
    if (macro != NoneStored) {
        keys("*4002" + num(m) + "*" + funcs + "*");
    } else {
        keys("*4003" + padded(m, eraseWidth));
        terminator();
    }
}
} // namespace

void SendShortMacro(std::int16_t n, const std::string& funcs)
{
    // Short macro n is numbered n+40 on the controller, so an empty short macro 5 plays "*400345"
    // and a terminator.
    sendMacroKeys(store().ShortMacro(n), n + 40, funcs, 2);
}

void SendExtendedMacro(std::int16_t n, const std::string& funcs)
{
    // Extended macro n is numbered n+90 and erased with three digits, so macro 5 gives "*4003095".
    sendMacroKeys(store().ExtendedMacro(n), n + 90, funcs, 3);
}

void SendMacro(std::int16_t n, const std::string& funcs) { sendMacroKeys(store().Macro(n), n, funcs, 3); }

void SendPortToAllow(std::int16_t n)
{
    // The allowance number is padded to two digits, and the port text follows it directly.
    keys("*4005" + padded(n, 2) + store().PortToAllow(n));
    terminator();
}

// ---- Senders: identifiers ------------------------------------------------------------------

void SendIdentifier(const PortValueItem& item, std::int16_t p)
{
    keys(identifierText(item, p));
    terminator();
}

void SendVoiceID1(std::int16_t p) { SendIdentifier(IdentifierItems[0], p); }
void SendVoiceID2(std::int16_t p) { SendIdentifier(IdentifierItems[1], p); }
void SendVoiceID3(std::int16_t p) { SendIdentifier(IdentifierItems[2], p); }
void SendPendingID1(std::int16_t p) { SendIdentifier(IdentifierItems[3], p); }
void SendPendingID2(std::int16_t p) { SendIdentifier(IdentifierItems[4], p); }
void SendPendingID3(std::int16_t p) { SendIdentifier(IdentifierItems[5], p); }
void SendCWSpeed(std::int16_t p) { SendPortValue(CWSpeedItem, p); }

// The port is ignored; tones come already built, for example by cwTonesText.
void SendCWTones(std::int16_t, const std::string& tones)
{
    keys("*8001" + tones);
    terminator();
}

// ---- Senders: scheduler and clock --------------------------------------------------------------

void SendSchedulerSetPoint(std::int16_t n, const std::string& day, const std::string& hour)
{
    const auto& s = store();
    keys("*4001" + num(n) + "*" + day + "*");
    const std::string& month = s.MonthToRun(n);
    // The month is played as at most two single keys: "12" plays "1" then "2", text longer than
    // two characters is cut to its first two, and an empty month plays nothing.
    if (month.size() == 1) {
        key(month);
    } else if (month.size() >= 2) {
        key(month.substr(0, 1));
        key(month.substr(1, 1));
    }
    // The set point ends with "*" and has no terminator.
    keys("*" + hour + "*" + s.Minutes(n) + "*" + s.MacroToRun(n) + "*");
}

void SendDSTDates()
{
    const auto& s = store();
    // The "*3131" header gets no terminator of its own, so it joins the start entry.
    keys("*3131");
    // The start entry is "1", the two-digit month and the week: month "3", week "2" give "1032".
    // The stop entry is the same with "0".
    keys("1" + twoDigits(s.DSTMonthStart) + s.DSTWeekStart);
    terminator();
    keys("0" + twoDigits(s.DSTMonthStop) + s.DSTWeekStop);
    terminator();
}

void SendDSTHours()
{
    const auto& s = store();
    keys("*31321" + s.DSTStartHour);
    terminator();
    // The two hour commands are separated by a 250 ms pause.
    clock().sleep(250);
    keys("*31322" + s.DSTEndHour);
    terminator();
}

namespace {
void sendOneKeyValue(const char* command, const std::string& value)
{
    keys(command);
    // The value goes whole to key(), so it must be one key name or one key code, or it plays
    // nothing.
    key(value);
    terminator();
}
} // namespace

void SendSayYear() { sendOneKeyValue("*5102", store().SayYear); }
void SendTwentyFour() { sendOneKeyValue("*5103", store().TwentyFour); }
void SendSayHour() { sendOneKeyValue("*5104", store().SayHour); }

void SendClockCorrection()
{
    keys("*5105" + store().ClockCorrection);
    terminator();
}

// ---- Senders: analog, meter alarms, radio type ----------------------------------------------------

void SendMeterSetup(std::int16_t n)
{
    const auto& s = store();
    keys("*2064");
    // The meter number and the meter type are each played as one key, and the rest character by
    // character.
    key(num(n));
    keys("*");
    key(s.Meter(n));
    keys("*" + s.RealLow(n) + "*" + s.MeterLow(n) + "*" + s.RealHigh(n) + "*" + s.MeterHigh(n) + "*");
    terminator();
}

void SendVref()
{
    keys("*2065" + store().Vref);
    terminator();
}

void SendMeterAlarm(std::int16_t n)
{
    const auto& s = store();
    keys("*2066");
    // The alarm number, meter number and alarm type are each played as one key.
    key(num(n));
    keys("*");
    key(s.MeterNum(n));
    keys("*");
    key(s.MeterAlarmType(n));
    keys("*" + s.MeterSetPoint(n) + "*" + s.MeterMacro(n) + "*");
    terminator();
}

void SendMeterAlarmEnable(std::int16_t n, const std::string& enable)
{
    keys("1600");
    key(num(n));
    // enable is one key, as meterAlarmEnable gives it ("0" or "1").
    key(enable);
    terminator();
}

void SendRadioType() { sendOneKeyValue("*2083", store().RadioType); }

void SendYaesuType()
{
    const std::string& type = store().YaesuType;
    // The comparison is on text, not numbers: "0", "1" and "2" pass, while "3" or "9" is sent as
    // "2".
    sendOneKeyValue("*2084", type <= "2" ? type : "2");
}

} // namespace pelix
