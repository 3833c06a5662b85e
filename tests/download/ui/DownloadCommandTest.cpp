/*
 * Drives the controller download through the main window against the simulated controller, and
 * checks the boxes shown, the configuration store, the written database file and the commands the
 * controller received. Each test queues the prompts it expects in order, triggers the command,
 * then verifies that the queue was used up. expectWholeDownload queues the full run from the
 * confirmation through the loader's boxes. Serial mode and the simulated model are set before
 * triggering. Hooks on the virtual clock's pump act mid-run, clicking Escape or altering the
 * store. The failure cases check what is left behind: an empty configuration, no file, and the
 * menus enabled again.
 */
#include "DownloadFixture.h"

#include "database/Store.h"
#include "platform/ProfileFiles.h"
#include "shell/ShellSettings.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <filesystem>

namespace pelix::test {

namespace {

// Reads a key from a written database file. It drops any cached profile contents first, so the
// value comes from the file as it now stands. An absent key reads as "<missing>", so tests can
// assert that a key is absent.
std::string datValue(const std::string& path, const std::string& section, const std::string& key)
{
    profile::clearCache();
    return profile::read(path, section, key).value_or("<missing>");
}

// Zero-pads a record field to two digits: 7 gives "07" and 30 gives "30".
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Records of the RTC board for every item it keeps.
std::vector<std::string> rtcRecords()
{
    std::vector<std::string> r;
    // Thirty records of each kind. For n = 1 this loop gives "T10114601220811", and the test below
    // expects memory 11 to read "1460122", so record n lands in memory n + 10, up to memory 40.
    for (int n = 1; n <= 30; ++n) r.push_back("T1" + two(n) + "146" + two(n) + "2208" + "11");
    // Every record of the second and third kinds carries the same payload, so the tests can
    // compare the first and last memories they fill (41 with 70, 21 with 50).
    for (int n = 1; n <= 30; ++n) r.push_back("T2" + two(n) + "*12*45*2");
    for (int n = 1; n <= 30; ++n) r.push_back("T3" + two(n) + "12#");
    return r;
}

} // namespace

class DownloadCommandTest : public DownloadTest {
protected:
    // The loader's boxes for a file made from an image: no unlock codes
    // (the controller does not give them out), so the report question.
    void expectLoaderBoxes()
    {
        for (int i = 0; i < 3; ++i) tp.prompts.expect("INVALID UNLOCK CODE");
        tp.prompts.expect("DAT File Errors", Answer::No);
    }
    void expectConfirm(Answer a = Answer::Yes)
    {
        tp.prompts.expect("Confirm Download", a)
            .withText("Downloading will cause other operations of the Tarvok to stop until the download is "
                      "complete. Are you sure you want to do this?")
            .withButtons(Buttons::YesNo)
            .withIcon(Icon::Question);
    }
    // Triggers the menu action; the whole download, prompts included, has run by the time trigger
    // returns, so the checks can follow at once.
    void download() { act("mnuTarvokDownload")->trigger(); }
    // The boxes of a download that runs to the load of `path`.
    void expectWholeDownload(bool rtc, bool nalto, const std::string& path)
    {
        // The prompt queue is matched in sequence, so these are queued in the order the download
        // shows them.
        expectConfirm();
        expectRTCQuestion(rtc);
        expectNaltoQuestion(nalto);
        expectSavedBox(path);
        expectLoaderBoxes();
    }
};

TEST_F(DownloadCommandTest, NoToBothQuestionsGivesTheFileLoadedAsOpened)
{
    startSerial();
    // Both directions at 19200 baud, as on the controller's cable.
    sim.paced = true;
    store().HasNalto = true;  // from an earlier file: No says otherwise now
    // A 4488-line image served after an access reply of YES has the extended region, so the dat
    // file records HasEEPROM as 1.
    sim.model.mainImage = linesOf(mainImage(4488));
    sim.model.accessReply = "YES";
    sim.model.firmwareVersion = "80012";
    expectWholeDownload(false, false, datPath());
    download();
    tp.prompts.verify();

    const Declarations& s = store();
    EXPECT_TRUE(s.FileLoaded);
    EXPECT_TRUE(s.DataFromDownload);
    EXPECT_EQ(s.DatFilePath, datPath());
    EXPECT_EQ(datValue(datPath(), "Version", "HasRTC"), "0");
    EXPECT_EQ(datValue(datPath(), "Version", "HasNalto"), "0");
    EXPECT_EQ(datValue(datPath(), "Version", "HasEEPROM"), "1");
    EXPECT_EQ(datValue(datPath(), "Version", "FirmwareVersion"), "80012");
    EXPECT_EQ(iniValue("Main", "MemFile"), tp.desktop.folder.file("download.mem"));
    EXPECT_EQ(w->recentFiles().entry(1), datPath());
    EXPECT_TRUE(w->windowTitle().contains("Dwnld_20240309_1405.dat"));
    EXPECT_TRUE(w->tabStrip()->isEnabled());
    EXPECT_TRUE(w->menuBar()->isEnabled());
    // The lock code and terminator of the served image lock the controller
    // again after the version query.
    EXPECT_EQ(s.Lock, "4321");
    EXPECT_EQ(s.Terminator, "#");
    const std::vector<std::string>& c = sim.model.commands();
    ASSERT_GE(c.size(), 4u);
    // The command log starts with the access code, its acknowledgement and the main-memory
    // request. It ends with the version query and then the relocking command, built from the
    // served lock code "4321" and terminator "#".
    EXPECT_EQ(c[0], "1706219848");
    EXPECT_EQ(c[1], "OK");
    EXPECT_EQ(c[2], "1SendEram");
    EXPECT_EQ(c[c.size() - 2], "1GetVersion");
    EXPECT_EQ(c.back(), "4321#");
    // One "OK" per line and one for "Complete": the line to the controller
    // stays free, and the version query is answered in time.
    const auto request = c.begin() + 2;
    const auto version = std::find(request, c.end(), "1GetVersion");
    EXPECT_EQ(std::count(request, version, "OK"), 4488 + 1);
    EXPECT_EQ(version - request, 4488 + 2);
    // The port is closed again once the download ends.
    EXPECT_FALSE(sim.isOpen());
}

TEST_F(DownloadCommandTest, YesToBothFillsTheOptionMemories)
{
    startSerial();
    sim.model.mainImage = linesOf(mainImage());
    // With Yes to both questions, the simulated controller also serves the RTC and autopatch
    // records.
    sim.model.rtcRecords = rtcRecords();
    sim.model.apRecords = {"RA0015551234", "RA200911", "RT0015", "RS12#", "RR4"};
    expectWholeDownload(true, true, datPath());
    download();
    tp.prompts.verify();

    const Declarations& s = store();
    ASSERT_TRUE(s.FileLoaded);
    EXPECT_TRUE(s.HasRTC);
    EXPECT_TRUE(s.HasNalto);
    EXPECT_FALSE(s.HasEEPROM);  // 4054 lines
    for (int m : {11, 25, 40}) {
        SCOPED_TRACE(m);
        // Memory m comes from RTC record m - 10: m = 25 reads "146" + "15" + "22".
        EXPECT_EQ(s.FreqString(m), "146" + two(m - 10) + "22");
    }
    EXPECT_EQ(s.MessageMacro(41), s.MessageMacro(70));
    EXPECT_NE(s.MessageMacro(41), "");
    EXPECT_EQ(s.DTMFMemory(21), "1 2 #");
    EXPECT_EQ(s.DTMFMemory(50), "1 2 #");
    EXPECT_EQ(s.AutoDial(1), "5551234");
    EXPECT_EQ(s.AutoDial(200), "911");
    EXPECT_EQ(s.AnswerCode, "12#");
    EXPECT_EQ(s.RingNumber, "4");
    EXPECT_EQ(datValue(datPath(), "Version", "HasRTC"), "1");
    // The autopatch records are saved with CRLF between them, and the closing "Complete" has no
    // line end after it.
    EXPECT_EQ(readFile(tp.desktop.folder.file("apdownload.mem")),
              "RA0015551234\r\nRA200911\r\nRT0015\r\nRS12#\r\nRR4\r\nComplete");
}

TEST_F(DownloadCommandTest, StopsBeforeClearing)
{
    // DTMF mode: after the unsaved-changes question, before the confirmation.
    startSerial(false);
    // Unsaved data makes the download ask first. No goes on without saving, and the DTMF-mode
    // refusal then ends the run before any port is opened.
    store().DataSaved = false;
    tp.prompts.expect("UNSAVED CHANGES IN YOUR DAT FILE", Answer::No)
        .containing("before downloading from the controller?")
        .withButtons(Buttons::YesNoCancel);
    tp.prompts.expect("Unable to download in DTMF Mode")
        .withText("You may not download from the Tarvok by radio (DTMF Mode)\r\nPlease connect directly by cable "
                  "(Serial Port Mode) and try again");
    download();
    tp.prompts.verify();
    EXPECT_EQ(sim.opens(), 0);

    // Cancel to the unsaved-changes question, No to the confirmation.
    store().ComPort = 1;
    tp.prompts.expect("UNSAVED CHANGES IN YOUR DAT FILE", Answer::Cancel);
    download();
    tp.prompts.expect("UNSAVED CHANGES IN YOUR DAT FILE", Answer::No);
    expectConfirm(Answer::No);
    download();
    tp.prompts.verify();
    EXPECT_EQ(sim.opens(), 0);

    // A port that cannot open: its own box only.
    store().DataSaved = true;
    store().Lock = "777";
    // Slot 1 fails to open with the message "busy", which appears in the error box; clearing the
    // failure afterwards lets the later steps open the port.
    sim.openFailures[1] = "busy";
    expectConfirm();
    tp.prompts.expect("Serial Port Error").containing("busy");
    download();
    tp.prompts.verify();
    sim.openFailures.clear();

    // No answer to the access code: the time-out box, nothing cleared.
    sim.model.faultOn("1706219848", Fault::silence());
    expectConfirm();
    tp.prompts.expect("Serial Timeout")
        .withText("Unable to establish connection with controller. Please check serial connection and press OK to "
                  "continue.");
    download();
    tp.prompts.verify();
    EXPECT_EQ(store().Lock, "777");
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"1706219848"});
    EXPECT_TRUE(w->menuBar()->isEnabled());
}

