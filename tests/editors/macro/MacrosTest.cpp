// The macro editor: checks and warnings of the three kinds, the function
// list, the selectors, the port restrictions and the receiver macros.

#include "editors/EditorFixture.h"

#include "editors/macro/ui/Macros.h"
#include "lookups/Init_Macros.h"
#include "lookups/MacroText.h"
#include "editors/macro/ui/MessageMacros.h"
#include "editors/ui/Editors.h"
#include "shell/Startup.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace pelix::test {

namespace {

// `count` function numbers from lo to hi that the catalogue holds, joined by blanks.
std::string functions(int lo, int hi, int count)
{
    // Walks upward from lo, skipping numbers CheckMacroString rejects (non-zero) and stopping once
    // count are taken or hi is passed; e.g. if 1 and 3 pass and 2 fails, functions(1, 5, 2) gives
    // "1 3". With too few matches the string is just shorter.
    std::string out;
    for (int f = lo; f <= hi && count > 0; ++f) {
        if (CheckMacroString(std::to_string(f)) != 0) continue;
        out += (out.empty() ? "" : " ") + std::to_string(f);
        --count;
    }
    return out;
}

// Returns the lowest number the catalogue rejects; the loop has no upper bound, so the catalogue
// must have a gap somewhere.
int noFunction()
{
    for (int f = 1;; ++f)
        if (CheckMacroString(std::to_string(f)) != 0) return f;
}

class MacrosTest : public EditorTest<Macros> {
protected:
    void SetUp() override
    {
        startProgram();
        CopyMacroFunctions();  // as a load does
        Declarations& s = store();
        // Codes are "4836" plus the overall number: short macro 5 gets "483645", which the load
        // test reads back.
        for (int n = 1; n <= 40; ++n) s.Macro(n) = "NONE STORED", s.MacroCode(n) = "4836" + std::to_string(n);
        for (int n = 1; n <= 50; ++n)
            s.ShortMacro(n) = "NONE STORED", s.ShortMacroCode(n) = "4836" + std::to_string(n + 40);
        for (int n = 1; n <= 15; ++n)
            s.ExtendedMacro(n) = "NONE STORED", s.ExtendedMacroCode(n) = "4836" + std::to_string(n + 90);
        for (int m = 1; m <= 105; ++m) s.PortToAllow(m) = "123";
        s.Macro(1) = "1 2";
        // Macro 2 holds two real catalogue functions, found by lookup rather than fixed numbers.
        s.Macro(2) = functions(1, 255, 2);
        for (int p = 1; p <= 3; ++p) s.RcvMacroActive(p) = "5", s.RcvMacroInactive(p) = "6";
        // Macro 3's restriction of "12" is what the port selector shows as "Ports 1 & 2" once
        // macro 3 is chosen.
        s.PortToAllow(3) = "12";
        s.DataSaved = true;
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(w.get(), name); }
    QTabWidget* tabs() const { return child<QTabWidget>(w.get(), "SSTab1"); }
    void showTab(int tab) { tabs()->setCurrentIndex(tab); }
    // Leaves the box for a control that causes validation.
    void leave() { click(box("CharCounter")); }
    void expectWarning(const std::string& title, const std::string& text)
    {
        // The warning must carry the exclamation icon and a lone OK button, not only the right
        // text.
        tp.prompts.expect(title).withText(text).withIcon(Icon::Exclamation).withButtons(Buttons::OK);
    }
    void doubleClickFunction(int row)
    {
        // Makes the row current and then double-clicks that same item, so the row is both selected
        // and activated.
        auto* list = child<QListWidget>(w.get(), "FunctionList");
        list->setCurrentRow(row);
        emit list->itemDoubleClicked(list->item(row));
    }
    // Matches the list's UserRole data against a function number; heading and spacer rows carry 0,
    // so rowOf(0) finds one, and -1 means no row matches.
    int rowOf(int function)
    {
        auto* list = child<QListWidget>(w.get(), "FunctionList");
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->data(Qt::UserRole).toInt() == function) return r;
        return -1;
    }
};

TEST_F(MacrosTest, LoadsBlackWithTheSelectorsOnMacroOneAndPortOne)
{
    open();
    EXPECT_EQ(box("MacroSet(1)")->text(), "1 2");
    EXPECT_EQ(box("ShortMacroCodeSet(5)")->text(), "483645");
    EXPECT_EQ(combo("PortToAllow")->currentText(), "All Ports");
    EXPECT_EQ(combo("RcvMacroActiveSet")->currentText(), "5");
    EXPECT_EQ(combo("RcvMacroInactiveSet")->currentText(), "6");
    EXPECT_EQ(child<QLabel>(w.get(), "NumberFunctionsLabel")->text(), "  15 Max");
    EXPECT_EQ(textColour(box("MacroSet(1)")), UnchangedText);
    EXPECT_EQ(store().MacrosEditState, -1);
    // Every catalogue row plus the heading and spacer rows.
    EXPECT_EQ(child<QListWidget>(w.get(), "FunctionList")->count(), 955);
    tp.prompts.verify();

    // The counter shows macro 1, not the last box the display wrote.
    store().HasEEPROM = true;
    // The last box the display fills gets 20 functions; the counter must still show 2, the count
    // for macro 1's "1 2".
    store().ExtendedMacro(15) = functions(1, 255, 20);
    open();
    EXPECT_EQ(box("CharCounter")->text(), "2");
}

