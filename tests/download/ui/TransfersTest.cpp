#include "TransferFixture.h"

#include "download/ImageText.h"
#include "platform/Platform.h"

namespace pelix::test {

namespace {

constexpr const char* kMainTimeout =
    "Data from the Tarvok did not successfully download. Please try again. Press OK to continue.";

struct ChunkCase {
    const char* name;
    std::vector<std::string> chunks;
    std::string image;  // the file written
    int acks;           // "OK" after the request: one per line begun
};

} // namespace

// ---- The main memory -----------------------------------------------------------

TEST_F(TransferTest, MainMemoryChunkings)
{
    // One controller chunk per acknowledgement; a form feed splits a chunk
    // into reads of its own.
    const ChunkCase cases[] = {
        {"a line per chunk", {"0,1\r\n", "1,2\r\n", "Complete"}, "0,1\r\n1,2\r\n", 3},
        {"lines split over reads", {"0,\f1\r\n", "1\f,2\r\n", "Complete"}, "0,1\r\n1,2\r\n", 3},
        {"several lines in one chunk", {"0,1\r\n1,2\r\n2,3\r\n", "Complete"}, "0,1\r\n1,2\r\n2,3\r\n", 4},
        {"Complete with the last lines", {"0,1\r\n1,2\r\nComplete"}, "0,1\r\n1,2\r\n", 3},
        {"Complete after the last line", {"0,1\r\n1,2\r\nComplete\r\n"}, "0,1\r\n1,2\r\n", 3},
        {"a + ends the data", {"0,1\r\n", "+"}, "0,1\r\n", 2},
        {"lines after the end are not written", {"0,1\r\nComplete\r\n2,3\r\n"}, "0,1\r\n", 3},
        {"CR, LF and CR LF line ends, empty lines", {"0,1\r1,2\n\n2,3\r\n\r\n", "Complete"},
         "0,1\r\n1,2\r\n2,3\r\n", 4},
        {"a CR LF split between reads", {"0,1\r\f\n1,2\r\n", "Complete"}, "0,1\r\n1,2\r\n", 3},
        {"Comp and lete", {"0,1\r\n", "Comp\flete"}, "0,1\r\n", 2},
    };
    for (const ChunkCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim.model.reset();
        sim.clearLogs();
        sim.model.setChunks(Memory::Main, c.chunks);
        EXPECT_EQ(TarvokDownload(), 0);
        EXPECT_EQ(readFile(memoryImagePaths().Memfile), c.image);
        std::string expected = "OK|1SendEram";
        for (int i = 0; i < c.acks; ++i) expected += "|OK";
        EXPECT_EQ(commands(), expected);
        EXPECT_FALSE(sim.isOpen());
        tp.prompts.verify();
    }
}

TEST_F(TransferTest, MainMemoryWholeImageWithProgressAndWhatWasSent)
{
    sim.model.mainImage = imageLines(4054);
    EXPECT_EQ(TarvokDownload(), 0);
    const std::string image = readFile(memoryImagePaths().Memfile);
    std::string expected;
    for (const std::string& l : imageLines(4054)) expected += l + "\r\n";
    EXPECT_EQ(image, expected);
    // The flush, two carriage returns, the request, one "OK" per line and
    // one for "Complete"; no lock code after the main memory.
    std::string sent = "\rOK\r\r\r1SendEram\r";
    for (int i = 0; i < 4055; ++i) sent += "OK\r";
    EXPECT_EQ(sim.receivedText(), sent);
    EXPECT_EQ(progress.calls.front(), "show Downloading From Tarvok|lblDownloading|bar 1");
    EXPECT_EQ(progress.maximum, kMainTransferMaximum);
    EXPECT_EQ(progress.value, 4053);
    EXPECT_FALSE(progress.visible);
    EXPECT_FALSE(tp.ticks.isEnabled(1));
    EXPECT_FALSE(tp.ticks.isEnabled(2));
}

TEST_F(TransferTest, MainMemoryAtTheWirePaceIsAcknowledgedOncePerLine)
{
    // Both directions at 19200 baud: every line comes in over several reads.
    sim.paced = true;
    for (int n : {4054, 4488}) {
        SCOPED_TRACE(n);
        sim.model.reset();
        sim.clearLogs();
        sim.model.mainImage = imageLines(n);
        std::size_t imageBytes = 0;
        for (const std::string& l : sim.model.mainImage) imageBytes += l.size() + 2;
        const std::int64_t start = tp.clock.nowMs();
        ASSERT_EQ(TarvokDownload(), 0);
        const double ms = static_cast<double>(tp.clock.nowMs() - start);
        EXPECT_EQ(countLines(readFile(memoryImagePaths().Memfile)), n);
        // The flush, one per line, one for "Complete"; nothing else.
        EXPECT_EQ(sim.model.count("OK"), n + 2);
        EXPECT_EQ(sim.model.commands().size(), static_cast<std::size_t>(n + 3));
        EXPECT_GT(sim.received().size(), static_cast<std::size_t>(n / 2));
        // The lines follow one another nearly at the wire's pace: the
        // image's own bytes and the opening steps' 200 ms, with room for the
        // controller's 2 ms to answer an acknowledgement that overtakes a
        // short line. Acknowledging a line only once it is complete would
        // take some 1.8 times the wire time.
        const double wireMs = SimController::ByteMs * static_cast<double>(imageBytes);
        EXPECT_LT(ms - 200, 1.10 * wireMs) << ms;
    }
}

TEST_F(TransferTest, MainMemoryEndsAfterTheLineLimitWithoutComplete)
{
    std::vector<std::string> chunks;
    for (const std::string& l : imageLines(4600)) chunks.push_back(l + "\r\n");
    sim.model.setChunks(Memory::Main, chunks);
    EXPECT_EQ(TarvokDownload(), 0);
    // The counter starts at -1: 4547 lines reach the limit 4546.
    EXPECT_EQ(countLines(readFile(memoryImagePaths().Memfile)), 4547);
}

TEST_F(TransferTest, MainMemoryStops)
{
    // Silence after two lines: the idle time-out.
    sim.model.setChunks(Memory::Main, {"0,1\r\n", "1,2\r\n"});
    tp.prompts.expect("Serial Timeout").withText(kMainTimeout).withIcon(Icon::None);
    EXPECT_EQ(TarvokDownload(), 8);
    EXPECT_EQ(readFile(memoryImagePaths().Memfile), "0,1\r\n1,2\r\n");
    tp.prompts.verify();

    // A line every 4 s: the total limit of 360 s.
    sim.model.reset();
    sim.model.latencyMs = 3000;
    sim.model.mainImage = imageLines(200);
    tp.prompts.expect("Serial 2 Timeout").withText(kMainTimeout);
    EXPECT_EQ(TarvokDownload(), 8);
    tp.prompts.verify();
    sim.model.latencyMs = 2;

    // Escape during the transfer.
    sim.model.reset();
    sim.model.mainImage = imageLines(100);
    progress.onValue = [this](int v) {
        if (v == 10) progress.pressEscape();
    };
    tp.prompts.expect("Pelix").withText("Download Canceled. Click OK to return to Pelix");
    EXPECT_EQ(TarvokDownload(), 8);
    EXPECT_FALSE(store().DownloadCancelled);
    EXPECT_EQ(countLines(readFile(memoryImagePaths().Memfile)), 11);
    progress.onValue = nullptr;
    tp.prompts.verify();

    // Escape left set before the transfer: its first cycle stops.
    store().DownloadCancelled = true;
    tp.prompts.expect("Pelix");
    EXPECT_EQ(TarvokDownload(), 8);
    EXPECT_FALSE(store().DownloadCancelled);
    tp.prompts.verify();
    EXPECT_FALSE(sim.isOpen());
}

TEST_F(TransferTest, PortThatCannotOpenSendsNothing)
{
    sim.openFailures[1] = "no such device";
    for (auto transfer : {TarvokDownload, RTCDownload, APDownload, VersionDownload}) {
        tp.prompts.expect("Serial Port Error").containing("no such device");
        EXPECT_EQ(transfer(), 8);
        tp.prompts.verify();
    }
    EXPECT_EQ(sim.receivedText(), "");
    EXPECT_FALSE(store().PortError);
    EXPECT_FALSE(progress.visible);
}

TEST_F(TransferTest, ImageFileThatCannotBeWrittenGivesTheErrorBox)
{
    memoryImagePaths().Memfile = tp.desktop.folder.file("missing/download.mem");
    sim.model.mainImage = imageLines(3);
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****")
        .containing("Location = PelixMain: TarvokDownload")
        .containing("Error downloading settings from controller:");
    EXPECT_EQ(TarvokDownload(), 8);
    EXPECT_FALSE(sim.isOpen());
}

// ---- The option memories -----------------------------------------------------------

struct OptionCase {
    const char* name;
    Memory memory;
    std::vector<std::string> chunks;
    int result;
    std::string image;
    std::string commands;  // after the request, before the lock text
};

TEST_F(TransferTest, OptionMemoryChunkings)
{
    const std::string t1 = "T101146520088A1\r\n";
    const std::string ra = "RA0015551234\r\n";
    const OptionCase cases[] = {
        {"RTC records, then Complete", Memory::RTC, {t1, "T205*1*2*3 3\r\n", "Complete"}, 0,
         t1 + "T205*1*2*3 3\r\nComplete", "r|r"},
        {"RTC records sharing a chunk with Complete", Memory::RTC, {t1 + "T3051234\r\nComplete"}, 0,
         t1 + "T3051234\r\nComplete", ""},
        {"RTC Comp and lete", Memory::RTC, {t1, "Comp", "lete"}, 0, t1 + "Complete", "r|r"},
        {"RTC echoes and T3C are dropped unanswered", Memory::RTC,
         {"+SendRTCEram\r\n\f+SENDRTC\fT3C\f" + t1, "Complete"}, 0, t1 + "Complete", "r"},
        {"RTC - and Timeout ask again", Memory::RTC, {"-\r\n", "Timeout", t1, "Complete"}, 0,
         "-\r\nTimeout" + t1 + "Complete", "r|1SendRTCEram|r|1SendRTCEram|r"},
        {"AP records, then Complete", Memory::AP, {ra, "RS123\r\n", "Complete"}, 0, ra + "RS123\r\nComplete", "o|o"},
        {"AP echo and - are dropped unanswered", Memory::AP, {"+SendAPEram\r\n\f-\f" + ra, "Complete"}, 0,
         ra + "Complete", "o"},
        {"AP records sharing a chunk with Complete", Memory::AP, {ra + "RR4\r\nComplete"}, 0,
         ra + "RR4\r\nComplete", ""},
        // A record read in two pieces is acknowledged once, when it begins.
        {"RTC record over two reads", Memory::RTC, {"T10114\f6520088A1\r\n", "Complete"}, 0, t1 + "Complete", "r"},
        {"AP record over two reads", Memory::AP, {"RA001\f5551234\r\n", "RS1\r\n", "Complete"}, 0,
         ra + "RS1\r\nComplete", "o|o"},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim.model.reset();
        sim.clearLogs();
        sim.model.setChunks(c.memory, c.chunks);
        const bool rtc = c.memory == Memory::RTC;
        EXPECT_EQ(rtc ? RTCDownload() : APDownload(), c.result);
        EXPECT_EQ(readFile(rtc ? memoryImagePaths().RTCMemfile : memoryImagePaths().APMemfile), c.image);
        const std::string request = rtc ? "1SendRTCEram" : "1SendAPEram";
        EXPECT_EQ(commands(), request + (c.commands.empty() ? "" : "|" + c.commands) + "|1234#");
        tp.prompts.verify();
    }
}

TEST_F(TransferTest, OptionMemoryProgressAndTimeOut)
{
    sim.model.rtcRecords = {"T101", "T102", "T103"};
    EXPECT_EQ(RTCDownload(), 0);
    EXPECT_EQ(progress.calls.front(), "show Downloading From RTC|lblDownloading|bar 1");
    EXPECT_EQ(progress.maximum, kRTCTransferMaximum);
    EXPECT_EQ(progress.value, 3);

    // A board that stops sending: the idle time-out with the option's text.
    sim.model.setChunks(Memory::AP, {"RS1\r\n"});
    tp.prompts.expect("Serial Timeout")
        .withText("Data from the Nalto did not successfully download. Please try again. Press OK to continue.");
    EXPECT_EQ(APDownload(), 8);
    EXPECT_EQ(progress.caption, "Downloading From Autopatch");
    tp.prompts.verify();

    // Escape left set from before.
    store().DownloadCancelled = true;
    tp.prompts.expect("Pelix").withText("Download Canceled. Click OK to return to Pelix");
    EXPECT_EQ(RTCDownload(), 8);
    EXPECT_FALSE(store().DownloadCancelled);
}

// ---- The version query ---------------------------------------------------------------

TEST_F(TransferTest, VersionQuery)
{
    EXPECT_EQ(VersionDownload(), 0);
    EXPECT_EQ(store().FirmwareVersion, "80000");
    EXPECT_EQ(sim.receivedText(), "\r\r\r1GetVersion\r1234#\r");

    // The digits and the "+" in different chunks.
    sim.model.reset();
    sim.model.faultOn("1GetVersion", Fault::split("80", "012\r\n+", 150));
    EXPECT_EQ(VersionDownload(), 0);
    EXPECT_EQ(store().FirmwareVersion, "80012");

    // A late "+" from before the query is not the version's.
    sim.model.reset();
    ASSERT_TRUE(sim.open(1, "/dev/ttyS0"));
    sim.inject("+\r\n");
    EXPECT_EQ(VersionDownload(), 0);
    EXPECT_EQ(store().FirmwareVersion, "80000");
    // ... nor one that comes after the query, just ahead of the version.
    sim.model.reset();
    sim.model.faultOn("1GetVersion", Fault::split("+\r\n", "80012+", 150));
    EXPECT_EQ(VersionDownload(), 0);
    EXPECT_EQ(store().FirmwareVersion, "80012");

    // Silence: a failure without a box after 4 s.
    sim.model.reset();
    sim.model.faultOn("1GetVersion", Fault::silence());
    const std::int64_t start = tp.clock.nowMs();
    EXPECT_EQ(VersionDownload(), 8);
    EXPECT_EQ(store().FirmwareVersion, "");
    EXPECT_GE(tp.clock.nowMs() - start, 4000);
    EXPECT_LT(tp.clock.nowMs() - start, 6000);
    EXPECT_EQ(sim.model.commands().back(), "1234#");
}

} // namespace pelix::test
