/*
 * Drives the Linux memory-file import through the main window. Each test writes .mem files into
 * the test folder, queues the open-file dialogs and boxes in order, triggers the import, then
 * checks the loaded store and the database file produced. The import asks the same RTC and
 * autopatch questions as the download, without the "Download Complete!" prefix, then asks for each
 * option's file. An option file is copied with CRLF line ends into a ".win" file before decoding.
 * A failing option file is reported and the import goes on; an undecodable main image stops it and
 * empties the configuration.
 */
#include "DownloadFixture.h"

#include "database/Store.h"
#include "platform/ProfileFiles.h"

#include <filesystem>

namespace pelix::test {

class ImportCommandTest : public DownloadTest {
protected:
    // No firmware version in an imported file: the loader asks for one.
    void expectLoaderBoxes()
    {
        tp.prompts.expect("VERSION DIFFERENCE", Answer::No).containing("does not have a Firmware version");
        tp.prompts.expect("VERSION DIFFERENCE");
        for (int i = 0; i < 3; ++i) tp.prompts.expect("INVALID UNLOCK CODE");
        tp.prompts.expect("DAT File Errors", Answer::No);
    }
    void expectMainDialog(const std::optional<std::string>& path)
    {
        tp.prompts.expectOpenFile(path, "Open Linux Tarvok memory download file");
    }
    void importFile() { act("mnuImportLinux")->trigger(); }
    std::string write(const std::string& name, const std::string& text) { return tp.desktop.folder.write(name, text); }
    // Drops cached profile contents so the value comes from the file as written.
    static std::string hasRTC(const std::string& path)
    {
        profile::clearCache();
        return profile::read(path, "Version", "HasRTC").value_or("<missing>");
    }
};

TEST_F(ImportCommandTest, CancelledDialogChangesNothing)
{
    startSerial();
    open(dat("clean.dat"));
    ASSERT_TRUE(store().FileLoaded);
    const std::string lock = store().Lock;
    expectMainDialog(std::nullopt);
    importFile();
    tp.prompts.verify();
    // Cancelling the main dialog beeps once and leaves the open file and its lock code untouched.
    EXPECT_EQ(tp.prompts.beeps(), 1);
    EXPECT_TRUE(store().FileLoaded);
    EXPECT_EQ(store().Lock, lock);
    EXPECT_EQ(tp.prompts.fileLog().back().dialog.filter,
              "Linux Memory Download (*.mem)|*.mem|All files (*.*)|*.*");
}

TEST_F(ImportCommandTest, MainImageWithAnyLineEndsInDTMFMode)
{
    startSerial(false);
    int n = 0;
    // The same image must load with CRLF, CR and LF line ends. Each run gets its own file name,
    // since all three fall in the same virtual minute.
    for (const char* end : {"\r\n", "\r", "\n"}) {
        SCOPED_TRACE(++n);
        const std::string image = write("main" + std::to_string(n) + ".mem", mainImage().str(end));
        expectMainDialog(image);
        expectRTCQuestion(false, "");
        expectNaltoQuestion(false, "");
        const std::string path = datPath(n == 1 ? "" : "_" + std::to_string(n));
        expectSavedBox(path);
        expectLoaderBoxes();
        importFile();
        tp.prompts.verify();
        EXPECT_TRUE(store().FileLoaded);
        EXPECT_EQ(store().DatFilePath, path);
        EXPECT_EQ(store().Lock, "4321");
        EXPECT_EQ(hasRTC(path), "0");
    }
    // The import never opens the port and never records a MemFile in the settings.
    EXPECT_EQ(sim.opens(), 0);
    EXPECT_EQ(iniValue("Main", "MemFile"), "<missing>");
}

TEST_F(ImportCommandTest, ExtendedRegionFollowsTheImageNotTheLastHandshake)
{
    startSerial();
    struct Case {
        int lines;
        const char* accessReply;
        bool extended;
    };
    // Pairs each image size with a handshake reply. The extended region follows only the 4488-line
    // size, whatever AccessReply the previous handshake left behind.
    const Case cases[] = {{4054, "YES", false}, {4488, "YES", true}, {4054, "", false}, {4488, "", true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines after '" + c.accessReply + "'");
        ImageBuilder image = mainImage(c.lines);
        if (c.lines == 4488) image.bytes(4098, {12, 0});  // macro 91
        store().AccessReply = c.accessReply;
        expectMainDialog(write("main.mem", image.str()));
        expectRTCQuestion(false, "");
        expectNaltoQuestion(false, "");
        // The condition is read before the suffix is built. The first case gets no suffix and sets
        // n to 1, the second gets "_2", the third "_3".
        expectSavedBox(datPath(n++ == 0 ? "" : "_" + std::to_string(n)));
        expectLoaderBoxes();
        importFile();
        tp.prompts.verify();
        EXPECT_TRUE(store().FileLoaded);
        EXPECT_EQ(store().HasEEPROM, c.extended);
        EXPECT_EQ(store().ExtendedMacro(1) == "12", c.extended);
    }
}

TEST_F(ImportCommandTest, OptionImagesConvertedAndDecoded)
{
    startSerial();
    const std::string main = write("main.mem", mainImage().str());
    // These option files end lines with LF; the RTC copy checked below has CRLF line ends.
    const std::string rtc = write("rtc.mem", "T1011465222081\nT201*12*45*2\nT30112#\nComplete\n");
    const std::string ap = write("ap.mem", "RA0015551234\nRS12#\nComplete");
    expectMainDialog(main);
    expectRTCQuestion(true, "");
    tp.prompts.expectOpenFile(rtc, "Open Linux Tarvok RTC memory download file");
    expectNaltoQuestion(true, "");
    tp.prompts.expectOpenFile(ap, "Open Linux Tarvok AP memory download file");
    expectSavedBox(datPath());
    expectLoaderBoxes();
    importFile();
    tp.prompts.verify();
    const Declarations& s = store();
    EXPECT_EQ(s.FreqString(11), "1465222");
    EXPECT_EQ(s.DTMFMemory(21), "1 2 #");
    EXPECT_EQ(s.AutoDial(1), "5551234");
    EXPECT_EQ(s.AnswerCode, "12#");
    EXPECT_EQ(readFile(rtc + ".win"), "T1011465222081\r\nT201*12*45*2\r\nT30112#\r\nComplete\r\n");
    EXPECT_TRUE(s.HasRTC);
    EXPECT_TRUE(s.HasNalto);
}

TEST_F(ImportCommandTest, OptionImageMissingOrNotConvertibleGoesOn)
{
    startSerial();
    const std::string main = write("main.mem", mainImage().str());
    const std::string ap = write("ap.mem", "RS1\n");
    // The copy cannot be made: a folder stands where it would go.
    std::filesystem::create_directory(ap + ".win");
    expectMainDialog(main);
    expectRTCQuestion(true, "");
    // Cancelling the RTC dialog gives the not-selected box, and the import goes on to the
    // autopatch question.
    tp.prompts.expectOpenFile(std::nullopt, "Open Linux Tarvok RTC memory download file");
    tp.prompts.expect("Download error")
        .withText("The Linux RTC mem file was not selected\r\n\r\nThe program will proceed without the RTC Option "
                  "data")
        .withIcon(Icon::Exclamation);
    expectNaltoQuestion(true, "");
    tp.prompts.expectOpenFile(ap, "Open Linux Tarvok AP memory download file");
    // The blocked copy raises a system error in the conversion step, reported as a file not found;
    // HasRTC is still 1 afterwards.
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Location = PelixMain: convert_Linux");
    tp.prompts.expect("Download error")
        .withText("The Linux AP mem file was not found\r\n\r\nThe program will proceed without the AP Option data");
    expectSavedBox(datPath());
    expectLoaderBoxes();
    importFile();
    tp.prompts.verify();
    EXPECT_TRUE(store().FileLoaded);
    EXPECT_EQ(hasRTC(datPath()), "1");
}

TEST_F(ImportCommandTest, UndecodableMainImageStops)
{
    startSerial();
    open(dat("clean.dat"));
    ASSERT_TRUE(w->windowTitle().contains("clean.dat"));
    // The decoder refuses a 100-line image: both error boxes appear, nothing is loaded, no file is
    // written and the caption is reset.
    expectMainDialog(write("main.mem", ImageBuilder(100).str()));
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Location = LoadEram: LoadEram");
    tp.prompts.expect("ERAM Decode Error");
    importFile();
    tp.prompts.verify();
    EXPECT_FALSE(store().FileLoaded);
    EXPECT_FALSE(std::filesystem::exists(datPath()));
    // The editors are empty: the caption names no file.
    EXPECT_EQ(w->windowTitle(), "Version 8.00");
}

} // namespace pelix::test