TEST_F(DownloadCommandTest, StaleInputCannotPassForTheAccessReply)
{
    // A controller with an access code of its own, named in the settings.
    startSerial();
    // The settings name an access code, and the simulator is given the same one.
    writeIni("[Main]\r\nComPort=1\r\nAccessCode=123456789\r\n");
    sim.model.accessCode = "123456789";
    sim.model.mainImage = linesOf(mainImage());
    sim.model.accessReply = "NO";
    ASSERT_TRUE(sim.open(1, "/dev/ttyS0"));
    // Input already waiting in the port says YES. AccessReply ends up as the controller's NO and
    // no extended region is read, so that waiting input was not taken as the reply.
    sim.inject("YES\r\n");
    expectWholeDownload(false, false, datPath());
    download();
    tp.prompts.verify();
    EXPECT_EQ(store().AccessReply, "NO");
    EXPECT_FALSE(store().HasEEPROM);

    // A reply beginning with "+": the decoder goes by AccessReply, which is
    // not "YES", and reads no extended region.
    sim.model.reset();
    sim.model.accessReply = "+OK";
    // This is the second download in the same virtual minute, so its file takes the "_2" suffix.
    expectWholeDownload(false, false, datPath("_2"));
    download();
    tp.prompts.verify();
    EXPECT_EQ(store().AccessReply, "+OK");
    EXPECT_FALSE(store().HasEEPROM);
}

