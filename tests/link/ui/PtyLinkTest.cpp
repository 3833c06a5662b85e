// End to end over a pseudo-terminal: the link through QSerialPort to the
// simulated controller. Time runs ten times faster than real time, so that
// the controller's real replies and the link's time-outs both happen and a
// six-second time-out takes 0.6 s.

#include "link/SerialLink.h"
#include "platform/QtSerial.h"
#include "support/SimPty.h"

#include "link/LinkFixture.h"

#include <chrono>
#include <thread>

using namespace pelix;
using namespace pelix::test;

namespace {

// Ten clock milliseconds to one real millisecond; the pump delivers the
// timer ticks.
class FastClock final : public Clock {
public:
    explicit FastClock(TestTicks& ticks) : ticks_(ticks) {}
    void sleep(int ms) override
    {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::microseconds(ms * 100));
    }
    std::int64_t nowMs() override
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now() - start_).count() / 100;
    }
    LocalTime localTime() override { return {2026, 1, 2, 3, 4, 5}; }
    void pump() override { ticks_.deliver(); }

private:
    TestTicks& ticks_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class OverPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (pty.device().empty()) GTEST_SKIP() << "no pseudo-terminal available";
        store() = Declarations{};
        store().ComPort = 1;
        tp.desktop.folder.write("pelix.ini", "[Ports]\r\nCOM1=" + pty.device() + "\r\n");
        platform().clock = &fast;
        platform().serial = &serial;
    }
    void TearDown() override
    {
        serial.close();
        store() = Declarations{};
    }
    int count(const std::string& command)
    {
        int n = 0;
        for (const auto& c : pty.commands()) n += c == command;
        return n;
    }

    TestPlatform tp;
    FastClock fast{tp.ticks};
    PtyController pty;
    QtSerial serial;
};

TEST_F(OverPty, AcknowledgedAndSplitReplies)
{
    OpenSerialPort();
    ASSERT_FALSE(store().PortError);
    sendAndWait("1*2060123");
    EXPECT_FALSE(store().CommError);

    pty.withModel([](ControllerModel& m) { m.faultOn("1*2061", Fault::split("x", "+\r\n", 30)); });
    sendAndWait("1*2061");
    EXPECT_FALSE(store().CommError);
    EXPECT_EQ(count("1*2061"), 1);
    EXPECT_EQ(pty.receivedText(), "\r1*2060123\r1*2061\r");
}

TEST_F(OverPty, SilenceIsResentThreeTimes)
{
    OpenSerialPort();
    pty.withModel([](ControllerModel& m) { m.faultOn("1*2062", Fault::silence()); });
    tp.prompts.expect("Tarvok Communications Error").containing("The command string send was: 1*2062");
    sendAndWait("1*2062");
    EXPECT_TRUE(store().CommError);
    EXPECT_EQ(count("1*2062"), 4);
}

TEST_F(OverPty, ReopenedAfterACloseAndAVanishedDeviceFailsTheWait)
{
    OpenSerialPort();
    closeSerialPort();
    EXPECT_FALSE(serialPortOpen());
    // Reopened after a close, the port works as before.
    OpenSerialPort();
    ASSERT_TRUE(serialPortOpen());
    sendAndWait("1*2063");
    EXPECT_FALSE(store().CommError);

    pty.hangUp();
    // The wait ends on the lost device at its first look at the input (not
    // at the time-out, which reports a later step), well before the
    // six-second time-out could run out.
    tp.prompts.expect("Tarvok Communications Error")
        .containing("The command string send was: 1*2064")
        .containing("Location = Declarations: CheckInput: Get InputBuffer");
    const std::int64_t before = fast.nowMs();
    sendAndWait("1*2064");
    EXPECT_TRUE(store().CommError);
    EXPECT_LT(fast.nowMs() - before, 6000);
}

} // namespace

namespace {

TEST(QtSerialPort, AMissingDeviceIsNamedWithItsReason)
{
    pelix::QtSerial serial;
    EXPECT_FALSE(serial.open(4, "/dev/pelix-no-such-tty"));
    EXPECT_EQ(serial.openError(), "/dev/pelix-no-such-tty: no such device (is the cable or the USB adapter plugged in?)");
    EXPECT_FALSE(serial.isOpen());
    EXPECT_EQ(serial.readAll(), "");
    EXPECT_FALSE(serial.write("1\r"));
}

} // namespace
