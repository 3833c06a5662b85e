// The unlock-code window: Send NOW in both modes, Save LATER, Record,
// Cancel Changes and Close, the conflict checks and the keys it writes.

#include "editors/EditorFixture.h"
#include "editors/TabWalk.h"
#include "link/LinkFixture.h"

#include "database/Settings.h"
#include "editors/macro/ui/ClockAndCodeEditors.h"
#include "editors/macro/ui/frmUnlock.h"
#include "editors/ui/EditorWindow.h"
#include "link/SerialLink.h"
#include "shell/ui/ShellRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace pelix::test {

namespace {

const char* const UpdateQuestion =
    "Are you connected to the controller (serial mode)/ready to transmit updates (DTMF mode) at this time?\r\n\r\n"
    "YES, I am connected/ready to transmit and want to update the controller\r\nNO, I am not connected/not ready "
    "to transmit\r\nCANCEL, I do not want to update anything at this time\r\n\r\nDo not answer yes if you are not "
    "connected/not ready to transmit or you risk blocking further updates to the controller";

// Fixture for the unlock window with the serial link attached, so each test has the window w, the
// store, the scripted prompts and clock in tp, the simulated controller sim and the tone listener
// tones.
class UnlockTest : public EditorTest<frmUnlock, LinkTest> {
protected:
    // Each port gets a distinct unlock code, so a sent command or DTMF string shows which port's
    // code was used. DataSaved starts true so a test can see whether an action clears it. The dat
    // file holds only Lock and Terminator, so any other key that reads back empty was never
    // written.
    void SetUp() override
    {
        Declarations& s = store();
        s.CurrentPortUnlock(1) = "4567";
        s.CurrentPortUnlock(2) = "1234";
        s.CurrentPortUnlock(3) = "2468";
        s.Lock = "99";
        s.Terminator = "#";
        s.DataSaved = true;
        s.DatFilePath = dir.write("codes.dat", "[Unlock]\r\nLock=99\r\nTerminator=#\r\n");
    }
    // Reads one key of the [Unlock] section from the dat file on disk, so a test checks what was
    // saved and not only what the store holds in memory.
    std::string key(const std::string& name) const { return ReadSetting("Unlock", name, store().DatFilePath); }
    // Scripts the Yes/No/Cancel question with the third button as default. For any answer but Yes
    // it also scripts the not-updated notice. It then presses Send NOW and verifies the scripted
    // prompts.
    void sendNowAnswering(Answer answer)
    {
        tp.prompts.expect("UPDATE CONTROLLER", answer)
            .withText(UpdateQuestion)
            .withButtons(Buttons::YesNoCancel)
            .withDefault(2)
            .withIcon(Icon::Question);
        // Only Yes goes on to the transfer; No and Cancel both end in the same notice and send
        // nothing.
        if (answer != Answer::Yes)
            tp.prompts.expect("CONTROLLER NOT UPDATED").withText("The controller was NOT updated").withIcon(Icon::Information);
        press("cmdSend");
        tp.prompts.verify();
    }

    TempDir dir;
};

TEST_F(UnlockTest, NewTerminatorOnlyOverTheCable)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Unlock, Lock, and Terminator");
    type(box("NewTerminatorSet"), "c");
    EXPECT_EQ(textColour(box("NewTerminatorSet")), ChangedColour);
    // Typing into the terminator box moves the edit state to 3; a successful Send returns it to
    // -1, as the end of this test checks.
    EXPECT_EQ(w->UnlockEditState, 3);
    sendNowAnswering(Answer::Yes);
    const auto& r = sim.received();
    // The first two writes are bare carriage returns, the first of them the opener's. The command
    // follows, and the typed lower-case c arrives in it upper-cased.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].bytes, "\r");  // the opener's
    EXPECT_EQ(r[1].bytes, "\r");
    EXPECT_EQ(r[2].bytes, "1*9020C\r");
    const Declarations& s = store();
    // On success the new terminator becomes the current one, and the pending value and its flag
    // are cleared both in memory and in the file.
    EXPECT_EQ(s.Terminator, "C");
    EXPECT_EQ(s.NewTerminator, "");
    EXPECT_FALSE(s.NewTerminatorChanged);
    EXPECT_EQ(key("Terminator"), "C");
    EXPECT_EQ(key("NewTerminator"), "");
    EXPECT_TRUE(s.DataSaved);
    // The port is closed again once the transfer ends.
    EXPECT_FALSE(sim.isOpen());
    EXPECT_EQ(box("CurrentTerminator")->text(), "C");
    EXPECT_EQ(box("NewTerminatorSet")->text(), "");
    EXPECT_EQ(w->UnlockEditState, -1);
}