TEST_F(MacrosTest, SlotLimitWarnsWhileTypingKeepsTheTextAndRefusesTheLeave)
{
    open();
    showTab(4);
    const std::string seven = functions(1, 255, 7);
    std::string typed = seven;
    // Two extra blanks before the second function: the text typed differs from seven, but the slot
    // count is the same.
    typed.insert(typed.find(' '), "  ");  // leaving rewrites it with single blanks, warning once
    expectWarning("Macro 45", "Macro is using more than 6 slots");
    type(box("ShortMacroSet(5)"), typed);
    tp.prompts.verify();
    // Nothing is cut: the whole text is the working value until the box refuses it.
    EXPECT_EQ(w->working(store().ShortMacro(5)), typed);
    expectWarning("Macro 45", "Macro is using more than 6 slots");
    leave();
    tp.prompts.verify();
    EXPECT_EQ(box("ShortMacroSet(5)")->text().toStdString(), seven);
    EXPECT_TRUE(box("ShortMacroSet(5)")->hasFocus());
    // Apply re-checks it and stores nothing.
    expectWarning("Macro 45", "Macro is using more than 6 slots");
    expectWarning("APPLY FAIL", "Changes were NOT applied due to errors");
    // Apply runs the same check, warns again, then reports the failure, so the stored slot keeps
    // "NONE STORED".
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(store().ShortMacro(5), "NONE STORED");
}

TEST_F(MacrosTest, TwoSlotFunctionsPassTheFirstKindAndFailTheSecond)
{
    // Functions 256 to 510 take two slots each, so seven of them need 14, as the assertion checks.
    const std::string seven = functions(256, 510, 7);
    ASSERT_EQ(MacroByteCount(seven), 14);
    open();
    // The first kind accepts 14 slots without a prompt and the counter shows them; the second kind
    // warns while they are still being typed.
    type(box("MacroSet(7)"), seven);
    leave();
    tp.prompts.verify();
    EXPECT_EQ(box("CharCounter")->text(), "14");
    showTab(4);
    expectWarning("Macro 45", "Macro is using more than 6 slots");
    type(box("ShortMacroSet(5)"), seven);
    tp.prompts.verify();
}

TEST_F(MacrosTest, InvalidFunctionTitlesEndInABlankForTheSecondAndThirdKinds)
{
    store().HasEEPROM = true;
    const std::string bad = std::to_string(noFunction());
    open();
    const struct { int tab; const char* name; std::string title; } cases[] = {
        {1, "MacroSet(12)", "Macro 12"}, {4, "ShortMacroSet(5)", "Macro 45 "}, {7, "ExtendedMacroSet(2)", "Macro 92 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showTab(c.tab);
        type(box(c.name), "1 " + bad);
        expectWarning(c.title, "Macro contains invalid macro functions");
        leave();
        tp.prompts.verify();
        EXPECT_TRUE(box(c.name)->hasFocus());
        // Valid text lets the box release the focus before the next case switches tabs.
        type(box(c.name), "1");
        leave();
    }
}

TEST_F(MacrosTest, CodesDefaultWhenEmptiedAndRefuseNineCharacters)
{
    open();
    showTab(4);
    // An emptied code goes back to its default, here "483645".
    type(box("ShortMacroCodeSet(5)"), "");
    leave();
    EXPECT_EQ(box("ShortMacroCodeSet(5)")->text(), "483645");
    type(box("ShortMacroCodeSet(5)"), "123456789");
    expectWarning("Macro Code 45", "Macro Code must be 1 to 8 characters DTMF characters");
    leave();
    tp.prompts.verify();
    type(box("ShortMacroCodeSet(5)"), "*45#");
    leave();
    showTab(0);
    // The wording of each kind's code message is checked exactly, and the two texts differ.
    type(box("MacroCodeSet(3)"), "12E");
    expectWarning("Macro Code 3", "Macro Code must be 1 to 8 DTMF characters");
    leave();
    tp.prompts.verify();
}

TEST_F(MacrosTest, EmptyMacroFocusIsAnEditAndNoneIsNormalised)
{
    open();
    // Focusing an empty slot counts as an edit: the box blanks, the counter reads 0, the colour
    // and edit state change.
    click(box("MacroSet(7)"));
    EXPECT_EQ(box("MacroSet(7)")->text(), "");
    EXPECT_EQ(box("CharCounter")->text(), "0");
    EXPECT_EQ(textColour(box("MacroSet(7)")), ChangedColour);
    EXPECT_EQ(store().MacrosEditState, Macros::MacroCode1);
    // Leaving it blank restores "NONE STORED" with the unchanged colour, but the edit state stays
    // set.
    leave();
    EXPECT_EQ(box("MacroSet(7)")->text(), "NONE STORED");
    EXPECT_EQ(textColour(box("MacroSet(7)")), UnchangedText);
    EXPECT_EQ(store().MacrosEditState, Macros::MacroCode1);

    // Lower case "none" and runs of blanks are rewritten on leave.
    type(box("MacroSet(8)"), "none");
    leave();
    EXPECT_EQ(box("MacroSet(8)")->text(), "NONE STORED");
    type(box("MacroSet(9)"), "  1   2 ");
    leave();
    EXPECT_EQ(box("MacroSet(9)")->text(), "1 2");
    tp.prompts.verify();

    // An empty macro clicked while the box left is refused: the focus never
    // arrived, the slot keeps its text and is not stored empty.
    open();
    // With desktop-like focus, the refused move to macro 7 leaves the focus on macro 3 and the
    // slot never blanked.
    WindowManagerFocus wm(tp.prompts);
    type(box("MacroSet(3)"), std::to_string(noFunction()));
    tp.prompts.expect("Macro 3");
    click(box("MacroSet(7)"));
    wm.settle();
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), box("MacroSet(3)"));
    EXPECT_EQ(box("MacroSet(7)")->text(), "NONE STORED");
    type(box("MacroSet(3)"), "1");
    apply();
    wm.settle();
    EXPECT_EQ(store().Macro(3), "1");
    EXPECT_EQ(store().Macro(7), "NONE STORED");
    EXPECT_FALSE(store().MacroChanged(7));
}

