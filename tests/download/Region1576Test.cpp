// Offsets 1576 to 3514: message macros, identifier extras, macros 1 to 90,
// their codes and port restrictions.

#include "DecoderFixture.h"

#include "lookups/Init_IDs.h"

namespace pelix::test {
namespace {

class Region1576Test : public DecoderTest {};

TEST_F(Region1576Test, MessageMacrosAndIdentifierExtras)
{
    // a and b are the words for codes 10 and 20. Code 999 has no word, which the next line checks.
    const std::string a = VocabCodeToWord("10"), b = VocabCodeToWord("20");
    ASSERT_EQ(VocabCodeToWord("999"), "");
    const Declarations& d = decodeWith([](ImageBuilder& img) {
        // Message macros take ten bytes each from 1576. A 255 reads as the word ZERO and a 0 ends
        // the list.
        img.bytes(1586, {255, 255, 0, 10});                         // 2: "ZERO ZERO"
        // Ten bytes fill the slot, but only nine words decode because the last byte never counts.
        for (int k = 0; k < 10; ++k) img.byte(1596 + k, 10);        // 3: nine words
        // The wordless code leaves an empty word between the others, hence the double space.
        img.byte(1606, 10).raw(1607, "999").bytes(1608, {20, 0});                          // 4: a code without a word
        // Empty words at the ends are trimmed away.
        img.raw(1616, "999").byte(1617, 10).raw(1618, "999");                         // 5: trimmed at the ends
        img.bytes(1966, {20, 0});                                   // 40
        // Extras go three per port (ID1, ID2, ID3), so port 2 starts at 1979. Its 255 writes
        // nothing.
        img.bytes(1976, {3, 0, 11, 255, 1, 2, 3, 4, 5});
        // Text written here is kept with its leading space.
        img.raw(1984, " 5");
    });
    EXPECT_EQ(d.MessageMacro(1), "NONE STORED");
    EXPECT_EQ(d.MessageMacro(2), "ZERO ZERO");
    EXPECT_EQ(d.MessageMacro(3), a + " " + a + " " + a + " " + a + " " + a + " " + a + " " + a + " " + a + " " + a);
    EXPECT_EQ(d.MessageMacro(4), a + "  " + b);
    EXPECT_EQ(d.MessageMacro(5), a);
    EXPECT_EQ(d.MessageMacro(40), b);
    EXPECT_EQ(d.ID1Extras(1), "3");
    EXPECT_EQ(d.ID2Extras(1), "0");
    EXPECT_EQ(d.ID3Extras(1), "11");
    EXPECT_EQ(d.ID1Extras(2), "");  // 255: nothing written
    EXPECT_EQ(d.ID2Extras(2), "1");
    EXPECT_EQ(d.ID3Extras(3), " 5");
}

TEST_F(Region1576Test, MacrosCodesAndPorts)
{
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        // Macros take 16 bytes each from 1985. A 255 adds 255 to the next byte, so 255,45 gives
        // 300 and 255,255,10 gives 520. A 0 ends the list.
        b.bytes(1985, {12, 34, 0, 56});
        b.bytes(2001, {255, 45, 7, 0});
        b.bytes(2017, {255, 255, 10, 0});
        b.bytes(2033, {255, 0, 0});
        for (int k = 0; k < 16; ++k) b.byte(2049 + k, k + 1);
        for (int k = 0; k < 16; ++k) b.byte(2065 + k, 255);        // erased
        // 1985 + 39 * 16 = 2609.
        b.bytes(2609, {90, 0});                                    // macro 40
        // Codes take five bytes each from 2625, with two digits per byte, low nibble first (0x21
        // gives "12"). A 0 ends the code and the fifth byte never counts.
        b.bytes(2625, {33, 67, 0, 1, 1});
        b.bytes(2630, {186, 13, 33, 67, 101});
        b.bytes(2820, {33, 0});                                    // code of macro 40
        // Short macros 41 to 90 take seven bytes each from 2825.
        b.bytes(2825, {5, 255, 10, 0});
        for (int k = 0; k < 7; ++k) b.byte(2832 + k, 255);         // erased
        b.bytes(3168, {1, 2, 3, 4, 5, 6, 7});                      // macro 90
        // Short macro codes take five bytes each from 3175, and 3420 is macro 90's. 18 is 0x12,
        // giving "21".
        b.bytes(3175, {18, 0}).bytes(3420, {52, 0});
        // Port masks take one byte per macro from 3425, so 3514 belongs to macro 90.
        b.byte(3425, 123).byte(3426, 2).byte(3514, 13);
    });
    EXPECT_EQ(d.Macro(1), "12 34");
    EXPECT_EQ(d.Macro(2), "300 7");
    EXPECT_EQ(d.Macro(3), "520");
    EXPECT_EQ(d.Macro(4), "255");
    EXPECT_EQ(d.Macro(5), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
    EXPECT_EQ(d.Macro(6), "NONE STORED");
    EXPECT_EQ(d.Macro(7), "NONE STORED");
    EXPECT_EQ(d.Macro(40), "90");
    EXPECT_EQ(d.MacroCode(1), "1234");
    EXPECT_EQ(d.MacroCode(2), "0*A1234");
    EXPECT_EQ(d.MacroCode(3), "");
    EXPECT_EQ(d.MacroCode(40), "12");
    EXPECT_EQ(d.ShortMacro(1), "5 265");
    EXPECT_EQ(d.ShortMacro(2), "NONE STORED");
    EXPECT_EQ(d.ShortMacro(50), "1 2 3 4 5 6 7");
    EXPECT_EQ(d.ShortMacroCode(1), "21");
    EXPECT_EQ(d.ShortMacroCode(50), "43");
    EXPECT_EQ(d.PortToAllow(1), "123");
    EXPECT_EQ(d.PortToAllow(2), "2");
    EXPECT_EQ(d.PortToAllow(90), "13");
}

TEST_F(Region1576Test, FailuresAtTheirSteps)
{
    // A 255 that asks for a byte beyond the macro's block, in both families.
    expectFailure([](ImageBuilder& b) { for (int k = 1985; k < 2000; ++k) b.byte(k, 1);
        // The 255 in the sixteenth byte asks for a seventeenth byte.
        b.byte(2000, 255); }, "Macros 1 - 40 (1983 - 2622)");
    expectFailure([](ImageBuilder& b) { b.bytes(2825, {1, 1, 1, 1, 1, 255, 255}); }, "Macro 41-90 (2823 - 3172)");
    expectFailure([](ImageBuilder& b) { b.raw(1980, "x"); }, "ID Extras (1974 - 1982)");
    // 1000 does not fit a byte.
    expectFailure([](ImageBuilder& b) { b.raw(2626, "1").raw(2625, "1000"); }, "Macro 1-40 Code (2623 - 2822)");
    expectFailure([](ImageBuilder& b) { b.raw(3175, "z"); }, "Short Macro 41-90 Code (3173- 3422)");
}

} // namespace
} // namespace pelix::test
