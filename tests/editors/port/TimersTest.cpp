#include "editors/EditorFixture.h"

#include "editors/port/ui/Timers.h"
#include "database/Loader.h"
#include "shell/Startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace pelix::test {

namespace {

class TimersTest : public EditorTest<Timers> {
protected:
    void SetUp() override
    {
        startProgram();
        fillTimers();
        open();
    }

    QComboBox* combo(const QString& name) const { return control<QComboBox>(name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QTabWidget* pages() const { return control<QTabWidget>("SSTab1"); }
    void page(int index) { pages()->setCurrentIndex(index); }
};

TEST_F(TimersTest, LoadsUnmarkedWithEveryValueShown)
{
    EXPECT_EQ(store().TimersEditState, -1);
    EXPECT_EQ(box("HangTimer2(3)")->text(), "20");
    EXPECT_EQ(box("FanTimer")->text(), "5");
    EXPECT_EQ(combo("InActivityMacroSet(1)")->currentText(), "5");
    EXPECT_EQ(combo("MessageNumSet(8)")->currentText(), "22");  // P3MessageNum(2)
    EXPECT_EQ(combo("TOTResetSet(2)")->currentText(), "After CT Seg 1");
    EXPECT_EQ(combo("TailMessageNumSet(3)")->currentText(), "1");
    EXPECT_TRUE(child<QCheckBox>(w.get(), "FanSelect")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w.get(), "TimeoutLinkSet")->isChecked());
    for (QLineEdit* b : w->findChildren<QLineEdit*>()) EXPECT_EQ(textColour(b), UnchangedText) << b->objectName().toStdString();
    for (QComboBox* c : w->findChildren<QComboBox*>()) EXPECT_EQ(backColour(c), UnchangedBack) << c->objectName().toStdString();
    EXPECT_EQ(child<QLabel>(w.get(), "MinHours(2)")->text(), "Minutes");
    EXPECT_EQ(pages()->currentIndex(), 0);
}

// Leaving a box runs its check: edge values in and out, the exact warning.
TEST_F(TimersTest, FieldChecksOnLeaving)
{
    struct Case {
        const char* box;
        int page;           // SSTab1 page holding it
        const char* pid;    // PIDTimer of the port first, or nullptr
        const char* value;
        const char* title;  // nullptr: passes
        const char* text;
        const char* shown = nullptr;  // the box afterwards, when not the value
    };
    const Case cases[] = {
        {"HangTimer1(1)", 0, nullptr, "255", nullptr, nullptr},
        {"HangTimer1(1)", 0, nullptr, "256", "Port 1: Hang Timer",
         "Invalid Hang Timer, must be whole number between 0 and 255"},
        {"HangTimer3(2)", 1, nullptr, "NONE", nullptr, nullptr},
        {"HangTimer2(1)", 0, nullptr, "  ", nullptr, nullptr, "0"},
        {"TimeOutTimer(2)", 1, nullptr, "0", nullptr, nullptr},
        {"TimeOutTimer(2)", 1, nullptr, "15", nullptr, nullptr},
        {"TimeOutTimer(2)", 1, nullptr, "14", "Port 2: Timeout Timer",
         "Invalid Timeout Timer, must be between 15 and 32767"},
        {"TimeOutTimer(2)", 1, nullptr, "32768", "Port 2: Timeout Timer",
         "Invalid Timeout Timer, must be between 15 and 32767"},
        {"TOTResetTimerSet(1)", 0, nullptr, "", "Port 1: Timeout Reset Timer",
         "Invalid Timeout Reset Timer, must be between 10 and 200", "0"},
        {"TOTResetTimerSet(1)", 0, nullptr, "NONE", nullptr, nullptr},
        {"TOTResetTimerSet(1)", 0, nullptr, "abc", "Port 1: Timeout Reset Timer",
         "Invalid Timeout Reset Timer, must be between 10 and 200"},
        {"PIDTimer(3)", 2, nullptr, "256", "Port 3: Pending ID Timer", "Invalid PID Timer, must be between 0 and 255"},
        {"IDSpeakTimer(1)", 0, "2", "120", nullptr, nullptr},
        {"IDSpeakTimer(1)", 0, "2", "121", "Port 1: Pending ID Speech Timer",
         "Invalid Pending ID Speech Timer, cannot be more than value of Pending ID Timer"},
        {"IDSpeakTimer(1)", 0, "0", "15300", nullptr, nullptr},
        {"IDSpeakTimer(1)", 0, "0", "15301", "Port 1: Pending ID Speech Timer",
         "Invalid Pending ID Speech Timer, cannot be more than value of Pending ID Timer"},
        {"DTMFTimer(1)", 0, nullptr, "100", "Port 1: DTMF Mute Timer", "Invalid DTMF Timer, must be between 0 and 99"},
        {"KerchunkTimer(1)", 0, nullptr, "32000", nullptr, nullptr},
        {"KerchunkTimeoutSet(2)", 1, nullptr, "256", "Port 2: Kerchunk Timeout",
         "Invalid Kerchunk Timeout Timer, must be between 0 and 255"},
        {"AnnounceTimer(1)", 0, nullptr, "3601", "Port 1: TailMessage Timer",
         "TailMessage Timer invalid, must be between 0 and 3600"},
        {"TailCounterSet(3)", 2, nullptr, "255", "Tail Counter", "Tail Counter Port 3 invalid.  Must be between 0 and 254"},
        {"InactiveTimer(1)", 0, nullptr, "256", "Port 1: Inactivity Timer",
         "Invalid Inactivity Timer, must be between 0 and 255"},
        {"CTCSSTimer(1)", 0, nullptr, "256", "Port 1: Encode Timer", "Invalid CTCSS Timer, must be between 0 and 255"},
        {"IIDTimer(1)", 0, nullptr, "256", "Port 1: Initial ID Timer", "Invalid IID Timer, must be between 0 and 255"},
        {"AuxTimer(2)", 3, nullptr, "32768", "Aux Audio Timer 2", "Aux Timer invalid, must be between 0 and 32767"},
        {"FanTimer", 3, nullptr, "256", "Fan Timer", "Fan Timer invalid, must be between 0 and 255"},
        {"XmtDelaySet", 3, nullptr, "32767", nullptr, nullptr},
        {"XmtDelaySet", 3, nullptr, "-1", "Speech/CW Delay Before Transmit",
         "Speech/CW Delay Before Transmit invalid, must be between 0 and 32767"},
        {"GeneralTimerSet(4)", 3, nullptr, "40000", "General Timer 4",
         "General Timer invalid, must be between 0 and 32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.value + "'");
        open();
        page(c.page);
        const int port = c.page + 1;
        if (c.pid) {
            type(box(QString("PIDTimer(%1)").arg(port)), c.pid);
            click(box(QString("HangTimer1(%1)").arg(port)));
        }
        QLineEdit* b = box(c.box);
        type(b, c.value);
        if (c.title) tp.prompts.expect(c.title).withText(c.text).withIcon(Icon::Exclamation).withButtons(Buttons::OK);
        // Leave for another box of the page.
        const bool onGlobal = c.page == 3;
        QLineEdit* other = onGlobal ? box(b->objectName() == "XmtDelaySet" ? "FanTimer" : "XmtDelaySet")
                                    : box(QString(b->objectName().startsWith("HangTimer1") ? "IIDTimer(%1)" : "HangTimer1(%1)").arg(port));
        click(other);
        tp.prompts.verify();
        EXPECT_EQ(QApplication::focusWidget(), c.title ? static_cast<QWidget*>(b) : other);
        EXPECT_EQ(b->text().toStdString(), c.shown ? c.shown : c.value);
    }
}

TEST_F(TimersTest, RefusedValueStopsApplyWithOneWarning)
{
    type(box("HangTimer1(1)"), "300");
    tp.prompts.expect("Port 1: Hang Timer");
    click(button("Apply"));
    tp.prompts.verify();
    EXPECT_EQ(tp.prompts.log().size(), 1u);
    EXPECT_EQ(store().HangTime1(1), "10");
    EXPECT_EQ(store().TimersEditState, Timers::HangTimer1Code);
    EXPECT_EQ(QApplication::focusWidget(), box("HangTimer1(1)"));

    // The accelerator clicks without a focus move: the check still stops it.
    tp.prompts.expect("Port 1: Hang Timer");
    accelerator(w.get(), 'a');
    tp.prompts.verify();
    EXPECT_EQ(store().HangTime1(1), "10");

    // Leaving by keyboard.
    tp.prompts.expect("Port 1: Hang Timer");
    QTest::keyClick(box("HangTimer1(1)"), Qt::Key_Tab);
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), box("HangTimer1(1)"));
}

TEST_F(TimersTest, ApplyRecheckFailsWithApplyFail)
{
    // A value put in by code has not been left yet: Apply's re-check catches it.
    box("TOTResetTimerSet(2)")->setText("5");
    page(1);
    tp.prompts.expect("Port 2: Timeout Reset Timer").withText("Invalid Timeout Reset Timer, must be between 10 and 200");
    tp.prompts.expect("APPLY FAIL").withText("Changes were NOT applied due to errors").withIcon(Icon::Exclamation);
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(store().TOTResetTimer(2), "50");
    EXPECT_EQ(store().TimersEditState, Timers::TOTResetTimerCode);
}

TEST_F(TimersTest, CancelChangesLeavesThePendingCheckAlone)
{
    QLineEdit* hang = box("HangTimer1(1)");
    type(hang, "999");
    const std::string question =
        "This will cancel all Timer changes made since your last Timer 'Apply' or Timer 'Cancel'\r\n\r\n"
        "Yes to proceed, No to return to editing without cancelling";
    tp.prompts.expect("TIMER CANCEL CHANGES", Answer::No).withText(question).withButtons(Buttons::YesNo).withIcon(Icon::Question);
    click(button("CancelChanges"));
    tp.prompts.verify();
    EXPECT_EQ(hang->text(), "999");
    EXPECT_EQ(textColour(hang), ChangedColour);

    tp.prompts.expect("TIMER CANCEL CHANGES", Answer::Yes);
    click(button("CancelChanges"));
    tp.prompts.verify();
    EXPECT_EQ(hang->text(), "10");
    EXPECT_EQ(textColour(hang), UnchangedText);
    EXPECT_EQ(store().TimersEditState, -1);
    // The restored value passes when the check finally runs.
    click(box("IIDTimer(1)"));
    EXPECT_EQ(tp.prompts.log().size(), 2u);
}

TEST_F(TimersTest, CheckStaysPendingAcrossAControlThatDoesNotValidate)
{
    auto* tokens = new QListWidget(w.get());
    tokens->setObjectName("TokenList");
    tokens->addItem("1");
    tokens->show();
    w->guard().setCausesValidation(tokens, false);
    type(box("HangTimer1(1)"), "256");
    click(tokens);
    EXPECT_EQ(QApplication::focusWidget(), tokens);
    EXPECT_TRUE(tp.prompts.log().empty());
    tp.prompts.expect("Port 1: Hang Timer");
    click(box("IIDTimer(1)"));
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), box("HangTimer1(1)"));
}