TEST_F(DownloadCommandTest, FailedTransferOrDecodeLeavesAnEmptyConfigurationAndNoFile)
{
    startSerial();
    open(dat("clean.dat"));
    ASSERT_TRUE(store().FileLoaded);
    ASSERT_TRUE(w->windowTitle().contains("clean.dat"));
    const std::string transferError =
        "An error occurred during the download\r\n\r\nThe download is not complete and is not useable\r\n\r\n"
        "Please check your cables and connection to the controller and try again";

    // The controller goes quiet after ten lines.
    sim.model.mainImage = linesOf(mainImage());
    sim.model.setChunks(ControllerModel::Memory::Main,
                        std::vector<std::string>(sim.model.mainImage.begin(), sim.model.mainImage.begin() + 10));
    expectConfirm();
    tp.prompts.expect("Serial Timeout");
    tp.prompts.expect("Download Error").withText(transferError).withIcon(Icon::Exclamation);
    download();
    tp.prompts.verify();
    EXPECT_FALSE(store().FileLoaded);
    // A failed transfer clears everything, including the lock code loaded from clean.dat, and no
    // file is written.
    EXPECT_EQ(store().Lock, "");
    EXPECT_FALSE(std::filesystem::exists(datPath()));
    EXPECT_TRUE(w->menuBar()->isEnabled());
    // The editors are empty: the caption names no file, neither the one
    // open before (untouched) nor the new one (never written).
    EXPECT_EQ(w->windowTitle(), "Version 8.00");

    // Escape during the transfer, by the progress window's button.
    sim.model.clearFaults();
    // Runs on each pump of the virtual clock and clicks Escape whenever the progress window is
    // showing, so the transfer sees the cancel flag while it runs.
    tp.clock.onPump = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "ProgressBar" && top->isVisible())
                if (auto* b = top->findChild<QPushButton*>("Cancel")) b->click();
    };
    expectConfirm();
    tp.prompts.expect("Pelix").withText("Download Canceled. Click OK to return to Pelix");
    tp.prompts.expect("Download Error").withText(transferError);
    download();
    tp.prompts.verify();
    tp.clock.onPump = nullptr;
    // The cancel flag is reset once the cancellation has been handled.
    EXPECT_FALSE(store().DownloadCancelled);

    // An image the decoder refuses (4053 lines), with a file open before.
    sim.model.mainImage = linesOf(mainImage(4053));
    open(dat("clean.dat"));
    expectConfirm();
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Location = LoadEram: LoadEram");
    tp.prompts.expect("ERAM Decode Error")
        .withText("An error occurred while decoding the download\r\n\r\nThe data is not complete and is not "
                  "useable\r\n\r\nPlease try the download again");
    download();
    tp.prompts.verify();
    EXPECT_FALSE(store().FileLoaded);
    EXPECT_FALSE(std::filesystem::exists(datPath()));
    EXPECT_EQ(w->windowTitle(), "Version 8.00");
}

