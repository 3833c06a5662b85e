#pragma once
// The command sender: the text encoders of the upload and one DTMF sender
// per uploadable item. A sender reads the stored values itself and plays
// the item's command keys, its index, the value and the terminator; it
// reports nothing (a refused tone shows in CommError, see DTMF.h). The
// caller keys the transmitter and plays the unlock sequence first.
//
// Where the serial text of an item is the DTMF keys with the prefix digit
// in front, both are built from the same piece (the *Text functions), so
// the two forms cannot drift apart.

#include "database/Store.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelix {

// ---- Encoders ------------------------------------------------------------------

// The three-digit vocabulary codes of the blank-separated words of the
// text, concatenated; words outside the vocabulary are dropped.
std::string VoiceTextToCodes(std::string_view text);
// The two-digit codes of the blank-separated CW characters, concatenated;
// no case folding, so lower case is dropped.
std::string CWTextToCodes(std::string_view text);

// ---- Number formats ------------------------------------------------------------

// The leading number of a text taken to a whole number (shell's
// roundedNumber); 0 when there is none.
long numberOf(std::string_view text);
// The number with at least `width` digits ("0000" style formats).
std::string padded(long number, int width);

// ---- Items described once for both transports ---------------------------------------

// A per-port value sent as its command keys and the value: "*10001" +
// HangTime1(p), serially behind the port digit.
struct PortValueItem {
    const char* keys;
    TextArray<3> Declarations::*value;
    FlagArray<3> Declarations::*flag;
};
// A value of the whole controller: "1" + "*1004" + FanTime in serial mode.
struct SingleValueItem {
    const char* keys;
    Text Declarations::*value;
    bool Declarations::*flag;
};

// The fourteen timers of a port in upload order (hang timers 1 to 3 first).
inline constexpr PortValueItem PortTimerItems[] = {
    {"*10001", &Declarations::HangTime1, &Declarations::HangTime1Changed},
    {"*10002", &Declarations::HangTime2, &Declarations::HangTime2Changed},
    {"*10003", &Declarations::HangTime3, &Declarations::HangTime3Changed},
    {"*1001", &Declarations::TimeOut, &Declarations::TimeOutChanged},
    {"*2122", &Declarations::TOTReset, &Declarations::TOTResetChanged},
    {"*1009", &Declarations::TOTResetTimer, &Declarations::TOTResetTimerChanged},
    {"*1002", &Declarations::IIDTime, &Declarations::IIDTimeChanged},
    {"*1003", &Declarations::PIDTime, &Declarations::PIDTimeChanged},
    {"*1005", &Declarations::InActiveTime, &Declarations::InActiveTimeChanged},
    {"*2114", &Declarations::InActivityMacro, &Declarations::InActivityMacroChanged},
    {"*1006", &Declarations::DTMFTime, &Declarations::DTMFTimeChanged},
    {"*1007", &Declarations::CTCSSTime, &Declarations::CTCSSTimeChanged},
    {"*1019", &Declarations::IDSpeakTime, &Declarations::IDSpeakTimeChanged},
    {"*1020", &Declarations::AnnounceTime, &Declarations::AnnounceTimeChanged},
};

// S7 to S10.
inline constexpr SingleValueItem FanTimeItem{"*1004", &Declarations::FanTime, &Declarations::FanTimeChanged};
inline constexpr SingleValueItem FanSelectItem{"*2119", &Declarations::FanSelect, &Declarations::FanSelectChanged};
inline constexpr SingleValueItem XmtDelayItem{"*1022", &Declarations::XmtDelay, &Declarations::XmtDelayChanged};
inline constexpr SingleValueItem TimeoutLinkItem{"*2051", &Declarations::TimeoutLink,
                                                 &Declarations::TimeoutLinkChanged};

// The six spoken identifiers of a port; the value is sent as its codes.
inline constexpr PortValueItem IdentifierItems[] = {
    {"*80041", &Declarations::InitialID1, &Declarations::InitialID1Changed},
    {"*80051", &Declarations::InitialID2, &Declarations::InitialID2Changed},
    {"*80061", &Declarations::InitialID3, &Declarations::InitialID3Changed},
    {"*80042", &Declarations::PendingID1, &Declarations::PendingID1Changed},
    {"*80052", &Declarations::PendingID2, &Declarations::PendingID2Changed},
    {"*80062", &Declarations::PendingID3, &Declarations::PendingID3Changed},
};
inline constexpr PortValueItem CWSpeedItem{"*8000", &Declarations::CWSpeed, &Declarations::CWSpeedChanged};

