/*
 * Plays the DTMF commands of many stored controller settings and builds the serial texts that
 * share their item rows. Nearly every sender ends in commandAndValue, which plays the command
 * keys, then the value, then the terminator read from the store at that moment. The option and
 * switch rows declared in the header drive both SendOption/SendSwitch and
 * optionSerialText/switchSerialText, so one row yields both forms. The small text helpers (macro
 * codes, memory digits, autopatch entries) are shared with the caller that builds the serial
 * upload.
 */
#include "link/SendDataLate.h"

#include "link/DTMF.h"
#include "platform/IniDocument.h"

namespace pelix {

namespace {

// Plain decimal with no padding; indexes that the controller takes at a fixed width go through
// padded instead.
std::string num(int n) { return std::to_string(n); }

// Command keys, the value (key by key, or handed whole to the one-key
// player), the terminator.
void commandAndValue(const std::string& command, const std::string& value, bool oneKey = false)
{
    SendDTMFString(command);
    if (oneKey)
        SendDTMFDigit(value);
    else
        SendDTMFString(value);
    // The terminator is read from the store on each call, so every command ends with whatever
    // terminator is stored when it is played.
    SendDTMFDigit(store().Terminator);
}

} // namespace

// ---- Texts -------------------------------------------------------------------------------

std::string optionSerialText(const OptionItem& item) { return std::string("1") + item.serialKeys + store().*item.value; }

namespace {
// The keys of a switch before its value.
std::string switchKeys(const SwitchItem& item, int port)
{
    // Only CommandKeys leaves the port out of the keys; both port forms put the port digit first,
    // e.g. TxEnable "11" on port 2 gives "211".
    return item.form == SF::CommandKeys ? std::string(item.keys) : num(port) + item.keys;
}
} // namespace

std::string switchSerialText(const SwitchItem& item, int port)
{
    // Worked forms: RxEnable (PortBehindOne) port 2 value "1" gives "1"+"210"+"1" = "12101";
    // TxEnable (PortTwice) gives "2"+"211"+"1" = "22111"; KerchunkTime (CommandKeys) port 3 value
    // "5" gives "3*10185".
    const std::string prefix = item.form == SF::PortBehindOne ? "1" : num(port);
    return prefix + switchKeys(item, port) + (store().*item.value)(port);
}

std::string messageMacroCodes(int n)
{
    const std::string& macro = store().MessageMacro(n);
    // The placeholder text yields an empty code string, so the command then goes out with no value
    // before the terminator.
    return macro == NoneStored ? std::string() : VoiceTextToCodes(macro);
}

std::string dtmfMemoryDigits(int n)
{
    const std::string& memory = store().DTMFMemory(n);
    if (memory == NoneStored) return {};
    std::string digits;
    // Blanks are dropped and every other character kept in order, e.g. "1 2 3" gives "123".
    for (char c : memory)
        if (c != ' ') digits += c;
    return digits;
}

// A non-blank value is returned as it is, untrimmed; only an empty or all-blank entry becomes "0".
std::string autopatchEntry(const std::string& value) { return trimBlanks(value).empty() ? "0" : value; }

const TextArray<3>& tailMessages(int port)
{
    const auto& s = store();
    // Any port other than 1 or 2 falls to port 3's array.
    switch (port) {
    case 1: return s.P1MessageNum;
    case 2: return s.P2MessageNum;
    default: return s.P3MessageNum;
    }
}

std::string macroCodeOf(int macro)
{
    const auto& s = store();
    // Macros up to 40 use MacroCode, 41 to 90 ShortMacroCode(m - 40), above 90 ExtendedMacroCode(m
    // - 90); e.g. 95 reads ExtendedMacroCode(5).
    if (macro <= 40) return s.MacroCode(macro);
    if (macro <= 90) return s.ShortMacroCode(macro - 40);
    return s.ExtendedMacroCode(macro - 90);
}

// ---- Receiver and logic-input macros, identifier options ---------------------------------

void SendAlarmLowMacroNum(std::int16_t n) { commandAndValue("*2101" + num(n), store().AlarmLowMacroNum(n)); }
void SendAlarmHighMacroNum(std::int16_t n) { commandAndValue("*2102" + num(n), store().AlarmHighMacroNum(n)); }

namespace {
// The one digit after * 8 0 0 7 carries the port and the extra: 1 to 3
// for the first extra of ports 1 to 3, 4 to 6 the second, 7 to 9 the third.
void sendIDExtras(int extra, std::int16_t p, const std::string& value)
{
    // Example: the second extra of port 3 gives 3 + 3 = 6, so the keys are "*80076".
    commandAndValue("*8007" + num(p + 3 * (extra - 1)), value);
}
} // namespace

void SendID1Extras(std::int16_t p) { sendIDExtras(1, p, store().ID1Extras(p)); }
void SendID2Extras(std::int16_t p) { sendIDExtras(2, p, store().ID2Extras(p)); }
void SendID3Extras(std::int16_t p) { sendIDExtras(3, p, store().ID3Extras(p)); }
// The keys carry no port digit; p only chooses which stored value is played. The same holds for
// ConstantID below.
void SendSpeechEnable(std::int16_t p) { commandAndValue("*8008", store().SpeechEnable(p)); }
void SendConstantID(std::int16_t p) { commandAndValue("*8009", store().ConstantID(p)); }

// ---- Message macros and DTMF memories -------------------------------------------------------

void SendMessageMacro(std::int16_t n, const std::string& codes) { commandAndValue("*2103" + padded(n, 2), codes); }
// The index is padded to two digits, e.g. memory 7 gives "*210507"; the caller passes the already
// prepared digits.
void SendDTMFMemory(std::int16_t n, const std::string& digits) { commandAndValue("*2105" + padded(n, 2), digits); }
void SendDTMFDur() { SendSingleValue(DTMFDurItem); }
void SendDTMFDelay() { SendSingleValue(DTMFDelayItem); }

// ---- Access codes -------------------------------------------------------------------------

void SendUnlockCodeChange(const std::string& code) { commandAndValue("*9000", code); }
void SendLockCodeChange(const std::string& code) { commandAndValue("*9010", code); }

// ---- DTMF regeneration and macro codes ----------------------------------------------------

void SendDTMFRegenPrefix(std::int16_t i) { commandAndValue("*2104" + num(i), store().DTMFRegenPrefix(i)); }
void SendDTMFPort(std::int16_t i) { commandAndValue("*2117" + num(i), store().DTMFPort(i)); }
void SendDTMFSpeech(std::int16_t i) { commandAndValue("*2118" + num(i), store().DTMFSpeech(i)); }

// The keys carry macros 1 to 90 with two digits and 91 to 105 with three.
void SendMacroCode(std::int16_t n) { commandAndValue("*2050" + padded(n, 2), macroCodeOf(n)); }
// The key number and the looked-up code use the same macro number, e.g. n = 3 gives "*205043" with
// ShortMacroCode(3).
void SendShortMacroCode(std::int16_t n) { commandAndValue("*2050" + padded(n + 40, 2), macroCodeOf(n + 40)); }
// Extended macros are padded to three digits, e.g. n = 5 gives "*2050095" with
// ExtendedMacroCode(5).
void SendExtendedMacroCode(std::int16_t n) { commandAndValue("*2050" + padded(n + 90, 3), macroCodeOf(n + 90)); }

// ---- Autopatch -------------------------------------------------------------------------------

void SendAPHangUpPrefix() { SendSingleValue(APPrefixItems[0]); }
void SendAPOffHookPrefix() { SendSingleValue(APPrefixItems[1]); }
void SendAPAutoDialPrefix() { SendSingleValue(APPrefixItems[2]); }
void SendAPTimerExtendPrefix() { SendSingleValue(APPrefixItems[3]); }
void SendAnswerCode() { SendSingleValue(AnswerCodeItem); }
// Example: entry 12 left blank plays "*2115012", then "0", then the terminator.
void SendAutoDial(std::int16_t n) { commandAndValue("*2115" + padded(n, 3), autopatchEntry(store().AutoDial(n))); }
void SendTollRestrict(std::int16_t n)
{
    commandAndValue("*2056" + padded(n, 3), autopatchEntry(store().TollRestrict(n)));
}
void SendRingNumber() { SendSingleValue(RingNumberItem); }
void SendAPTimeOut() { SendSingleValue(APTimeOutItem); }

// ---- Single-value options ---------------------------------------------------------------------

void SendOption(const OptionItem& item) { commandAndValue(item.dtmfKeys, store().*item.value, item.oneKey); }

void SendPreAccessPrefix() { SendOption(PreAccessPrefixItem); }
// Each index must match the row order of OptionItems.
void SendPatchMute() { SendOption(OptionItems[0]); }
void SendDTMFTestPrefix() { SendOption(OptionItems[1]); }
void SendPreProgramPrefix() { SendOption(OptionItems[2]); }
void SendMacroSubset() { SendOption(OptionItems[3]); }
void SendMacroSubsetEnable() { SendOption(OptionItems[4]); }
void SendDTMFMuteDigitSelect() { SendOption(OptionItems[5]); }
// The DTMF keys come from dtmfKeys, so this plays "*2124" while the serial text uses "*2123".
void SendWindDirectionSelect() { SendOption(OptionItems[6]); }
void SendISDSelect() { SendOption(OptionItems[7]); }
void SendDR1Select() { SendOption(OptionItems[8]); }
void SendVoiceResponse() { SendOption(OptionItems[9]); }

// ---- Port switches and thresholds ----------------------------------------------------------

void SendSwitch(const SwitchItem& item, std::int16_t p)
{
    // With oneKey set, the whole value goes to the one-key player; e.g. TxEnable port 2 value "1"
    // plays "211", then "1", then the terminator.
    commandAndValue(switchKeys(item, p), (store().*item.value)(p), item.oneKey);
}

// Each index must match the row order of SwitchItemsBeforeTail.
void SendKerchunkTime(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[0], p); }
void SendKerchunkTimeout(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[1], p); }
void SendTxEnable(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[2], p); }
void SendRxEnable(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[3], p); }
void SendFDup(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[4], p); }
void SendPLAccess(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[5], p); }
void SendDTMFEnable(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[6], p); }
void SendDTMFNeedPL(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[7], p); }
void SendDTMFCovertone(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[8], p); }
void SendMonMix(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[9], p); }
void SendKerchunk(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[10], p); }
void SendSpeechOverride(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[11], p); }
void SendSpeechIDOverride(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[12], p); }
void SendCTCSSCT(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[13], p); }
void SendCTCSSID(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[14], p); }
void SendDTMFMute(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[15], p); }
void SendTailMessageNum(std::int16_t p) { SendSwitch(SwitchItemsBeforeTail[16], p); }

