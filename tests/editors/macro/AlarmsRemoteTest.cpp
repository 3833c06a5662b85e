// The alarms and remote base editor: the memory count, the frequency and
// CTCSS checks with their padding, the FreqString join, the radio and
// Yaesu lists, the prefix rules, the consistency warning, Cancel Changes.

#include "editors/EditorFixture.h"

#include "editors/macro/ui/Alarms_Remote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace pelix::test {

namespace {

// Each test starts from a store where all five alarms and all forty remote base memories hold the
// same values, so a test only sets the entries it checks. The window itself is built by open().
class AlarmsRemoteTest : public EditorTest<Alarms_Remote> {
protected:
    // The values set after startProgram are what each open() loads into the window.
    void SetUp() override
    {
        startProgram();
        Declarations& s = store();
        for (int n = 1; n <= 5; ++n) {
            // Alarm n gets low macro "0n" and high macro "1n". The load test expects "01" to show
            // as "1" and "11" as "11", so the macro lists drop a leading zero.
            s.Alarm(n) = "0";
            s.AlarmLowMacroNum(n) = "0" + std::to_string(n);
            s.AlarmHighMacroNum(n) = "1" + std::to_string(n);
        }
        for (int n = 1; n <= 40; ++n) {
            // The load test shows "1460002" as frequency "146000" with Simplex checked. The later
            // join test stores "147390" with Minus as "1473901", so the seventh digit carries the
            // offset.
            s.FreqString(n) = "1460002";
            s.CTCSS(n) = "12";
            s.CTCSSMode(n) = "1";
            s.RadioMode(n) = "4";
        }
        // Shows as "Icom" in the radio list.
        s.RadioType = "2";
        s.YaesuType = "0";
        s.RemoteBasePrefix = "B5";
        s.Terminator = "#";
        // Starts true so the tests can check whether an Apply clears it.
        s.DataSaved = true;
    }
    // The list is zero-based and memories count from 1, so memory(3) selects index 2.
    void memory(int n) { c<QComboBox>("OtherMemoryNum")->setCurrentIndex(n - 1); }
    // Leaves a box for the prefix box (or the frequency box), which cause validation.
    void leaveFor(const char* name) { click(c(name)); }
};

TEST_F(AlarmsRemoteTest, LoadsAlarmOneMemoryOneAndTheRadio)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Alarms");
    // Only ten of the forty stored memories are offered in the list.
    EXPECT_EQ(w->memoryCount(), 10);
    EXPECT_EQ(c<QComboBox>("OtherMemoryNum")->count(), 10);
    EXPECT_EQ(c<QComboBox>("UseLowMacroSet")->currentText(), "1");
    EXPECT_EQ(c<QComboBox>("UseHighMacroSet")->currentText(), "11");
    EXPECT_EQ(c("OtherFreqStringSet")->text(), "146000");
    EXPECT_TRUE(c<QRadioButton>("OtherSimplex")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("OtherEncode")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("FMSet")->isChecked());
    EXPECT_EQ(c<QComboBox>("RadioType")->currentText(), "Icom");
    // The stored code is "2", but the list is sorted by text, so an item's index is not its stored
    // code.
    EXPECT_EQ(c<QComboBox>("RadioType")->itemText(0), "Icom");  // sorted by text
    EXPECT_FALSE(c<QComboBox>("YaesuType")->isEnabled());
    // -1 is the state the tests expect while no box is being edited.
    EXPECT_EQ(store().AlarmsRemoteEditState, -1);
    // An Apply with nothing changed leaves DataSaved true.
    apply();
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(AlarmsRemoteTest, FrequencyCheck)
{
    Declarations& s = store();
    // Set before open(); later in this test the list reaches memory 12, beyond the ten offered in
    // the load test.
    s.HasRTC = true;
    open();
    memory(3);
    type(c("OtherFreqStringSet"), "146");
    leaveFor("OtherCTCSSSet");
    // A short frequency is padded with leading zeros to six digits: "146" becomes "000146".
    EXPECT_EQ(c("OtherFreqStringSet")->text(), "000146");

    {
        // Reported, not refused: one box, and the focus goes on to the box
        // clicked when the desktop gives it back.
        WindowManagerFocus wm(tp.prompts);
        type(c("OtherFreqStringSet"), "1234567");
        tp.prompts.expect("Error")
            .withText("Entered Frequency may only be a maximum of 6 digits. Please Re-enter")
            .withIcon(Icon::Critical);
        leaveFor("OtherCTCSSSet");
        // Lets the window manager hand the focus back after the box closes, so a second leave
        // check could fire here if the editor allowed it.
        wm.settle();
        tp.prompts.verify();
        EXPECT_EQ(wm.boxes(), 1);
        EXPECT_EQ(QApplication::focusWidget(), c("OtherCTCSSSet"));
    }
    // The refused entry is replaced by memory 3's stored frequency "146000", not by the "000146"
    // shown before it.
    EXPECT_EQ(c("OtherFreqStringSet")->text(), "146000");

    type(c("OtherFreqStringSet"), "");
    // An empty frequency is refused for memories 1 to 10, and the focus stays on the frequency
    // box. This differs from the seven-digit case, where the focus moves on.
    tp.prompts.expect("Remote Base Frequency")
        .withText("Remote Base Memory 3\r\nRemote Base Memory: Frequency is required for Remote Base Memories 1-10");
    leaveFor("OtherCTCSSSet");
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), c("OtherFreqStringSet"));
    type(c("OtherFreqStringSet"), "14a");
    tp.prompts.expect("Remote Base Frequency").containing("Frequency is invalid.  Must be numeric");
    leaveFor("OtherCTCSSSet");
    tp.prompts.verify();

    // Memory 12 may stay empty: the whole memory "NONE" is consistent.
    open();
    // Both boxes can be emptied here without a refusal, and the focus reaches the prefix box.
    memory(12);
    for (const char* name : {"OtherFreqStringSet", "OtherCTCSSSet"}) {
        type(c(name), "");
        leaveFor("RemoteBasePrefixSet");
    }
    EXPECT_EQ(QApplication::focusWidget(), c("RemoteBasePrefixSet"));
    // Offset and the modes still hold values, so Apply's consistency warning names memory 12. Both
    // emptied values are stored as "NONE" anyway.
    tp.prompts.expect("Remote Base Error").containing("Remote Base Memory = 12");
    apply();
    tp.prompts.verify();
    EXPECT_EQ(s.FreqString(12), "NONE");
    EXPECT_EQ(s.CTCSS(12), "NONE");
    EXPECT_TRUE(s.RemoteMemoryChanged(12));
}

