// The upload of the ports, the remote base and the alarms: the remote-base
// prefix and memories (S1, S2), the courtesy tones (S11), the analog
// channels, meter alarms and the remote-base radio type (S22 to S26), the
// wind-direction format and the DR1 mode (S57, S59), the per-port switches
// with their tail messages and signal thresholds (S61, S62), the logic
// alarms, speech with the terminator and the transmitter-timer units (S63
// to S65).

#include "database/Store.h"
#include "link/DTMF.h"
#include "link/UploadItems.h"
#include "link/UploadSections.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using D = Declarations;

void terminator() { SendDTMFDigit(store().Terminator); }

// ---- Remote base ------------------------------------------------------------------------------

std::string trimmedRemoteBasePrefix(int) { return trimBlanks(store().RemoteBasePrefix); }
std::string nothing(int) { return {}; }

bool remoteMemoryEmpty(int n)
{
    const auto& s = store();
    return s.FreqString(n) == "NONE" || s.CTCSS(n) == "NONE" || s.CTCSSMode(n) == "NONE" ||
           s.RadioMode(n) == "NONE";
}

// The three settings of remote-base memory n behind the remote-base prefix
// ("1" frequency, "2" tone and its mode, "3" radio mode).
std::string remoteSetting(int n, int setting)
{
    const auto& s = store();
    const std::string values[] = {s.FreqString(n), s.CTCSS(n) + s.CTCSSMode(n), s.RadioMode(n)};
    return s.RemoteBasePrefix + decimalText(setting) + values[setting - 1];
}

// The three settings, each with the terminator, and the store command's
// keys with n; an empty memory plays nothing.
void playRemoteMemory(const UploadItem& item, int n)
{
    if (remoteMemoryEmpty(n)) return;
    for (int setting = 1; setting <= 3; ++setting) {
        SendDTMFString(remoteSetting(n, setting));
        terminator();
    }
    SendDTMFString(item.keys + decimalText(n));
    terminator();
}

// The prefix is sent as stored but played trimmed.
constexpr UploadItem RemoteBasePrefixItem{.keys = "*2060", .value = stored<&D::RemoteBasePrefix>,
    .flag = changed<&D::RemoteBasePrefixChanged>, .dtmfValue = trimmedRemoteBasePrefix};
// The store command of a remote-base memory; its settings go before it
// (serial: sendRemoteMemorySerial, DTMF: playRemoteMemory).
constexpr UploadItem RemoteMemoryItem{.keys = "*2086", .value = nothing, .flag = changed<&D::RemoteMemoryChanged>,
    .index = Index::Digits, .dtmf = playRemoteMemory};

// The four serial commands of remote-base memory n. Memories above 10 live
// on the clock board: a pause before the store command, and with that
// board's own wait pauses after every command.
void sendRemoteMemorySerial(UploadWalk& w, int n)
{
    const bool onBoard = n > 10;
    for (int setting = 1; setting <= 3; ++setting) sendOnClockBoard(w, "1**" + remoteSetting(n, setting), onBoard);
    if (onBoard) UploadWalk::sleep(500);
    sendOnClockBoard(w, serialText(RemoteMemoryItem, n), onBoard, 200);
    UploadWalk::sleep(10);
}

// ---- Courtesy tones -----------------------------------------------------------------------------

// Segment k of tone n behind "*3k" and nn: delay "*" duration "*" tone "*" tone "*".
template <auto Delay, auto Duration, auto First, auto Second>
std::string segment(int n)
{
    const auto& s = store();
    return (s.*Delay)(n) + "*" + (s.*Duration)(n) + "*" + (s.*First)(n) + "*" + (s.*Second)(n) + "*";
}