TEST_F(TimersTest, PageChangeRunsThePendingCheck)
{
    type(box("HangTimer1(1)"), "256");
    tp.prompts.expect("Port 1: Hang Timer");
    clickTab(pages(), 2);
    tp.prompts.verify();
    EXPECT_EQ(pages()->currentIndex(), 0);

    type(box("HangTimer1(1)"), "25");
    clickTab(pages(), 2);
    EXPECT_EQ(pages()->currentIndex(), 2);
    EXPECT_EQ(tp.prompts.log().size(), 1u);
}

TEST_F(TimersTest, EditBackToTheStoredValueStoresNothing)
{
    QLineEdit* b = box("KerchunkTimer(1)");
    type(b, "501");
    EXPECT_EQ(textColour(b), ChangedColour);
    b->setText("500");
    EXPECT_EQ(textColour(b), UnchangedText);
    EXPECT_EQ(store().TimersEditState, Timers::KerchunkCode);
    const Declarations before = store();
    click(button("Apply"));
    Declarations expected = before;
    expected.TimersEditState = -1;
    EXPECT_TRUE(store() == expected);
}

TEST_F(TimersTest, ApplyStoresAndFlagsChangedItemsOnly)
{
    combo("MessageNumSet(8)")->setCurrentIndex(6);      // message 2 of port 3
    combo("GeneralTimerMacroSet(4)")->setCurrentIndex(9);
    type(box("AuxTimer(2)"), "7");
    type(box("TOTResetTimerSet(3)"), "NONE");
    EXPECT_EQ(backColour(combo("MessageNumSet(8)")), ChangedColour);
    const Declarations before = store();
    click(button("Apply"));
    const Declarations& s = store();
    EXPECT_EQ(s.P3MessageNum(2), "07");
    EXPECT_EQ(s.GeneralTimerMacro(4), "10");
    EXPECT_EQ(s.AuxTime(2), "7");
    EXPECT_EQ(s.TOTResetTimer(3), "NONE");
    Declarations expected = before;
    expected.P3MessageNum(2) = "07";
    expected.GeneralTimerMacro(4) = "10";
    expected.AuxTime(2) = "7";
    expected.TOTResetTimer(3) = "NONE";
    expected.MessageNumChanged(3) = true;
    expected.GeneralTimerChanged(4) = true;
    expected.AuxTimeChanged(2) = true;
    expected.TOTResetTimerChanged(3) = true;
    expected.TimersDirty = true;
    expected.DataSaved = false;
    expected.TimersEditState = -1;
    EXPECT_TRUE(s == expected);
    EXPECT_EQ(backColour(combo("MessageNumSet(8)")), UnchangedBack);
    EXPECT_EQ(textColour(box("AuxTimer(2)")), UnchangedText);

    // Only the upload clears a flag: a second Apply leaves them set.
    w->DoApply();
    EXPECT_TRUE(store() == expected);
}

