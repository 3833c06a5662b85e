// Offsets 3515 to 4053 and the extended region 4054 to 4487.

#include "DecoderFixture.h"

#include "lookups/Init_IDs.h"

namespace pelix::test {
namespace {

class Region3515Test : public DecoderTest {};

TEST_F(Region3515Test, CodesPrefixesAndRemoteBaseMemories)
{
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // IDSpeakTime(1) is a word. SpeechEnable for ports 1 to 3 follows at 3521, then
        // MacroSubsetEnable at 3524.
        b.word(3515, 300).bytes(3521, {1, 0, 1, 1});
        // The NUL ends the prefix, so only "1" is kept. The all-zero prefix in the second image
        // gives "".
        b.bytes(3525, {49, 0, 48, 252, 253, 50});           // prefix: a NUL, a "0", fillers, line 6
        // The lock takes five bytes and keeps four characters. The terminator keeps only the first
        // of its two bytes.
        b.text(3531, "1234", 5).bytes(3536, {65, 66});
        // The first clock byte reads as signed, with "A" marking a negative value: 251 is -5,
        // giving "A5". In the second image 5 gives "5".
        b.bytes(3538, {251, 255, 7});
        // Three message numbers per list, P1 for ports 1 to 3 first, then P2, then P3.
        b.bytes(3541, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        b.word(3553, 1000);
        // Memories take eight bytes each from 3562. A leading 0 or an all-255 slot gives NONE
        // STORED, and a 255 after digits ends the string.
        b.bytes(3562, {0, 49, 49, 49, 49, 49, 49, 255});    // memory 1: first byte 0
        b.bytes(3570, {49, 52, 54, 53, 50, 48, 50, 255});   // memory 2
        b.bytes(3578, {49, 52, 54, 255, 255, 255, 255, 0}); // memory 3
        for (int k = 0; k < 8; ++k) b.byte(3586 + k, 255);  // memory 4: erased
        // Inside the string, CR, LF and NUL are dropped instead of ending it.
        b.bytes(3594, {49, 13, 10, 50, 0, 51, 52, 0});      // memory 5: CR, LF, NUL dropped
        b.bytes(3642, {12}).bytes(3652, {2});
        b.bytes(3662, {3, 1}).text(3664, "12345", 6);
        // These flags are trimmed of their spaces.
        b.raw(3670, " 1 ").raw(3677, "0 ").raw(3678, " 1");
        // Junk in this field is never checked and does not stop the decode.
        b.raw(3687, "junk");
        // Two more seven-byte regen prefixes, then DTMFPort for ports 2 and 3 and DTMFSpeech for
        // ports 2 and 3.
        b.text(3688, "123456", 7).text(3695, "*#", 7).bytes(3702, {2, 3, 1, 0});
        b.text(3706, "9", 6).text(3712, "88", 6).text(3718, "777", 6);
    });
    EXPECT_EQ(d.IDSpeakTime(1), "300");
    EXPECT_EQ(d.SpeechEnable(3), "1");
    EXPECT_EQ(d.MacroSubsetEnable, "1");
    EXPECT_EQ(d.RemoteBasePrefix, "1");
    EXPECT_EQ(d.Lock, "1234");
    EXPECT_EQ(d.Terminator, "A");
    EXPECT_EQ(d.ClockCorrection, "A5");
    EXPECT_EQ(d.SayYear, "7");
    EXPECT_EQ(d.P1MessageNum(1), "1");
    EXPECT_EQ(d.P2MessageNum(1), "4");
    EXPECT_EQ(d.P3MessageNum(3), "9");
    EXPECT_EQ(d.AnnounceTime(1), "1000");
    EXPECT_EQ(d.FreqString(1), "NONE STORED");
    EXPECT_EQ(d.FreqString(2), "1465202");
    EXPECT_EQ(d.FreqString(3), "146");
    EXPECT_EQ(d.FreqString(4), "NONE STORED");
    EXPECT_EQ(d.FreqString(5), "1234");
    EXPECT_EQ(d.FreqString(6), "NONE STORED");
    EXPECT_EQ(d.CTCSS(1), "12");
    EXPECT_EQ(d.CTCSSMode(1), "2");
    EXPECT_EQ(d.DTMFPort(1), "3");
    EXPECT_EQ(d.DTMFSpeech(1), "1");
    EXPECT_EQ(d.APHangUpPrefix, "12345");
    EXPECT_EQ(d.DR1Select, "1");
    EXPECT_EQ(d.WindDirectionSelect, "0");
    EXPECT_EQ(d.ConstantID(1), "1");
    EXPECT_EQ(d.DTMFRegenPrefix(2), "123456");
    EXPECT_EQ(d.DTMFRegenPrefix(3), "*#");
    EXPECT_EQ(d.DTMFPort(2), "2");
    EXPECT_EQ(d.DTMFPort(3), "3");
    EXPECT_EQ(d.DTMFSpeech(2), "1");
    EXPECT_EQ(d.DTMFSpeech(3), "0");
    EXPECT_EQ(d.APOffHookPrefix, "9");
    EXPECT_EQ(d.APAutoDialPrefix, "88");
    EXPECT_EQ(d.APTimerExtendPrefix, "777");

