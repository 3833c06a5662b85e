// Setting the controller's clock from the scheduler window and from the
// main window's toolbar, over the serial cable and by DTMF.

#include "editors/EditorFixture.h"
#include "link/LinkFixture.h"

#include "editors/macro/ControllerCommands.h"
#include "editors/macro/ui/Scheduler.h"
#include "editors/ui/Editors.h"
#include "link/SerialLink.h"
#include "shell/Startup.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace pelix::test {

namespace {

// Expected command strings for the local time fixed in SetUp, compared against what the simulated
// controller receives.
const char* const DateCommand = "1*5101110925";
const char* const TimeCommand = "1*5100080403";

// Combines the editor seams with the simulated serial link sim and the tone recorder tones.
class ClockSetTest : public EditorTest<Scheduler, LinkTest> {
protected:
    void SetUp() override
    {
        ProgramStartup();
        // A fixed clock keeps the date and time commands the same in every run.
        tp.clock.setLocalTime({2025, 11, 9, 8, 4, 3});
        Declarations& s = store();
        // The DTMF test expects these in the keys: "1234#" to unlock, each command ended by "#",
        // and "9A#" to lock.
        s.CurrentPortUnlock(1) = "1234";
        s.Terminator = "#";
        s.Lock = "9A";
        s.ClockCorrection = "A3";
        s.TxTemp = 300;
    }

    // The main window with every editor and command registered, the
    // scheduler window not yet created.
    PelixMain& main()
    {
        if (!EditorTest::main) {
            openMain();
            // DTMF goes out on COM3 while commands use port 1, as the DTMF test's "open COM3"
            // shows.
            store().ComPort = 1;
            store().DTMFComPort = 3;
            store().FileLoaded = true;
            showActive(EditorTest::main.get());
        }
        return *EditorTest::main;
    }
    // Editor 3 is the scheduler, also tab 3. Without create, it returns null while the window does
    // not exist.
    Scheduler* scheduler(bool create = false) { return qobject_cast<Scheduler*>(main().editor(3, create)); }
    void expectDone() { tp.prompts.expect("Done").withText("Clock and Calendar have been successfully set").withIcon(Icon::None).withButtons(Buttons::OK); }
    // Every path must leave both error flags clear and the port closed.
    void expectClean()
    {
        EXPECT_FALSE(store().CommError);
        EXPECT_FALSE(store().PortError);
        EXPECT_FALSE(sim.isOpen());
    }
};

TEST_F(ClockSetTest, SerialFromTheSetClockButton)
{
    Scheduler w;
    showActive(&w);
    expectDone();
    click(child<QPushButton>(&w, "ClockSet"));
    tp.prompts.verify();
    const auto& r = sim.received();
    // The opener's "\r", the date, a "\r", then the time.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].bytes, "\r");  // the opener's
    EXPECT_EQ(r[1].bytes, std::string(DateCommand) + "\r");
    EXPECT_EQ(r[2].bytes, "\r");
    // The morning hour keeps its leading zero.
    EXPECT_EQ(r[3].bytes, std::string(TimeCommand) + "\r");
    // The time command follows its "\r" by at least 100 ms.
    EXPECT_GE(r[3].ms - r[2].ms, 100);
    expectClean();
    // It touches nothing of the configuration or the window.
    EXPECT_EQ(store().SchedulerEditState, -1);
    EXPECT_FALSE(store().ClockCorrectionChanged);
}

TEST_F(ClockSetTest, FromTheToolbarWithTheSchedulerClosed)
{
    main();
    ASSERT_EQ(scheduler(), nullptr);
    expectDone();
    main().action("Toolbar1(10)")->trigger();
    tp.prompts.verify();
    EXPECT_EQ(sim.model.commands(), (std::vector<std::string>{DateCommand, TimeCommand}));
    // The toolbar path creates the scheduler window as a side effect.
    EXPECT_NE(scheduler(), nullptr);
    expectClean();
}

TEST_F(ClockSetTest, AnUnansweredDateSkipsTheTimeAndClearsTheFlags)
{
    sim.model.faultOn(DateCommand, Fault::silence());
    tp.prompts.expect("Tarvok Communications Error");
    setControllerClock();
    tp.prompts.verify();
    // Only date commands reach the controller; the time is never sent.
    for (const std::string& c : sim.model.commands()) EXPECT_EQ(c, DateCommand);
    expectClean();
}

// The real-time-clock answer writes "0" into the correction box of the
// scheduler window (created for it): an edit that the tab guard holds.
TEST_F(ClockSetTest, RealTimeClockAnswerZeroesTheCorrectionAndHoldsTheGuard)
{
    main();
    // A "$" reply to the date counts as a real-time clock, so no time command follows.
    sim.model.faultOn(DateCommand, Fault::reply("$"));
    tp.prompts.expect("RTC Detected");
    main().action("Toolbar1(10)")->trigger();
    tp.prompts.verify();
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{DateCommand});
    expectClean();
    ASSERT_NE(scheduler(), nullptr);
    EXPECT_EQ(scheduler()->clockCorrectionBox()->text(), "0");
    EXPECT_EQ(textColour(scheduler()->clockCorrectionBox()), ChangedColour);
    EXPECT_EQ(store().SchedulerEditState, Scheduler::ClockCorrectionCode);

    main().selectTab(3);
    tp.prompts.expect("Unapplied Scheduler Changes");
    main().selectTab(0);
    tp.prompts.verify();
    // The pending correction edit makes the tab guard refuse the switch, so tab 3 stays current.
    EXPECT_EQ(main().currentTab(), 3);
}

TEST_F(ClockSetTest, AnUnopenablePortSendsNothing)
{
    sim.openFailures[1] = "no such device";
    tp.prompts.expect("Serial Port Error");
    setControllerClock();
    tp.prompts.verify();
    // When the port fails to open, nothing is written at all.
    EXPECT_TRUE(sim.received().empty());
    expectClean();
}

TEST_F(ClockSetTest, DTMFKeysUnlocksSendsBothCommandsAndLocksOnce)
{
    dtmfMode();
    expectDone();
    setControllerClock();
    tp.prompts.verify();
    EXPECT_EQ(tones.keys(), "1234#*5101110925#*5100080403#9A#");
    EXPECT_EQ(tones.keyedKeys(), tones.keys());
    ASSERT_FALSE(sim.lineEvents().empty());
    EXPECT_EQ(sim.lineEvents().front().what, "open COM3");
    // At least 300 ms pass between opening COM3 and the first tone.
    EXPECT_GE(tones.tones().front().ms - sim.lineEvents().front().ms, 300);
    // The port is closed once, after the lock keys.
    EXPECT_EQ(sim.lineEvents().back().what, "close");
    expectClean();
}

// The waits let other events run: a second start meanwhile does nothing.
TEST_F(ClockSetTest, ASecondStartDuringTheCommandIsIgnored)
{
    bool again = false;
    // Starts a second clock set from inside the first one's wait, once a command has been sent.
    tp.clock.onPump = [&] {
        if (!again && !sim.model.commands().empty()) {
            again = true;
            setControllerClock();
        }
    };
    expectDone();
    setControllerClock();
    tp.clock.onPump = nullptr;
    tp.prompts.verify();
    EXPECT_TRUE(again);
    // The nested start added nothing, and each command went out exactly once.
    EXPECT_EQ(sim.model.commands(), (std::vector<std::string>{DateCommand, TimeCommand}));
    expectClean();
}

} // namespace
} // namespace pelix::test