constexpr UploadItem CourtesySegmentItems[] = {
    {.keys = "*31", .value = segment<&D::Delay1, &D::Dur1, &D::Tone1, &D::Tone2>, .flag = changed<&D::Segment1Changed>,
     .index = Index::TwoDigits},
    {.keys = "*32", .value = segment<&D::Delay2, &D::Dur2, &D::Tone3, &D::Tone4>, .flag = changed<&D::Segment2Changed>,
     .index = Index::TwoDigits},
    {.keys = "*33", .value = segment<&D::Delay3, &D::Dur3, &D::Tone5, &D::Tone6>, .flag = changed<&D::Segment3Changed>,
     .index = Index::TwoDigits},
    {.keys = "*34", .value = segment<&D::Delay4, &D::Dur4, &D::Tone7, &D::Tone8>, .flag = changed<&D::Segment4Changed>,
     .index = Index::TwoDigits},
};

// ---- Analog channels, meter alarms, radio type --------------------------------------------------------

std::string meterSetup(int n)
{
    const auto& s = store();
    return "*" + s.Meter(n) + "*" + s.RealLow(n) + "*" + s.MeterLow(n) + "*" + s.RealHigh(n) + "*" + s.MeterHigh(n) +
           "*";
}

// The keys, n, *, the meter type as one key, *, the calibration values, *, T.
void playMeterSetup(const UploadItem& item, int n)
{
    const auto& s = store();
    SendDTMFString(item.keys + decimalText(n) + "*");
    SendDTMFDigit(s.Meter(n));
    SendDTMFString("*" + s.RealLow(n) + "*" + s.MeterLow(n) + "*" + s.RealHigh(n) + "*" + s.MeterHigh(n) + "*");
    terminator();
}

std::string meterAlarm(int n)
{
    const auto& s = store();
    return "*" + s.MeterNum(n) + "*" + s.MeterAlarmType(n) + "*" + s.MeterSetPoint(n) + "*" + s.MeterMacro(n) + "*";
}

// The keys, n, *, the channel and the type as one key each, *, trip value, *, macro, *, T.
void playMeterAlarm(const UploadItem& item, int n)
{
    const auto& s = store();
    SendDTMFString(item.keys + decimalText(n) + "*");
    SendDTMFDigit(s.MeterNum(n));
    SendDTMFString("*");
    SendDTMFDigit(s.MeterAlarmType(n));
    SendDTMFString("*" + s.MeterSetPoint(n) + "*" + s.MeterMacro(n) + "*");
    terminator();
}

// "0" for a disabled meter alarm, "1" otherwise.
std::string meterAlarmEnable(int n) { return store().MeterAlarmType(n) == "0" ? "0" : "1"; }

bool& vrefChanged(int) { return store().MeterChanged(9); }

// The DTMF keys carry no sub-type above 2.
std::string cappedYaesuType(int)
{
    const std::string& type = store().YaesuType;
    return type <= "2" ? type : "2";
}

constexpr UploadItem MeterSetupItem{.keys = "*2064", .value = meterSetup, .flag = changed<&D::MeterChanged>,
    .index = Index::Digits, .dtmf = playMeterSetup};
constexpr UploadItem VrefItem{.keys = "*2065", .value = stored<&D::Vref>, .flag = vrefChanged};
constexpr UploadItem MeterAlarmItem{.keys = "*2066", .value = meterAlarm, .flag = changed<&D::MeterAlarmChanged>,
    .index = Index::Digits, .dtmf = playMeterAlarm};
constexpr UploadItem MeterAlarmEnableItem{.keys = "1600", .value = meterAlarmEnable,
    .flag = changed<&D::MeterAlarmChanged>, .index = Index::Digits, .played = Played::OneKey};
// The radio type and its sub-type share one flag.
constexpr UploadItem RadioTypeItem{.keys = "*2083", .value = stored<&D::RadioType>,
    .flag = changed<&D::RadioTypeChanged>, .played = Played::OneKey};
constexpr UploadItem YaesuTypeItem{.keys = "*2084", .value = stored<&D::YaesuType>,
    .flag = changed<&D::RadioTypeChanged>, .played = Played::OneKey, .dtmfValue = cappedYaesuType};

