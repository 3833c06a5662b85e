// Offsets 0 to 417: access and test prefixes, per-port timers and switches,
// macro subset, current unlock codes, CW tones and speed, identifier
// lengths, logic alarms, analog channels and meter alarms, receiver macros
// and the CW identifiers.

#include "download/EramDecode.h"

#include "download/LoadEram.h"
#include "platform/NumberText.h"

namespace pelix::eram {

namespace {

using D = Declarations;

// Used only for the PreAccess prefix: an empty text becomes "0", any other text passes through, so
// "" gives "0" and "12" stays "12".
Text zeroIfEmpty(Text v) { return v.empty() ? "0" : v; }
// Only "0" and "1" survive; any other image value, such as "2" or "255", is stored as "0".
Text sayHour(Text v) { return v == "0" || v == "1" ? v : "0"; }
// The image holds half the kerchunk time.
Text doubled(Text v) { return std::to_string(2 * numericValue(v)); }
// A CW tone 2 of "0" is widened to "0000"; every other value, including "00", passes unchanged.
Text cwTone2(Text v) { return v == "0" ? "0000" : v; }

// Turns the image word of a meter into its meter type through the table below; a word not in the
// table, such as "100", yields an empty text.
Text meterType(Text v)
{
    // Columns: the image's word, the meter type.
    static const std::pair<const char*, const char*> types[] = {
        {"0", "0"}, {"224", "1"}, {"62", "2"}, {"227", "3"}, {"101", "4"}, {"150", "5"}, {"176", "6"},
    };
    // The match is exact text, so "062" does not match "62"; the first matching pair gives the
    // result.
    for (const auto& [word, code] : types)
        if (v == word) return code;
    return "";
}

// Normalises a meter alarm type: what is255 accepts becomes "0", the three values 20 to 22 lose
// their leading "2", and anything else is kept as read.
Text meterAlarmType(Text v)
{
    // This test comes first, so a value is255 accepts never reaches the substr below.
    if (is255(v)) return "0";
    // Dropping the first character maps "20", "21", "22" to "0", "1", "2".
    if (v == "20" || v == "21" || v == "22") return v.substr(1);
    return v;
}

// Receiver macros end at 90; the value must be a number.
Text atMost90(Text v) { return strictInt16(v) > 90 ? "90" : v; }

// A calibration word: a byte of 255 counts as 0.
void calibrationWord(Reader& r, D& d, int n, Slot slot)
{
    // The low byte comes first in the image; each r.next() advances the reader, so swapping these
    // two reads would swap the bytes.
    const std::int64_t low = numericValue(r.next());
    const std::int64_t high = numericValue(r.next());
    // Each byte is tested on its own: low 16 and high 1 give 16 + 256 = 272; low 255 and high 2
    // give 0 + 512 = 512; both 255 give 0.
    slot(d, n) = std::to_string((low == 255 ? 0 : low) + (high == 255 ? 0 : 256 * high));
}

// A meter set point: a single times 100, half to even; negative ones in the
// database's sign form "A" and the magnitude. An erased set point is "0".
void meterSetPoint(Reader& r, D& d, int n, Slot slot)
{
    // The four lines of one set point are consumed together, matching the row's four lines per
    // entry.
    const auto b = readFourBytes(r);
    // An erased set point is stored without converting the bytes to a single.
    if (allErased(b)) {
        slot(d, n) = "0";
        return;
    }
    // The product is rounded half to even before the sign form: a single of 2.125 gives 212.5,
    // stored as 212; -2.125 gives -212, which signForm writes in the "A" form.
    const std::int64_t v = roundHalfEven32(static_cast<double>(BytesToSingle(b)) * 100.0);
    slot(d, n) = signForm(v);
}

// Columns: offset, step text, coding, lines per entry, slot, first and last entry, rule, length item, own decoder.
const FieldRow rows[] = {
    {0, "PreAccess Prefix (0-3)", Coding::Text, 4, one<&D::PreAccessPrefix>, 1, 1, zeroIfEmpty},
    {4, "TT Pad Test Prefix/DTMF Test Prefix (4-9)", Coding::Text, 6, one<&D::DTMFTestPrefix>},
    {10, "Say Hour (10)", Coding::Byte, 1, one<&D::SayHour>, 1, 1, sayHour},
    {11, "Hang Time (11, 12, 13)", Coding::Byte, 1, at<&D::HangTime1>, 1, 3},
    {14, "Hang Time2 (14, 15, 16)", Coding::Byte, 1, at<&D::HangTime2>, 1, 3},
    {17, "Hang Time3 (17, 18, 19)", Coding::Byte, 1, at<&D::HangTime3>, 1, 3},
    {20, "IID Time (20, 21, 22)", Coding::Byte, 1, at<&D::IIDTime>, 1, 3},
    {23, "PID Time (23, 24, 25)", Coding::Byte, 1, at<&D::PIDTime>, 1, 3},
    {26, "TX Enable (26, 27, 28)", Coding::Byte, 1, at<&D::TxEnable>, 1, 3},
    {29, "DTMF Covertone (29, 30, 31)", Coding::Byte, 1, at<&D::DTMFCovertone>, 1, 3},
    {32, "Covertone Time (32 - 37)", Coding::Word, 2, at<&D::DTMFTime>, 1, 3},
    {38, "Kerchunk (38, 39, 40)", Coding::Byte, 1, at<&D::Kerchunk>, 1, 3},
    {41, "Kerchunk Time (41 - 46)", Coding::Word, 2, at<&D::KerchunkTime>, 1, 3, doubled},
    {47, "DTMFMuteDigitSelect(47)", Coding::Byte, 1, one<&D::DTMFMuteDigitSelect>},
    {48, "PLID (48, 49, 50)", Coding::Byte, 1, at<&D::CTCSSID>, 1, 3},
    {51, "PLCT (51, 52, 53)", Coding::Byte, 1, at<&D::CTCSSCT>, 1, 3},
    {54, "TimeoutLink (54)", Coding::Byte, 1, one<&D::TimeoutLink>},
    {55, "SpeakDelay/XmtDelay (55, 56)", Coding::Word, 2, one<&D::XmtDelay>},
    {57, "PLEncodePolarity (57, 58, 59)", Coding::Byte, 1, at<&D::PLEncodePolarity>, 1, 3, emptyIf255},
    {60, "Macro Subset (60-66)", Coding::Text, 7, one<&D::MacroSubset>},
    {67, "DTMF Evaluate COS/CTCSS (67, 68, 69)", Coding::Byte, 1, at<&D::COSClose>, 1, 3},
    {70, "DTMF Enable (70, 71, 672)", Coding::Byte, 1, at<&D::DTMFEnable>, 1, 3},
    {73, "DTMF Need PL (73, 74, 75)", Coding::Byte, 1, at<&D::DTMFNeedPL>, 1, 3},
    {76, "Current Port Unlock (76-102)", Coding::Text, 9, at<&D::CurrentPortUnlock>, 1, 3},
    {103, "Speech ID Override (103, 104, 105)", Coding::Number, 1, at<&D::SpeechIDOverride>, 1, 3, zeroIf255},
    {106, "CW Tone1 (106-111)", Coding::Word, 2, at<&D::CWTone1>, 1, 3},
    {112, "CW Tone2 (112-117)", Coding::Word, 2, at<&D::CWTone2>, 1, 3, cwTone2},
    {118, "CW Speed (118-120)", Coding::Byte, 1, at<&D::CWSpeed>, 1, 3},
    {121, "CW 1 Length (121-123)", Coding::Number, 1, at<&D::CWID1Length>, 1, 3},
    {124, "CW 2 Length (124-126)", Coding::Number, 1, at<&D::CWID2Length>, 1, 3},
    {127, "Voice ID1 Length (127-129)", Coding::Number, 1, at<&D::VoiceID1Length>, 1, 3},
    {130, "Voice ID2 Length (130-132)", Coding::Number, 1, at<&D::VoiceID2Length>, 1, 3},
    {133, "Voice ID3 Length (133-135)", Coding::Number, 1, at<&D::VoiceID3Length>, 1, 3},
    {136, "PL Access (136, 137, 138)", Coding::Byte, 1, at<&D::PLAccess>, 1, 3},
    {139, "MonMix (139, 140, 141)", Coding::Byte, 1, at<&D::MonMix>, 1, 3},
    {142, "Aux Time (142 - 147)", Coding::Word, 2, at<&D::AuxTime>, 1, 3},
    {148, "Inactive Time (148, 149, 150)", Coding::Byte, 1, at<&D::InActiveTime>, 1, 3},
    {151, "Speech Override (151, 152, 153)", Coding::Byte, 1, at<&D::SpeechOverride>, 1, 3},
    {154, "CTCSS Time (154 - 156)", Coding::Byte, 1, at<&D::CTCSSTime>, 1, 3},
    {157, "Repeat/Non-Repeat (157, 158, 159)", Coding::Byte, 1, at<&D::FDup>, 1, 3},
    {160, "Time Out (160- 165)", Coding::Word, 2, at<&D::TimeOut>, 1, 3},
    {166, "DTMF Mute (166, 167, 168)", Coding::Byte, 1, at<&D::DTMFMute>, 1, 3},
    {169, "Logic Alarm Enabled (169 - 173)", Coding::Byte, 1, at<&D::Alarm>, 1, 5},
    {174, "Logic Alarm Macro Low (174 - 178)", Coding::Byte, 1, at<&D::AlarmLowMacroNum>, 1, 5},
    {179, "Logic Alarm Macro High (179 - 183)", Coding::Byte, 1, at<&D::AlarmHighMacroNum>, 1, 5},
    {184, "VRef (184, 185)", Coding::Word, 2, one<&D::Vref>},
    {186, "Meters (186-313)", Coding::Word, 2, at<&D::Meter>, 1, 8, meterType},
    {202, nullptr, Coding::Custom, 2, at<&D::RealLow>, 1, 8, nullptr, nullptr, calibrationWord},
    {218, nullptr, Coding::Custom, 2, at<&D::MeterLow>, 1, 8, nullptr, nullptr, calibrationWord},
    {234, nullptr, Coding::Custom, 2, at<&D::RealHigh>, 1, 8, nullptr, nullptr, calibrationWord},
    {250, nullptr, Coding::Custom, 2, at<&D::MeterHigh>, 1, 8, nullptr, nullptr, calibrationWord},
    {266, "Meter Alarms (272-281)", Coding::Byte, 1, at<&D::MeterNum>, 1, 8, zeroIf255},
    {274, "Meter Alarm Type (282-291)", Coding::Byte, 1, at<&D::MeterAlarmType>, 1, 8, meterAlarmType},
    {282, "Meter Alarm Setpoint (292-331)", Coding::Custom, 4, at<&D::MeterSetPoint>, 1, 8, nullptr, nullptr, meterSetPoint},
    {314, "Meter Alarm Macro (310- 317)", Coding::Byte, 1, at<&D::MeterMacro>, 1, 8, zeroIf255},
    {322, "Rcv Macros (322 - 327)", Coding::Byte, 1, at<&D::RcvMacroActive>, 1, 3, atMost90},
    {325, nullptr, Coding::Byte, 1, at<&D::RcvMacroInactive>, 1, 3, atMost90},
    {328, "CW ID (328 - 417)", Coding::CWList, 15, at<&D::CWID1>, 1, 3, nullptr, at<&D::CWID1Length>},
    {373, nullptr, Coding::CWList, 15, at<&D::CWID2>, 1, 3, nullptr, at<&D::CWID2Length>},
};

} // namespace

// Each row's offset plus its lines per entry times its entries gives the next row's offset, e.g.
// Meters at 186 + 2 × 8 = 202 and Meter Alarm Setpoint at 282 + 4 × 8 = 314; the last row, 373 +
// 15 × 3, ends at 418.
std::span<const FieldRow> fields0To417() { return rows; }

} // namespace pelix::eram