TEST_F(AlarmsRemoteTest, FreqStringJoinAndCTCSSPadding)
{
    Declarations& s = store();
    open();
    memory(2);
    type(c("OtherFreqStringSet"), "147390");
    // A clicked offset button is coloured as changed at once, before Apply.
    c<QRadioButton>("OtherMinus")->click();
    EXPECT_EQ(backColour(c<QRadioButton>("OtherMinus")), ChangedColour);
    type(c("OtherCTCSSSet"), "7");
    leaveFor("OtherFreqStringSet");
    // A one-digit code is padded to two digits, so "7" becomes "07". The three-digit "049" is kept
    // as typed, and "50" is refused.
    EXPECT_EQ(c("OtherCTCSSSet")->text(), "07");
    type(c("OtherCTCSSSet"), "049");
    leaveFor("OtherFreqStringSet");
    EXPECT_EQ(c("OtherCTCSSSet")->text(), "049");
    type(c("OtherCTCSSSet"), "50");
    tp.prompts.expect("Remote Base CTCSS").containing("CTCSS code invalid");
    leaveFor("OtherFreqStringSet");
    tp.prompts.verify();
    type(c("OtherCTCSSSet"), "49");
    apply();
    // The six frequency digits plus "1" for Minus, the same join the loaded "1460002" reverses.
    EXPECT_EQ(s.FreqString(2), "1473901");
    EXPECT_EQ(s.CTCSS(2), "49");
    // Only memory 2 is flagged; the other nine offered memories stay unflagged.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(s.RemoteMemoryChanged(n), n == 2) << n;
    EXPECT_TRUE(s.RemoteDirty);
    // Remote and alarm changes keep separate dirty flags, and only the memory edit happened here.
    EXPECT_FALSE(s.AlarmsDirty);
    EXPECT_EQ(c<QComboBox>("OtherMemoryNum")->currentIndex(), 1);  // the memory shown stays
}

