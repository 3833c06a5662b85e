// The value codings of the main image, on small runs of lines.

#include "DecoderFixture.h"

#include "database/Settings.h"
#include "download/EramDecode.h"
#include "lookups/Init_IDs.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace pelix::test {
namespace {

using namespace pelix::eram;

// Joins the values as one per line, each ended by CRLF, in the form the Reader consumes.
std::string lines(const std::vector<std::string>& values)
{
    std::string out;
    for (const auto& v : values) out += v + "\r\n";
    return out;
}

// Reinterprets a 32-bit pattern as a float through memcpy, giving exact expected values at the
// ends of the exponent range.
float ieee(std::uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

TEST(Codings, BytesToSingle)
{
    struct Case {
        std::array<std::uint8_t, 4> bytes;
        float value;
    };
    // Bytes are in little-endian order: {0, 0, 128, 63} is the pattern 0x3F800000, which is 1.0.
    const Case cases[] = {
        {{0, 0, 128, 63}, 1.0f},
        {{0, 0, 128, 191}, -1.0f},
        {{0, 0, 0, 0}, 0.0f},
        {{0, 0, 40, 65}, 10.5f},
        {{0, 0, 200, 71}, 102400.0f},
        // The exponent 0: no hidden 1 and the scale 2^-127, half the IEEE value.
        {{0, 0, 64, 0}, ieee(0x00400000u) / 2},
        {{1, 0, 0, 128}, -ieee(0x00000001u) / 2},
        // The largest exponent within the single range.
        {{255, 255, 127, 127}, ieee(0x7f7fffffu)},
    };
    // The message shows the two high bytes, which hold the sign and exponent.
    for (const Case& c : cases) EXPECT_EQ(BytesToSingle(c.bytes), c.value) << int(c.bytes[3]) << " " << int(c.bytes[2]);
    // The exponent 255 lies beyond the single range: an error, never infinity or NaN.
    for (std::array<std::uint8_t, 4> b : {std::array<std::uint8_t, 4>{0, 0, 128, 127}, {0, 0, 192, 255}, {255, 255, 255, 255}})
        EXPECT_THROW(BytesToSingle(b), SystemError);
    // Bits come out most significant first: 0xA5 gives 10100101.
    EXPECT_EQ(ByteToBits(0xA5), "10100101");
    EXPECT_EQ(ByteToBits(0), "00000000");
    // The bits 10000000 are 128, and 128 - 127 = 1 gives 2^1 = 2.
    EXPECT_EQ(ExponentValue("10000000"), 2.0f);
    // Twenty-three one bits add 2^-1 through 2^-23, which is 1 - 2^-23, with no hidden 1 added.
    EXPECT_EQ(MantissaValue("00000000", std::string(23, '1')), 1.0f - std::ldexp(1.0f, -23));
}

TEST(Codings, BytesToLongIsASigned32BitCount)
{
    EXPECT_EQ(BytesToLong(1, 0, 0, 0), 1);
    // Little-endian: 1 + 1 * 256 = 257.
    EXPECT_EQ(BytesToLong(1, 1, 0, 0), 257);
    EXPECT_EQ(BytesToLong(255, 255, 255, 127), 2147483647);
    // A top byte of 128 would make the count negative, and that throws rather than returning.
    EXPECT_THROW(BytesToLong(0, 0, 0, 128), SystemError);
}

TEST(Codings, DecodeMacroCodeGivesLowThenHighNibble)
{
    EXPECT_EQ(DecodeMacroCode("\xBA"), "0*");
    EXPECT_EQ(DecodeMacroCode("\x0D"), "A");
    EXPECT_EQ(DecodeMacroCode(""), "");
    EXPECT_EQ(DecodeMacroCode("\x21\x43\xFE\xDC"), "1234BC#A");
    // A fifth byte adds nothing to the result.
    EXPECT_EQ(DecodeMacroCode("\x21\x43\xFE\xDC\x99"), "1234BC#A");
}

TEST(Codings, ReplaceNonDigits)
{
    // Each non-digit becomes "1": "14-O" gives "1411".
    EXPECT_EQ(ReplaceNonDigits("146O520"), "1461520");
    EXPECT_EQ(ReplaceNonDigits("14-O"), "1411");
    EXPECT_EQ(ReplaceNonDigits("1465202"), "1465202");
    EXPECT_EQ(ReplaceNonDigits(""), "");
}

// One coding over a run of lines: its result, or "error" when it throws.
struct RunCase {
    std::vector<std::string> values;
    std::string expected;
};

// Each case reads through a fresh Reader over its joined lines. A SystemError turns into "error",
// while any other exception escapes and fails the test.
void runTable(const char* name, std::function<std::string(Reader&)> coding, const std::vector<RunCase>& cases)
{
    for (const RunCase& c : cases) {
        const std::string text = lines(c.values);
        Reader r(text);
        std::string got;
        try {
            got = coding(r);
        } catch (const SystemError&) {
            got = "error";
        }
        EXPECT_EQ(got, c.expected) << name << ": " << text;
    }
}

TEST(Codings, TextNEndsAtZeroAndItsLastLineNeverCounts)
{
    // The offset shows that all four lines are consumed even when a "0" ends the text early. The
    // fourth line is parsed but never added, lines after a "0" are skipped unparsed, and 256 or
    // too few lines throw.
    runTable("text 4", [](Reader& r) { std::string t = readText(r, 4); return t + "|" + std::to_string(r.offset()); },
             {
                 {{"0", "49", "50", "51"}, "|4"},
                 {{"49", "50", "51", "52"}, "123|4"},
                 {{"49", "0", "51", "52"}, "1|4"},
                 // Only the exact text "0" ends; a NUL, CR or LF adds nothing.
                 {{"49", "00", "13", "50"}, "1|4"},
                 {{"49", "10", "50", "52"}, "12|4"},
                 // The last line is a character code as well.
                 {{"49", "50", "51", "x"}, "error"},
                 {{"49", "0", "x", "x"}, "1|4"},
                 {{"x", "0", "0", "0"}, "error"},
                 {{"256", "0", "0", "0"}, "error"},
                 {{"49", "50"}, "error"},
             });
}

TEST(Codings, TokenListsAreCutToTheirLength)
{
    // CW codes: 21 is "A", 22 "B", 23 "C"; 99 has no character.
    auto cw = [](std::string length) {
        // Reads four codes and keeps at most `length` tokens; "32768" as a length throws.
        return [length](Reader& r) { return readTokenList(r, 4, false, length); };
    };
    const std::vector<std::string> abc = {"21", "22", "23", "21"};
    runTable("CW length 3", cw("3"), {{abc, "A B C"}});
    runTable("CW length 0", cw("0"), {{abc, ""}});
    runTable("CW length 9", cw("9"), {{abc, "A B C A"}});
    // An unknown first code gives an empty list, while an unknown code inside leaves an empty
    // token, which is why "A  C" has a double blank.
    runTable("CW first code unknown", cw("3"), {{{"99", "22", "23", "21"}, ""}});
    runTable("CW empty token inside", cw("3"), {{{"21", "99", "23", "21"}, "A  C"}});
    runTable("CW length too large", cw("32768"), {{abc, "error"}});
    // Vocabulary codes pad to three digits.
    const std::string word = VocabCodeToWord("5");
    ASSERT_FALSE(word.empty());
    // "5" and "005" name the same word, and the length "2" keeps two of the three codes.
    runTable("voice", [](Reader& r) { return readTokenList(r, 3, true, "2"); }, {{{"5", "005", "5"}, word + " " + word}});
}

TEST(Codings, MacroFunctionLists)
{
    // A 255 is added to the value that follows: 255, 10 gives 265, and 255, 255, 255, 7 gives 772.
    // A zero ends the list. All zeros, or all 255, read as "NONE STORED", and a 255 left on the
    // last byte throws.
    auto list = [](int n) { return [n](Reader& r) { return readMacroList(r, n); }; };
    runTable("16", list(16),
             {
                 {{"255", "10", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "265 3"},
                 {std::vector<std::string>(16, "0"), "NONE STORED"},
                 // A block never written.
                 {std::vector<std::string>(16, "255"), "NONE STORED"},
                 {{"255", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "255"},
                 {{"255", "255", "10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "520"},
                 {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "254"},
                  "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 254"},
                 {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "255"}, "error"},
                 {{"x", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "error"},
                 {{"32768", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "error"},
             });
    runTable("7", list(7),
             {
                 {{"5", "255", "10", "0", "1", "2", "3"}, "5 265"},
                 {{"255", "255", "255", "7", "0", "0", "0"}, "772"},
                 {{"255", "255", "255", "255", "9", "0", "0"}, "1020 9"},
                 // A 255 chain that runs past the seventh byte.
                 {{"1", "2", "3", "4", "5", "255", "255"}, "error"},
             });
}

TEST(Codings, PackedMacroCodes)
{
    // Five lines are always consumed. A "0" ends the code and lets the rest go unparsed, while 300
    // or an "x" read before any zero throws.
    runTable("code", [](Reader& r) { std::string c = readPackedCode(r); return c + "|" + std::to_string(r.offset()); },
             {
                 {{"0", "33", "33", "33", "33"}, "|5"},
                 {{"186", "13", "0", "x", "x"}, "0*A|5"},
                 {{"33", "67", "254", "220", "153"}, "1234BC#A|5"},
                 {{"33", "0", "x", "x", "x"}, "12|5"},
                 {{"33", "300", "0", "0", "0"}, "error"},
                 {{"33", "33", "33", "33", "x"}, "error"},
             });
}

TEST(Codings, ReaderRunsOutAtTheEndOfTheFile)
{
    // next returns the field after the comma, "5"; a second call past the end of the text throws
    // SystemError number 62.
    Reader r("1,5\r\n");
    EXPECT_EQ(r.next(), "5");
    try {
        r.next();
        FAIL();
    } catch (const SystemError& e) {
        EXPECT_EQ(e.number(), 62);
    }
}

} // namespace
} // namespace pelix::test