    const Declarations& e = decodeWith([](ImageBuilder& b) {
        b.bytes(3525, {0, 0, 0, 0, 0, 0});
        b.bytes(3531, {0, 49, 49, 49, 49}).bytes(3536, {35, 0});
        b.bytes(3538, {5, 0});
        // This overwrites the lock written two lines up, and five characters still give four.
        b.bytes(3531, {49, 50, 51, 52, 53});
    });
    EXPECT_EQ(e.RemoteBasePrefix, "");
    EXPECT_EQ(e.Lock, "1234");
    EXPECT_EQ(e.Terminator, "#");
    EXPECT_EQ(e.ClockCorrection, "5");
    // A leading 0 empties the lock. With untouched clock bytes the correction reads "0".
    const Declarations& f = decodeWith([](ImageBuilder& b) { b.bytes(3531, {0, 49, 49, 49, 49}); });
    EXPECT_EQ(f.Lock, "");
    EXPECT_EQ(f.ClockCorrection, "0");
}

TEST_F(Region3515Test, PendingIdentifiersStatisticsAndDaylightSaving)
{
    const std::string w = VocabCodeToWord("10");
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // Word counts for the pending IDs. A count of 30 is cut to the 22 words a slot holds.
        b.bytes(3724, {3, 0, 30, 1, 1, 1, 1, 1, 1});
        // Fills all nine 22-byte slots with code 10.
        for (int k = 3733; k < 3931; ++k) b.byte(k, 10);
        b.raw(3931, " 5 ");
        // DVR seconds 65 to 128 continue here, one byte each from 3932.
        b.byte(3932, 9).byte(3995, 10);
        // Uptime is a four-byte little-endian float per port. Erased bytes give "0", and the bytes
        // at 4000 and 4004 read 10 and 102400.
        b.bytes(3996, {255, 255, 255, 255}).bytes(4000, {0, 0, 40, 65}).bytes(4004, {0, 0, 200, 71});
        // Key-up counts are little-endian 32-bit values: 1,1,0,0 gives 257, and the largest signed
        // value is still accepted.
        b.bytes(4008, {255, 255, 255, 255}).bytes(4012, {1, 1, 0, 0}).count32(4016, 2147483647u);
        // TxKeySelect comes first, then RSSILow and RSSIHigh for three ports each.
        b.bytes(4020, {1, 10, 11, 12, 20, 21, 22});
        // Port masks for macros 91 to 105 continue from 4027.
        b.byte(4027, 123).byte(4041, 3);
        // DST start and stop are text: "032" gives month 3 week 2, and "111" gives month 11 week
        // 1.
        b.bytes(4042, {48, 51, 50, 0}).bytes(4046, {49, 49, 49, 0});
        b.bytes(4050, {2, 99}).raw(4052, " 1").byte(4053, 3);
    });
    EXPECT_EQ(d.PendingID1(1), w + " " + w + " " + w);
    EXPECT_EQ(d.PendingID1(2), "");
    EXPECT_EQ(CountWords(d.PendingID1(3)), 22);
    EXPECT_EQ(d.PendingID3(3), w);
    EXPECT_EQ(d.ISDSelect, "0");
    EXPECT_EQ(d.DVRSeconds(65), "9");
    EXPECT_EQ(d.DVRSeconds(128), "10");
    EXPECT_EQ(d.TotalTxUptime(1), "0");
    EXPECT_EQ(d.TotalTxUptime(2), "10");
    EXPECT_EQ(d.TotalTxUptime(3), "102400");
    EXPECT_EQ(d.NumberOfKeyUps(1), "0");
    EXPECT_EQ(d.NumberOfKeyUps(2), "257");
    EXPECT_EQ(d.NumberOfKeyUps(3), "2147483647");
    EXPECT_EQ(d.TxKeySelect, "1");
    EXPECT_EQ(d.RSSILow(1), "10");
    EXPECT_EQ(d.RSSIHigh(3), "22");
    EXPECT_EQ(d.PortToAllow(91), "123");
    EXPECT_EQ(d.PortToAllow(105), "3");
    EXPECT_EQ(d.DSTMonthStart, "3");
    EXPECT_EQ(d.DSTWeekStart, "2");
    EXPECT_EQ(d.DSTMonthStop, "11");
    EXPECT_EQ(d.DSTWeekStop, "1");
    EXPECT_EQ(d.DSTStartHour, "2");
    EXPECT_EQ(d.VoiceResponse, "1");
    EXPECT_EQ(d.DSTEndHour, "3");

    // A leading NUL empties both start values, while a lone "7" sets both the stop month and the
    // stop week.
    const Declarations& e = decodeWith([](ImageBuilder& b) { b.byte(3931, 4).bytes(4042, {0, 49}).bytes(4046, {55, 0}); });
    EXPECT_EQ(e.ISDSelect, "1");
    EXPECT_EQ(e.DSTMonthStart, "");
    EXPECT_EQ(e.DSTWeekStart, "");
    EXPECT_EQ(e.DSTMonthStop, "7");
    EXPECT_EQ(e.DSTWeekStop, "7");
}