void SendTailMessages(std::int16_t p)
{
    const auto& s = store();
    SendDTMFString("*2110");
    // The port's tail message number is played as a single key between the command and the message
    // list.
    SendDTMFDigit(s.TailMessageNum(p));
    // The empty command plays no further keys, so only entry p of each port's three arrays
    // follows, joined together, then the terminator.
    commandAndValue("", s.P1MessageNum(p) + s.P2MessageNum(p) + s.P3MessageNum(p));
}

void SendTailCounter(std::int16_t p) { SendSwitch(SwitchItemsAfterTail[0], p); }
// COSClose is row 2 of SwitchItemsAfterTail.
void SendCOSClose(std::int16_t p) { SendSwitch(SwitchItemsAfterTail[2], p); }
void SendIDStartSelect(std::int16_t p) { SendSwitch(IDStartSelectItem, p); }
// The threshold keys carry no port digit; p only selects the stored value.
void SendRSSILow(std::int16_t p) { commandAndValue("*27281", store().RSSILow(p)); }
void SendRSSIHigh(std::int16_t p) { commandAndValue("*27282", store().RSSIHigh(p)); }

// ---- Logic alarms, terminator speech, transmitter timer, CW identifiers ------------------------

void SendAlarmEnable(std::int16_t n) { commandAndValue("19" + num(n), store().Alarm(n), true); }
void SendAllowTerminatorSpeech() { SendOption(AllowTerminatorSpeechItem); }
void SendTxKeySelect() { SendOption(TxKeySelectItem); }
// The stored text goes out as concatenated two-digit CW codes, so characters outside the code
// table simply vanish from the command.
void SendCWID1(std::int16_t p) { commandAndValue("*8002", CWTextToCodes(store().CWID1(p))); }
void SendCWID2(std::int16_t p) { commandAndValue("*8003", CWTextToCodes(store().CWID2(p))); }

} // namespace pelix