// The wind-direction format and the DR1 mode have their command numbers
// crossed between the two forms, as the controller takes them.
constexpr UploadItem WindDirectionSelectItem{.keys = "*2123", .value = stored<&D::WindDirectionSelect>,
    .flag = changed<&D::WindDirectionSelectChanged>, .dtmfKeys = "*2124"};
constexpr UploadItem DR1SelectItem{.keys = "*2124", .value = stored<&D::DR1Select>,
    .flag = changed<&D::DR1SelectChanged>, .dtmfKeys = "*2123"};

// ---- Port switches --------------------------------------------------------------------------------

// Three forms of a switch's serial text, by prefix and port key:
//   Port:               p + keys + value          keys played: keys, value, T
//   Port, port key:     p + p + keys + value      keys played: p, keys, [value], T
//   One, port key:      "1" + p + keys + value    keys played: p, keys, [value], T
constexpr Prefix P = Prefix::Port;
constexpr Prefix One = Prefix::One;
constexpr Played OneKey = Played::OneKey;

// Items 1 to 17 of a port's pass (the tail messages follow them).
constexpr UploadItem SwitchItemsBeforeTail[] = {
    {.keys = "*1018", .value = stored<&D::KerchunkTime>, .flag = changed<&D::KerchunkTimeChanged>, .prefix = P},
    {.keys = "*1008", .value = stored<&D::KerchunkTimeout>, .flag = changed<&D::KerchunkTimeoutChanged>, .prefix = P},
    {.keys = "11", .value = stored<&D::TxEnable>, .flag = changed<&D::TxEnableChanged>, .prefix = P, .played = OneKey,
     .portKey = true},
    {.keys = "10", .value = stored<&D::RxEnable>, .flag = changed<&D::RxEnableChanged>, .prefix = One, .played = OneKey,
     .portKey = true},
    {.keys = "14", .value = stored<&D::FDup>, .flag = changed<&D::FDupChanged>, .prefix = One, .played = OneKey,
     .portKey = true},
    {.keys = "12", .value = stored<&D::PLAccess>, .flag = changed<&D::PLAccessChanged>, .prefix = One, .played = OneKey,
     .portKey = true},
    {.keys = "16", .value = stored<&D::DTMFEnable>, .flag = changed<&D::DTMFEnableChanged>, .prefix = P,
     .played = OneKey, .portKey = true},
    {.keys = "17", .value = stored<&D::DTMFNeedPL>, .flag = changed<&D::DTMFNeedPLChanged>, .prefix = P,
     .played = OneKey, .portKey = true},
    {.keys = "13", .value = stored<&D::DTMFCovertone>, .flag = changed<&D::DTMFCovertoneChanged>, .prefix = P,
     .played = OneKey, .portKey = true},
    {.keys = "19", .value = stored<&D::MonMix>, .flag = changed<&D::MonMixChanged>, .prefix = P, .played = OneKey,
     .portKey = true},
    {.keys = "15", .value = stored<&D::Kerchunk>, .flag = changed<&D::KerchunkChanged>, .prefix = P, .played = OneKey,
     .portKey = true},
    {.keys = "20", .value = stored<&D::SpeechOverride>, .flag = changed<&D::SpeechOverrideChanged>, .prefix = P,
     .played = OneKey, .portKey = true},
    {.keys = "18", .value = stored<&D::SpeechIDOverride>, .flag = changed<&D::SpeechIDOverrideChanged>, .prefix = P,
     .played = OneKey, .portKey = true},
    {.keys = "*2088", .value = stored<&D::CTCSSCT>, .flag = changed<&D::CTCSSCTChanged>, .prefix = P, .played = OneKey},
    {.keys = "*2089", .value = stored<&D::CTCSSID>, .flag = changed<&D::CTCSSIDChanged>, .prefix = P, .played = OneKey},
    {.keys = "21", .value = stored<&D::DTMFMute>, .flag = changed<&D::DTMFMuteChanged>, .prefix = P, .played = OneKey,
     .portKey = true},
    {.keys = "*2111", .value = stored<&D::TailMessageNum>, .flag = changed<&D::TailMessageNumChanged>, .prefix = P,
     .played = OneKey},
};
// Items 19 to 21 (after the tail messages).
constexpr UploadItem SwitchItemsAfterTail[] = {
    {.keys = "*2112", .value = stored<&D::TailCounter>, .flag = changed<&D::TailCounterChanged>, .prefix = P},
    {.keys = "*1021", .value = stored<&D::PLEncodePolarity>, .flag = changed<&D::PLEncodePolarityChanged>, .prefix = P},
    {.keys = "22", .value = stored<&D::COSClose>, .flag = changed<&D::COSCloseChanged>, .prefix = P, .played = OneKey,
     .portKey = true},
};
// Item 22, which makes no progress step.
constexpr UploadItem IDStartSelectItem{.keys = "*2121", .value = stored<&D::IDStartSelect>,
    .flag = changed<&D::IDStartSelectChanged>, .prefix = P, .played = OneKey};

