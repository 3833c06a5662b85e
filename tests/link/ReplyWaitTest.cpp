// The reply waits on virtual time against the simulated controller.

#include "link/SerialLink.h"

#include "LinkFixture.h"

using namespace pelix;
using namespace pelix::test;

namespace {

using ReplyWaits = LinkTest;

// Every case arms its fault on this one command, so counting its receptions gives the original
// send plus its resends.
const std::string Command = "1*2060123";

struct WaitCase {
    const char* name;
    Fault fault;
    bool commError;
    int receptions;           // the command and its resends
    const char* box;          // title of the box shown, "" for none
    std::int64_t minMs, maxMs;  // how long the wait took
};

// Runs one awaited command and checks what the controller heard, the
// outcome, the box and the time taken.
void runCase(LinkTest& t, SimController& sim, TestPlatform& tp, const WaitCase& c, bool clockBoard)
{
    SCOPED_TRACE(c.name);
    // Resetting the model drops the faults and the command log of the previous case, because
    // runCase is called repeatedly within one test.
    sim.model.reset();
    sim.model.faultOn(Command, c.fault);
    // A box is expected only when the case gives a title.
    if (*c.box) tp.prompts.expect(c.box);
    const std::int64_t start = tp.clock.nowMs();
    sendAndWait(Command, clockBoard ? pelix::ReplyWait::ClockBoard : pelix::ReplyWait::Controller);
    const std::int64_t took = tp.clock.nowMs() - start;
    EXPECT_EQ(store().CommError, c.commError);
    int receptions = 0;
    for (const auto& cmd : sim.model.commands()) receptions += cmd == Command;
    EXPECT_EQ(receptions, c.receptions);
    EXPECT_GE(took, c.minMs);
    EXPECT_LE(took, c.maxMs);
    // Whatever the outcome, the wait leaves tick timer 1 disabled.
    EXPECT_FALSE(tp.ticks.isEnabled(1));
    tp.prompts.verify();
    (void)t;
}

TEST_F(ReplyWaits, ControllerReplies)
{
    openSerial();
    // The controller wait needs '+' to come first in its reply, with other text before it only if
    // that text arrived in an earlier read: "x" followed by "+" passes, but "x+" in one reply
    // fails. A failure costs about 6 s and four receptions. A reply after 5 s still counts, and a
    // vanished device fails at once after one send.
    const WaitCase cases[] = {
        {"ack", Fault::reply("+\r\n"), false, 1, "", 0, 50},
        {"ack then CR LF in a later read", Fault::split("+", "\r\n"), false, 1, "", 0, 50},
        {"ack behind the line end of the answer before", Fault::reply("\r\n+\r\n"), false, 1, "", 0, 50},
        {"ack split after other text", Fault::split("x", "+"), false, 1, "", 20, 100},
        {"plus not first", Fault::reply("x+"), true, 4, "Tarvok Communications Error", 6000, 6500},
        {"nack changes nothing", Fault::reply("-"), true, 4, "Tarvok Communications Error", 6000, 6500},
        {"silence", Fault::silence(), true, 4, "Tarvok Communications Error", 6000, 6500},
        {"ack on the second resend", Fault::ackAfterResends(2), false, 3, "", 6000, 6300},
        {"ack after five seconds", Fault::late(5000), false, 1, "", 5000, 5100},
        {"device gone", Fault::portGone(), true, 1, "Tarvok Communications Error", 0, 50},
    };
    for (const WaitCase& c : cases) runCase(*this, sim, tp, c, false);
}

TEST_F(ReplyWaits, ClockBoardReplies)
{
    openSerial();
    // The clock board accepts 'G' or '+' anywhere in its reply; 'B' refuses at once with its own
    // box, while an unknown reply such as lower-case 'g' is handled like silence and fails after
    // 3.6 to 3.8 s and four receptions.
    const WaitCase cases[] = {
        {"G anywhere", Fault::reply("xxGyy"), false, 1, "", 0, 50},
        {"plus anywhere", Fault::reply("ab+"), false, 1, "", 0, 50},
        {"refusal", Fault::reply("B"), true, 1, "RTC Communications Error", 0, 50},
        {"refusal with CR LF", Fault::reply("B\r\n"), true, 1, "RTC Communications Error", 0, 50},
        {"lower-case g is nothing", Fault::reply("g"), true, 4, "Tarvok Communications Error", 3600, 3800},
        {"silence", Fault::silence(), true, 4, "Tarvok Communications Error", 3600, 3800},
    };
    for (const WaitCase& c : cases) {
        // Among these cases only the refusal zeroes UploadTotalSteps; presetting it to 703 shows
        // whether the wait touched it.
        store().UploadTotalSteps = 703;
        runCase(*this, sim, tp, c, true);
        EXPECT_EQ(store().UploadTotalSteps, std::string(c.box) == "RTC Communications Error" ? 0 : 703);
        EXPECT_EQ(store().UpdateCheckTimer, 0);
    }
}

TEST_F(ReplyWaits, SilenceResendsThreeTimesThenTellsTheUser)
{
    openSerial();
    // With SerialDelay at 1, the first resend comes about 6 s after the command and each later
    // resend 110 to 115 ms after the one before.
    store().SerialDelay = 1;
    sim.model.faultOn(Command, Fault::silence());
    tp.prompts.expect("Tarvok Communications Error")
        .withIcon(Icon::Exclamation)
        .withButtons(Buttons::OK)
        .withText("Pelix did not receive a valid response from the Tarvok after sending it a command string\r\n\r\n"
                  "The command string send was: 1*2060123\r\n\r\n"
                  "The last response from the Tarvok was: \r\n\r\n"
                  "Location = Declarations: CheckInput: Check ErrorCounter\r\n\r\n"
                  "Update will terminate");
    sendAndWait(Command);
    EXPECT_TRUE(store().CommError);
    // The failed command stays recorded as the last command.
    EXPECT_EQ(store().LastCommand, Command);

    const auto& r = sim.received();
    ASSERT_EQ(r.size(), 4u);
    for (const auto& w : r) EXPECT_EQ(w.bytes, Command + "\r");
    const std::int64_t first = r[1].ms - r[0].ms;
    EXPECT_GE(first, 6000);
    EXPECT_LE(first, 6100);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_GE(r[i].ms - r[i - 1].ms, 110);
        EXPECT_LE(r[i].ms - r[i - 1].ms, 115);
    }
}