TEST_F(Region3515Test, ExtendedMacros)
{
    // With this reply and 4488 lines, the region from 4054 is decoded as well.
    store().AccessReply = "YES";
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // Bytes 4054 to 4097 are never checked, so junk there passes.
        for (int k = 4054; k < 4098; ++k) b.raw(k, "junk");
        // Extended macros take 21 bytes each from 4098. A 255 adds to the next byte as before, so
        // 255,255,255,7 gives 772.
        b.bytes(4098, {5, 255, 10, 0});
        b.bytes(4119, {255, 255, 255, 7, 0});
        // Four 255s give 1020, and the 9 stays a value of its own.
        b.bytes(4140, {255, 255, 255, 255, 9, 0});
        for (int k = 0; k < 21; ++k) b.byte(4161 + k, 255);  // macro 94 erased
        b.bytes(4392, {1, 2});                                // macro 105
        // Codes take five bytes each from 4413. A leading 0 empties code 1, and the fifth byte of
        // code 2 never counts.
        b.bytes(4413, {0, 33, 33, 33, 33}).bytes(4418, {33, 67, 33, 67, 33});
        b.bytes(4483, {18, 0});
    }, 4488);
    EXPECT_EQ(d.ExtendedMacro(1), "5 265");
    EXPECT_EQ(d.ExtendedMacro(2), "772");
    EXPECT_EQ(d.ExtendedMacro(3), "1020 9");
    EXPECT_EQ(d.ExtendedMacro(4), "NONE STORED");
    EXPECT_EQ(d.ExtendedMacro(5), "NONE STORED");
    EXPECT_EQ(d.ExtendedMacro(15), "1 2");
    EXPECT_EQ(d.ExtendedMacroCode(1), "");
    EXPECT_EQ(d.ExtendedMacroCode(2), "12341234");
    EXPECT_EQ(d.ExtendedMacroCode(15), "21");
}

TEST_F(Region3515Test, FailuresAtTheirSteps)
{
    expectFailure([](ImageBuilder& b) { b.raw(3527, "x"); }, "Remote Base Prefix (3523 - 3528)");
    expectFailure([](ImageBuilder& b) { b.byte(3539, 256); }, "Clock Correction (3538 - 3539)");
    // 300 is not a byte.
    expectFailure([](ImageBuilder& b) { b.raw(3565, "300"); }, "RB Memories (3560 - 3639)");
    // These four bytes, and those at 4000 on the next line, are refused as an uptime.
    expectFailure([](ImageBuilder& b) { b.bytes(3996, {0, 0, 128, 127}); }, "Total TX Uptime (3996)");
    expectFailure([](ImageBuilder& b) { b.bytes(4000, {0, 0, 0, 79}); }, "Total TX Uptime (3996)");
    // With 128 in the top byte the count passes 2147483647, the largest value accepted above.
    expectFailure([](ImageBuilder& b) { b.bytes(4008, {0, 0, 0, 128}); }, "Number of KeyUps (4006)");
    expectFailure([](ImageBuilder& b) { b.byte(4042, 49).raw(4043, "x"); }, "DST START (4042 - 4045)");
    // The extended steps below need this reply.
    store().AccessReply = "YES";
    expectFailure([](ImageBuilder& b) { for (int k = 0; k < 21; ++k) b.byte(4098 + k, 1); b.byte(4118, 255); },
                  "ExtendedMacros 91 - 105", 4488);
    expectFailure([](ImageBuilder& b) { b.raw(4413, "z"); }, "Extended Macro 91-105 Code (External)", 4488);
    // An image of 4100 lines ends inside the extended macros, so that step fails.
    expectFailure([](ImageBuilder&) {}, "ExtendedMacros 91 - 105", 4100);
}

} // namespace
} // namespace pelix::test