TEST_F(UnlockTest, NewUnlockCodeOfPortTwoInBothModes)
{
    open();
    type(box("NewPortUnlockSet(2)"), "3333");
    sendNowAnswering(Answer::Yes);
    // commands() lists only what the simulated controller parsed as commands, so the bare carriage
    // returns seen in the first test do not appear here.
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"2*90003333"});
    EXPECT_EQ(store().CurrentPortUnlock(2), "3333");
    EXPECT_EQ(key("CurrentPortUnlock(2)"), "3333");

    // DTMF: the old code unlocks, the change, a lock sequence, the closing one.
    dtmfMode();
    store().TxTemp = 200;
    open();
    type(box("NewPortUnlockSet(2)"), "5555");
    sendNowAnswering(Answer::Yes);
    // 3333 is the code the serial half just recorded, so this also proves the store was updated
    // before the DTMF send. Each group ends with the # terminator from SetUp, and 99 is SetUp's
    // Lock code.
    EXPECT_EQ(tones.keys(), "3333#*90005555#99#99#");
    EXPECT_EQ(tones.keyedKeys(), tones.keys());
    EXPECT_EQ(store().CurrentPortUnlock(2), "5555");
    EXPECT_FALSE(sim.isOpen());
}

TEST_F(UnlockTest, NewLockByDTMFLocksWithTheOldCodeThenTheNew)
{
    dtmfMode();
    open();
    type(box("NewLockSet"), "77");
    sendNowAnswering(Answer::Yes);
    // The unlock uses port 1's 4567. The first lock sequence still uses the old 99 and the closing
    // one the new 77, so the controller is locked with whichever code it holds at each moment.
    EXPECT_EQ(tones.keys(), "4567#*901077#99#77#");
    EXPECT_EQ(store().Lock, "77");
    EXPECT_EQ(key("Lock"), "77");
    EXPECT_EQ(key("NewLock"), "");
}

// Terminator 5 clashes with port 1's unlock code 4567, and terminator 9 clashes with Lock 99. The
// warning titles and texts differ between the two, and the unlock warning names the port and the
// digit.
TEST_F(UnlockTest, TerminatorConflictsStopSendAndSaveButNotRecord)
{
    struct Case { const char* terminator; const char* title; const char* text; const char* focus; };
    const Case cases[] = {
        {"5", "Unlock Code and Terminator Conflict", "Port 1 Unlock Code cannot contain the Terminator Digit'5'",
         "NewPortUnlockSet(1)"},
        {"9", "Lock Code and Terminator Conflict", "Lock Code cannot contain the Terminator Digit", "NewLockSet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminator);
        // Send NOW and Save LATER both refuse before any question or transfer. They move the focus
        // to the conflicting box and leave the pending terminator and the edit state as they were.
        for (const char* command : {"cmdSend", "cmdSave"}) {
            open();
            type(box("NewTerminatorSet"), c.terminator);
            tp.prompts.expect(c.title).withText(c.text).withIcon(Icon::Exclamation);
            press(command);
            tp.prompts.verify();
            EXPECT_EQ(QApplication::focusWidget(), box(c.focus));
            EXPECT_EQ(store().NewTerminator, "");
            EXPECT_EQ(w->UnlockEditState, 3);
        }
        // Record skips the conflict check and writes the terminator to both the store and the
        // file.
        open();
        type(box("NewTerminatorSet"), c.terminator);
        press("cmdRecord");
        EXPECT_EQ(store().Terminator, c.terminator);
        EXPECT_EQ(key("Terminator"), c.terminator);
        // Put the terminator back so the second case checks its conflict against the same starting
        // state as the first.
        store().Terminator = "#";
    }
    // No case, refused or recorded, opened the port.
    EXPECT_EQ(sim.opens(), 0);
}

TEST_F(UnlockTest, NoKeepsThePendingCodesAndCancelShowsThemAgain)
{
    open();
    type(box("NewTerminatorSet"), "C");
    // Answering No keeps the pending terminator and its changed flag in memory, writes nothing to
    // the file, keeps the edit state and leaves the port unopened.
    sendNowAnswering(Answer::No);
    EXPECT_EQ(store().NewTerminator, "C");
    EXPECT_TRUE(store().NewTerminatorChanged);
    EXPECT_EQ(key("NewTerminator"), "");
    EXPECT_EQ(w->UnlockEditState, 3);
    EXPECT_EQ(sim.opens(), 0);

    // The box is emptied first, so the later check shows that Cancel Changes reloads the held
    // pending value and not the last typed text.
    type(box("NewTerminatorSet"), "");
    tp.prompts.expect("CANCEL UPDATE", Answer::Yes)
        .withText("This will cancel all changes that have not yet been sent to the controller\r\n\r\nYES to proceed, "
                  "NO to continue editing the data")
        .withButtons(Buttons::YesNo);
    press("cmdCancel");
    EXPECT_EQ(box("NewTerminatorSet")->text(), "C");
    EXPECT_EQ(w->UnlockEditState, -1);

    // After Cancel, Send NOW still transfers the held C, so Cancel drops only unsent typing, not
    // codes kept by an earlier No.
    sendNowAnswering(Answer::Yes);
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"1*9020C"});
}