// The tail-message array of port p (P1MessageNum for port 1, ...).
const TextArray<3>& tailMessages(int port)
{
    const auto& s = store();
    switch (port) {
    case 1: return s.P1MessageNum;
    case 2: return s.P2MessageNum;
    default: return s.P3MessageNum;
    }
}

template <int Message>
std::string tailMessage(int p)
{
    return tailMessages(p)(Message);
}

// * 2 1 1 0, [TailMessageNum(p)], then entry p of the three ports' tail
// message arrays, T.
void playTailMessages(int p)
{
    const auto& s = store();
    SendDTMFString("*2110");
    SendDTMFDigit(s.TailMessageNum(p));
    SendDTMFString(s.P1MessageNum(p) + s.P2MessageNum(p) + s.P3MessageNum(p));
    terminator();
}

// The tail messages of port p: message i from the port's own array, one
// serial command each (the third sent twice); the keys are one command of
// their own (playTailMessages), with all three ports' entries behind the
// port's selection.
constexpr UploadItem TailMessageItems[] = {
    {.keys = "*21101", .value = tailMessage<1>, .flag = changed<&D::MessageNumChanged>, .prefix = P},
    {.keys = "*21102", .value = tailMessage<2>, .flag = changed<&D::MessageNumChanged>, .prefix = P},
    {.keys = "*21103", .value = tailMessage<3>, .flag = changed<&D::MessageNumChanged>, .prefix = P},
};

// The signal thresholds: "*2130" and the threshold under the port's prefix
// digit, * 2 7 2 8 and the threshold as keys.
constexpr UploadItem RSSILowItem{.keys = "*21301", .value = stored<&D::RSSILow>, .flag = changed<&D::RSSIChanged>,
    .prefix = P, .dtmfKeys = "*27281"};
constexpr UploadItem RSSIHighItem{.keys = "*21302", .value = stored<&D::RSSIHigh>, .flag = changed<&D::RSSIChanged>,
    .prefix = P, .dtmfKeys = "*27282"};

// ---- Logic alarms and single values -------------------------------------------------------------------

// The serial text carries the alarm number before "91", the keys after "19".
constexpr UploadItem AlarmItem{.keys = "91", .value = stored<&D::Alarm>, .flag = changed<&D::AlarmChanged>,
    .index = Index::BeforeKeys, .played = OneKey, .dtmfKeys = "19", .dtmfIndex = Index::Digits};
constexpr UploadItem AllowTerminatorSpeechItem{.keys = "*2091", .value = stored<&D::AllowTerminatorSpeech>,
    .flag = changed<&D::AllowTerminatorSpeechChanged>, .played = OneKey};
