#pragma once
// The DTMF senders and item texts of the receiver macros, logic-input
// macros, identifier options, message macros, DTMF memories, access codes,
// macro codes, autopatch, single-value options, port switches, thresholds,
// logic alarms and CW identifiers. As in SendData.h a sender reads the
// stored values itself and plays the command keys, the index, the value
// and the terminator; the caller keys the transmitter and unlocks first.
//
// Where the serial text is the DTMF keys behind a prefix digit, both come
// from the same item row below, so the two forms cannot drift apart; the
// items whose forms differ (command number, width of a number, the port in
// the keys) say so in their row.

#include "database/Store.h"
#include "link/SendData.h"
#include "link/SendRcvMacros.h"

#include <cstdint>
#include <string>

namespace pelix {

// ---- Items described once for both transports ---------------------------------

// A value of the whole controller whose serial command differs from its
// keys (the wind-direction format and the DR1 mode), or whose value is one
// key handed whole to the one-key player.
struct OptionItem {
    const char* serialKeys;  // behind the prefix digit "1"
    const char* dtmfKeys;
    Text Declarations::*value;
    bool Declarations::*flag;
    bool oneKey;  // the value is played as one key
};

// S35 and S36.
inline constexpr SingleValueItem DTMFDurItem{"*2106", &Declarations::DTMFDur, &Declarations::DTMFDurChanged};
inline constexpr SingleValueItem DTMFDelayItem{"*2107", &Declarations::DTMFDelay, &Declarations::DTMFDelayChanged};

// S43, S44, S47 and S48, the autopatch values.
inline constexpr SingleValueItem APPrefixItems[] = {
    {"*2052", &Declarations::APHangUpPrefix, &Declarations::APHangUpPrefixChanged},
    {"*2053", &Declarations::APOffHookPrefix, &Declarations::APOffHookPrefixChanged},
    {"*2054", &Declarations::APAutoDialPrefix, &Declarations::APAutoDialPrefixChanged},
    {"*2055", &Declarations::APTimerExtendPrefix, &Declarations::APTimerExtendPrefixChanged},
};
inline constexpr SingleValueItem AnswerCodeItem{"*2057", &Declarations::AnswerCode, &Declarations::AnswerCodeChanged};
inline constexpr SingleValueItem RingNumberItem{"*1025", &Declarations::RingNumber, &Declarations::RingNumberChanged};
inline constexpr SingleValueItem APTimeOutItem{"*1024", &Declarations::APTimeOut, &Declarations::APTimeOutChanged};

// S49 to S60 in walk order. Patch muting and the macro-subset enable carry
// no "*"; the wind-direction format and the DR1 mode have their command
// numbers crossed between the two forms, as the controller takes them.
inline constexpr OptionItem PreAccessPrefixItem{"*2108", "*2108", &Declarations::PreAccessPrefix,
                                                &Declarations::PreAccessPrefixChanged, false};
inline constexpr OptionItem EnablePatchItem{"*2116", "*2116", &Declarations::EnablePatch,
                                            &Declarations::EnablePatchChanged, false};
inline constexpr OptionItem OptionItems[] = {
    {"270", "270", &Declarations::PatchMute, &Declarations::PatchMuteChanged, false},
    {"*2093", "*2093", &Declarations::DTMFTestPrefix, &Declarations::DTMFTestPrefixChanged, false},
    {"*2109", "*2109", &Declarations::PreProgramPrefix, &Declarations::PreProgramPrefixChanged, false},
    {"*4009", "*4009", &Declarations::MacroSubset, &Declarations::MacroSubsetChanged, false},
    {"280", "280", &Declarations::MacroSubsetEnable, &Declarations::MacroSubsetEnableChanged, false},
    {"*2090", "*2090", &Declarations::DTMFMuteDigitSelect, &Declarations::DTMFMuteDigitSelectChanged, false},
    {"*2123", "*2124", &Declarations::WindDirectionSelect, &Declarations::WindDirectionSelectChanged, false},
    {"*7007", "*7007", &Declarations::ISDSelect, &Declarations::ISDSelectChanged, false},
    {"*2124", "*2123", &Declarations::DR1Select, &Declarations::DR1SelectChanged, false},
    {"*2135", "*2135", &Declarations::VoiceResponse, &Declarations::VoiceResponseChanged, false},
};
// S64 and S65.
inline constexpr OptionItem AllowTerminatorSpeechItem{"*2091", "*2091", &Declarations::AllowTerminatorSpeech,
                                                      &Declarations::AllowTerminatorSpeechChanged, true};
inline constexpr OptionItem TxKeySelectItem{"*2125", "*2125", &Declarations::TxKeySelect,
                                            &Declarations::TxKeySelectChanged, true};

// The serial command of an option item, prefix digit included.
std::string optionSerialText(const OptionItem& item);

// A per-port switch or timer of S61. Three forms of the serial command:
//   CommandKeys:  p + keys + value          keys played: keys, value, T
//   PortTwice:    p + p + keys + value      keys played: p, keys, [value], T
//   PortBehindOne "1" + p + keys + value    keys played: p, keys, [value], T
struct SwitchItem {
    enum class Form { CommandKeys, PortTwice, PortBehindOne };
    const char* keys;
    TextArray<3> Declarations::*value;
    FlagArray<3> Declarations::*flag;
    Form form;
    bool oneKey;  // the value is played as one key
};

using SF = SwitchItem::Form;
// Items 1 to 17 of a port's pass (the tail messages follow them).
inline constexpr SwitchItem SwitchItemsBeforeTail[] = {
    {"*1018", &Declarations::KerchunkTime, &Declarations::KerchunkTimeChanged, SF::CommandKeys, false},
    {"*1008", &Declarations::KerchunkTimeout, &Declarations::KerchunkTimeoutChanged, SF::CommandKeys, false},
    {"11", &Declarations::TxEnable, &Declarations::TxEnableChanged, SF::PortTwice, true},
    {"10", &Declarations::RxEnable, &Declarations::RxEnableChanged, SF::PortBehindOne, true},
    {"14", &Declarations::FDup, &Declarations::FDupChanged, SF::PortBehindOne, true},
    {"12", &Declarations::PLAccess, &Declarations::PLAccessChanged, SF::PortBehindOne, true},
    {"16", &Declarations::DTMFEnable, &Declarations::DTMFEnableChanged, SF::PortTwice, true},
    {"17", &Declarations::DTMFNeedPL, &Declarations::DTMFNeedPLChanged, SF::PortTwice, true},
    {"13", &Declarations::DTMFCovertone, &Declarations::DTMFCovertoneChanged, SF::PortTwice, true},
    {"19", &Declarations::MonMix, &Declarations::MonMixChanged, SF::PortTwice, true},
    {"15", &Declarations::Kerchunk, &Declarations::KerchunkChanged, SF::PortTwice, true},
    {"20", &Declarations::SpeechOverride, &Declarations::SpeechOverrideChanged, SF::PortTwice, true},
    {"18", &Declarations::SpeechIDOverride, &Declarations::SpeechIDOverrideChanged, SF::PortTwice, true},
    {"*2088", &Declarations::CTCSSCT, &Declarations::CTCSSCTChanged, SF::CommandKeys, true},
    {"*2089", &Declarations::CTCSSID, &Declarations::CTCSSIDChanged, SF::CommandKeys, true},
    {"21", &Declarations::DTMFMute, &Declarations::DTMFMuteChanged, SF::PortTwice, true},
    {"*2111", &Declarations::TailMessageNum, &Declarations::TailMessageNumChanged, SF::CommandKeys, true},
};
// Items 19 to 21 (after the tail messages).
inline constexpr SwitchItem SwitchItemsAfterTail[] = {
    {"*2112", &Declarations::TailCounter, &Declarations::TailCounterChanged, SF::CommandKeys, false},
    {"*1021", &Declarations::PLEncodePolarity, &Declarations::PLEncodePolarityChanged, SF::CommandKeys, false},
    {"22", &Declarations::COSClose, &Declarations::COSCloseChanged, SF::PortTwice, true},
};
// Item 22, which makes no progress step.
inline constexpr SwitchItem IDStartSelectItem{"*2121", &Declarations::IDStartSelect,
                                              &Declarations::IDStartSelectChanged, SF::CommandKeys, true};

// The serial command of a switch of port p, prefix digit included.
std::string switchSerialText(const SwitchItem& item, int port);
// The sender of any switch item.
void SendSwitch(const SwitchItem& item, std::int16_t p);

// ---- Texts shared by the two forms ---------------------------------------------------

// The message macro's word codes ("NONE STORED" gives "").
std::string messageMacroCodes(int n);
// The DTMF memory's keys without blanks ("NONE STORED" gives "").
std::string dtmfMemoryDigits(int n);
// An autodial or toll entry: its text, or "0" when it is blank.
std::string autopatchEntry(const std::string& value);
// The tail-message array of port p (P1MessageNum for port 1, ...).
const TextArray<3>& tailMessages(int port);
// The code a macro code section sends: MacroCode(n), ShortMacroCode(n) or
// ExtendedMacroCode(n) for macro m = n, n + 40 or n + 90.
std::string macroCodeOf(int macro);

// ---- DTMF senders --------------------------------------------------------------------

void SendAlarmLowMacroNum(std::int16_t n);
void SendAlarmHighMacroNum(std::int16_t n);
void SendID1Extras(std::int16_t p);
void SendID2Extras(std::int16_t p);
void SendID3Extras(std::int16_t p);
void SendSpeechEnable(std::int16_t p);
void SendConstantID(std::int16_t p);

void SendMessageMacro(std::int16_t n, const std::string& codes);
void SendDTMFMemory(std::int16_t n, const std::string& digits);
void SendDTMFDur();
void SendDTMFDelay();

void SendUnlockCodeChange(const std::string& code);
void SendLockCodeChange(const std::string& code);

void SendDTMFRegenPrefix(std::int16_t i);
void SendDTMFPort(std::int16_t i);
void SendDTMFSpeech(std::int16_t i);
void SendMacroCode(std::int16_t n);
void SendShortMacroCode(std::int16_t n);
void SendExtendedMacroCode(std::int16_t n);

void SendAPHangUpPrefix();
void SendAPOffHookPrefix();
void SendAPAutoDialPrefix();
void SendAPTimerExtendPrefix();
void SendAnswerCode();
void SendAutoDial(std::int16_t n);
void SendTollRestrict(std::int16_t n);
void SendRingNumber();
void SendAPTimeOut();

// Any option item: its DTMF keys, the value, the terminator. The autopatch
// port enable is played through it in place.
void SendOption(const OptionItem& item);
void SendPreAccessPrefix();
void SendPatchMute();
void SendDTMFTestPrefix();
void SendPreProgramPrefix();
void SendMacroSubset();
void SendMacroSubsetEnable();
void SendDTMFMuteDigitSelect();
void SendWindDirectionSelect();
void SendISDSelect();
void SendDR1Select();
void SendVoiceResponse();

void SendKerchunkTime(std::int16_t p);
void SendKerchunkTimeout(std::int16_t p);
void SendTxEnable(std::int16_t p);
void SendRxEnable(std::int16_t p);
void SendFDup(std::int16_t p);
void SendPLAccess(std::int16_t p);
void SendDTMFEnable(std::int16_t p);
void SendDTMFNeedPL(std::int16_t p);
void SendDTMFCovertone(std::int16_t p);
void SendMonMix(std::int16_t p);
void SendKerchunk(std::int16_t p);
void SendSpeechOverride(std::int16_t p);
void SendSpeechIDOverride(std::int16_t p);
void SendCTCSSCT(std::int16_t p);
void SendCTCSSID(std::int16_t p);
void SendDTMFMute(std::int16_t p);
void SendTailMessageNum(std::int16_t p);
// * 2 1 1 0, [TailMessageNum(p)], then entry p of the three ports' tail
// message arrays, T.
void SendTailMessages(std::int16_t p);
void SendTailCounter(std::int16_t p);
void SendCOSClose(std::int16_t p);
void SendIDStartSelect(std::int16_t p);
void SendRSSILow(std::int16_t p);
void SendRSSIHigh(std::int16_t p);

void SendAlarmEnable(std::int16_t n);
void SendAllowTerminatorSpeech();
void SendTxKeySelect();
void SendCWID1(std::int16_t p);
void SendCWID2(std::int16_t p);

} // namespace pelix
