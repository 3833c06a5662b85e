// Offsets 3515 to 4053: identifier timers and switches, remote-base prefix,
// lock code and terminator, clock correction, tail messages, remote-base
// memories 1 to 10, DTMF regeneration 2 and 3, autopatch prefixes, pending
// identifiers, DVR chip and seconds 65 to 128, transmitter statistics, RSSI,
// ports of macros 91 to 105 and the daylight-saving rule.

#include "download/EramDecode.h"

#include "database/Settings.h"
#include "download/ImageText.h"
#include "download/LoadEram.h"
#include "platform/NumberText.h"

#include <vector>

namespace pelix::eram {

namespace {

using D = Declarations;

// Six lines; "0" (48), 252 and 253 are fillers, a 0 byte does not end the
// prefix, the sixth line never counts.
void remoteBasePrefix(Reader& r, D& d, int, Slot)
{
    std::string prefix;
    // The loop has no early exit, so exactly six lines are consumed whatever their values,
    // matching the row's six lines per entry.
    for (int line = 1; line <= 6; ++line) {
        const std::uint8_t c = strictByte(r.next());
        // A rejected byte is left out and reading goes on; bytes '1', '0', '2', 252, '3', '9' give
        // "123" when storable accepts the digits, since '0', 252 and line six are dropped.
        if (line < 6 && c != '0' && c != 252 && c != 253 && storable(c)) prefix += static_cast<char>(c);
    }
    // Written straight into the field: the row passes a null slot and a single entry, so n and
    // slot are not used.
    d.RemoteBasePrefix = prefix;
}

// A remote-base memory: seven characters (255 skipped) and an unused eighth
// line. An erased memory (all 255) or one starting with a 0 byte holds
// nothing.
void remoteFrequency(Reader& r, D& d, int n, Slot slot)
{
    std::vector<std::uint8_t> codes;
    for (int line = 1; line <= 7; ++line) {
        const std::uint8_t c = strictByte(r.next());
        // Skipping 255 here means an all-255 memory leaves codes empty.
        if (c != 255) codes.push_back(c);
    }
    // The eighth line is read and discarded to keep the reader in step with the row's eight lines
    // per entry.
    r.next();
    // Tested after the 255 bytes are removed, so bytes 255, 0, '1', … also count as empty, because
    // 0 is then the first kept code.
    if (codes.empty() || codes.front() == 0) {
        slot(d, n) = "NONE STORED";
        return;
    }
    std::string text;
    // Later codes that storable rejects are dropped without ending the text, so a 0 byte after the
    // first kept code is simply left out.
    for (std::uint8_t c : codes)
        if (storable(c)) text += static_cast<char>(c);
    // If storable rejects every kept code, the slot gets an empty text rather than "NONE STORED".
    slot(d, n) = text;
}

// A 16-bit two's-complement word; negative as "A" and the magnitude.
void clockCorrection(Reader& r, D& d, int, Slot)
{
    // The low byte is read first, then the high byte.
    std::int64_t bytes[2];
    for (auto& b : bytes) {
        b = numericValue(r.next());
        // Checked as each byte is read, so a bad first byte throws before the second line is
        // consumed.
        if (b < 0 || b > 255) throw SystemError(imageerror::kOverflow, "Overflow");
    }
    std::int64_t v = bytes[0] + 256 * bytes[1];
    // The high byte's top bit gives the sign: bytes 254 and 255 make 65534, less 65536 is -2;
    // bytes 10 and 0 stay 10.
    if (bytes[1] >= 128) v -= 65536;
    // Written straight into the field; the row passes a null slot, so the entry number and slot
    // are ignored.
    d.ClockCorrection = signForm(v);
}

// Transmitter up-time: a single rounded half to even; erased is "0".
void txUptime(Reader& r, D& d, int p, Slot slot)
{
    const auto b = readFourBytes(r);
    // Rounding is half to even, so an up-time of 2.5 is stored as "2" and 3.5 as "4".
    slot(d, p) = allErased(b) ? "0" : std::to_string(roundHalfEven32(BytesToSingle(b)));
}

// Key-up count: a 32-bit count; erased is "0".
void keyUps(Reader& r, D& d, int p, Slot slot)
{
    const auto b = readFourBytes(r);
    // The four bytes go to BytesToLong in the order they were read.
    slot(d, p) = allErased(b) ? "0" : std::to_string(BytesToLong(b[0], b[1], b[2], b[3]));
}

// Only an image value of "5" selects type "0"; every other value, including an empty one, gives
// "1".
Text isdType(Text v) { return v == "5" ? "0" : "1"; }

// A daylight-saving rule: text 4 split into the month (its first two
// characters, a leading "0" dropped) and the week (its last character).
void dstRule(Reader& r, Text& month, Text& week)
{
    // Reads the rule's four lines as one text, as the row's four lines per entry require.
    const std::string t = readText(r, 4);
    // With zero or one character there is nothing to split: "" sets both parts to "", and "3" sets
    // both to "3".
    if (t.size() <= 1) {
        month = week = t;
        return;
    }
    // "0312" gives month "3", "1115" gives month "11"; a two-character text such as "03" gives
    // month "3".
    month = t[0] == '0' ? t.substr(1, 1) : t.substr(0, 2);
    // Always the last character, so in a four-character rule the third character is never used:
    // "0312" gives week "2".
    week = t.substr(t.size() - 1);
}
// These two adapters fit the decoder signature; their rows pass a null slot, and the entry number
// is ignored.
void dstStart(Reader& r, D& d, int, Slot) { dstRule(r, d.DSTMonthStart, d.DSTWeekStart); }
void dstStop(Reader& r, D& d, int, Slot) { dstRule(r, d.DSTMonthStop, d.DSTWeekStop); }

// Columns: offset, step text, coding, lines per entry, slot, first and last entry, rule, length item, own decoder.
const FieldRow rows[] = {
    {3515, "Speak Pending ID Time (3513 - 3518)", Coding::Word, 2, at<&D::IDSpeakTime>, 1, 3},
    {3521, "Speech ID Enable (3519 - 3521)", Coding::Byte, 1, at<&D::SpeechEnable>, 1, 3},
    {3524, "Macro Subset Enable (3522)", Coding::Byte, 1, one<&D::MacroSubsetEnable>},
    {3525, "Remote Base Prefix (3523 - 3528)", Coding::Custom, 6, nullptr, 1, 1, nullptr, nullptr, remoteBasePrefix},
    {3531, "Lock Code (3529 - 3533)", Coding::Text, 5, one<&D::Lock>},
    {3536, "Terminator (3534 - 3535)", Coding::Text, 2, one<&D::Terminator>},
    {3538, "Clock Correction (3538 - 3539)", Coding::Custom, 2, nullptr, 1, 1, nullptr, nullptr, clockCorrection},
    {3540, "Say Year(3538)", Coding::Byte, 1, one<&D::SayYear>},
    {3541, "Tail Messages (3539 - 3541)", Coding::Byte, 1, at<&D::P1MessageNum>, 1, 3},
    {3544, nullptr, Coding::Byte, 1, at<&D::P2MessageNum>, 1, 3},
    {3547, nullptr, Coding::Byte, 1, at<&D::P3MessageNum>, 1, 3},
    {3550, "Tail Timer (3548 - 3550)", Coding::Byte, 1, at<&D::TailMessageNum>, 1, 3},
    {3553, "Tail Messages (3551 - 3556)", Coding::Word, 2, at<&D::AnnounceTime>, 1, 3},
    {3559, "Tail Counter (3557 - 3559)", Coding::Byte, 1, at<&D::TailCounter>, 1, 3},
    {3562, "RB Memories (3560 - 3639)", Coding::Custom, 8, at<&D::FreqString>, 1, 10, nullptr, nullptr, remoteFrequency},
    {3642, "CTCSSTone (3640 - 3649)", Coding::Byte, 1, at<&D::CTCSS>, 1, 10},
    {3652, "CTCSSMode (3650 - 3659)", Coding::Byte, 1, at<&D::CTCSSMode>, 1, 10},
    {3662, "DTMF Memory Port (3660)", Coding::Byte, 1, at<&D::DTMFPort>, 1, 1},
    {3663, "DTMF Regen Message (3661)", Coding::Byte, 1, at<&D::DTMFSpeech>, 1, 1},
    {3664, "AP Hangup Code (3662 - 3667)", Coding::Text, 6, one<&D::APHangUpPrefix>},
    {3670, "DR1x Mode (3668)", Coding::ByteTrimmed, 1, one<&D::DR1Select>},
    {3671, "TOT Reset(3669 - 3671)", Coding::Byte, 1, at<&D::TOTReset>, 1, 3},
    {3674, "Kerchunk Timeout(3672 - 3674)", Coding::Byte, 1, at<&D::KerchunkTimeout>, 1, 3},
    {3677, "Wind Direction Select (3675)", Coding::ByteTrimmed, 1, one<&D::WindDirectionSelect>},
    {3678, "Constant ID (3676 - 3678)", Coding::ByteTrimmed, 1, at<&D::ConstantID>, 1, 3},
    {3681, "ID Start COS/PTT (3679 - 3681)", Coding::ByteTrimmed, 1, at<&D::IDStartSelect>, 1, 3},
    {3684, "TOT Reset Timer (3682 -3684)", Coding::Byte, 1, at<&D::TOTResetTimer>, 1, 3},
    {3687, "DSTFlag(3685)", Coding::Skip, 1, nullptr},
    {3688, "DTMF Regen Prefix 2 (3686 - 3692)", Coding::Text, 7, at<&D::DTMFRegenPrefix>, 2, 2},
    {3695, "DTMF Regen Prefix 3 (3693 - 3699)", Coding::Text, 7, at<&D::DTMFRegenPrefix>, 3, 3},
    {3702, "DTMF Regen Port 2 (3700)'", Coding::Byte, 1, at<&D::DTMFPort>, 2, 2},
    {3703, "DTMF Regen Port 3 (3701)'", Coding::Byte, 1, at<&D::DTMFPort>, 3, 3},
    {3704, "DTMF Regen Speech 3 (3702)", Coding::Byte, 1, at<&D::DTMFSpeech>, 2, 2},
    {3705, "DTMF Regen Speech 3 (3703)", Coding::Byte, 1, at<&D::DTMFSpeech>, 3, 3},
    {3706, "AP Off Hook Prefix (3704 - 3709)", Coding::Text, 6, one<&D::APOffHookPrefix>},
    {3712, "AP AutoDial Prefix (3710 - 3715)", Coding::Text, 6, one<&D::APAutoDialPrefix>},
    {3718, "AP Timer Extend Prefix (3716 - 3721)", Coding::Text, 6, one<&D::APTimerExtendPrefix>},
    {3724, "Pending Voice ID1 Length(3722 - 3724)", Coding::Number, 1, at<&D::PendingID1Length>, 1, 3},
    {3727, "Pending Voice ID2 Length (3725 - 3727)", Coding::Number, 1, at<&D::PendingID2Length>, 1, 3},
    {3730, "Pending Voice ID3 Length (3728 - 3730)", Coding::Number, 1, at<&D::PendingID3Length>, 1, 3},
    {3733, "Voice ID (3731 - 3752)", Coding::VoiceList, 22, at<&D::PendingID1>, 1, 1, nullptr, at<&D::PendingID1Length>},
    {3755, "Voice ID (3753 - 3774)", Coding::VoiceList, 22, at<&D::PendingID1>, 2, 2, nullptr, at<&D::PendingID1Length>},
    {3777, "Voice ID (3775 - 3796)", Coding::VoiceList, 22, at<&D::PendingID1>, 3, 3, nullptr, at<&D::PendingID1Length>},
    {3799, "Voice ID (3797 - 3818)", Coding::VoiceList, 22, at<&D::PendingID2>, 1, 1, nullptr, at<&D::PendingID2Length>},
    {3821, "Voice ID (3819 - 3840)", Coding::VoiceList, 22, at<&D::PendingID2>, 2, 2, nullptr, at<&D::PendingID2Length>},
    {3843, "Voice ID (3841 - 3862)", Coding::VoiceList, 22, at<&D::PendingID2>, 3, 3, nullptr, at<&D::PendingID2Length>},
    {3865, "Voice ID (3863- 3884)", Coding::VoiceList, 22, at<&D::PendingID3>, 1, 1, nullptr, at<&D::PendingID3Length>},
    {3887, "Voice ID (3885 - 3906)", Coding::VoiceList, 22, at<&D::PendingID3>, 2, 2, nullptr, at<&D::PendingID3Length>},
    {3909, "Voice ID (3907 - 3928)", Coding::VoiceList, 22, at<&D::PendingID3>, 3, 3, nullptr, at<&D::PendingID3Length>},
    {3931, "ISD Type (3929)", Coding::ByteTrimmed, 1, one<&D::ISDSelect>, 1, 1, isdType},
    {3932, "DVR Seconds High(3930 - 3993)", Coding::Byte, 1, at<&D::DVRSeconds>, 65, 128},
    {3996, "Total TX Uptime (3996)", Coding::Custom, 4, at<&D::TotalTxUptime>, 1, 3, nullptr, nullptr, txUptime},
    {4008, "Number of KeyUps (4006)", Coding::Custom, 4, at<&D::NumberOfKeyUps>, 1, 3, nullptr, nullptr, keyUps},
    {4020, "TxKeySelect(4018)", Coding::Byte, 1, one<&D::TxKeySelect>},
    {4021, "RSSILow(4019 - 4021)", Coding::Byte, 1, at<&D::RSSILow>, 1, 3},
    {4024, "RSSIhigh(4022- 4024)", Coding::Byte, 1, at<&D::RSSIHigh>, 1, 3},
    {4027, "Macro Port Restrict 91-105(4024- 4039)", Coding::Byte, 1, at<&D::PortToAllow>, 91, 105},
    {4042, "DST START (4042 - 4045)", Coding::Custom, 4, nullptr, 1, 1, nullptr, nullptr, dstStart},
    {4046, "DST STOP (4046 - 4049)", Coding::Custom, 4, nullptr, 1, 1, nullptr, nullptr, dstStop},
    {4050, "DSTStartHour(4050)", Coding::Byte, 1, one<&D::DSTStartHour>},
    {4051, nullptr, Coding::Skip, 1, nullptr},
    {4052, "Voice Response (4051)", Coding::ByteTrimmed, 1, one<&D::VoiceResponse>},
    {4053, "DSTEndHour(4052)", Coding::Byte, 1, one<&D::DSTEndHour>},
};

} // namespace

// The rows run without gaps: each offset plus its lines per entry times its entries gives the next
// offset, e.g. 3562 + 8 × 10 = 3642; the last row, 4053 + 1, ends at 4054.
std::span<const FieldRow> fields3515To4053() { return rows; }

} // namespace pelix::eram
