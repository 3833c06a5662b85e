// The download's transfers end to end over a pseudo-terminal: the real
// serial layer (QSerialPort) and the real clock against the simulated
// controller's thread, and the decoder on what arrived.

#include "DownloadFixture.h"

#include "download/LoadEram.h"
#include "download/Transfers.h"
#include "platform/QtClock.h"
#include "support/TestPlatform.h"
#include "platform/QtSerial.h"
#include "support/RecordingProgress.h"
#include "support/SimPty.h"

namespace pelix::test {

namespace {

// Real time, with the main window's one-second ticks delivered in the pumps
// so that the transfers' time-outs work.
class TickingClock final : public Clock {
public:
    explicit TickingClock(TestTicks& ticks) : ticks_(ticks) {}
    void sleep(int ms) override { inner_.sleep(ms); }
    std::int64_t nowMs() override { return inner_.nowMs(); }
    LocalTime localTime() override { return inner_.localTime(); }
    void pump() override
    {
        inner_.pump();
        ticks_.deliver();
    }

private:
    TestTicks& ticks_;
    QtClock inner_;
};

class TransfersOverPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (pty.device().empty()) GTEST_SKIP() << "no pseudo-terminal available";
        store() = Declarations{};
        store().ComPort = 1;
        store().Lock = "99";
        store().Terminator = "*";
        tp.desktop.folder.write("pelix.ini", "[Ports]\r\nCOM1=" + pty.device() + "\r\n");
        platform().clock = &clock;
        platform().serial = &serial;
        MemoryImagePaths& p = memoryImagePaths();
        p.Memfile = tp.desktop.folder.file("download.mem");
        p.RTCMemfile = tp.desktop.folder.file("rtcdownload.mem");
        pty.withModel([](ControllerModel& m) { m.latencyMs = 0; });
    }
    void TearDown() override
    {
        serial.close();
        store() = Declarations{};
    }

    // COM1 on another controller.
    void useController(PtyController& other)
    {
        tp.desktop.folder.write("pelix.ini", "[Ports]\r\nCOM1=" + other.device() + "\r\n");
    }

    TestPlatform tp;
    RecordingProgress progress;
    TickingClock clock{tp.ticks};
    PtyController pty;
    QtSerial serial;
};

} // namespace

TEST_F(TransfersOverPty, AtTheWirePaceOneAcknowledgementPerLineAndTheVersionFollows)
{
    // Both directions at 19200 baud, as on the controller's cable.
    PtyController paced(true);
    useController(paced);
    ImageBuilder image = mainImage(4054);
    paced.withModel([&](ControllerModel& m) {
        m.latencyMs = 0;
        m.mainImage = linesOf(image);
        m.firmwareVersion = "80012";
    });
    ASSERT_EQ(TarvokDownload(), 0);
    EXPECT_EQ(readFile(memoryImagePaths().Memfile), image.str("\r\n"));
    // The flush, one per line, one for "Complete".
    EXPECT_EQ(paced.count("OK"), 4054 + 2);
    ASSERT_EQ(LoadEram(memoryImagePaths().Memfile), 0);
    EXPECT_EQ(store().Lock, "4321");
    EXPECT_EQ(store().Terminator, "#");
    EXPECT_FALSE(serial.isOpen());
    ASSERT_EQ(VersionDownload(), 0);
    EXPECT_EQ(store().FirmwareVersion, "80012");
    EXPECT_EQ(paced.commandsEndingWith("4321#").back(), "4321#");
}

TEST_F(TransfersOverPty, SplitLinesAndOptionAndVersion)
{
    pty.withModel([](ControllerModel& m) {
        m.setChunks(ControllerModel::Memory::Main, {"0,1\r\n1,", "2\r\n2,3\r\n3,4\r\n", "Comp", "lete"});
        m.rtcRecords = {"T1011465202123A1", "T301123#"};
        m.faultOn("1GetVersion", Fault::split("800", "12+", 40));
    });
    ASSERT_EQ(TarvokDownload(), 0);
    EXPECT_EQ(readFile(memoryImagePaths().Memfile), "0,1\r\n1,2\r\n2,3\r\n3,4\r\n");
    ASSERT_EQ(RTCDownload(), 0);
    EXPECT_EQ(readFile(memoryImagePaths().RTCMemfile), "T1011465202123A1\r\nT301123#\r\nComplete");
    ASSERT_EQ(VersionDownload(), 0);
    EXPECT_EQ(store().FirmwareVersion, "80012");
    const std::vector<std::string> c = pty.commandsEndingWith("99*");
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.back(), "99*");
}

} // namespace pelix::test