TEST_F(TimersTest, RecheckFollowsTheLastEditedIndexAndTheLastPortPage)
{
    // Aux timer 2 changed by code to a bad value, aux timer 3 changed since:
    // the re-check is aux timer 3's.
    box("AuxTimer(2)")->setText("99999");
    box("AuxTimer(3)")->setText("1");
    tp.prompts.setLenient(true);
    w->DoApply();
    EXPECT_EQ(store().AuxTime(3), "1");

    // Port page 2 shown last, then Global: a port code re-checks port 2.
    page(1);
    page(3);
    box("HangTimer1(2)")->setText("300");
    tp.prompts.setLenient(false);
    tp.prompts.expect("Port 2: Hang Timer");
    tp.prompts.expect("APPLY FAIL");
    w->DoApply();
    tp.prompts.verify();

    // The fan timer changed last: its check alone runs.
    box("FanTimer")->setText("256");
    tp.prompts.expect("Fan Timer");
    tp.prompts.expect("APPLY FAIL");
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(store().TimersEditState, Timers::FanCode);
}

TEST_F(TimersTest, EnablingRules)
{
    QComboBox* inact = combo("InActivityMacroSet(2)");
    EXPECT_TRUE(inact->isEnabled());
    page(1);
    type(box("InactiveTimer(2)"), "0");
    EXPECT_FALSE(inact->isEnabled());

    combo("TailMessageNumSet(2)")->setCurrentIndex(0);  // "NONE"
    for (const char* name : {"TailCounterSet(2)", "AnnounceTimer(2)"}) EXPECT_FALSE(box(name)->isEnabled()) << name;
    for (const char* name : {"TailCounterLabel(2)", "Label77(2)"})
        EXPECT_FALSE(child<QLabel>(w.get(), name)->isEnabled()) << name;
    EXPECT_EQ(textColour(combo("TailMessageNumSet(2)")), ChangedColour);
    EXPECT_TRUE(box("TailCounterSet(1)")->isEnabled());
    // The counter keeps its value while no tail message is chosen.
    box("TailCounterSet(2)")->setText("9");
    EXPECT_EQ(w->working(store().TailCounter(2)), "5");
}

