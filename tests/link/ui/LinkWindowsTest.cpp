// The manual sender and the DTMF test pad, offscreen.

#include "link/ui/ManualSendData.h"
#include "link/ui/TTPad.h"
#include "database/Settings.h"
#include "shell/ShellSettings.h"

#include "link/LinkFixture.h"
#include "editors/TabWalk.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pelix;
using namespace pelix::test;

namespace {

// Each test gets a fresh ManualSendData built after the LinkTest base, so the window already sees
// the fixture's store and simulated port. Children are found by object name, so renaming a widget
// makes these helpers return null.
class ManualSender : public LinkTest {
protected:
    QLineEdit* box() { return window.findChild<QLineEdit*>("ManualSendData"); }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }
    ManualSendData window;
};

// Typed keys are upper-cased and command() puts 999 in front of them. Return sends that command,
// records it as LastCommand, clears CommError, closes the port and empties both the box and
// command().
TEST_F(ManualSender, KeyFilterUpperCasesKeysBeepsAtOthersAndSendsWithThePrefix)
{
    QTest::keyClicks(box(), "a1#");
    EXPECT_EQ(box()->text(), "A1#");
    EXPECT_EQ(window.command(), "999A1#");

    store().CommError = true;
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(sim.receivedText(), "\r999A1#\r");  // the opener's return, then the command
    EXPECT_EQ(store().LastCommand, "999A1#");
    EXPECT_FALSE(store().CommError);
    EXPECT_FALSE(sim.isOpen());
    EXPECT_EQ(box()->text(), "");
    EXPECT_EQ(window.command(), "");

    // Nothing typed: nothing sent, not even the opener's return.
    sim.clearLogs();
    // The logs were cleared just above, so any bytes seen here could only come from this click.
    button("Send")->click();
    EXPECT_EQ(sim.receivedText(), "");

    // Other keys beep and are dropped; Backspace edits.
    QTest::keyClicks(box(), "x2-");
    // Of x, 2 and -, only x and - beep. The 2 is kept, Backspace removes it, and the lower-case d
    // then shows as D.
    EXPECT_EQ(tp.prompts.beeps(), 2);
    QTest::keyClick(box(), Qt::Key_Backspace);
    QTest::keyClicks(box(), "d");
    EXPECT_EQ(box()->text(), "D");
}

// An open failure on port 1 must bring up the Serial Port Error prompt, send no bytes and leave
// PortError false.
TEST_F(ManualSender, APortThatWillNotOpenSendsNothing)
{
    sim.openFailures[1] = "no such device";
    tp.prompts.expect("Serial Port Error");
    QTest::keyClicks(box(), "12");
    button("Send")->click();
    EXPECT_EQ(sim.receivedText(), "");
    EXPECT_FALSE(store().PortError);
}

TEST_F(ManualSender, DTMFPlaysTheCommandKeyedThenTheLockThenReleases)
{
    dtmfMode();
    QTest::keyClicks(box(), "12b");
    EXPECT_EQ(window.command(), "12B");
    button("Send")->click();
    // Every key played sounds while the transmitter is keyed: the typed 12B, then the lock code
    // 9A#.
    EXPECT_EQ(tones.keys(), "12B9A#");
    EXPECT_EQ(tones.keyedKeys(), "12B9A#");
    // Keying raises DTR and then RTS before the tones. Release lowers them in the reverse order
    // before the port closes.
    EXPECT_EQ(sim.lineHistory(), "open COM3, DTR 1, RTS 1, RTS 0, DTR 0, close");

    // An empty box: only the lock code and terminator, with nothing keyed.
    tones.clear();
    sim.clearLogs();
    button("Send")->click();
    EXPECT_EQ(tones.keys(), "9A#");
    EXPECT_EQ(tones.keyedKeys(), "");
    EXPECT_EQ(sim.lineHistory(), "");
}

TEST_F(ManualSender, TabMovesOnAndEscapeClosesDespiteTheKeyFilter)
{
    window.show();
    QApplication::setActiveWindow(&window);
    box()->setFocus();
    QTest::keyClicks(box(), "12");
    QTest::keyClick(box(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), box());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), box());
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_EQ(tp.prompts.beeps(), 0);
    EXPECT_EQ(box()->text(), "12");
    EXPECT_FALSE(window.isVisible());
    // Closed as the Close button closes it: the geometry is kept.
    EXPECT_NE(ReadSetting("Manualsend", "Window Width", pelixIniPath()), "");
}