TEST_F(ReplyWaits, RealTimeClockNoticeFailsTheWaitAndClearsTheClockCorrection)
{
    openSerial();
    std::vector<std::string> written;
    // The hook captures each value the clock correction is set to; it is cleared right after the
    // wait because the lambda holds the local vector by reference.
    linkHooks().clockCorrectionSet = [&](const std::string& v) { written.push_back(v); };
    store().UploadTotalSteps = 1100;
    // A '$' reply reports a real-time clock: the wait fails, zeroes UploadTotalSteps and sets the
    // correction to "0" exactly once.
    sim.model.faultOn(Command, Fault::reply("$"));
    tp.prompts.expect("RTC Detected")
        .withText("The Tarvok is reporting that it has an RTC installed.\r\n\r\n"
                  "As such, you are not able to set a Correction Factor.\r\nClick OK to continue");
    sendAndWait(Command);
    linkHooks().clockCorrectionSet = nullptr;
    EXPECT_TRUE(store().CommError);
    EXPECT_EQ(store().UploadTotalSteps, 0);
    EXPECT_EQ(written, std::vector<std::string>{"0"});
}

TEST_F(ReplyWaits, AStalePlusDoesNotAcknowledgeTheNextCommand)
{
    openSerial();
    sim.model.faultOn(Command, Fault::silence());
    // A '+' already waiting before the command goes out is not taken as its acknowledgement.
    sim.inject("+\r\n");
    tp.prompts.expect("Tarvok Communications Error");
    sendAndWait(Command);
    EXPECT_TRUE(store().CommError);
}

TEST_F(ReplyWaits, AtTheWirePaceTheLineEndOfOneAnswerDoesNotHideTheNext)
{
    // The wait takes the "+" as soon as it arrives; the answer's CR LF
    // follows while the next command (with its pause) goes out.
    openSerial();
    sim.paced = true;
    sendAndWait("1*2060123");
    const std::int64_t start = tp.clock.nowMs();
    sendAndWait("1*2061123", pelix::ReplyWait::Controller, 20);
    EXPECT_FALSE(store().CommError);
    // The elapsed time is far below the 6 s resend wait, so the second acknowledgement was seen at
    // once.
    EXPECT_LT(tp.clock.nowMs() - start, 100);
    EXPECT_EQ(sim.model.count("1*2061123"), 1);
}