TEST_F(TimersTest, BoxesTakeDigitsOnlyButTheResetTimer)
{
    QLineEdit* hang = box("HangTimer1(1)");
    click(hang);
    hang->selectAll();
    QTest::keyClicks(hang, "a1b2");
    EXPECT_EQ(hang->text(), "12");
    QLineEdit* reset = box("TOTResetTimerSet(1)");
    click(reset);
    reset->selectAll();
    QTest::keyClicks(reset, "NONE");
    EXPECT_EQ(reset->text(), "NONE");
    EXPECT_EQ(w->working(store().TOTResetTimer(1)), "NONE");
}

TEST_F(TimersTest, MacroListsFollowTheEEPROMOption)
{
    EXPECT_EQ(combo("GeneralTimerMacroSet(1)")->count(), 90);
    store().HasEEPROM = true;
    open();
    EXPECT_EQ(combo("GeneralTimerMacroSet(1)")->count(), 105);
    EXPECT_EQ(combo("MessageNumSet(9)")->count(), 105);
}

TEST_F(TimersTest, StoredMacroOutsideTheListIsKept)
{
    store().InActivityMacro(1) = "100";  // not offered without the EEPROM
    store().InActivityMacro(2) = "NONE";
    open();
    EXPECT_EQ(combo("InActivityMacroSet(1)")->currentIndex(), -1);
    EXPECT_EQ(combo("InActivityMacroSet(2)")->currentIndex(), -1);
    type(box("HangTimer1(1)"), "11");
    click(button("Apply"));
    EXPECT_EQ(store().InActivityMacro(1), "100");
    EXPECT_FALSE(store().InActivityMacroChanged(1));
}

