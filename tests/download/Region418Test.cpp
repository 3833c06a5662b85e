// Offsets 418 to 1575: voice IDs, set points, courtesy tones, DTMF
// memories, DVR tables, general timers.

#include "DecoderFixture.h"

#include "lookups/Init_IDs.h"

namespace pelix::test {
namespace {

class Region418Test : public DecoderTest {};

TEST_F(Region418Test, VoiceIdentifiersAreCutToTheirWordCounts)
{
    const std::string w = VocabCodeToWord("10");
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // Word counts for nine IDs from 127, three per ID list for ports 1 to 3. A count of 30 is
        // cut to the 22 words a slot holds.
        b.bytes(127, {3, 0, 30, 1, 1, 1, 1, 1, 2});
        // Fills all nine 22-byte slots with code 10.
        for (int k = 418; k < 616; ++k) b.byte(k, 10);
        // Code 254 still maps to a word, kept as the second word of InitialID3(3).
        b.byte(594 + 1, 254);  // a recorder track word inside InitialID3(3)
    });
    EXPECT_EQ(d.InitialID1(1), w + " " + w + " " + w);
    EXPECT_EQ(d.InitialID1(2), "");
    EXPECT_EQ(CountWords(d.InitialID1(3)), 22);
    EXPECT_EQ(d.InitialID2(1), w);
    EXPECT_EQ(d.InitialID3(3), w + " " + VocabCodeToWord("254"));
}

TEST_F(Region418Test, SetPoints)
{
    // Decoded with 4054 lines and every other byte 0.
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // One byte per set point: 23 gives week 2, day 3 with Monthly 1, while 7 alone gives day
        // 7, no week and Monthly 0. Text passes through as the day.
        b.bytes(616, {23, 7, 255}).raw(619, "").raw(620, "abc");
        b.bytes(656, {5, 12});
        // Hours are padded to two digits. 255 gives an empty string, and 254 gives "0A".
        b.bytes(696, {254, 5, 23, 255, 0});
        b.bytes(736, {7, 255, 30});
        // Macro numbers are padded to two digits, 0 gives "01" and 255 gives an empty string.
        b.bytes(776, {0, 9, 90, 105, 255});
        // Junk in these 40 bytes is not checked and does not stop the decode.
        for (int k = 816; k < 856; ++k) b.raw(k, "junk");
    }, 4054, 0);
    EXPECT_EQ(d.Monthly(1), "1");
    EXPECT_EQ(d.Week(1), "2");
    EXPECT_EQ(d.DOW(1), "3");
    EXPECT_EQ(d.Monthly(2), "0");
    EXPECT_EQ(d.DOW(2), "7");
    EXPECT_EQ(d.Week(2), "");
    EXPECT_EQ(d.DOW(3), "255");
    EXPECT_EQ(d.DOW(4), "");
    EXPECT_EQ(d.Monthly(5), "0");
    EXPECT_EQ(d.DOW(5), "abc");
    EXPECT_EQ(d.MonthToRun(2), "12");
    const std::vector<std::string> hours = {"0A", "05", "23", "", "00"};
    const std::vector<std::string> minutes = {"07", "", "30"};
    const std::vector<std::string> macros = {"01", "09", "90", "105", ""};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(d.Hours(n), hours[static_cast<size_t>(n - 1)]) << n;
        EXPECT_EQ(d.MacroToRun(n), macros[static_cast<size_t>(n - 1)]) << n;
    }
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(d.Minutes(n), minutes[static_cast<size_t>(n - 1)]) << n;
}