constexpr UploadItem TxKeySelectItem{.keys = "*2125", .value = stored<&D::TxKeySelect>,
    .flag = changed<&D::TxKeySelectChanged>, .played = OneKey};

} // namespace

// ---- Remote base ----------------------------------------------------------------------------------

void sendS1RemoteBasePrefix(UploadWalk& w) { sendItem(w, RemoteBasePrefixItem, 0); }

void sendS2RemoteBaseMemories(UploadWalk& w)
{
    const int last = store().HasRTC ? 40 : 10;
    for (int n = 1; n <= last; ++n) {
        bool& flag = RemoteMemoryItem.flag(n);
        if (w.selected({&flag})) {
            if (!w.serialMode()) {
                // The unlock is played even for a memory that proves empty.
                w.playDTMF([n] { playItem(RemoteMemoryItem, n); });
            } else {
                if (!remoteMemoryEmpty(n)) sendRemoteMemorySerial(w, n);
                w.checkInterrupt();
            }
        }
        w.step();
        flag = false;
        if (w.complete) UploadWalk::sleep(n > 10 ? 300 : 100);
    }
    w.step();
}

// ---- Courtesy tones -----------------------------------------------------------------------------------

void sendS11CourtesyTones(UploadWalk& w)
{
    for (int n = 1; n <= 10; ++n) {
        for (const UploadItem& item : CourtesySegmentItems) {
            if (sendSelected(w, {&item}, n)) {
                item.flag(n) = false;
                w.checkInterrupt();
                UploadWalk::sleep(50);
            }
            w.step();
        }
    }
}

// ---- Analog channels, meter alarms, radio type ----------------------------------------------------------

void sendS22AnalogChannels(UploadWalk& w) { sendNumbered(w, MeterSetupItem, 8); }

void sendS23Vref(UploadWalk& w) { sendItem(w, VrefItem, 0); }

void sendS24MeterAlarms(UploadWalk& w)
{
    // The flag stays set so that S25 sends the enables of the same alarms.
    for (int n = 1; n <= 8; ++n) sendKeepingFlags(w, {&MeterAlarmItem}, n);
}

void sendS25MeterAlarmEnables(UploadWalk& w) { sendNumbered(w, MeterAlarmEnableItem, 8); }

void sendS26RadioType(UploadWalk& w) { sendItem(w, {&RadioTypeItem, &YaesuTypeItem}, 0); }

void sendS57WindDirectionSelect(UploadWalk& w) { sendItem(w, WindDirectionSelectItem, 0); }
void sendS59DR1Select(UploadWalk& w) { sendItem(w, DR1SelectItem, 0); }

// ---- Port switches, tail messages, thresholds ----------------------------------------------------------

void sendS61PortSwitches(UploadWalk& w)
{
    const int p = w.port;
    sendEach(w, SwitchItemsBeforeTail, p);

    Commands tail = commandsOf(TailMessageItems, p);
    tail.push_back(tail.back());
    w.item(flagsOf(TailMessageItems, p), tail, [p] { playTailMessages(p); });

    sendEach(w, SwitchItemsAfterTail, p);
    sendItem(w, IDStartSelectItem, p, 0);
}

void sendS62RSSI(UploadWalk& w) { sendItem(w, {&RSSILowItem, &RSSIHighItem}, w.port); }

// ---- Logic alarms, terminator speech, transmitter timer ---------------------------------------------------

void sendS63LogicAlarms(UploadWalk& w) { sendNumbered(w, AlarmItem, 5); }

// Speech with the terminator makes no progress step; the transmitter-timer
// units make two.
void sendS64AllowTerminatorSpeech(UploadWalk& w) { sendItem(w, AllowTerminatorSpeechItem, 0, 0); }
void sendS65TxKeySelect(UploadWalk& w) { sendItem(w, TxKeySelectItem, 0, 2); }

} // namespace pelix