TEST_F(AlarmsRemoteTest, InconsistentMemoriesAreListedAndApplied)
{
    Declarations& s = store();
    // Memory 4 lacks only its frequency, and memory 9 lacks its frequency and CTCSS mode. With no
    // frequency, the offset also reads 'NONE' in the message.
    s.FreqString(4) = "NONE";
    s.FreqString(9) = "NONE";
    s.CTCSSMode(9) = "NONE";
    open();
    // Only the prefix is edited, yet Apply still lists the inconsistent memories.
    type(c("RemoteBasePrefixSet"), "B6");
    tp.prompts.expect("Remote Base Error")
        .withText("WARNING\r\n\r\nData for Remote Base Memories is inconsistent.  Some of the parameters for a "
                  "memory have been entered and some have not been entered (value of 'NONE').\r\nFor example: "
                  "\r\nRemote Base Memory = 9\r\n  Freq = 'NONE'\r\n  Offset = 'NONE'\r\n  CTCSS = '12'\r\n  "
                  "CTCSS Mode = 'NONE'\r\n  Radio Mode = '4'\r\n\r\nData for the following Remote Base Memories is "
                  "inconsistent and data for these individual memories will not be uploaded to the controller:"
                  "\r\n4, 9");
    apply();
    tp.prompts.verify();
    EXPECT_EQ(s.RemoteBasePrefix, "B6");
    // An inconsistent memory is not flagged for upload.
    EXPECT_FALSE(s.RemoteMemoryChanged(4));

    // A frequency entered while the offset is "NONE" stays out: "NONE".
    open();
    memory(4);
    // With a "NONE" frequency, no offset button is checked.
    EXPECT_FALSE(c<QRadioButton>("OtherMinus")->isChecked() || c<QRadioButton>("OtherSimplex")->isChecked() ||
                 c<QRadioButton>("OtherPlus")->isChecked());
    type(c("OtherFreqStringSet"), "146520");
    tp.prompts.expect("Remote Base Error");
    apply();
    tp.prompts.verify();
    // The memory stays inconsistent with no offset, so the entered frequency is not stored.
    EXPECT_EQ(s.FreqString(4), "NONE");
}

TEST_F(AlarmsRemoteTest, RadioTypeAndYaesuModel)
{
    Declarations& s = store();
    s.RadioType = "3";
    s.YaesuType = "2";
    open();
    auto* radio = c<QComboBox>("RadioType");
    auto* yaesu = c<QComboBox>("YaesuType");
    EXPECT_TRUE(yaesu->isEnabled());
    // With RadioType "3", the Yaesu list is enabled and YaesuType "2" shows as "FT-817".
    EXPECT_EQ(yaesu->currentText(), "FT-817");
    radio->setCurrentIndex(radio->findText("Vossick"));
    EXPECT_FALSE(yaesu->isEnabled());
    // Choosing another radio disables the Yaesu list and resets it to "Non-Yaesu".
    EXPECT_EQ(yaesu->currentText(), "Non-Yaesu");
    radio->setCurrentIndex(radio->findText("Yaesu"));
    EXPECT_TRUE(yaesu->isEnabled());
    tp.prompts.expect("Yaesu Type").withText("Yaesu Type required with Radio Type: Yaesu");
    // The list is still at "Non-Yaesu" while Yaesu is the radio, so Apply is refused and the store
    // keeps "2".
    apply();
    tp.prompts.verify();
    EXPECT_EQ(s.YaesuType, "2");
    // The same through the pattern's DoApply.
    tp.prompts.expect("Yaesu Type");
    static_cast<EditorWindow&>(*w).DoApply();
    tp.prompts.verify();
    EXPECT_FALSE(s.RadioTypeChanged);
    // After the refusal, the edit state is 0 rather than -1, and no radio change is flagged.
    EXPECT_EQ(s.AlarmsRemoteEditState, 0);
    yaesu->setCurrentIndex(5);
    apply();
    // In the Yaesu list, the index is the stored code.
    EXPECT_EQ(s.YaesuType, "5");
    EXPECT_TRUE(s.RadioTypeChanged);
    // Typed text in the radio list is no choice.
    radio->lineEdit()->setText("Icom");
    EXPECT_EQ(radio->currentText(), "Icom");
    EXPECT_EQ(s.AlarmsRemoteEditState, -1);
}

