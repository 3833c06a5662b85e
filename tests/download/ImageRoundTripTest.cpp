// The whole configuration through a memory image: the full fixture
// database is encoded into an image by the test's own builder, decoded on
// a cleared configuration and compared item by item. Items that the image
// holds in another form (kerchunk halves, lists cut to their lengths, set
// points x 100, the set-point day) are compared in their image form: the
// decoded configuration encodes to the very same image.

#include "DecoderFixture.h"

#include "database/Loader.h"
#include "lookups/Init_DTMF.h"
#include "lookups/Init_IDs.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <type_traits>

namespace pelix::test {
namespace {

using D = Declarations;

// Splits on whitespace. An empty or blank string gives no tokens, so the counts and lists written
// from it are empty and the slot keeps the fill value.
std::vector<std::string> tokens(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Truncates numericValue toward zero, for example 12.7 → 12.
int num(const std::string& s) { return static_cast<int>(numericValue(s)); }

// The image forms of values the image cannot hold as they are: a
// calibration byte of 255 counts as 0, a receiver macro ends at 90.
int calibration(const std::string& v)
{
    // Treats each byte of the 16-bit value on its own, and a byte of 255 becomes 0. For example,
    // 0x12FF (4863) gives 0 + 0x1200 = 4608, and 65535 gives 0.
    const int n = num(v);
    return ((n & 255) == 255 ? 0 : n & 255) + (((n >> 8) & 255) == 255 ? 0 : n & 0xff00);
}
// Clamps at 90, for example 120 → 90, so the test later compares the decoded value with this image
// form.
int receiverMacro(const std::string& v) { return std::min(num(v), 90); }

// The encoder: every item the image holds, at the image's offsets.
class Encoder {
public:
    // 4488 lines cover offsets 0..4487. The last extended code slot starts at 4413 + 5·14 = 4483
    // and needs five bytes, so it ends at 4487.
    explicit Encoder(const D& d) : d(d), b(4488) {}

    // Each region writes its own offsets into the single builder b, and the builder is returned by
    // value.
    ImageBuilder encode()
    {
        region0();
        region418();
        region1576();
        region3515();
        extended();
        return b;
    }

private:
    // Port entries 1..3 go to three consecutive bytes; words3 puts them into three consecutive
    // low/high pairs.
    void bytes3(int offset, const TextArray<3>& a) { for (int p = 1; p <= 3; ++p) b.byte(offset + p - 1, num(a(p))); }
    void words3(int offset, const TextArray<3>& a) { for (int p = 1; p <= 3; ++p) b.word(offset + 2 * (p - 1), num(a(p))); }
    template <size_t N>
    void byteRun(int offset, const TextArray<N>& a, int first, int last)
    {
        for (int n = first; n <= last; ++n) b.byte(offset + n - first, num(a(n)));
    }
    // Makes every text field end with a 0 inside its lines bytes. With lines = 4, "12" becomes
    // '1','2',0 and leaves the last byte at the fill value. "12345" becomes '1','2','3',0, where
    // the 0 is written by the second line here because b.text had no room for it.
    void text(int offset, const std::string& s, int lines)
    {
        b.text(offset, s, lines - 1);
        if (static_cast<int>(s.size()) >= lines - 1) b.byte(offset + lines - 1, 0);
    }
    // 255 for the empty value of a field that stores 255 as "".
    void byteOr255(int offset, const std::string& v) { b.byte(offset, v.empty() ? 255 : num(v)); }
    // One code byte per token, so the list's length equals the token count written as the list
    // count in region0.
    void cwList(int offset, const std::string& id)
    {
        int k = 0;
        for (const auto& t : tokens(id)) b.byte(offset + k++, num(CWCharToCode(t)));
    }
    void voiceList(int offset, const std::string& id)
    {
        int k = 0;
        for (const auto& t : tokens(id)) b.byte(offset + k++, num(VocabWordToCode(t)));
    }
    // A value of 255 or more is chained: each leading 255 byte stands for 255 more, with at most
    // three of them. For example, 600 → 255,255,90; 255 → 255,0; 44 → 44. "NONE STORED" leaves the
    // slot at the fill value.
    void macroList(int offset, const std::string& list)
    {
        if (list == "NONE STORED") return;
        int k = offset;
        for (const auto& t : tokens(list)) {
            int n = num(t);
            for (int chain = 0; chain < 3 && n >= 255; ++chain, n -= 255) b.byte(k++, 255);
            b.byte(k++, n);
        }
    }
    // Packs two DTMF keys into each byte, with the first key in the low nibble. For "123", byte 0
    // holds key '1' | key '2' << 4 and byte 1 holds key '3' with a zero high nibble.
    void packedCode(int offset, const std::string& keys)
    {
        for (size_t i = 0; i < keys.size(); i += 2) {
            const int low = FindDTMFDigit(keys.substr(i, 1));
            const int high = i + 1 < keys.size() ? FindDTMFDigit(keys.substr(i + 1, 1)) : 0;
            b.byte(offset + static_cast<int>(i / 2), low | (high << 4));
        }
    }
    // Only the first character of each token is stored, as its character code.
    void dtmfMemory(int offset, const std::string& keys)
    {
        if (keys == "NONE STORED") return;
        int k = offset;
        for (const auto& t : tokens(keys)) b.byte(k++, static_cast<unsigned char>(t[0]));
    }

    void region0()
    {
        // The prefix "0" stands for none, and its field keeps the fill value.
        if (d.PreAccessPrefix != "0") text(0, d.PreAccessPrefix, 4);
        text(4, d.DTMFTestPrefix, 6);
        b.byte(10, num(d.SayHour));
        bytes3(11, d.HangTime1); bytes3(14, d.HangTime2); bytes3(17, d.HangTime3);
        bytes3(20, d.IIDTime); bytes3(23, d.PIDTime); bytes3(26, d.TxEnable); bytes3(29, d.DTMFCovertone);
        words3(32, d.DTMFTime);
        bytes3(38, d.Kerchunk);
        // The image holds half the kerchunk time. For example, 10 → 5, and an odd 11 also → 5, so
        // it decodes back as 10.
        for (int p = 1; p <= 3; ++p) b.word(41 + 2 * (p - 1), num(d.KerchunkTime(p)) / 2);
        b.byte(47, num(d.DTMFMuteDigitSelect));
        bytes3(48, d.CTCSSID); bytes3(51, d.CTCSSCT);
        b.byte(54, num(d.TimeoutLink));
        b.word(55, num(d.XmtDelay));
        // byteOr255 writes 255 for an empty polarity.
        for (int p = 1; p <= 3; ++p) byteOr255(57 + p - 1, d.PLEncodePolarity(p));
        text(60, d.MacroSubset, 7);
        bytes3(67, d.COSClose); bytes3(70, d.DTMFEnable); bytes3(73, d.DTMFNeedPL);
        for (int p = 1; p <= 3; ++p) text(76 + 9 * (p - 1), d.CurrentPortUnlock(p), 9);
        bytes3(103, d.SpeechIDOverride);
        words3(106, d.CWTone1); words3(112, d.CWTone2);
        bytes3(118, d.CWSpeed);
        for (int p = 1; p <= 3; ++p) {
            // These bytes hold list lengths, meaning the number of tokens. The lists themselves
            // are written at 328, 373 and in region418.
            b.byte(121 + p - 1, static_cast<int>(tokens(d.CWID1(p)).size()));
            b.byte(124 + p - 1, static_cast<int>(tokens(d.CWID2(p)).size()));
            b.byte(127 + p - 1, static_cast<int>(tokens(d.InitialID1(p)).size()));
            b.byte(130 + p - 1, static_cast<int>(tokens(d.InitialID2(p)).size()));
            b.byte(133 + p - 1, static_cast<int>(tokens(d.InitialID3(p)).size()));
        }
        bytes3(136, d.PLAccess); bytes3(139, d.MonMix);
        words3(142, d.AuxTime);
        bytes3(148, d.InActiveTime); bytes3(151, d.SpeechOverride); bytes3(154, d.CTCSSTime); bytes3(157, d.FDup);
        words3(160, d.TimeOut);
        bytes3(166, d.DTMFMute);
        byteRun(169, d.Alarm, 1, 5); byteRun(174, d.AlarmLowMacroNum, 1, 5); byteRun(179, d.AlarmHighMacroNum, 1, 5);
        b.word(184, num(d.Vref));
        // A Meter code selects its word from this table, for example code 2 → 62. An empty Meter
        // writes the word 1 instead.
        static const int meterWords[] = {0, 224, 62, 227, 101, 150, 176};
        for (int c = 1; c <= 8; ++c) {
            const int code = num(d.Meter(c));
            b.word(186 + 2 * (c - 1), d.Meter(c).empty() ? 1 : meterWords[code]);
            b.word(202 + 2 * (c - 1), calibration(d.RealLow(c)));
            b.word(218 + 2 * (c - 1), calibration(d.MeterLow(c)));
            b.word(234 + 2 * (c - 1), calibration(d.RealHigh(c)));
            b.word(250 + 2 * (c - 1), calibration(d.MeterHigh(c)));
            b.byte(266 + c - 1, num(d.MeterNum(c)));
            b.byte(274 + c - 1, num(d.MeterAlarmType(c)));
            const std::string& sp = d.MeterSetPoint(c);
            // A leading 'A' marks a negative set point, and the image holds it divided by 100 as a
            // float. For example, "A250" → -2.5f and "1234" → 12.34f.
            const float value = (sp.rfind('A', 0) == 0 ? -num(sp.substr(1)) : num(sp)) / 100.0f;
            b.single(282 + 4 * (c - 1), value);
            b.byte(314 + c - 1, num(d.MeterMacro(c)));
        }
        for (int p = 1; p <= 3; ++p) {
            b.byte(322 + p - 1, receiverMacro(d.RcvMacroActive(p)));
            b.byte(325 + p - 1, receiverMacro(d.RcvMacroInactive(p)));
        }
        for (int p = 1; p <= 3; ++p) {
            cwList(328 + 15 * (p - 1), d.CWID1(p));
            cwList(373 + 15 * (p - 1), d.CWID2(p));
        }
    }

    void region418()
    {
        for (int p = 1; p <= 3; ++p) {
            voiceList(418 + 22 * (p - 1), d.InitialID1(p));
            voiceList(484 + 22 * (p - 1), d.InitialID2(p));
            voiceList(550 + 22 * (p - 1), d.InitialID3(p));
        }
        for (int n = 1; n <= 40; ++n) {
            // The day-of-week slot takes raw text. When Monthly is "1", the Week text is put in
            // front of the DOW text, for example Week "2" + DOW "3" → "23".
            b.raw(615 + n, d.Monthly(n) == "1" ? d.Week(n) + d.DOW(n) : d.DOW(n));
            b.byte(655 + n, num(d.MonthToRun(n)));
            // An empty hour writes 255, and "0A" writes 254.
            b.byte(695 + n, d.Hours(n).empty() ? 255 : d.Hours(n) == "0A" ? 254 : num(d.Hours(n)));
            b.byte(735 + n, d.Minutes(n).empty() ? 255 : num(d.Minutes(n)));
            b.byte(775 + n, d.MacroToRun(n).empty() ? 255 : num(d.MacroToRun(n)));
        }
        const TextArray<10>* courtesy[] = {&d.Tone1, &d.Tone2, &d.Tone3, &d.Tone4, &d.Tone5, &d.Tone6,
                                           &d.Tone7, &d.Tone8, &d.Delay1, &d.Delay2, &d.Delay3, &d.Delay4,
                                           &d.Dur1, &d.Dur2, &d.Dur3, &d.Dur4};
        // Sixteen courtesy tables of ten words each take 20 bytes apiece, filling 856..1175.
        for (int k = 0; k < 16; ++k)
            for (int n = 1; n <= 10; ++n) b.word(856 + 20 * k + 2 * (n - 1), num((*courtesy[k])(n)));
        b.byte(1176, num(d.RadioType));
        b.byte(1177, num(d.YaesuType));
        b.byte(1178, num(d.FanTime));
        text(1179, d.DTMFRegenPrefix(1), 7);
        b.byte(1186, num(d.TwentyFour));
        b.byte(1187, num(d.FanSelect));
        byteOr255(1188, d.DTMFDur);
        b.byte(1189, num(d.DTMFDelay));
        // DTMF memories take 11-byte slots, and memory 1 starts at 1190.
        for (int n = 1; n <= 20; ++n) dtmfMemory(1179 + 11 * n, d.DTMFMemory(n));
        byteRun(1410, d.DVRSeconds, 1, 64);
        byteRun(1474, d.DVRTracks, 1, 20);
        for (int n = 1; n <= 20; ++n) b.word(1492 + 2 * n, num(d.DVRRowsUsed(n)));
        b.byte(1534, num(d.AllowTerminatorSpeech));
        byteRun(1535, d.RadioMode, 1, 10);
        words3(1545, d.InActivityMacro);
        b.byte(1551, num(d.EnablePatch));
        b.byte(1552, num(d.PatchMute));
        for (int i = 1; i <= 6; ++i) b.word(1553 + 2 * (i - 1), num(d.GeneralTimer(i)));
        byteRun(1565, d.GeneralTimerMacro, 1, 6);
        if (d.PreProgramPrefix != "0") text(1571, d.PreProgramPrefix, 5);
    }

    void region1576()
    {
        for (int n = 1; n <= 40; ++n) {
            if (d.MessageMacro(n) == "NONE STORED") continue;
            // Message macros take 10-byte slots starting at 1576 for n = 1. "ZERO" writes 255
            // instead of a vocabulary code.
            int k = 1566 + 10 * n;
            for (const auto& w : tokens(d.MessageMacro(n))) b.byte(k++, w == "ZERO" ? 255 : num(VocabWordToCode(w)));
        }
        const TextArray<3>* extras[] = {&d.ID1Extras, &d.ID2Extras, &d.ID3Extras};
        for (int p = 1; p <= 3; ++p)
            for (int x = 0; x < 3; ++x) b.byte(1976 + 3 * (p - 1) + x, num((*extras[x])(p)));
        for (int n = 1; n <= 40; ++n) {
            // Macro function lists take 16-byte slots starting at 1985, and their key codes take 5
            // bytes starting at 2625.
            macroList(1969 + 16 * n, d.Macro(n));
            packedCode(2620 + 5 * n, d.MacroCode(n));
        }
        for (int n = 1; n <= 50; ++n) {
            // Short macros take 7-byte slots starting at 2825, and their codes take 5 bytes
            // starting at 3175.
            macroList(2818 + 7 * n, d.ShortMacro(n));
            packedCode(3170 + 5 * n, d.ShortMacroCode(n));
        }
        // PortToAllow is split across the image: entries 1..90 sit here, and entries 91..105 sit
        // at 4027.
        byteRun(3425, d.PortToAllow, 1, 90);
    }

    void region3515()
    {
        words3(3515, d.IDSpeakTime);
        bytes3(3521, d.SpeechEnable);
        b.byte(3524, num(d.MacroSubsetEnable));
        // All six bytes start at 252. At most five prefix characters then overwrite them, so the
        // sixth byte stays 252.
        for (int k = 0; k < 6; ++k) b.byte(3525 + k, 252);
        for (size_t k = 0; k < d.RemoteBasePrefix.size() && k < 5; ++k)
            b.byte(3525 + static_cast<int>(k), static_cast<unsigned char>(d.RemoteBasePrefix[k]));
        text(3531, d.Lock, 5);
        text(3536, d.Terminator, 2);
        // A leading 'A' marks a negative correction, which is stored as a 16-bit two's-complement
        // word. For example, "A5" → -5 → 0xFFFB → bytes 251,255.
        const int correction = d.ClockCorrection.rfind('A', 0) == 0 ? -num(d.ClockCorrection.substr(1)) : num(d.ClockCorrection);
        b.word(3538, correction & 0xffff);
        b.byte(3540, num(d.SayYear));
        bytes3(3541, d.P1MessageNum); bytes3(3544, d.P2MessageNum); bytes3(3547, d.P3MessageNum);
        bytes3(3550, d.TailMessageNum);
        words3(3553, d.AnnounceTime);
        bytes3(3559, d.TailCounter);
        for (int n = 1; n <= 10; ++n) {
            const std::string& f = d.FreqString(n);
            if (f == "NONE STORED") continue;
            // Each frequency takes 7 bytes of an 8-byte slot, and a short string is padded with
            // 255. The eighth byte of each slot is not written.
            for (int k = 0; k < 7; ++k)
                b.byte(3562 + 8 * (n - 1) + k, k < static_cast<int>(f.size()) ? static_cast<unsigned char>(f[static_cast<size_t>(k)]) : 255);
        }
        byteRun(3642, d.CTCSS, 1, 10);
        byteRun(3652, d.CTCSSMode, 1, 10);
        b.byte(3662, num(d.DTMFPort(1)));
        b.byte(3663, num(d.DTMFSpeech(1)));
        text(3664, d.APHangUpPrefix, 6);
        b.byte(3670, num(d.DR1Select));
        bytes3(3671, d.TOTReset); bytes3(3674, d.KerchunkTimeout);
        b.byte(3677, num(d.WindDirectionSelect));
        bytes3(3678, d.ConstantID); bytes3(3681, d.IDStartSelect); bytes3(3684, d.TOTResetTimer);
        text(3688, d.DTMFRegenPrefix(2), 7);
        text(3695, d.DTMFRegenPrefix(3), 7);
        b.byte(3702, num(d.DTMFPort(2))); b.byte(3703, num(d.DTMFPort(3)));
        b.byte(3704, num(d.DTMFSpeech(2))); b.byte(3705, num(d.DTMFSpeech(3)));
        text(3706, d.APOffHookPrefix, 6);
        text(3712, d.APAutoDialPrefix, 6);
        text(3718, d.APTimerExtendPrefix, 6);
        const TextArray<3>* pending[] = {&d.PendingID1, &d.PendingID2, &d.PendingID3};
        for (int k = 0; k < 3; ++k)
            for (int p = 1; p <= 3; ++p) {
                // The nine counts fill 3724..3732. The matching voice lists take 22 bytes each
                // from 3733, ordered by ID and then by port.
                b.byte(3724 + 3 * k + p - 1, static_cast<int>(tokens((*pending[k])(p)).size()));
                voiceList(3733 + 22 * (3 * k + p - 1), (*pending[k])(p));
            }
        // ISDSelect "0" is held as 5, and any other value is held as 4.
        b.byte(3931, d.ISDSelect == "0" ? 5 : 4);
        // DVRSeconds entries 65..128 continue here, apart from entries 1..64 at 1410.
        byteRun(3932, d.DVRSeconds, 65, 128);
        b.byte(4020, num(d.TxKeySelect));
        bytes3(4021, d.RSSILow); bytes3(4024, d.RSSIHigh);
        byteRun(4027, d.PortToAllow, 91, 105);
        auto dst = [&](int offset, const std::string& month, const std::string& week) {
            // Pads a one-digit month to two digits and appends the week. For example, month "3"
            // with week "2" gives "032" followed by a 0.
            text(offset, (month.size() == 1 ? "0" + month : month) + week, 4);
        };
        dst(4042, d.DSTMonthStart, d.DSTWeekStart);
        dst(4046, d.DSTMonthStop, d.DSTWeekStop);
        b.byte(4050, num(d.DSTStartHour));
        b.byte(4052, num(d.VoiceResponse));
        b.byte(4053, num(d.DSTEndHour));
    }

    void extended()
    {
        for (int n = 1; n <= 15; ++n) {
            macroList(4098 + 21 * (n - 1), d.ExtendedMacro(n));
            packedCode(4413 + 5 * (n - 1), d.ExtendedMacroCode(n));
        }
    }

    const D& d;
    ImageBuilder b;
};

class ImageRoundTripTest : public DecoderTest {};

TEST_F(ImageRoundTripTest, TheFullDatabaseComesBackItemByItem)
{
    // Loads the fixture database through the normal file loader. Lenient prompts answer No to any
    // question it asks.
    const std::string full = readFile(PELIX_FULL_DAT);
    ASSERT_FALSE(full.empty()) << PELIX_FULL_DAT;
    tp.desktop.folder.write("full.dat", full);
    store().DatFilePath = tp.desktop.folder.file("full.dat");
    tp.prompts.setLenient(true, Answer::No);
    FileLoad();
    ASSERT_TRUE(store().FileLoaded);
    // The source is copied before ClearAllData, because store() is cleared and then refilled by
    // the decode.
    const D source = store();

    const ImageBuilder image = Encoder(source).encode();
    ClearAllData();
    // The reply "YES" makes the decoder read the 4488-line image with its extended region; without
    // it those lines are not decoded.
    store().AccessReply = "YES";
    ASSERT_EQ(decode(image), 0);
    const D& decoded = store();

    // Every line of the image, encoded again from what was decoded.
    const ImageBuilder again = Encoder(decoded).encode();
    // Checks the image byte by byte. Items held in a changed form (calibration, receiver macros,
    // halved kerchunk times) pass here even though their text differs.
    for (int k = 0; k < image.lines(); ++k) EXPECT_EQ(again.valueAt(k), image.valueAt(k)) << "offset " << k;

    // The items the image holds unchanged, entry by entry. An item the
    // database left empty has no image form of its own (it goes out as 0),
    // and a number is compared as a number ("02" is the byte 2).
    int compared = 0;
    // An empty source entry is skipped and not counted. Two numbers pass when their values are
    // equal, for example "02" and "2"; anything else must match exactly.
    auto sameEntry = [&compared](const std::string& got, const std::string& want, const char* name, int n) {
        if (want.empty()) return;
        ++compared;
        if (isNumber(want) && isNumber(got) && numericValue(want) == numericValue(got)) return;
        EXPECT_EQ(got, want) << name << "(" << n << ")";
    };
    // Takes a pointer to a member. A plain string member is compared once under index 0, and an
    // array member is compared entry by entry from 1 to its size.
    auto same = [&](const auto member, const char* name) {
        const auto& got = decoded.*member;
        const auto& want = source.*member;
        if constexpr (std::is_same_v<std::decay_t<decltype(want)>, std::string>)
            sameEntry(got, want, name, 0);
        else
            for (int n = 1; n <= want.size(); ++n) sameEntry(got(n), want(n), name, n);
    };
#define SAME(item) same(&D::item, #item)
    SAME(HangTime1); SAME(HangTime2); SAME(HangTime3); SAME(IIDTime); SAME(PIDTime); SAME(TxEnable);
    SAME(DTMFCovertone); SAME(DTMFTime); SAME(Kerchunk); SAME(KerchunkTime); SAME(DTMFMuteDigitSelect);
    SAME(CTCSSID); SAME(CTCSSCT); SAME(TimeoutLink); SAME(XmtDelay); SAME(PLEncodePolarity); SAME(MacroSubset);
    SAME(COSClose); SAME(DTMFEnable); SAME(DTMFNeedPL); SAME(CurrentPortUnlock); SAME(SpeechIDOverride);
    SAME(CWTone1); SAME(CWSpeed); SAME(PLAccess); SAME(MonMix); SAME(AuxTime); SAME(InActiveTime);
    SAME(SpeechOverride); SAME(CTCSSTime); SAME(FDup); SAME(TimeOut); SAME(DTMFMute); SAME(Alarm);
    SAME(AlarmLowMacroNum); SAME(AlarmHighMacroNum); SAME(Vref); SAME(Meter); SAME(MeterNum); SAME(MeterAlarmType); SAME(MeterSetPoint); SAME(MeterMacro);
    SAME(CWID1); SAME(CWID2);
    SAME(InitialID1); SAME(InitialID2); SAME(InitialID3); SAME(DOW); SAME(Monthly); SAME(MonthToRun);
    SAME(Hours); SAME(Minutes); SAME(MacroToRun);
    SAME(Tone1); SAME(Tone2); SAME(Tone3); SAME(Tone4); SAME(Tone5); SAME(Tone6); SAME(Tone7); SAME(Tone8);
    SAME(Delay1); SAME(Delay2); SAME(Delay3); SAME(Delay4); SAME(Dur1); SAME(Dur2); SAME(Dur3); SAME(Dur4);
    SAME(RadioType); SAME(YaesuType); SAME(FanTime); SAME(DTMFRegenPrefix); SAME(TwentyFour); SAME(FanSelect);
    SAME(DTMFDur); SAME(DTMFDelay); SAME(DVRSeconds); SAME(DVRTracks); SAME(DVRRowsUsed);
    SAME(AllowTerminatorSpeech); SAME(InActivityMacro); SAME(EnablePatch); SAME(PatchMute); SAME(GeneralTimer);
    SAME(GeneralTimerMacro);
    SAME(ID1Extras); SAME(ID2Extras); SAME(ID3Extras); SAME(Macro); SAME(MacroCode); SAME(ShortMacro);
    SAME(ShortMacroCode); SAME(PortToAllow); SAME(ExtendedMacro); SAME(ExtendedMacroCode);
    SAME(IDSpeakTime); SAME(SpeechEnable); SAME(MacroSubsetEnable); SAME(RemoteBasePrefix); SAME(Lock);
    SAME(Terminator); SAME(ClockCorrection); SAME(SayYear); SAME(P1MessageNum); SAME(P2MessageNum);
    SAME(P3MessageNum); SAME(TailMessageNum); SAME(AnnounceTime); SAME(TailCounter); SAME(DTMFPort);
    SAME(DTMFSpeech); SAME(APHangUpPrefix); SAME(DR1Select); SAME(TOTReset); SAME(KerchunkTimeout);
    SAME(WindDirectionSelect); SAME(ConstantID); SAME(IDStartSelect); SAME(TOTResetTimer); SAME(APOffHookPrefix);
    SAME(APAutoDialPrefix); SAME(APTimerExtendPrefix); SAME(PendingID1); SAME(PendingID2); SAME(PendingID3);
    SAME(ISDSelect); SAME(TxKeySelect); SAME(RSSILow); SAME(RSSIHigh); SAME(DSTMonthStart); SAME(DSTWeekStart);
    SAME(DSTMonthStop); SAME(DSTWeekStop); SAME(DSTStartHour); SAME(VoiceResponse); SAME(DSTEndHour);
#undef SAME
    // Keeps the test from passing when the fixture leaves almost every entry empty, which would
    // make the comparisons above do nothing.
    EXPECT_GT(compared, 1000);
    // These items are taken from arrays whose image covers only some of the entries, so they are
    // compared entry by entry outside the SAME table.
    for (int n = 1; n <= 10; ++n) {
        sameEntry(decoded.FreqString(n), source.FreqString(n), "FreqString", n);
        sameEntry(decoded.CTCSS(n), source.CTCSS(n), "CTCSS", n);
        sameEntry(decoded.CTCSSMode(n), source.CTCSSMode(n), "CTCSSMode", n);
        sameEntry(decoded.RadioMode(n), source.RadioMode(n), "RadioMode", n);
    }
    for (int n = 1; n <= 40; ++n) sameEntry(decoded.MessageMacro(n), source.MessageMacro(n), "MessageMacro", n);
    for (int n = 1; n <= 20; ++n) sameEntry(decoded.DTMFMemory(n), source.DTMFMemory(n), "DTMF", n);
    for (int n = 1; n <= 8; ++n) {
        // Calibration values come back in their image form, with each byte of 255 turned into 0.
        EXPECT_EQ(decoded.RealLow(n), std::to_string(calibration(source.RealLow(n))));
        EXPECT_EQ(decoded.MeterLow(n), std::to_string(calibration(source.MeterLow(n))));
        EXPECT_EQ(decoded.RealHigh(n), std::to_string(calibration(source.RealHigh(n))));
        EXPECT_EQ(decoded.MeterHigh(n), std::to_string(calibration(source.MeterHigh(n))));
    }
    for (int p = 1; p <= 3; ++p) {
        // Receiver macros come back clamped at 90.
        EXPECT_EQ(decoded.RcvMacroActive(p), std::to_string(receiverMacro(source.RcvMacroActive(p))));
        EXPECT_EQ(decoded.RcvMacroInactive(p), std::to_string(receiverMacro(source.RcvMacroInactive(p))));
    }
}

} // namespace
} // namespace pelix::test