TEST_F(UnlockTest, SaveLaterWritesNewCodesAndKeepsThoseOfEmptiedBoxes)
{
    // A pending Lock already in the store is shown in the changed colour when the window opens.
    store().NewLock = "88";
    open();
    EXPECT_EQ(box("NewLockSet")->text(), "88");
    EXPECT_EQ(textColour(box("NewLockSet")), ChangedColour);
    type(box("NewLockSet"), "");
    type(box("NewPortUnlockSet(3)"), "abcd");  // lower-case keys are taken as A-D
    press("cmdSave");
    const Declarations& s = store();
    // The emptied Lock box does not erase the stored pending 88; Save LATER keeps it and shows it
    // again afterwards.
    EXPECT_EQ(s.NewLock, "88");
    EXPECT_EQ(s.NewPortUnlock(3), "ABCD");
    EXPECT_EQ(key("NewPortUnlock(3)"), "ABCD");
    // Save LATER writes only the pending code. It leaves the current 2468 alone, clears the
    // changed flag and never opens the port.
    EXPECT_EQ(s.CurrentPortUnlock(3), "2468");
    EXPECT_FALSE(s.NewPortUnlockChanged(3));
    EXPECT_EQ(w->UnlockEditState, -1);
    EXPECT_EQ(box("NewLockSet")->text(), "88");
    EXPECT_EQ(sim.opens(), 0);
}

// A pending code read from the file is shown without being checked: Record
// checks it before it becomes the code every later command uses.
TEST_F(UnlockTest, RecordChecksCodesAndIgnoresEmptyBoxes)
{
    store().NewPortUnlock(1) = "12X";
    open();
    // The X makes the code invalid. Record refuses with the range warning and changes neither the
    // current code nor the file key, which stays empty because SetUp's file has no such key.
    tp.prompts.expect("Unlock Code Port 1").withText("Unlock invalid.  Must be between 1 and 8 DTMF characters");
    press("cmdRecord");
    tp.prompts.verify();
    EXPECT_EQ(store().CurrentPortUnlock(1), "4567");
    EXPECT_EQ(key("CurrentPortUnlock(1)"), "");

    // Once a valid code is typed, Record makes it current, empties the pending one, and leaves the
    // untouched Lock at 99.
    type(box("NewPortUnlockSet(1)"), "246");
    press("cmdRecord");
    EXPECT_EQ(store().CurrentPortUnlock(1), "246");
    EXPECT_EQ(store().NewPortUnlock(1), "");
    EXPECT_EQ(key("CurrentPortUnlock(1)"), "246");
    EXPECT_EQ(store().Lock, "99");
    EXPECT_EQ(w->UnlockEditState, -1);
    EXPECT_EQ(sim.opens(), 0);
}

