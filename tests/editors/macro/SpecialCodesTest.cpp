// The special codes and autopatch editor with its autodial memories and
// toll restrictions: the "NONE" codes, the regenerate rows, the macro
// subset, normalised options, the autopatch board missing, the DataSaved
// rule and the toll list's add and delete.

#include "editors/EditorFixture.h"

#include "editors/macro/ui/SpecialCodes.h"
#include "shell/ui/ShellRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace pelix::test {

namespace {

class SpecialCodesTest : public EditorTest<SpecialCodes> {
protected:
    void SetUp() override
    {
        startProgram();
        Declarations& s = store();
        // HasNalto true enables the autopatch controls; the test of the missing board clears it.
        s.HasNalto = true;
        for (int i = 1; i <= 3; ++i) {
            // Regenerate rows 1 to 3 get prefixes "A1" to "A3", port "1" and speech "01" to "03".
            s.DTMFRegenPrefix(i) = "A" + std::to_string(i);
            s.DTMFPort(i) = "1";
            s.DTMFSpeech(i) = "0" + std::to_string(i);
        }
        s.APHangUpPrefix = "*0";
        s.APOffHookPrefix = "*1";
        s.APAutoDialPrefix = "*2";
        s.APTimerExtendPrefix = "*3";
        s.AnswerCode = "123";
        s.RingNumber = "3";
        s.APTimeOut = "180";
        s.EnablePatch = "12";
        s.PatchMute = "0";
        s.DTMFTestPrefix = "D9";
        // A prefix of "0" means none and is shown as "NONE".
        s.PreAccessPrefix = "0";
        s.PreProgramPrefix = "0";
        // Two three-digit macro numbers, 1 to 90, which the end list shows as "90".
        s.MacroSubset = "001090";
        s.MacroSubsetEnable = "0";
        s.DTMFMuteDigitSelect = "1";
        s.WindDirectionSelect = "1";
        s.ISDSelect = "1";
        s.DR1Select = "0";
        s.VoiceResponse = "1";
        // Fills toll slots 1 to 10 with "191" to "1910"; slots 11 to 100 stay as startProgram left
        // them.
        for (int n = 1; n <= 10; ++n) s.TollRestrict(n) = "19" + std::to_string(n);
        s.AutoDial(1) = "5551234";
        s.AutoDial(2) = "5559876";
        s.DataSaved = true;
    }
    // Reads the list's rows as shown, each a three-digit slot number, " | " and the entry.
    QStringList tollLines() const
    {
        QStringList lines;
        auto* list = c<QListWidget>("TollRestrictList");
        for (int r = 0; r < list->count(); ++r) lines << list->item(r)->text();
        return lines;
    }
};

TEST_F(SpecialCodesTest, LoadsUnmarkedWithNoneForEmptyCodes)
{
    open();
    EXPECT_EQ(store().SpecialCodesEditState, -1);
    EXPECT_EQ(w->windowTitle(), "Special Codes");
    EXPECT_EQ(c("PreAccessSet")->text(), "NONE");
    EXPECT_EQ(c("AnswerCodeSet")->text(), "123");
    // The speech list shows "02" as "2" and holds NONE as its first entry.
    EXPECT_EQ(c<QComboBox>("DTMFSpeechSet(2)")->currentText(), "2");
    EXPECT_EQ(c<QComboBox>("DTMFSpeechSet(2)")->itemText(0), "NONE");
    EXPECT_EQ(c<QComboBox>("DTMFPortSet(1)")->count(), 8);
    // EnablePatch "12" selects both ports.
    EXPECT_EQ(c<QComboBox>("EnablePatchSet")->currentText(), "Ports 1 & 2");
    EXPECT_EQ(c<QComboBox>("cboMacroSubsetEnd")->currentText(), "90");
    // Selector value "1" chooses the first digit and compass readout.
    EXPECT_TRUE(c<QRadioButton>("FirstDigitSet")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("CompassSet")->isChecked());
    EXPECT_EQ(textColour(c("AnswerCodeSet")), UnchangedText);
    EXPECT_EQ(backColour(c<QComboBox>("DTMFPortSet(1)")), UnchangedBack);
    apply();
    // An Apply with no edits leaves DataSaved true.
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(SpecialCodesTest, PreAccessAndPreCommandNone)
{
    open();
    // Empty means none: "0", shown "NONE" after Apply.
    type(c("PreAccessSet"), "12");
    type(c("PreAccessSet"), "");
    apply();
    EXPECT_EQ(store().PreAccessPrefix, "0");
    EXPECT_FALSE(store().PreAccessPrefixChanged);
    EXPECT_EQ(c("PreAccessSet")->text(), "NONE");

    // "none" is upper-cased and refused: only the exact "NONE" means none.
    type(c("PreAccessSet"), "none");
    tp.prompts.expect("Pre Access Code")
        .withText("Pre Access Code invalid.  Must be between 1 and 3 DTMF characters")
        .withIcon(Icon::Exclamation);
    tp.prompts.expect("APPLY FAIL").withText("Changes were NOT applied due to errors");
    w->DoApply();
    tp.prompts.verify();
    // The refused Apply leaves the edit state at 10, the pre-access box's code.
    EXPECT_EQ(store().SpecialCodesEditState, 10);

    // An Apply whose only change is the pre-command prefix clears DataSaved.
    open();
    type(c("PreProgramSet"), "*12");
    apply();
    EXPECT_EQ(store().PreProgramPrefix, "*12");
    EXPECT_TRUE(store().PreProgramPrefixChanged);
    // A flag on the pre-command prefix alone is enough to clear DataSaved.
    EXPECT_FALSE(store().DataSaved);
}

TEST_F(SpecialCodesTest, FieldChecks)
{
    struct Case { const char* box; const char* value; const char* title; const char* text; };
    // A null title marks a value that passes the check on leaving, so no prompt appears and the
    // focus moves on.
    const Case cases[] = {
        {"RingNumberSet", "NONE", nullptr, nullptr},
        {"RingNumberSet", "9", "Ring Numbers", "Autopatch: Number Of Rings To Answer invalid.  Must be between 1 and 8"},
        {"APTimeOutSet", "", "AP Timeout", "Autopatch: Timeout invalid.  Must be between 1 and 32767"},
        {"APOffHookPrefixSet", "123456", "Autopatch Prefix",
         "Autopatch: Prefix invalid.  Must be between 1 and 5 DTMF characters"},
        {"AnswerCodeSet", "12e", "Answer Code", "Autopatch: Answer Code invalid.  Must be between 1 and 15 DTMF characters"},
        {"DTMFTestPrefixSet", "d#", nullptr, nullptr},
        {"DTMFRegenPrefixSet(2)", "", "User DTMF Prefix",
         "User DTMF Regenerate: User DTMF Prefix invalid.  Must be between 1 and 6 DTMF characters"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.box) + " = '" + k.value + "'");
        open();
        type(c(k.box), k.value);
        if (k.title) tp.prompts.expect(k.title).withText(k.text).withIcon(Icon::Exclamation);
        // Clicking the pre-command box leaves the box under test and runs its check.
        click(c("PreProgramSet"));
        tp.prompts.verify();
        // A refused value keeps the focus in its own box.
        EXPECT_EQ(QApplication::focusWidget(), k.title ? c(k.box) : c("PreProgramSet"));
    }
    // "NONE" is applied as it stands.
    open();
    type(c("RingNumberSet"), "NONE");
    apply();
    EXPECT_EQ(store().RingNumber, "NONE");
    EXPECT_EQ(store().DTMFTestPrefix, "D9");
}

TEST_F(SpecialCodesTest, RegenerateRows)
{
    Declarations& s = store();
    // A one-digit stored speech code is rewritten as "05" on Apply, which flags row 1 even though
    // it was not edited.
    s.DTMFSpeech(1) = "5";  // written with one digit
    s.DTMFPort(2) = "01";
    open();
    // The port list compares numbers: "01" shows white.
    EXPECT_EQ(c<QComboBox>("DTMFPortSet(2)")->currentText(), "Port 1");
    EXPECT_EQ(backColour(c<QComboBox>("DTMFPortSet(2)")), UnchangedBack);
    c<QComboBox>("DTMFSpeechSet(3)")->setCurrentIndex(0);  // NONE
    EXPECT_EQ(backColour(c<QComboBox>("DTMFSpeechSet(3)")), ChangedColour);
    // Choosing NONE on row 3 records 3 as the row edited last; Apply stores NONE as "00".
    EXPECT_EQ(s.SpecialCodesEditIndex, 3);
    apply();
    EXPECT_EQ(s.DTMFSpeech(3), "00");
    EXPECT_EQ(s.DTMFSpeech(1), "05");
    EXPECT_EQ(s.DTMFPort(2), "1");
    // Rows 1 and 2 are flagged by the rewrite of their stored form and row 3 by its edit, yet
    // SpecialCodesDirty stays false.
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(s.DTMFRegenChanged(i)) << i;
    EXPECT_FALSE(s.SpecialCodesDirty);

    // State 4 re-checks the prefix of the row edited last only.
    open();
    type(c("DTMFRegenPrefixSet(2)"), "X");
    // Typing in a row's prefix sets state 4, so Apply re-checks that prefix, refuses "X" with both
    // prompts and keeps "A2".
    EXPECT_EQ(s.SpecialCodesEditState, 4);
    tp.prompts.expect("User DTMF Prefix");
    tp.prompts.expect("APPLY FAIL");
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(s.DTMFRegenPrefix(2), "A2");
    // A click in row 3's list afterwards: nothing is re-checked.
    c<QComboBox>("DTMFPortSet(3)")->setCurrentIndex(6);
    w->DoApply();
    EXPECT_EQ(s.DTMFRegenPrefix(2), "X");
    EXPECT_EQ(s.DTMFPort(3), "123");
}

TEST_F(SpecialCodesTest, MacroSubsetIsCheckedOnEveryApply)
{
    Declarations& s = store();
    open();
    // Start 12 after end 7 is refused, and the whole Apply is refused with it: neither the subset
    // nor the pre-command edit is stored.
    c<QComboBox>("cboMacroSubsetStart")->setCurrentIndex(11);  // 12
    c<QComboBox>("cboMacroSubsetEnd")->setCurrentIndex(6);     // 7
    EXPECT_EQ(textColour(c<QComboBox>("cboMacroSubsetStart")), ChangedColour);
    type(c("PreProgramSet"), "1");
    tp.prompts.expect("Macro Subset")
        .withText("Start and End must be valid macro numbers and Start must be less than or equal to End");
    apply();
    tp.prompts.verify();
    EXPECT_EQ(s.MacroSubset, "001090");
    EXPECT_EQ(s.PreProgramPrefix, "0");
    // End 20 makes the pair valid, so Apply stores "012020".
    c<QComboBox>("cboMacroSubsetEnd")->setCurrentIndex(19);
    apply();
    EXPECT_EQ(s.MacroSubset, "012020");
    EXPECT_TRUE(s.MacroSubsetChanged);

    // A stored subset of the wrong length: refused until both halves are
    // chosen, also through the pattern's DoApply.
    s.MacroSubset = "0";
    open();
    tp.prompts.expect("Macro Subset");
    static_cast<EditorWindow&>(*w).DoApply();
    tp.prompts.verify();
    c<QComboBox>("cboMacroSubsetStart")->setCurrentIndex(0);
    tp.prompts.expect("Macro Subset");
    w->DoApply();
    tp.prompts.verify();
    c<QComboBox>("cboMacroSubsetEnd")->setCurrentIndex(4);
    w->DoApply();
    // Once both halves are chosen, index 0 and index 4 give "001005".
    EXPECT_EQ(s.MacroSubset, "001005");
}

TEST_F(SpecialCodesTest, OptionPairsNormaliseAndMark)
{
    Declarations& s = store();
    // Values outside "1"/"2" and "0"/"1" fall to the second digit and to degrees; Apply rewrites
    // them as "2" and "0" and flags both.
    s.DTMFMuteDigitSelect = "7";
    s.WindDirectionSelect = "x";
    open();
    EXPECT_TRUE(c<QRadioButton>("SecondDigitSet")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("DegreesSet")->isChecked());
    apply();
    EXPECT_EQ(s.DTMFMuteDigitSelect, "2");
    EXPECT_EQ(s.WindDirectionSelect, "0");
    EXPECT_TRUE(s.DTMFMuteDigitSelectChanged);
    EXPECT_TRUE(s.WindDirectionSelectChanged);

    // Colours: the other option alone turns red; the stored one whitens both.
    c<QRadioButton>("FirstDigitSet")->click();
    EXPECT_EQ(backColour(c<QRadioButton>("FirstDigitSet")), ChangedColour);
    EXPECT_EQ(backColour(c<QRadioButton>("SecondDigitSet")), UnchangedBack);
    c<QRadioButton>("SecondDigitSet")->click();
    EXPECT_EQ(backColour(c<QRadioButton>("FirstDigitSet")), UnchangedBack);
    EXPECT_EQ(backColour(c<QRadioButton>("SecondDigitSet")), UnchangedBack);
    EXPECT_EQ(s.SpecialCodesEditState, 0);
}

TEST_F(SpecialCodesTest, WithoutTheAutopatchBoard)
{
    Declarations& s = store();
    // Without the board, the autopatch frame is retitled and its boxes are emptied and disabled;
    // the toll entry box stays enabled but Add is disabled, and loading makes no edit.
    s.HasNalto = false;
    open();
    EXPECT_EQ(c<QGroupBox>("AutopatchFrame")->title(), "Autopatch Not Installed");
    for (const char* name : {"APHangUpPrefixSet", "APOffHookPrefixSet", "APAutoDialPrefixSet", "APTimerExtendPrefixSet",
                             "AnswerCodeSet", "RingNumberSet", "APTimeOutSet"}) {
        EXPECT_EQ(c(name)->text(), "") << name;
        EXPECT_FALSE(c(name)->isEnabled()) << name;
    }
    for (const char* name : {"AutoDialSlotSet", "EnablePatchSet"}) EXPECT_FALSE(c<QComboBox>(name)->isEnabled());
    EXPECT_FALSE(c<QPushButton>("TollAdd")->isEnabled());
    EXPECT_TRUE(c("TollRestrictSet")->isEnabled());
    EXPECT_EQ(s.SpecialCodesEditState, -1);
    type(c("DTMFTestPrefixSet"), "C1");
    apply();
    // Apply of another edit leaves the autopatch values and their flags untouched, and afterwards
    // the answer-code box shows the stored "123".
    EXPECT_EQ(s.APHangUpPrefix, "*0");
    EXPECT_EQ(s.AnswerCode, "123");
    EXPECT_FALSE(s.APHangUpPrefixChanged);
    EXPECT_EQ(c("AnswerCodeSet")->text(), "123");

    // Cancel Changes shows them again too.
    open();
    type(c("DTMFTestPrefixSet"), "C2");
    tp.prompts.expect("SPECIAL CODES/AUTOPATCH CANCEL CHANGES", Answer::Yes)
        .withText("This will cancel all Special Codes/Autopatch changes made since your last Special "
                  "Codes/Autopatch 'Apply' or Special Codes/Autopatch 'Cancel Changes'\r\n\r\nYes to proceed, No "
                  "to return to editing without cancelling");
    click(c<QPushButton>("CancelChanges"));
    tp.prompts.verify();
    // Cancel reloads the applied "C1" and also shows the stored ring number in the disabled box.
    EXPECT_EQ(c("DTMFTestPrefixSet")->text(), "C1");
    EXPECT_EQ(c("RingNumberSet")->text(), "3");
    EXPECT_EQ(s.SpecialCodesEditState, -1);
}

TEST_F(SpecialCodesTest, KeptFlagsClearDataSavedAndUnlockChangesNothing)
{
    Declarations& s = store();
    // A stored value that fits neither option, with its flag already set, is kept as it stands on
    // Apply.
    s.ISDSelect = "weird";
    s.ISDSelectChanged = true;
    open();
    int opened = 0;
    // Counts how often the unlock window is requested through the shell hook.
    shellServices().showUnlockWindow = [&] { ++opened; };
    type(c("AnswerCodeSet"), "55");
    // Unlock opens the window once and leaves both the pending edit state and the changed colour
    // in place.
    click(c<QPushButton>("cmdUnlock"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(s.SpecialCodesEditState, 6);
    EXPECT_EQ(textColour(c("AnswerCodeSet")), ChangedColour);
    // Typing the stored code back means the answer code is not flagged, but the flag that was
    // already set still clears DataSaved.
    type(c("AnswerCodeSet"), "123");
    apply();
    EXPECT_EQ(s.ISDSelect, "weird");
    EXPECT_FALSE(s.AnswerCodeChanged);
    EXPECT_FALSE(s.DataSaved);  // the loader's ISDSelectChanged still stands
    // The button does nothing while no window is plugged in.
    shellServices().showUnlockWindow = nullptr;
    click(c<QPushButton>("cmdUnlock"));
}

// ---- Autodial memories and toll restrictions ---------------------------------------

TEST_F(SpecialCodesTest, TollListAddAndDelete)
{
    Declarations& s = store();
    open();
    EXPECT_EQ(tollLines().size(), 10);
    // Each row shows the slot number padded to three digits, then the entry.
    EXPECT_EQ(tollLines().front(), "001 | 191");
    auto* list = c<QListWidget>("TollRestrictList");
    // Deleting row 4 empties slot 5 and marks the frame's caption.
    list->item(4)->setSelected(true);
    click(c<QPushButton>("TollDelete"));
    EXPECT_EQ(textColour(c<QGroupBox>("TollFrame")), ChangedColour);
    // The added entry is trimmed and takes the freed slot 5; it shows at the end of the list until
    // Apply reorders the rows by slot.
    type(c("TollRestrictSet"), "  1976 ");
    click(c<QPushButton>("TollAdd"));
    EXPECT_EQ(tollLines().back(), "005 | 1976");
    EXPECT_EQ(c("TollRestrictSet")->text(), "");
    EXPECT_EQ(s.SpecialCodesEditState, 0);
    apply();
    EXPECT_EQ(tollLines().at(4), "005 | 1976");
    EXPECT_EQ(s.TollRestrict(5), "1976");
    // Only slot 5 is flagged, and SpecialCodesDirty is set.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(s.TollRestrictChanged(n), n == 5) << n;
    EXPECT_TRUE(s.SpecialCodesDirty);
    // From now on every Apply clears DataSaved.
    s.DataSaved = true;
    apply();
    EXPECT_FALSE(s.DataSaved);

    // Re-adding the stored entry turns the caption black.
    list->item(0)->setSelected(true);
    click(c<QPushButton>("TollDelete"));
    type(c("TollRestrictSet"), "191");
    click(c<QPushButton>("TollAdd"));
    EXPECT_EQ(textColour(c<QGroupBox>("TollFrame")), UnchangedText);

    // Nothing selected; a blank entry does nothing at all.
    list->clearSelection();
    // Delete with nothing selected prompts and removes nothing; an entry of blanks only is not
    // added.
    tp.prompts.expect("Toll Restrict").withText("Nothing was selected for delete");
    click(c<QPushButton>("TollDelete"));
    tp.prompts.verify();
    type(c("TollRestrictSet"), "   ");
    click(c<QPushButton>("TollAdd"));
    EXPECT_EQ(tollLines().size(), 10);
}

TEST_F(SpecialCodesTest, TollListFullAndTyping)
{
    Declarations& s = store();
    // All 100 slots are filled, so Add is refused and the typed text stays in the box.
    for (int n = 1; n <= 100; ++n) s.TollRestrict(n) = "9" + std::to_string(n);
    open();
    type(c("TollRestrictSet"), "abc");
    tp.prompts.expect("Toll Restrict")
        .withText("You have used all 100 of your Toll Restrictions (Blacklist).  You cannot enter additional "
                  "restrictions until you delete one or more existing restrictions\r\n\r\nToll restriction was NOT "
                  "added");
    click(c<QPushButton>("TollAdd"));
    tp.prompts.verify();
    EXPECT_EQ(c("TollRestrictSet")->text(), "abc");
    // "|" beeps and is dropped; lower case stays.
    QTest::keyClicks(c("TollRestrictSet"), "d|e");
    EXPECT_EQ(c("TollRestrictSet")->text(), "abcde");
    EXPECT_EQ(tp.prompts.beeps(), 1);
    // Deleting slot 1 frees room, so Add then fills slot 1.
    c<QListWidget>("TollRestrictList")->item(0)->setSelected(true);
    click(c<QPushButton>("TollDelete"));
    click(c<QPushButton>("TollAdd"));
    apply();
    EXPECT_EQ(s.TollRestrict(1), "abcde");
}

TEST_F(SpecialCodesTest, AutodialSlots)
{
    Declarations& s = store();
    open();
    EXPECT_EQ(c("AutoDialNumberSet")->text(), "5551234");
    // Editing the test prefix sets state 9; choosing another autodial slot only shows its number
    // and keeps state 9.
    type(c("DTMFTestPrefixSet"), "C1");
    auto* slotList = c<QComboBox>("AutoDialSlotSet");
    slotList->setCurrentIndex(1);
    EXPECT_EQ(c("AutoDialNumberSet")->text(), "5559876");
    EXPECT_EQ(s.SpecialCodesEditState, 9);  // choosing a slot is no edit
    // Index 199 is slot 200; typing a number there sets state 0 and marks the box.
    slotList->setCurrentIndex(199);
    type(c("AutoDialNumberSet"), "555abc");
    EXPECT_EQ(s.SpecialCodesEditState, 0);
    EXPECT_EQ(textColour(c("AutoDialNumberSet")), ChangedColour);
    apply();
    // Apply upper-cases the number, flags slot 200 only, then returns the slot list to slot 1 and
    // shows its number.
    EXPECT_EQ(s.AutoDial(200), "555ABC");
    EXPECT_TRUE(s.AutoDialChanged(200));
    EXPECT_FALSE(s.AutoDialChanged(1));
    EXPECT_EQ(slotList->currentIndex(), 0);
    EXPECT_EQ(c("AutoDialNumberSet")->text(), "5551234");
}

} // namespace
} // namespace pelix::test