TEST_F(AlarmsRemoteTest, PrefixRules)
{
    Declarations& s = store();
    open();
    {
        // Accepted after one warning; the focus goes on to the box clicked,
        // also when the desktop gives the window its focus back later.
        WindowManagerFocus wm(tp.prompts);
        // "1#" contains the current Terminator '#'. It is warned about once on leave but accepted,
        // unlike the new-terminator case below.
        type(c("RemoteBasePrefixSet"), "1#");
        tp.prompts.expect("Remote Base Prefix").containing("presently defined as your DTMF Terminator ('#')");
        leaveFor("OtherFreqStringSet");
        wm.settle();
        tp.prompts.verify();
        EXPECT_EQ(QApplication::focusWidget(), c("OtherFreqStringSet"));
        tp.prompts.expect("Remote Base Prefix").containing("('#')");  // Apply's re-check warns again
        apply();
        wm.settle();
        tp.prompts.verify();
        // One box from the leave and one from Apply's re-check; the returned focus adds none.
        EXPECT_EQ(wm.boxes(), 2);
    }
    EXPECT_EQ(s.RemoteBasePrefix, "1#");

    // The check also covers the terminator waiting to be uploaded. The message shows it
    // upper-cased, and the prefix is refused with the focus kept.
    s.NewTerminator = "d";
    open();
    type(c("RemoteBasePrefixSet"), "1d");
    tp.prompts.expect("Remote Base Prefix")
        .withText("The Remote Base Prefix string may not contain the character that is going to be uploaded to the "
                  "controller as your new Terminator Digit ('D')");
    leaveFor("OtherFreqStringSet");
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), c("RemoteBasePrefixSet"));

    open();
    type(c("RemoteBasePrefixSet"), "");
    leaveFor("OtherFreqStringSet");
    // The emptied box is refilled with "B5", not with the "1#" stored earlier in this test.
    EXPECT_EQ(c("RemoteBasePrefixSet")->text(), "B5");

    // A stored "0" shows "No Prefix" and stays "0".
    s.NewTerminator.clear();
    s.RemoteBasePrefix = "0";
    s.RemoteBasePrefixChanged = false;
    open();
    EXPECT_EQ(c("RemoteBasePrefixSet")->text(), "No Prefix");
    // Index 2 is alarm 3. Enabling it stores "1" and sets only the alarm flags, while the "0"
    // prefix is written back unchanged.
    c<QComboBox>("AlarmNumSet")->setCurrentIndex(2);
    c<QCheckBox>("LogicAlarmEnabled")->setChecked(true);
    apply();
    EXPECT_EQ(s.RemoteBasePrefix, "0");
    EXPECT_FALSE(s.RemoteBasePrefixChanged);
    EXPECT_EQ(s.Alarm(3), "1");
    EXPECT_TRUE(s.AlarmChanged(3));
    EXPECT_TRUE(s.AlarmsDirty);
}

TEST_F(AlarmsRemoteTest, MemoryListIgnoresKeysAndMemoriesAboveTheCountStay)
{
    Declarations& s = store();
    s.FreqString(11) = "garbage";
    open();
    auto* list = c<QComboBox>("OtherMemoryNum");
    list->setFocus();
    // Neither an arrow key nor a digit key changes the selected memory.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_5);
    EXPECT_EQ(list->currentIndex(), 0);
    memory(10);
    // Merely selecting a memory does not start an edit.
    EXPECT_EQ(s.AlarmsRemoteEditState, -1);
    apply();
    // Memories beyond the ten offered are neither checked nor rewritten by Apply.
    EXPECT_EQ(s.FreqString(11), "garbage");
    EXPECT_FALSE(s.RemoteMemoryChanged(11));
}

TEST_F(AlarmsRemoteTest, CancelChangesRestoresEverything)
{
    Declarations& s = store();
    open();
    // Changes alarm 1's low macro, then alarm 5's high macro, then memory 5's mode. Cancel must
    // undo edits spread over alarms and memories that are no longer shown.
    c<QComboBox>("UseLowMacroSet")->setCurrentIndex(30);
    c<QComboBox>("AlarmNumSet")->setCurrentIndex(4);
    c<QComboBox>("UseHighMacroSet")->setCurrentIndex(30);
    memory(5);
    c<QRadioButton>("AMSet")->click();
    EXPECT_FALSE(c<QRadioButton>("FMSet")->isChecked());
    c<QRadioButton>("AMSet")->click();  // a second click keeps it chosen
    EXPECT_TRUE(c<QRadioButton>("AMSet")->isChecked());
    memory(1);
    tp.prompts.expect("ALARM/REMOTE BASE CANCEL CHANGES", Answer::Yes);
    click(c<QPushButton>("CancelChanges"));
    tp.prompts.verify();
    // Alarm 5 is still selected, so its stored "15" is shown again.
    EXPECT_EQ(c<QComboBox>("UseHighMacroSet")->currentText(), "15");
    memory(5);
    EXPECT_TRUE(c<QRadioButton>("FMSet")->isChecked());
    // Cancel also resets the changed colour.
    EXPECT_EQ(backColour(c<QRadioButton>("AMSet")), UnchangedBack);
    c<QComboBox>("AlarmNumSet")->setCurrentIndex(0);
    EXPECT_EQ(c<QComboBox>("UseLowMacroSet")->currentText(), "1");
    apply();
    // After Cancel, Apply finds nothing changed, so DataSaved stays true.
    EXPECT_TRUE(s.DataSaved);
}

} // namespace
} // namespace pelix::test