TEST_F(ManualSender, OpensWideEnoughForItsWholeTitle)
{
    window.show();
    QFont bold = window.font();
    bold.setBold(true);
    // The title in bold beside the frame's icon and three buttons.
    EXPECT_GE(window.width(), QFontMetrics(bold).horizontalAdvance("Manual Send Data To Tarvok") + 100);
}

// Stored sizes are fifteen units per pixel. Width 6000 loads as 400 px and Left 1500 as x 100.
// Closing at 420 x 180 writes 6300 and 2700.
TEST(ManualSenderGeometry, ReadAtLoadAndWrittenAtClose)
{
    TestPlatform tp;
    // Written before the window is built, because the stored geometry is read at construction.
    tp.desktop.folder.write("pelix.ini", "[Manualsend]\r\nWindow Width=6000\r\nWindow Height=x\r\nWindow Left=1500\r\n");
    ManualSendData window;
    EXPECT_EQ(window.width(), 400);
    EXPECT_EQ(window.x(), 100);
    window.resize(420, 180);
    window.findChild<QPushButton*>("Close")->click();
    EXPECT_FALSE(window.isVisible());
    const std::string ini = pelixIniPath();
    EXPECT_EQ(ReadSetting("Manualsend", "Window Width", ini), "6300");
    EXPECT_EQ(ReadSetting("Manualsend", "Window Height", ini), "2700");
    EXPECT_EQ(ReadSetting("Manualsend", "Window State", ini), "0");
}

class TestPad : public LinkTest {
protected:
    QPushButton* key(int index) { return pad.findChild<QPushButton*>(QString("cmdNum(%1)").arg(index)); }
    QLineEdit* display() { return pad.findChild<QLineEdit*>("txtNum"); }
    TTPad pad;
};

// key(11) plays *, key(0) shows 0 and key(16) shows D. Keys typed on a button reach the display as
// typed, even when, like a and x, they play no tone.
TEST_F(TestPad, ButtonsAndTypedKeysPlayAndShow)
{
    key(11)->click();
    ASSERT_EQ(tones.tones().size(), 1u);
    EXPECT_EQ(tones.keys(), "*");
    key(0)->click();
    key(16)->click();
    EXPECT_EQ(display()->text(), "*0D");

    // Typed keys play as typed: a lower-case letter and an "x" play nothing.
    tones.clear();
    QTest::keyClicks(key(5), "*ax");
    EXPECT_EQ(tones.keys(), "*");
    EXPECT_EQ(display()->text(), "*0D*ax");

    pad.findChild<QPushButton*>("Clear")->click();
    EXPECT_EQ(display()->text(), "");
}

TEST_F(TestPad, TxAfterTheKeyUpDelayRxReleasesAndClosingNeverLeavesItKeyed)
{
    // The key-up delay: TxSet waits 300 clock ms before the first line change, so both the clock
    // and the first event read 300.
    store().TxTemp = 300;
    pad.findChild<QPushButton*>("TxSet")->click();
    EXPECT_EQ(tp.clock.nowMs(), 300);
    EXPECT_EQ(sim.lineEvents().at(0).ms, 300);
    EXPECT_TRUE(sim.dtr());
    pad.findChild<QPushButton*>("RxSet")->click();
    EXPECT_FALSE(sim.isOpen());

    {
        TTPad other;
        other.TxSet_Click();
        EXPECT_TRUE(sim.isOpen());
        other.Exit_Click();
    }
    EXPECT_FALSE(sim.isOpen());
}

// Tab in reading order: the sender's box, then Send and Close; the pad's
// display, its keys row by row, then the buttons below them.
TEST(LinkWindowsTab, ReachesEveryControlInReadingOrder)
{
    TestPlatform tp;
    ManualSendData sender;
    TTPad pad;
    for (QWidget* window : {static_cast<QWidget*>(&sender), static_cast<QWidget*>(&pad)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        // The callback given to tabRound drains pending events, so each focus change has taken
        // effect before the next is read.
        const std::vector<QWidget*> seq = tabRound(window, [] { QApplication::processEvents(); });
        EXPECT_TRUE(reachesEach(seq, tabStops(window)));
        EXPECT_TRUE(inReadingOrder(seq, window));
        window->hide();
    }
}

} // namespace