TEST_F(ReplyWaits, ClosedPortFailsAtOnceWithoutABoxButTheResetCommandPasses)
{
    store().CommError = false;
    // With no port open, CheckInput returns true on failure, sets CommError and shows no box;
    // WaitForRTC also returns true.
    EXPECT_TRUE(CheckInput(Command));
    EXPECT_TRUE(store().CommError);
    EXPECT_TRUE(WaitForRTC(Command));

    // The controller restarts on the reset command instead of answering.
    std::string reset = "2*195055";
    // The reset command passes without any virtual time passing.
    EXPECT_FALSE(CheckInput(reset));
    EXPECT_FALSE(store().CommError);
    EXPECT_EQ(tp.clock.nowMs(), 0);
}

TEST_F(ReplyWaits, ThePortOpens)
{
    store().SerialDelay = 1;
    // The settings file in the desktop folder maps COM1 to a device path, and that path reappears
    // in the error box below.
    tp.desktop.folder.write("pelix.ini", "[Ports]\r\nCOM1=/dev/ttyUSB0\r\n");
    OpenSerialPort();
    EXPECT_FALSE(store().PortError);
    // Opening raises DTR and RTS and sends a single carriage return.
    EXPECT_EQ(sim.lineHistory(), "open COM1, DTR 1, RTS 1");
    EXPECT_EQ(sim.receivedText(), "\r");
    EXPECT_EQ(tp.clock.nowMs(), 2);  // SendStr's delay and the opener's own
    // An open port is kept; a second carriage return goes out.
    OpenSerialPort();
    EXPECT_EQ(sim.opens(), 1);
    EXPECT_EQ(sim.receivedText(), "\r\r");
    // A port whose device vanished is opened afresh.
    sim.loseDevice();
    OpenSerialPort();
    EXPECT_EQ(sim.opens(), 2);

    closeSerialPort();
    // The failure text ends with the device path and the system's message; PortError is set and
    // nothing is sent.
    sim.openFailures[1] = "permission denied (add your user to the dialout group, then log in again)";
    tp.prompts.expect("Serial Port Error")
        .withIcon(Icon::Exclamation)
        .withText("COM1 could not be opened\r\n\r\n"
                  "This is most likely caused by one of the following reasons:\r\n"
                  "1. Your serial cable (or USB cable) is not connected to the computer\r\n"
                  "2. You have configured Pelix with the wrong serial port (Configure Pelix --> Use Serial Port --> Com#)\r\n"
                  "3. You are using a USB cable and have not loaded the drivers for the USB-to-serial adapter\r\n"
                  "4. You do not have power to the Tarvok\r\n"
                  "5. Your USB-to-serial adapter is not working properly (often happens with less expensive "
                  "adapters based on the 'Prolific' adapter chip)\r\n"
                  "6. The serial port is in use by another program\r\n\r\n"
                  "Please check your connections and try again\r\n\r\n"
                  "/dev/ttyUSB0: permission denied (add your user to the dialout group, then log in again)");
    sim.clearLogs();
    OpenSerialPort();
    EXPECT_TRUE(store().PortError);
    EXPECT_EQ(sim.receivedText(), "");
}

TEST_F(ReplyWaits, DTMFModeOpensNothingButSendsTheReturnOnAnOpenKeyingLine)
{
    dtmfMode();
    OpenSerialPort();
    // In DTMF mode the serial port is not opened and no error is flagged.
    EXPECT_EQ(sim.opens(), 0);
    EXPECT_FALSE(store().PortError);
    // Once the DTMF keying port 3 is open, the carriage return goes out on it.
    ASSERT_TRUE(sim.open(3, "/dev/ttyS2"));
    OpenSerialPort();
    EXPECT_EQ(sim.receivedText(), "\r");
}

TEST_F(ReplyWaits, CheckComPortProbesTheChosenPort)
{
    // The probe opens the chosen port and closes it again; a port that is already open is only
    // closed.
    CheckComPort();
    EXPECT_EQ(sim.lineHistory(), "open COM1, DTR 1, RTS 1, close");

    // Already open: closed, nothing shown.
    openSerial();
    CheckComPort();
    EXPECT_EQ(sim.lineHistory(), "close");

    dtmfMode();
    // In DTMF mode the probe targets port 3, and a failed open shows an information box, not an
    // exclamation.
    sim.openFailures[3] = "busy (the port is in use by another program)";
    tp.prompts.expect("Com Port")
        .withIcon(Icon::Information)
        .withText("ComPort 3 does not currently exist on this system.\r\n\r\n"
                  "This is normal in Windows if you are using a USB cable and you do not currently have the cable "
                  "plugged into the computer.\r\n\r\n/dev/ttyS2: busy (the port is in use by another program)");
    CheckComPort();
}

} // namespace