TEST_F(MacrosTest, FunctionListInsertsIntoTheMacroOfTheBoxFocusedLast)
{
    open();
    const int function = std::stoi(functions(1, 255, 1));
    // Nothing focused yet: macro 1 of the first kind.
    doubleClickFunction(rowOf(function));
    // With nothing focused yet, the function is appended to macro 1 after a blank.
    EXPECT_EQ(box("MacroSet(1)")->text().toStdString(), "1 2 " + std::to_string(function));
    // A heading or spacer row inserts nothing.
    doubleClickFunction(rowOf(0));
    EXPECT_EQ(box("MacroSet(1)")->text().toStdString(), "1 2 " + std::to_string(function));
    // The code box of macro 52 sends it to ShortMacroSet(12).
    showTab(5);
    // A code box also chooses the target: code 52 is short macro 12 (12 + 40), whose text is still
    // empty.
    click(box("ShortMacroCodeSet(12)"));
    doubleClickFunction(rowOf(function));
    EXPECT_EQ(w->working(store().ShortMacro(12)), std::to_string(function));
    EXPECT_EQ(store().MacrosEditState, Macros::MacroCode2);
    // The tool tip names the functions.
    QEvent tip(QEvent::ToolTip);
    QApplication::sendEvent(box("ShortMacroSet(12)"), &tip);
    EXPECT_EQ(box("ShortMacroSet(12)")->toolTip().toStdString(), MacroDescription(std::to_string(function)));
}

TEST_F(MacrosTest, SelectorsKeepTheEditStateAndPortRestrictionsMarkTheirOwnArea)
{
    open();
    showTab(8);
    // Typing into a box on a hidden tab sets the edit state, and the selector changes after it
    // leave that state as it is.
    type(box("MacroCodeSet(3)"), "77");  // off-page boxes still take text
    EXPECT_EQ(store().MacrosEditState, Macros::MacroCodeCode1);
    combo("MacroNum")->setCurrentIndex(2);
    EXPECT_EQ(combo("PortToAllow")->currentText(), "Ports 1 & 2");
    combo("RcvMacroPortSet")->setCurrentIndex(1);
    EXPECT_EQ(store().MacrosEditState, Macros::MacroCodeCode1);
    w->DoApply();
    // Resets the flags so the next steps show only what the port restriction and receiver changes
    // set.
    store().MacrosDirty = false;
    store().DataSaved = true;

    // A port restriction holds the guard (state 0) and marks only its own area.
    combo("PortToAllow")->setCurrentIndex(0);  // "Port 1"
    EXPECT_EQ(textColour(combo("PortToAllow")), ChangedColour);
    EXPECT_EQ(store().MacrosEditState, 0);
    w->DoApply();
    EXPECT_EQ(store().PortToAllow(3), "1");
    EXPECT_TRUE(store().PortToAllowChanged(3));
    // A restriction change marks only its own dirty flag, not MacrosDirty.
    EXPECT_TRUE(store().PortToAllowDirty);
    EXPECT_FALSE(store().MacrosDirty);
    EXPECT_FALSE(store().DataSaved);

    // A receiver macro of port 2.
    combo("RcvMacroActiveSet")->setCurrentIndex(combo("RcvMacroActiveSet")->findText("12"));
    EXPECT_EQ(store().MacrosEditState, 0);
    w->DoApply();
    EXPECT_EQ(store().RcvMacroActive(2), "12");
    EXPECT_TRUE(store().RcvMacroActiveChanged(2));
    EXPECT_FALSE(store().RcvMacroActiveChanged(1));
    EXPECT_TRUE(store().MacrosDirty);
    tp.prompts.verify();
}

