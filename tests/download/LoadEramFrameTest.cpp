// The frame of the main image decoder: files, progress window, the
// external-EEPROM region, line format and index check, the error path.

#include "DecoderFixture.h"

#include "support/TestPlatform.h"

#include <filesystem>

#include <sys/stat.h>

namespace pelix::test {
namespace {

class LoadEramFrameTest : public DecoderTest {};

TEST_F(LoadEramFrameTest, ExtendedRegionFollowsTheHandshakeForADownloadAndTheLineCountForAnImport)
{
    // Each case gives the image length, the access reply, the rule for the extended region, the
    // expected decode result and the expected HasEEPROM.
    struct Case {
        int lines;
        const char* accessReply;
        ExtendedRegion rule;
        int result;
        bool hasEEPROM;
    };
    // Under FromAccessReply, only the exact reply "YES" asks for the extended region ("YES " does
    // not), and a 4054-line image then fails with 8. Under FromLineCount, only a 4488-line image
    // has the region; 4487 lines is one short.
    const Case cases[] = {
        {4054, "", ExtendedRegion::FromAccessReply, 0, false},
        {4054, "NO", ExtendedRegion::FromAccessReply, 0, false},
        {4054, "YES", ExtendedRegion::FromAccessReply, 8, true},
        {4488, "YES", ExtendedRegion::FromAccessReply, 0, true},
        {4488, "YES ", ExtendedRegion::FromAccessReply, 0, false},
        {4054, "YES", ExtendedRegion::FromLineCount, 0, false},
        {4488, "", ExtendedRegion::FromLineCount, 0, true},
        {4487, "", ExtendedRegion::FromLineCount, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines, reply '" + c.accessReply + "'");
        ClearAllData();
        store().AccessReply = c.accessReply;
        ImageBuilder image(c.lines);
        // Macro 91 is the first function list of the extended region.
        if (c.lines > 4098) image.bytes(4098, {12, 0});
        if (c.result == 8) expectDecodeError("LoadEram", "DSTEndHour(4052)");
        EXPECT_EQ(decode(image, c.rule), c.result);
        EXPECT_EQ(store().HasEEPROM, c.hasEEPROM);
        // Macro 91 holds "12" only when the decode succeeded and read the extended region.
        EXPECT_EQ(store().ExtendedMacro(1), c.result == 0 && c.hasEEPROM ? "12" : "");
        // Checks that every prompt this case expected was shown before the next case starts.
        tp.prompts.verify();
    }
}

TEST_F(LoadEramFrameTest, ShowsItsProgressWindowAndCreatesAnEmptyDownloadEra)
{
    const std::string era = tp.desktop.folder.write("download.era", "old");
    // The decode truncates an existing download.era to an empty file; it does not delete it.
    EXPECT_EQ(decode(ImageBuilder()), 0);
    EXPECT_EQ(readFile(era), "");
    EXPECT_TRUE(std::filesystem::exists(era));
    ASSERT_EQ(progress.calls.size(), 2u);
    EXPECT_EQ(progress.calls[0], "show Decoding ERAM|lblDecodeController|bar 0");
    EXPECT_EQ(progress.calls[1], "hide");
    EXPECT_GE(tp.clock.pumps, 1);
}

TEST_F(LoadEramFrameTest, AMissingImageFailsAtOpenFileWithoutCreatingDownloadEra)
{
    expectDecodeError("LoadEram", "Open File").containing("Error in decoding download file");
    // A missing file gives result 8. No download.era is created and no progress window is left
    // showing.
    EXPECT_EQ(LoadEram(tp.desktop.folder.file("none.mem")), 8);
    EXPECT_FALSE(std::filesystem::exists(tp.desktop.folder.file("download.era")));
    EXPECT_FALSE(progress.visible);
}

TEST_F(LoadEramFrameTest, APipeOrAFolderIsRefusedAtOpenFileWithoutWaiting)
{
    const std::string pipe = tp.desktop.folder.file("pipe.mem");
    // Opening a FIFO for reading with no writer would block, so a pass means the decoder refused
    // it without opening it for reading.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, tp.desktop.folder.path()}) {
        expectDecodeError("LoadEram", "Open File");
        EXPECT_EQ(LoadEram(path), 8) << path;
        expectDecodeError("LoadRTCEram", "");
        EXPECT_EQ(LoadRTCEram(path), 8) << path;
        tp.prompts.verify();
    }
}

TEST_F(LoadEramFrameTest, EveryLineEndDecodesAndIndexesMayStartAtZeroOrOneOrBeMissing)
{
    ImageBuilder image;
    // One byte near the start and one at the last main offset, so a misread line end or index
    // shows up at either end.
    image.byte(11, 7).byte(4053, 9);
    for (const char* end : {"\r\n", "\r", "\n"})
        for (auto index : {ImageBuilder::Index::Zero, ImageBuilder::Index::One, ImageBuilder::Index::None}) {
            ClearAllData();
            EXPECT_EQ(LoadEram(writeImage(image.str(end, index))), 0);
            EXPECT_EQ(store().HangTime1(1), "7");
            EXPECT_EQ(store().DSTEndHour, "9");
        }
}

TEST_F(LoadEramFrameTest, TheValueTextIsEverythingAfterTheFirstCommaUntrimmed)
{
    ImageBuilder image;
    // Each raw text is stored as the value unchanged, including a leading space and a second
    // comma.
    image.raw(11, " 65").raw(12, "65,5");
    EXPECT_EQ(LoadEram(writeImage(image.str())), 0);
    EXPECT_EQ(store().HangTime1(1), " 65");
    EXPECT_EQ(store().HangTime1(2), "65,5");
}

TEST_F(LoadEramFrameTest, AnIndexOutOfSequenceEndsTheDecodeNamingTheExpectedIndex)
{
    ImageBuilder image;
    std::string text = image.str();
    // Line 13 (offset 12) doubled: every later field would shift by one.
    const std::string line12 = "12,0\r\n";
    // Inserts a second copy of the offset-12 line, so the line at offset 13 carries index 12. The
    // decode stops at the Hang Time field that holds it.
    text.insert(text.find(line12), line12);
    expectDecodeError("LoadEram", "Hang Time (11, 12, 13)")
        .containing("index \"12\" where the index 13 of offset 13 was expected");
    EXPECT_EQ(LoadEram(writeImage(text)), 8);

    // An image whose first index is neither 0 nor 1.
    expectDecodeError("LoadEram", "PreAccess Prefix (0-3)").containing("where the index 0 or 1 of offset 0");
    // A single line indexed 5 fails at the first field.
    EXPECT_EQ(LoadEram(writeImage("5,0\r\n")), 8);
}

TEST_F(LoadEramFrameTest, LinesBeyondTheLastOneNeededAreNeverRead)
{
    for (const char* reply : {"", "YES"}) {
        store().AccessReply = reply;
        const int lines = *reply ? 4488 : 4054;
        // Adds a line that would not parse after exactly the lines that the reply asks for, 4488
        // with "YES" and 4054 otherwise. The decode must still return 0.
        std::string text = ImageBuilder(lines).str() + "garbage,x\r\n";
        EXPECT_EQ(LoadEram(writeImage(text)), 0) << reply;
    }
}

} // namespace
} // namespace pelix::test