TEST_F(UnlockTest, AFailureMidSequenceRecordsWhatWasSent)
{
    open();
    type(box("NewPortUnlockSet(1)"), "111");
    type(box("NewPortUnlockSet(2)"), "222");
    // The controller stays silent on port 2's command, so the sequence stops after port 1's change
    // has been accepted.
    sim.model.faultOn("2*9000222", Fault::silence());
    tp.prompts.expect("UPDATE CONTROLLER", Answer::Yes);
    tp.prompts.expect("Tarvok Communications Error");
    press("cmdSend");
    tp.prompts.verify();
    const Declarations& s = store();
    // Port 1's change, already sent, is recorded in memory and in the file. Port 2 keeps its old
    // current code together with its pending code and flag, so a later Send can retry it.
    EXPECT_EQ(s.CurrentPortUnlock(1), "111");
    EXPECT_EQ(key("CurrentPortUnlock(1)"), "111");
    EXPECT_EQ(s.CurrentPortUnlock(2), "1234");
    EXPECT_EQ(s.NewPortUnlock(2), "222");
    EXPECT_TRUE(s.NewPortUnlockChanged(2));
    // After the error, CommError is not left set, the port is closed, and the box still shows the
    // unsent code.
    EXPECT_FALSE(s.CommError);
    EXPECT_FALSE(sim.isOpen());
    EXPECT_EQ(box("NewPortUnlockSet(2)")->text(), "222");
}

// The reply waits let other events run: Send NOW pressed again meanwhile
// neither asks nor sends.
TEST_F(UnlockTest, ASecondSendDuringTheTransferIsIgnored)
{
    open();
    type(box("NewTerminatorSet"), "C");
    bool again = false;
    // The hook runs on every event pump during the reply waits. Once the first command has arrived
    // it calls cmdSend_Click once, and the again flag stops later pumps from calling it again.
    tp.clock.onPump = [&] {
        if (!again && !sim.model.commands().empty()) {
            again = true;
            w->cmdSend_Click();
        }
    };
    sendNowAnswering(Answer::Yes);
    // The hook is cleared so that it does not outlive the local flag it captures.
    tp.clock.onPump = nullptr;
    EXPECT_TRUE(again);
    // Only one command was sent and only the one scripted question was shown, so the re-entrant
    // click neither asked nor sent.
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"1*9020C"});
}

TEST_F(UnlockTest, EnterAndEscapeDoNothingAndCloseWaitsForTheEdits)
{
    open();
    type(box("NewTerminatorSet"), "C");
    // Return and Escape in a box trigger no default or cancel button: the window stays open, the
    // port stays closed and no prompt is logged.
    QTest::keyClick(box("NewTerminatorSet"), Qt::Key_Return);
    QTest::keyClick(box("NewTerminatorSet"), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(sim.opens(), 0);
    EXPECT_TRUE(tp.prompts.log().empty());

    // Close is refused while edits are pending. Once Save LATER has committed them, Close hides
    // the window.
    tp.prompts.expect("Unapplied Changes").withText("You have unapplied changes\r\n\r\nEither apply them or cancel them");
    press("cmdClose");
    tp.prompts.verify();
    EXPECT_TRUE(w->isVisible());
    press("cmdSave");
    press("cmdClose");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(UnlockTest, TheShellShowsItModallyAndDestroysItAfter)
{
    registerClockAndCodeEditors();
    QString shown;
    // showUnlockWindow shows the window modally and blocks. The zero-delay timer fires inside that
    // modal loop, records which widget is modal and clicks its Close button so the call returns.
    QTimer::singleShot(0, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        shown = modal->objectName();
        click(modal->findChild<QPushButton*>("cmdClose"));
    });
    shellServices().showUnlockWindow();
    EXPECT_EQ(shown, "frmUnlock");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // No top-level widget named frmUnlock remains after the call returns, so the shell destroyed
    // the window rather than hiding it.
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_NE(top->objectName(), "frmUnlock");
}

// Tab goes down the new codes, then down the buttons, and round again.
TEST_F(UnlockTest, TabGoesDownTheBoxesThenTheButtons)
{
    open();
    // tabRound presses Tab round the window, processing events after each press, and collects
    // where the focus lands. reachesEach checks that every tab stop was visited, and
    // inReadingOrder checks that the visits follow the layout.
    const std::vector<QWidget*> seq = tabRound(w.get(), [] { QApplication::processEvents(); });
    EXPECT_TRUE(reachesEach(seq, tabStops(w.get())));
    EXPECT_TRUE(inReadingOrder(seq, w.get()));
}

} // namespace
} // namespace pelix::test