TEST_F(MacrosTest, WithoutTheEEPROMTheThirdKindIsClosedAndHighReceiverMacrosWarn)
{
    store().RcvMacroInactive(2) = "95";
    store().RcvMacroActive(3) = "100";
    store().ExtendedMacro(1) = "1";
    open();
    // Without the EEPROM, the third kind's tab is disabled, its boxes stay empty and the macro
    // selector stops at 90.
    EXPECT_FALSE(tabs()->isTabEnabled(7));
    EXPECT_FALSE(box("ExtendedMacroCodeSet(1)")->isEnabled());
    EXPECT_EQ(box("ExtendedMacroSet(1)")->text(), "");
    EXPECT_EQ(combo("MacroNum")->count(), 90);
    const std::string fix = " You need to change this so it falls within the range of 1 - 90";
    // Entering the receiver tab warns for each high receiver macro, the inactive one before the
    // active one.
    tp.prompts.expect("ERROR").withText(
        "One of your RCV Inactive Macros is using a Macro above #90 yet you do not have the EEPROM installed." + fix);
    tp.prompts.expect("ERROR").withText(
        "One of your RCV Active Macros is using a Macro above #90 yet you do not have the EEPROM installed." + fix);
    clickTab(tabs(), 8);
    tp.prompts.verify();
    EXPECT_EQ(child<QLabel>(w.get(), "NumberFunctionsLabel")->text(), "    6 Max");
    // Apply still stores the third kind as it is.
    w->DoApply();
    EXPECT_EQ(store().ExtendedMacro(1), "1");
    EXPECT_FALSE(store().ExtendedMacroChanged(1));
}

TEST_F(MacrosTest, MacroOneNoticeAfterLoadApplyAndCancel)
{
    const char* notice = "Macro 1 is a special case and is run whenever the Tarvok starts up. Plan accordingly";
    open();
    // The notice comes only on the first focus of macro 1 after a load; apply and cancel each
    // bring it back, even when cancel is answered No.
    tp.prompts.expect("").withText(notice).withIcon(Icon::None);
    click(box("MacroSet(1)"));
    tp.prompts.verify();
    leave();
    click(box("MacroSet(1)"));  // shown once
    leave();
    apply();
    tp.prompts.expect("").withText(notice);
    click(box("MacroSet(1)"));
    tp.prompts.verify();
    leave();
    tp.prompts.expect("MACRO CANCEL CHANGES", Answer::No).withIcon(Icon::Question);
    click(child<QPushButton>(w.get(), "CancelChanges"));
    tp.prompts.expect("").withText(notice);
    click(box("MacroSet(1)"));
    tp.prompts.verify();

    // With the focus moving as on a desktop: the notice, shown as the focus
    // arrives, does not come back when the window gets the focus back.
    open();
    WindowManagerFocus wm(tp.prompts);
    tp.prompts.expect("").withText(notice);
    click(box("MacroSet(1)"));
    wm.settle();
    tp.prompts.verify();
    // One message box during the focus settle: the refocus that follows the notice does not show
    // it again.
    EXPECT_EQ(wm.boxes(), 1);
    EXPECT_EQ(QApplication::focusWidget(), box("MacroSet(1)"));
    click(box("MacroSet(2)"));
    wm.settle();
    EXPECT_EQ(QApplication::focusWidget(), box("MacroSet(2)"));
}

TEST_F(MacrosTest, TheShellOpensBothEditorsBehindTabs2And6)
{
    // The main window is destroyed at the end of the block, before the editor registrations and
    // shell services are cleared so later tests start without them.
    registerEditors();
    {
        PelixMain main;
        store().FileLoaded = true;
        EXPECT_NE(qobject_cast<Macros*>(main.editor(2, true)), nullptr);
        EXPECT_NE(qobject_cast<MessageMacros*>(main.editor(6, true)), nullptr);
    }
    for (int tab = 0; tab < PelixMain::TabCount; ++tab) registerEditor(tab, {});
    shellServices() = ShellServices{};
}

} // namespace

} // namespace pelix::test