TEST_F(DownloadCommandTest, OptionFailuresGoOn)
{
    startSerial();
    sim.model.mainImage = linesOf(mainImage());
    // The RTC transfer gets one partial record and no end, so it times out, yet the download goes
    // on to the autopatch question.
    sim.model.setChunks(ControllerModel::Memory::RTC, {"T101146"});  // never completes
    sim.model.apRecords = {"RA000x"};                                // slot 0: the decoder refuses
    expectConfirm();
    expectRTCQuestion(true);
    tp.prompts.expect("Serial Timeout");
    tp.prompts.expect("Download error")
        .withText("The RTC Option data could NOT be downloaded\r\n\r\nThe program will proceed without the RTC "
                  "Option data");
    expectNaltoQuestion(true);
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("LoadAPEram");
    tp.prompts.expect("Download error")
        .withText("An error occurred while decoding the autopatch data\r\n\r\nThe program will proceed without the "
                  "Autopatch Option data");
    expectSavedBox(datPath());
    expectLoaderBoxes();
    download();
    tp.prompts.verify();
    EXPECT_TRUE(store().FileLoaded);
    // HasRTC still records the Yes answer although the RTC data failed, and the partial record is
    // still saved to rtcdownload.mem.
    EXPECT_EQ(datValue(datPath(), "Version", "HasRTC"), "1");
    EXPECT_EQ(readFile(tp.desktop.folder.file("rtcdownload.mem")), "T101146");
}