TEST_F(TimersTest, StatisticsBoxesTakeNoEdits)
{
    store().TotalTxUptime(2) = "3021";
    store().NumberOfKeyUps(2) = "87";
    store().TxKeySelect = "1";
    open();
    EXPECT_EQ(box("TotalTimeText(2)")->text(), "3021");
    EXPECT_EQ(child<QLabel>(w.get(), "MinHours(1)")->text(), "Hours");
    page(1);
    type(box("TotalTimeText(2)"), "1");
    type(box("TotalKeyupText(2)"), "2");
    EXPECT_EQ(box("TotalTimeText(2)")->text(), "3021");
    EXPECT_EQ(box("TotalKeyupText(2)")->text(), "87");
    EXPECT_EQ(store().TimersEditState, -1);
    w->setMinHours(3, "Minutes");
    EXPECT_EQ(child<QLabel>(w.get(), "MinHours(3)")->text(), "Minutes");
}

} // namespace
} // namespace pelix::test

namespace pelix::test {
namespace {

// A database file as the loader reads it: the window starts unmarked and
// an Apply without edits stores nothing.
class TimersOnAFullDatabase : public EditorTest<Timers> {};

TEST_F(TimersOnAFullDatabase, LoadsUnmarkedAndAppliesNothing)
{
    startProgram();
    loadFullDatabase(tp);
    if (::testing::Test::HasFatalFailure()) return;
    const Declarations loaded = store();

    Timers w;
    EXPECT_EQ(store().TimersEditState, -1);
    for (QLineEdit* b : w.findChildren<QLineEdit*>()) EXPECT_EQ(textColour(b), UnchangedText) << b->objectName().toStdString();
    for (QComboBox* c : w.findChildren<QComboBox*>()) {
        EXPECT_EQ(backColour(c), UnchangedBack) << c->objectName().toStdString();
        EXPECT_EQ(textColour(c), UnchangedText) << c->objectName().toStdString();
    }
    for (QCheckBox* c : w.findChildren<QCheckBox*>()) EXPECT_EQ(backColour(c), UnchangedBack) << c->objectName().toStdString();
    w.DoApply();
    Declarations expected = loaded;
    expected.TimersEditState = -1;
    EXPECT_TRUE(store() == expected);
}

} // namespace
} // namespace pelix::test
