// Whole images: the region boundaries, an erased memory (every byte 255)
// and a cleared one (every byte 0), decoded, written and loaded again.

#include "DecoderFixture.h"

#include "database/Loader.h"
#include "database/Writer.h"

namespace pelix::test {
namespace {

class WholeImageTest : public DecoderTest {
protected:
    // Writes the decoded configuration as the download does and loads it
    // again; gives the file's bytes.
    std::string writeAndLoad()
    {
        Declarations& d = store();
        d.FirmwareVersion = "800";
        d.DatFilePath = tp.desktop.folder.file("Dwnld_test.dat");
        FileWrite();
        const std::string bytes = readFile(d.DatFilePath);
        tp.prompts.setLenient(true, Answer::No);
        FileLoad();
        tp.prompts.setLenient(false);
        EXPECT_TRUE(d.FileLoaded);
        EXPECT_FALSE(readFile(tp.desktop.folder.file("error.log")).empty());
        return bytes;
    }
};

TEST_F(WholeImageTest, BoundarySentinelsLandInTheirItems)
{
    store().AccessReply = "YES";
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        for (int k = 403; k < 416; ++k) b.byte(k, 23);
        b.byte(416, 21).byte(417, 22);              // last codes of CWID2(3)
        b.byte(126, 15);                            // its length
        b.byte(418, 10).byte(127, 1);               // first word of InitialID1(1)
        b.bytes(1571, {49, 50, 51, 52, 53});        // PreProgramPrefix, last line never counts
        b.byte(1576, 255);                          // first word of message macro 1
        b.byte(3514, 23);                           // PortToAllow(90)
        b.bytes(3515, {44, 1});                     // IDSpeakTime(1)
        b.byte(4053, 7);                            // DSTEndHour
        b.byte(4054, 99).byte(4097, 98);            // unused
        b.bytes(4098, {91, 0});                     // macro 91
        b.bytes(4392, {105, 0});                    // macro 105
        b.bytes(4483, {0x21, 0x43, 0x65, 0x87, 0x99}); // code of macro 105, fifth byte never counts
    }, 4488);
    std::string cw;
    for (int k = 0; k < 13; ++k) cw += "C ";
    EXPECT_EQ(d.CWID2(3), cw + "A B");
    EXPECT_EQ(d.InitialID1(1), "TEN");
    EXPECT_EQ(d.PreProgramPrefix, "1234");
    EXPECT_EQ(d.MessageMacro(1), "ZERO");
    EXPECT_EQ(d.PortToAllow(90), "23");
    EXPECT_EQ(d.IDSpeakTime(1), "300");
    EXPECT_EQ(d.DSTEndHour, "7");
    EXPECT_EQ(d.ExtendedMacro(1), "91");
    EXPECT_EQ(d.ExtendedMacro(15), "105");
    EXPECT_EQ(d.ExtendedMacroCode(15), "12345678");
}

TEST_F(WholeImageTest, AnErasedMemoryDecodesAndLoads)
{
    for (const char* reply : {"", "YES"}) {
        SCOPED_TRACE(reply);
        store().AccessReply = reply;
        const int lines = *reply ? 4488 : 4054;
        const Declarations& d = decodeWith([](ImageBuilder&) {}, lines, 255);
        EXPECT_EQ(d.Hours(1), "");
        EXPECT_EQ(d.Minutes(40), "");
        EXPECT_EQ(d.MacroToRun(20), "");
        EXPECT_EQ(d.DTMFMemory(1), "NONE STORED");
        EXPECT_EQ(d.DTMFMemory(20), "NONE STORED");
        EXPECT_EQ(d.FreqString(1), "NONE STORED");
        EXPECT_EQ(d.FreqString(10), "NONE STORED");
        EXPECT_EQ(d.Macro(1), "NONE STORED");
        EXPECT_EQ(d.ShortMacro(50), "NONE STORED");
        EXPECT_EQ(d.ExtendedMacro(15), *reply ? "NONE STORED" : "");
        EXPECT_EQ(d.MessageMacro(1), "ZERO ZERO ZERO ZERO ZERO ZERO ZERO ZERO ZERO");
        EXPECT_EQ(d.TotalTxUptime(1), "0");
        EXPECT_EQ(d.NumberOfKeyUps(3), "0");
        EXPECT_EQ(d.MeterSetPoint(8), "0");
        EXPECT_EQ(d.ID1Extras(1), "");
        EXPECT_EQ(d.PLEncodePolarity(1), "");
        EXPECT_EQ(d.DTMFDur, "");
        EXPECT_EQ(d.ClockCorrection, "A1");
        EXPECT_EQ(d.RcvMacroActive(1), "90");
        writeAndLoad();
        ClearAllData();
    }
}

TEST_F(WholeImageTest, AClearedMemoryDecodesWithoutAnyNulAndLoads)
{
    store().AccessReply = "YES";
    const Declarations& d = decodeWith([](ImageBuilder&) {}, 4488, 0);
    EXPECT_EQ(d.RemoteBasePrefix, "");
    EXPECT_EQ(d.FreqString(1), "NONE STORED");
    EXPECT_EQ(d.PreAccessPrefix, "0");
    EXPECT_EQ(d.Lock, "");
    EXPECT_EQ(d.MessageMacro(1), "NONE STORED");
    EXPECT_EQ(d.Macro(1), "NONE STORED");
    EXPECT_EQ(d.DTMFMemory(1), "NONE STORED");
    EXPECT_EQ(d.MacroToRun(1), "01");
    EXPECT_EQ(d.Hours(1), "00");
    const std::string bytes = writeAndLoad();
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
}

TEST_F(WholeImageTest, NoValueKeepsAByteTheDatabaseFileCannotHold)
{
    // A NUL in the lines of fields stored as they read (a corrupted image or
    // a noisy line): the byte is dropped, and what is left is checked by
    // the load like any other value.
    using namespace std::string_literals;
    const Declarations& d = decodeWith([](ImageBuilder& b) {
        b.raw(11, "\0"s);        // HangTime1(1): nothing left
        b.raw(12, "1\0" "2"s);   // HangTime1(2)
        b.raw(3678, " 1\0 "s);   // ConstantID(1), trimmed
        b.raw(616, "1\0" "3"s);  // set point 1: week 1, day 3
    });
    EXPECT_EQ(d.HangTime1(1), "");
    EXPECT_EQ(d.HangTime1(2), "12");
    EXPECT_EQ(d.ConstantID(1), "1");
    EXPECT_EQ(d.Monthly(1), "1");
    EXPECT_EQ(d.Week(1), "1");
    EXPECT_EQ(d.DOW(1), "3");
    const std::string bytes = writeAndLoad();
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    EXPECT_NE(readFile(tp.desktop.folder.file("error.log")).find("HangTime1(1)"), std::string::npos);
    EXPECT_NE(store().HangTime1(1), "");
}

} // namespace
} // namespace pelix::test
