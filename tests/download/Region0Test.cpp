// Offsets 0 to 417: prefixes, timers, switches, meters and alarms, CW IDs.

#include "DecoderFixture.h"

namespace pelix::test {
namespace {

// Adds nothing to DecoderTest. Each test sets chosen image bytes through decodeWith or
// expectFailure, then checks the decoded fields or the failing step's label.
class Region0Test : public DecoderTest {};

TEST_F(Region0Test, PrefixesTimersAndSwitches)
{
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // The same leading 0 is checked below to give "0" for the pre-access prefix but an empty
        // string for the DTMF test prefix.
        b.bytes(0, {0, 49, 50, 51});                  // pre-access prefix ended at once
        b.bytes(4, {0, 49, 50, 51, 52, 53});          // DTMF test prefix ended at once
        // 2 decodes to "0" here, while 1 in the second image gives "1".
        b.byte(10, 2);                                // say hour neither 0 nor 1
        // Hang times take one byte per port from offset 11, so offset 13 is HangTime1(3).
        b.bytes(11, {5, 6, 7});
        // The timers are little-endian words: 5,0 gives 5; 4,1 gives 4 + 256 = 260; 255,255 gives
        // 65535.
        b.bytes(32, {5, 0, 4, 1, 255, 255});          // DTMF mute timers
        // The stored 500 decodes as 1000 for port 1, and port 2's untouched word decodes as 0.
        b.word(41, 500);                              // kerchunk halves
        // An erased 255 leaves port 1's polarity empty.
        b.bytes(57, {255, 1, 0});                     // PL encode polarity
        b.text(60, "001090", 7);                      // macro subset: six characters
        // Unlock codes take nine bytes each but keep eight characters, so the nine letters at 94
        // lose the last one.
        b.text(76, "12345678", 9).text(85, "1", 9).bytes(94, {65, 66, 67, 68, 69, 70, 71, 72, 73});
        // Unlike the polarity above, 255 here decodes as "0".
        b.bytes(103, {255, 1, 0});                    // speech ID override
        // CWTone1 words for ports 1 to 3 start here and CWTone2 words start at 112. A zero reads
        // "0" in the first list but "0000" in the second.
        b.word(106, 0).word(108, 1000).word(110, 65535);
        b.word(112, 0).word(114, 800).word(116, 1);
        // Alarm(5) is the fifth byte, offset 173.
        b.bytes(169, {1, 0, 1, 0, 1});
        b.word(184, 500);
    });
    EXPECT_EQ(d.PreAccessPrefix, "0");
    EXPECT_EQ(d.DTMFTestPrefix, "");
    EXPECT_EQ(d.SayHour, "0");
    EXPECT_EQ(d.HangTime1(3), "7");
    EXPECT_EQ(d.DTMFTime(1), "5");
    EXPECT_EQ(d.DTMFTime(2), "260");
    EXPECT_EQ(d.DTMFTime(3), "65535");
    EXPECT_EQ(d.KerchunkTime(1), "1000");
    EXPECT_EQ(d.KerchunkTime(2), "0");
    EXPECT_EQ(d.PLEncodePolarity(1), "");
    EXPECT_EQ(d.PLEncodePolarity(2), "1");
    EXPECT_EQ(d.MacroSubset, "001090");
    EXPECT_EQ(d.CurrentPortUnlock(1), "12345678");
    EXPECT_EQ(d.CurrentPortUnlock(2), "1");
    EXPECT_EQ(d.CurrentPortUnlock(3), "ABCDEFGH");
    EXPECT_EQ(d.SpeechIDOverride(1), "0");
    EXPECT_EQ(d.SpeechIDOverride(2), "1");
    EXPECT_EQ(d.CWTone1(1), "0");
    EXPECT_EQ(d.CWTone1(2), "1000");
    EXPECT_EQ(d.CWTone2(1), "0000");
    EXPECT_EQ(d.CWTone2(3), "1");
    EXPECT_EQ(d.Alarm(5), "1");
    EXPECT_EQ(d.Vref, "500");

    const Declarations& e = decodeWith([](ImageBuilder& b) {
        // With no 0 among the four bytes, only the first three become characters.
        b.bytes(0, {49, 50, 51, 52});  // four codes without a 0: three characters
        b.byte(10, 1);
    });
    EXPECT_EQ(e.PreAccessPrefix, "123");
    EXPECT_EQ(e.SayHour, "1");
}