// The keys of an item without the prefix digit and the terminator.
std::string portValueText(const PortValueItem& item, int port);
std::string singleValueText(const SingleValueItem& item);
// The identifier's command keys and the codes of its words.
std::string identifierText(const PortValueItem& item, int port);
// Segment k (1 to 4) of courtesy tone n: "*3k" nn delay "*" duration "*"
// tone "*" tone "*".
std::string courtesySegmentText(int segment, int tone);
// CW tones of a port: the first tone with four digits, the second behind
// it unless it is 0.
std::string cwTonesText(int port);
// A macro's function list: blanks become "*".
std::string macroFunctions(const std::string& macro);
// The working values of a set point.
std::string setPointDay(int n);
std::string setPointHour(int n);
// Analog channel n: "*2064" n "*" type "*" ... "*".
std::string meterSetupText(int n);
// Meter alarm n: "*2066" n "*" channel "*" type "*" trip "*" macro "*".
std::string meterAlarmText(int n);
// "0" for a disabled meter alarm, "1" otherwise.
std::string meterAlarmEnable(int n);
// A month or hour value with two digits.
std::string twoDigits(const std::string& value);

inline constexpr const char* NoneStored = "NONE STORED";

// ---- DTMF senders of S1 to S28 ---------------------------------------------------

void SendRemoteBasePrefix();
void SendRemoteBaseMemory(std::int16_t n);
void SendTerminatorChange(const std::string& code);

void SendHangTime1(std::int16_t p);
void SendHangTime2(std::int16_t p);
void SendHangTime3(std::int16_t p);
void SendTimeOut(std::int16_t p);
void SendTOTReset(std::int16_t p);
void SendTOTResetTimer(std::int16_t p);
void SendIIDTime(std::int16_t p);
void SendPIDTime(std::int16_t p);
void SendInActiveTime(std::int16_t p);
void SendInActivityMacro(std::int16_t p);
void SendDTMFTime(std::int16_t p);
void SendCTCSSTime(std::int16_t p);
void SendIDSpeakTime(std::int16_t p);
void SendAnnounceTime(std::int16_t p);
// The sender of any per-port value item (the fourteen above are this).
void SendPortValue(const PortValueItem& item, std::int16_t p);
void SendAuxTime(std::int16_t n);
void SendGeneralTimer(std::int16_t n);
void SendGeneralTimerMacro(std::int16_t n);
void SendFanTime();
void SendFanSelect();
void SendXmtDelay();
void SendTimeoutLink();
void SendSingleValue(const SingleValueItem& item);

void SendCourtesyToneSegment1(std::int16_t port, std::int16_t n);
void SendCourtesyToneSegment2(std::int16_t port, std::int16_t n);
void SendCourtesyToneSegment3(std::int16_t port, std::int16_t n);
void SendCourtesyToneSegment4(std::int16_t port, std::int16_t n);

void SendShortMacro(std::int16_t n, const std::string& funcs);
void SendExtendedMacro(std::int16_t n, const std::string& funcs);

void SendVoiceID1(std::int16_t p);
void SendVoiceID2(std::int16_t p);
void SendVoiceID3(std::int16_t p);
void SendPendingID1(std::int16_t p);
void SendPendingID2(std::int16_t p);
void SendPendingID3(std::int16_t p);
void SendIdentifier(const PortValueItem& item, std::int16_t p);
void SendCWSpeed(std::int16_t p);
void SendCWTones(std::int16_t p, const std::string& tones);

void SendSchedulerSetPoint(std::int16_t n, const std::string& day, const std::string& hour);
void SendDSTDates();
void SendDSTHours();
void SendSayYear();
void SendTwentyFour();
void SendSayHour();
void SendClockCorrection();

void SendMeterSetup(std::int16_t n);
void SendVref();
void SendMeterAlarm(std::int16_t n);
void SendMeterAlarmEnable(std::int16_t n, const std::string& enable);
void SendRadioType();
void SendYaesuType();

void SendMacro(std::int16_t n, const std::string& funcs);
void SendPortToAllow(std::int16_t n);

} // namespace pelix