TEST_F(Region418Test, CourtesySettingsAndMemories)
{
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // Tone1 is a word per port for ten ports from 856, so 874 is Tone1(10). Tone2 follows at
        // 876.
        b.word(856, 500).word(874, 1).word(1016, 20).word(1174, 9);
        b.bytes(1176, {2, 3, 4});
        // The NUL at 1181 ends the regen prefix at "12".
        b.text(1179, "12", 7).byte(1180, 50).byte(1181, 0).byte(1182, 51);
        // A 255 leaves DTMFDur empty, but DTMFDelay reads "255".
        b.bytes(1186, {1, 0, 255, 255});
        // Memories take eleven bytes each from 1190. Keys are shown space-separated, and a 0 ends
        // them.
        b.bytes(1190, {49, 50, 35, 0, 49, 49, 49, 49, 49, 49, 49});    // memory 1
        b.bytes(1201, {255, 49});                                      // memory 2
        // All eleven keys are kept here, unlike the prefixes, which drop their last byte.
        for (int k = 0; k < 11; ++k) b.byte(1212 + k, 65 + k % 4);     // memory 3: eleven keys
        b.bytes(1223, {49, 13, 50, 10, 51, 0});                        // memory 4: CR and LF dropped
        b.bytes(1399, {68, 0});                                        // memory 20
        // DVR seconds 1 to 64 take one byte each from 1410, then DVR tracks for 20 entries from
        // 1474.
        b.byte(1410, 5).byte(1473, 6).byte(1474, 7).byte(1493, 8);
        // Rows used are words, and 1532 is the twentieth.
        b.word(1494, 300).word(1532, 258);
        b.raw(1534, " 1 ");
        // RadioMode takes one byte per port from 1535, so 1544 is RadioMode(10).
        b.bytes(1535, {1, 2}).byte(1544, 3);
        // InActivityMacro is a word each, and the third one is at 1549.
        b.word(1545, 95).word(1549, 105);
        b.bytes(1551, {123, 1});
        // GeneralTimer is a word each. GeneralTimerMacro bytes follow from 1565.
        b.word(1553, 600).word(1563, 7);
        b.bytes(1565, {10, 11, 12, 13, 14, 15});
        b.text(1571, "9876", 5);
    });
    EXPECT_EQ(d.Tone1(1), "500");
    EXPECT_EQ(d.Tone1(10), "1");
    EXPECT_EQ(d.Tone2(1), "0");
    EXPECT_EQ(d.Delay1(1), "20");
    EXPECT_EQ(d.Dur4(10), "9");
    EXPECT_EQ(d.RadioType, "2");
    EXPECT_EQ(d.YaesuType, "3");
    EXPECT_EQ(d.FanTime, "4");
    EXPECT_EQ(d.DTMFRegenPrefix(1), "12");
    EXPECT_EQ(d.TwentyFour, "1");
    EXPECT_EQ(d.FanSelect, "0");
    EXPECT_EQ(d.DTMFDur, "");
    EXPECT_EQ(d.DTMFDelay, "255");
    EXPECT_EQ(d.DTMFMemory(1), "1 2 #");
    EXPECT_EQ(d.DTMFMemory(2), "NONE STORED");
    EXPECT_EQ(d.DTMFMemory(3), "A B C D A B C D A B C");
    EXPECT_EQ(d.DTMFMemory(4), "1 2 3");
    EXPECT_EQ(d.DTMFMemory(5), "NONE STORED");
    EXPECT_EQ(d.DTMFMemory(20), "D");
    EXPECT_EQ(d.DVRSeconds(1), "5");
    EXPECT_EQ(d.DVRSeconds(64), "6");
    EXPECT_EQ(d.DVRTracks(1), "7");
    EXPECT_EQ(d.DVRTracks(20), "8");
    EXPECT_EQ(d.DVRRowsUsed(1), "300");
    EXPECT_EQ(d.DVRRowsUsed(20), "258");
    EXPECT_EQ(d.AllowTerminatorSpeech, "1");
    EXPECT_EQ(d.RadioMode(2), "2");
    EXPECT_EQ(d.RadioMode(10), "3");
    EXPECT_EQ(d.InActivityMacro(1), "95");
    EXPECT_EQ(d.InActivityMacro(3), "105");
    EXPECT_EQ(d.EnablePatch, "123");
    EXPECT_EQ(d.PatchMute, "1");
    EXPECT_EQ(d.GeneralTimer(1), "600");
    EXPECT_EQ(d.GeneralTimer(6), "7");
    EXPECT_EQ(d.GeneralTimerMacro(6), "15");
    EXPECT_EQ(d.PreProgramPrefix, "9876");

    const Declarations& e = decodeWith([](ImageBuilder& b) {
        // Seven characters fill the prefix, but only six are kept.
        b.bytes(1179, {49, 50, 51, 52, 53, 54, 55});
        b.bytes(1188, {100});
    });
    EXPECT_EQ(e.DTMFRegenPrefix(1), "123456");
    EXPECT_EQ(e.DTMFDur, "100");
    EXPECT_EQ(e.PreProgramPrefix, "");
}

TEST_F(Region418Test, BadCharacterCodesEndTheDecodeAtTheirStep)
{
    expectFailure([](ImageBuilder& b) { b.raw(1179, "x"); }, "DTMF Regen Prefix 1 (1179 - 1185)");
    // The last byte of memory 20 is checked too, since memories keep all eleven bytes.
    expectFailure([](ImageBuilder& b) { b.raw(1409, "300"); }, "DTMF Memories (1190 - 1409)");
    expectFailure([](ImageBuilder& b) { b.byte(1571, 49).raw(1572, "y"); }, "PreProgram Prefix (1571 -1575)");
    // Word counts are checked within the Voice ID step, so a count that is not a byte fails there.
    expectFailure([](ImageBuilder& b) { b.raw(127, "99999"); }, "Voice ID (418 - 615)");
}

} // namespace
} // namespace pelix::test