TEST_F(Region0Test, MetersCalibrationAndAlarms)
{
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        b.word(186, 224).word(188, 1).word(190, 0).word(192, 176);
        // In these meter words each 255 byte counts as 0: 255,1 gives 0 + 256 = 256, 255,255 gives
        // 0 and 7,255 gives 7.
        b.bytes(202, {255, 1, 255, 255, 7, 255});     // RealLow 1 to 3
        b.bytes(218, {255, 255}).bytes(234, {255, 255}).bytes(250, {255, 255, 3, 1});
        b.bytes(266, {255, 4});
        // 20, 21 and 22 decode as 0, 1 and 2, while 7 passes through and 255 gives 0.
        b.bytes(274, {255, 21, 7, 20, 22});
        // Set points are four-byte little-endian floats shown times 100, with a leading "A" for a
        // negative value: 1 gives "100" and -1 gives "A100".
        b.bytes(282, {0, 0, 128, 63});                // 1
        b.bytes(286, {0, 0, 128, 191});               // -1
        // An erased set point decodes as "0".
        b.bytes(290, {255, 255, 255, 255});           // erased
        b.single(294, 400.0f);                        // 40000: beyond 16 bits, kept
        b.single(298, -350.0f);
        b.single(302, 0.125f);                        // 12.5 goes to the even 12
        // After scaling, 0.135f sits a little above 13.5, so it rounds up to 14.
        b.single(306, 0.135f);
        b.bytes(314, {255, 12});
        // Three active bytes, then three inactive ones. 95, 91 and an erased 255 all come out as
        // "90", while 3 and 0 pass through.
        b.bytes(322, {95, 90, 255, 3, 91, 0});
    });
    EXPECT_EQ(d.Meter(1), "1");
    EXPECT_EQ(d.Meter(2), "");
    EXPECT_EQ(d.Meter(3), "0");
    EXPECT_EQ(d.Meter(4), "6");
    EXPECT_EQ(d.RealLow(1), "256");
    EXPECT_EQ(d.RealLow(2), "0");
    EXPECT_EQ(d.RealLow(3), "7");
    EXPECT_EQ(d.MeterLow(1), "0");
    EXPECT_EQ(d.RealHigh(1), "0");
    EXPECT_EQ(d.MeterHigh(1), "0");
    EXPECT_EQ(d.MeterHigh(2), "259");
    EXPECT_EQ(d.MeterNum(1), "0");
    EXPECT_EQ(d.MeterNum(2), "4");
    EXPECT_EQ(d.MeterAlarmType(1), "0");
    EXPECT_EQ(d.MeterAlarmType(2), "1");
    EXPECT_EQ(d.MeterAlarmType(3), "7");
    EXPECT_EQ(d.MeterAlarmType(4), "0");
    EXPECT_EQ(d.MeterAlarmType(5), "2");
    EXPECT_EQ(d.MeterSetPoint(1), "100");
    EXPECT_EQ(d.MeterSetPoint(2), "A100");
    EXPECT_EQ(d.MeterSetPoint(3), "0");
    EXPECT_EQ(d.MeterSetPoint(4), "40000");
    EXPECT_EQ(d.MeterSetPoint(5), "A35000");
    EXPECT_EQ(d.MeterSetPoint(6), "12");
    EXPECT_EQ(d.MeterSetPoint(7), "14");
    EXPECT_EQ(d.MeterMacro(1), "0");
    EXPECT_EQ(d.MeterMacro(2), "12");
    EXPECT_EQ(d.RcvMacroActive(1), "90");
    EXPECT_EQ(d.RcvMacroActive(2), "90");
    EXPECT_EQ(d.RcvMacroActive(3), "90");
    EXPECT_EQ(d.RcvMacroInactive(1), "3");
    EXPECT_EQ(d.RcvMacroInactive(2), "90");
    EXPECT_EQ(d.RcvMacroInactive(3), "0");
}

TEST_F(Region0Test, CWIdentifiersAreCutToTheirLengths)
{
    // CW codes: 21 "A", 22 "B", 23 "C", 01 "1".
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // CWID1 lengths for ports 1 to 3 sit at 121 to 123 and CWID2 lengths at 124 to 126. Each
        // list holds 15 codes from 328.
        b.bytes(121, {3, 0, 20, 2, 1, 1});
        // Fills the six lists with A, B, C in turn, the three CWID1 lists first.
        for (int list = 0; list < 6; ++list)
            for (int i = 0; i < 15; ++i) b.byte(328 + 15 * list + i, 21 + i % 3);
        // Port 2's CWID2 has length 1, but its only code has no character, so the result is empty.
        b.byte(373 + 15, 99);  // CWID2 of port 2 starts with a code without a character
        b.byte(373 + 30, 1);
    });
    EXPECT_EQ(d.CWID1(1), "A B C");
    EXPECT_EQ(d.CWID1(2), "");
    // Length 20 is cut to the list's 15 codes, while CWID1Length keeps the raw 20.
    EXPECT_EQ(d.CWID1(3), "A B C A B C A B C A B C A B C");
    EXPECT_EQ(d.CWID2(1), "A B");
    EXPECT_EQ(d.CWID2(2), "");
    EXPECT_EQ(d.CWID2(3), "1");
    EXPECT_EQ(d.CWID1Length(3), "20");
}

TEST_F(Region0Test, BadValuesEndTheDecodeAtTheirStep)
{
    // Each image carries one bad line, and the decode must stop at the step whose label is given.
    expectFailure([](ImageBuilder& b) { b.byte(0, 49).raw(1, "x"); }, "PreAccess Prefix (0-3)");
    // 256 does not fit a byte.
    expectFailure([](ImageBuilder& b) { b.byte(60, 49).byte(61, 256); }, "Macro Subset (60-66)");
    expectFailure([](ImageBuilder& b) { b.raw(76, "-1"); }, "Current Port Unlock (76-102)");
    // These four bytes, and those on the next line, are refused as a set point.
    expectFailure([](ImageBuilder& b) { b.bytes(290, {0, 0, 128, 127}); }, "Meter Alarm Setpoint (292-331)");
    expectFailure([](ImageBuilder& b) { b.bytes(290, {0, 0, 192, 255}); }, "Meter Alarm Setpoint (292-331)");
    expectFailure([](ImageBuilder& b) { b.raw(283, "1a"); }, "Meter Alarm Setpoint (292-331)");
    expectFailure([](ImageBuilder& b) { b.raw(326, "x"); }, "Rcv Macros (322 - 327)");
    // The CW lengths are checked within the CW ID step, so a length that is not a byte fails
    // there.
    expectFailure([](ImageBuilder& b) { b.raw(122, "40000"); }, "CW ID (328 - 417)");
}

} // namespace
} // namespace pelix::test