TEST_F(DownloadCommandTest, EscapeDuringTheDecodeStopsTheNextTransfer)
{
    startSerial();
    sim.model.mainImage = linesOf(mainImage());
    sim.model.rtcRecords = {"T1011465202123A1"};
    // Escape pressed while the decoder's window shows: no loop honours it
    // until the RTC transfer's first cycle.
    tp.clock.onPump = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "ProgressBar" && top->isVisible() && top->windowTitle() == "Decoding ERAM")
                top->findChild<QPushButton*>("Cancel")->click();
    };
    expectConfirm();
    expectRTCQuestion(true);
    // The cancel takes effect at the RTC transfer, which is reported as failed. The autopatch
    // question is still asked and the main data is still loaded.
    tp.prompts.expect("Pelix").withText("Download Canceled. Click OK to return to Pelix");
    tp.prompts.expect("Download error").containing("The RTC Option data could NOT be downloaded");
    expectNaltoQuestion(false);
    expectSavedBox(datPath());
    expectLoaderBoxes();
    download();
    tp.prompts.verify();
    tp.clock.onPump = nullptr;
    EXPECT_FALSE(store().DownloadCancelled);
    EXPECT_TRUE(store().FileLoaded);
    EXPECT_TRUE(store().HasRTC);
}

TEST_F(DownloadCommandTest, SecondDownloadInTheSameMinuteGetsAFreeName)
{
    startSerial();
    sim.model.mainImage = linesOf(mainImage());
    // Both runs fall in the same virtual minute, so the second run finds the first file and takes
    // "_2". The toolbar button starts the same download as the menu.
    for (const std::string& path : {datPath(), datPath("_2")}) {
        sim.model.reset();
        expectWholeDownload(false, false, path);
        act("Toolbar1(6)")->trigger();
        tp.prompts.verify();
        EXPECT_EQ(store().DatFilePath, path);
    }
    EXPECT_TRUE(std::filesystem::exists(datPath()));
}

TEST_F(DownloadCommandTest, FailedWriteKeepsTheConfigurationForSaveAs)
{
    startSerial();
    sim.model.mainImage = linesOf(mainImage());
    // A value the writer refuses, slipped in after the decode.
    tp.clock.onPump = [] {
        if (store().DataFromDownload && store().Lock == "4321") store().Lock = "43\r21";
    };
    expectConfirm();
    expectRTCQuestion(false);
    expectNaltoQuestion(false);
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("The dat file on disk is unchanged");
    download();
    tp.prompts.verify();
    tp.clock.onPump = nullptr;
    // The write failed, so the data stays unsaved, the autopatch memories stay empty and the new
    // file has no PelixVersion key.
    EXPECT_FALSE(store().DataSaved);
    EXPECT_EQ(store().AutoDial(1), "");
    EXPECT_EQ(datValue(datPath(), "Version", "PelixVersion"), "<missing>");

    // With a writable lock code restored, Save As writes the kept configuration to another file.
    store().Lock = "4321";
    const std::string elsewhere = tp.desktop.folder.file("kept.dat");
    tp.prompts.expectSaveFile(elsewhere);
    act("mnuFileSaveAs")->trigger();
    tp.prompts.verify();
    EXPECT_TRUE(store().DataSaved);
    EXPECT_EQ(datValue(elsewhere, "Unlock", "Lock"), "4321");
}

TEST_F(DownloadCommandTest, MainWindowIsBusyWhileTheDownloadRuns)
{
    startSerial();
    sim.model.mainImage = linesOf(mainImage());
    bool sawBusy = false;
    tp.clock.onPump = [&] {
        // Checked while nothing is loaded and exactly 100 main-memory chunks have gone out. Menus,
        // toolbar and tabs must be disabled, close refused and the program not ended.
        if (!store().FileLoaded && sim.model.chunksSent(ControllerModel::Memory::Main) == 100) {
            sawBusy = !w->menuBar()->isEnabled() && !w->findChild<QToolBar*>("Toolbar1")->isEnabled() &&
                      !w->tabStrip()->isEnabled() && !w->close() && !w->programEnded();
        }
    };
    expectWholeDownload(false, false, datPath());
    download();
    tp.clock.onPump = nullptr;
    EXPECT_TRUE(sawBusy);
    // Everything is enabled again once the download returns.
    EXPECT_TRUE(w->menuBar()->isEnabled());
    EXPECT_TRUE(w->findChild<QToolBar*>("Toolbar1")->isEnabled());
}

} // namespace pelix::test
