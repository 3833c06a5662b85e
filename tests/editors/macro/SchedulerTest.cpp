// The scheduler and clock editor: display formats, enabling chains, the
// clock-correction check and Apply's flags.

#include "editors/EditorFixture.h"

#include "editors/macro/ui/Scheduler.h"
#include "shell/Startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace pelix::test {

namespace {

// Gives all 40 set points the same values, so any difference between points comes from the test
// itself; Monthly "0" keeps the week-of-month controls off.
void fillScheduler()
{
    Declarations& s = store();
    for (int n = 1; n <= 40; ++n) {
        s.DOW(n) = "1";
        s.MonthToRun(n) = "0";
        s.Hours(n) = "08";
        s.Minutes(n) = "30";
        s.MacroToRun(n) = "05";
        s.Monthly(n) = "0";
        s.Week(n) = "1";
    }
    s.DSTMonthStart = "3";
    s.DSTMonthStop = "11";
    s.DSTWeekStart = "2";
    s.DSTWeekStop = "1";
    s.DSTStartHour = "2";
    s.DSTEndHour = "2";
    s.SayYear = "1";
    s.TwentyFour = "1";
    s.SayHour = "1";
    // Per the check's prompt text, the leading 'A' marks a negative correction.
    s.ClockCorrection = "A3";
    s.DataSaved = true;
}

class SchedulerTest : public EditorTest<Scheduler> {
protected:
    void SetUp() override
    {
        startProgram();
        fillScheduler();
    }

    // Defaults to QWidget for checks that need only isEnabled.
    template <class T = QWidget>
    T* get(const char* name) const { return control<T>(name); }
    QComboBox* combo(const char* name) const { return get<QComboBox>(name); }
    QLineEdit* correction() const { return get<QLineEdit>("ClockCorrectionSet"); }
    // Chooses the entry with this text, as a click in the list does.
    static void choose(QComboBox* c, const char* text) { c->setCurrentIndex(c->findText(text)); }
    // A click on a check box's indicator.
    void tick(const char* name) const
    {
        auto* box = get<QCheckBox>(name);
        // Clicks 6 pixels from the left edge, halfway down, so that the click lands on the
        // indicator rather than on the caption.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
};

TEST_F(SchedulerTest, LoadsSetPointOneUnmarked)
{
    open();
    EXPECT_EQ(store().SchedulerEditState, -1);
    EXPECT_EQ(w->windowTitle(), "Scheduler/Clock Configuration");
    EXPECT_EQ(combo("SetPointNumSet")->currentText(), "1");
    // Load converts stored numbers to the lists' display forms: "08" is shown as "8 AM", "05" as
    // "5", DOW "1" as Monday, month "0" as EveryMonth and DST month "3" as March.
    EXPECT_EQ(combo("HoursSet")->currentText(), "8 AM");
    EXPECT_EQ(combo("MinutesSet")->currentText(), "30");
    EXPECT_EQ(combo("DOWSet")->currentText(), "Monday");
    EXPECT_EQ(combo("MonthToRunSet")->currentText(), "EveryMonth");
    EXPECT_EQ(combo("MacroSet")->currentText(), "5");
    EXPECT_EQ(combo("DSTMonthStartSet")->currentText(), "March");
    EXPECT_EQ(combo("DSTStartHourSet")->currentText(), "2 AM");
    EXPECT_EQ(correction()->text(), "A3");
    EXPECT_TRUE(correction()->isEnabled());
    // Monthly "0": the week of the month is off.
    EXPECT_FALSE(get<QCheckBox>("DOMEnable")->isChecked());
    EXPECT_FALSE(combo("WeekSet")->isEnabled());
    EXPECT_FALSE(get("WOMLabel")->isEnabled());
    EXPECT_FALSE(get("WeekSetList")->isEnabled());
    // Loading leaves every combo box in the unchanged colour.
    for (QComboBox* c : w->findChildren<QComboBox*>()) EXPECT_EQ(backColour(c), UnchangedBack) << c->objectName().toStdString();

    // Ticking "Monthly" enables the always-open week list.
    tick("DOMEnable");
    EXPECT_TRUE(combo("WeekSet")->isEnabled());
    auto* weeks = get<QListView>("WeekSetList");
    EXPECT_TRUE(weeks->isEnabled());
    // Ticking the box is an edit, so the edit state moves from -1 to 0.
    EXPECT_EQ(store().SchedulerEditState, 0);
    // Clicks the third row (index 2) of the week list; the combo mirrors the choice as "3rd" and
    // the list is marked as changed.
    QTest::mouseClick(weeks->viewport(), Qt::LeftButton, Qt::NoModifier,
                      weeks->visualRect(weeks->model()->index(2, 0)).center());
    EXPECT_EQ(combo("WeekSet")->currentText(), "3rd");
    EXPECT_EQ(backColour(weeks), ChangedColour);
    // Apply writes the week as "3" and Monthly as "1", and flags set point 1 only.
    apply();
    EXPECT_EQ(store().Week(1), "3");
    EXPECT_EQ(store().Monthly(1), "1");
    EXPECT_TRUE(store().SetPointChanged(1));
    EXPECT_FALSE(store().SetPointChanged(2));
}

// With the real-time clock the correction cannot be edited, yet Apply
// still copies the displayed (trimmed) value.
TEST_F(SchedulerTest, RealTimeClockDisablesTheCorrectionYetAppliesIt)
{
    store().HasRTC = true;
    // The blanks around the stored value show that both the display and Apply trim it.
    store().ClockCorrection = " A3 ";
    open();
    for (const char* name : {"ClockCorrectionSet", "Label7", "Label8", "Label13"})
        EXPECT_FALSE(get(name)->isEnabled()) << name;
    EXPECT_EQ(correction()->text(), "A3");
    apply();
    // The trimmed value differs from the stored " A3 ", so Apply flags it and clears DataSaved
    // even though the box cannot be edited.
    EXPECT_EQ(store().ClockCorrection, "A3");
    EXPECT_TRUE(store().ClockCorrectionChanged);
    EXPECT_FALSE(store().DataSaved);
}

TEST_F(SchedulerTest, ClockCorrectionCheck)
{
    struct Case { const char* value; bool passes; };
    // The 'A' may be lower case; "A60" is out of range, a minus sign is refused, the 'A' must come
    // first, and "A" alone has no number.
    const Case cases[] = {{"A3", true}, {"a3", true}, {"3", true}, {"A59", true},
                          {"A60", false}, {"-3", false}, {"3A", false}, {"A", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Refills the store and reopens for each case, so every case starts from a stored "0".
        fillScheduler();
        store().ClockCorrection = "0";
        open();
        type(correction(), c.value);
        // Typing in the box sets the state that makes Apply re-check the correction.
        EXPECT_EQ(store().SchedulerEditState, Scheduler::ClockCorrectionCode);
        if (!c.passes)
            tp.prompts.expect("Clock Corrections")
                .withText("Clock correction must be an integer between 0 and 59, with a leading 'A' allowed to "
                          "indicate negative correction")
                .withIcon(Icon::Exclamation);
        apply();
        tp.prompts.verify();
        // Stored as typed (no upper case) or not at all.
        EXPECT_EQ(store().ClockCorrection, c.passes ? c.value : "0");
        // A refused correction keeps that state, so the next Apply checks it again.
        EXPECT_EQ(store().SchedulerEditState, c.passes ? -1 : Scheduler::ClockCorrectionCode);
    }
}

TEST_F(SchedulerTest, EmptiedCorrectionAppliesZeroAndStaysEmpty)
{
    open();
    type(correction(), "");
    // Ticking another box moves the focus away and also flips SayYear from "1" to "0".
    tick("SayYearSet");  // leaves the box
    EXPECT_EQ(correction()->text(), "");
    EXPECT_TRUE(tp.prompts.log().empty());
    apply();
    // Apply stores "0" for an empty box, yet the box itself stays empty and no prompt appears.
    EXPECT_EQ(store().ClockCorrection, "0");
    EXPECT_EQ(store().SayYear, "0");
}

TEST_F(SchedulerTest, TwentyFourHourReadbackEnablesSayHours)
{
    open();
    auto* sayHours = get<QCheckBox>("HoursSelect");
    EXPECT_TRUE(sayHours->isEnabled());
    // Unticking 24-hour readback disables "say hours" but leaves it checked; Apply writes
    // TwentyFour "0" and leaves SayHour at "1" without a flag.
    tick("TwentyFourSet");
    EXPECT_FALSE(sayHours->isEnabled());
    EXPECT_TRUE(sayHours->isChecked());
    apply();
    EXPECT_EQ(store().TwentyFour, "0");
    EXPECT_EQ(store().SayHour, "1");
    EXPECT_FALSE(store().SayHourChanged);
    EXPECT_FALSE(sayHours->isEnabled());
    // Ticking 24-hour readback again re-enables "say hours".
    tick("TwentyFourSet");
    EXPECT_TRUE(sayHours->isEnabled());
}

TEST_F(SchedulerTest, DisabledStartMonthDisablesItsChain)
{
    open();
    // Choosing "Disabled" as the start month disables the whole end-of-DST chain, while the start
    // hour stays enabled.
    choose(combo("DSTMonthStartSet"), "Disabled");
    for (const char* name : {"Label16", "DSTWeekStartSet", "DSTWeekStopSet", "Label17", "Label18",
                             "DSTMonthStopSet", "EndFrame", "DSTEndHourSet"})
        EXPECT_FALSE(get(name)->isEnabled()) << name;
    EXPECT_TRUE(combo("DSTStartHourSet")->isEnabled());
    EXPECT_EQ(backColour(combo("DSTMonthStartSet")), ChangedColour);
    // Picking a real month enables the chain again, and Apply stores April as "4" with the DST
    // flag set.
    choose(combo("DSTMonthStartSet"), "April");
    EXPECT_TRUE(get("EndFrame")->isEnabled());
    EXPECT_TRUE(combo("DSTWeekStartSet")->isEnabled());
    apply();
    EXPECT_EQ(store().DSTMonthStart, "4");
    EXPECT_TRUE(store().DSTChanged);
}

// Display selects by number and writes the list's own format: "5" becomes
// "05", unmarked on set point 1 (colours reset at load), red on another.
// Browsing keeps a pending clock-correction edit.
// The lists write their own number format; a stored value that differs
// from it only in its zeros is no change: unmarked, no flag, kept as stored.
TEST_F(SchedulerTest, ZeroPaddingIsNoChangeAndBrowsingKeepsTheEditState)
{
    Declarations& s = store();
    // Hours "5", "9", macro "5" and the DST hours "02" differ from the lists' formats only in
    // their leading zeros.
    s.Hours(1) = "5";
    s.Hours(2) = "9";
    s.MacroToRun(2) = "5";
    s.DSTStartHour = "02";
    s.DSTEndHour = "02";
    open();
    // An Apply with no edit flags nothing, keeps every value in its stored form and leaves
    // DataSaved true.
    apply();
    EXPECT_FALSE(s.DSTChanged);
    EXPECT_FALSE(s.SetPointChanged(1));
    EXPECT_FALSE(s.SchedulerDirty);
    EXPECT_TRUE(s.DataSaved);
    EXPECT_EQ(s.DSTStartHour, "02");
    EXPECT_EQ(s.Hours(1), "5");

    // Typing a correction, then browsing to set point 2, keeps the correction's edit state
    // pending.
    type(correction(), "7");
    choose(combo("SetPointNumSet"), "2");
    EXPECT_EQ(store().SchedulerEditState, Scheduler::ClockCorrectionCode);
    // Set point 2's "9" and "5" are shown unmarked because they differ only in zeros.
    EXPECT_EQ(backColour(combo("HoursSet")), UnchangedBack);
    EXPECT_EQ(backColour(combo("MacroSet")), UnchangedBack);
    // Changing the hour on set point 2 marks it; after browsing on to set point 3, Apply writes
    // "10" for point 2, keeps its macro at "5", flags only point 2 and stores the pending
    // correction.
    choose(combo("HoursSet"), "10 AM");
    EXPECT_EQ(backColour(combo("HoursSet")), ChangedColour);
    choose(combo("SetPointNumSet"), "3");
    apply();
    EXPECT_EQ(s.Hours(2), "10");
    EXPECT_EQ(s.MacroToRun(2), "5");
    EXPECT_FALSE(s.SetPointChanged(1));
    EXPECT_TRUE(s.SetPointChanged(2));
    EXPECT_FALSE(s.SetPointChanged(3));
    EXPECT_FALSE(s.DSTChanged);
    EXPECT_EQ(s.ClockCorrection, "7");
    EXPECT_FALSE(s.DataSaved);
}

TEST_F(SchedulerTest, ApplyWithAStaleFlagClearsDataSaved)
{
    // A DST flag already set before opening makes an Apply with no edits clear DataSaved and set
    // SchedulerDirty.
    store().DSTChanged = true;
    open();
    apply();
    EXPECT_FALSE(store().DataSaved);
    EXPECT_TRUE(store().SchedulerDirty);

    // With the flags reset by hand, the same Apply leaves DataSaved and SchedulerDirty as they
    // are, so the outcome follows the store's flags rather than edits made in the window.
    store().DSTChanged = false;
    store().DataSaved = true;
    store().SchedulerDirty = false;
    apply();
    EXPECT_TRUE(store().DataSaved);
    EXPECT_FALSE(store().SchedulerDirty);
}

TEST_F(SchedulerTest, StoredNoneMonthShowsNoneUntilAMonthIsPicked)
{
    // "NONE" matches no month, so the list has no current entry and shows "NONE" as its
    // placeholder; Apply keeps "NONE" and sets no flag.
    store().DSTMonthStop = "NONE";
    open();
    QComboBox* stop = combo("DSTMonthStopSet");
    EXPECT_EQ(stop->currentIndex(), -1);
    EXPECT_EQ(stop->placeholderText(), "NONE");
    apply();
    EXPECT_EQ(store().DSTMonthStop, "NONE");
    EXPECT_FALSE(store().DSTChanged);
    // Picking October stores "10" and sets the DST flag.
    choose(stop, "October");
    apply();
    EXPECT_EQ(store().DSTMonthStop, "10");
    EXPECT_TRUE(store().DSTChanged);
}

TEST_F(SchedulerTest, CancelChangesAsksWithItsOwnTextAndRestores)
{
    open();
    choose(combo("DOWSet"), "Weekends");
    tp.prompts.expect("SCHEDULER CANCEL CHANGES", Answer::Yes)
        .withButtons(Buttons::YesNo)
        .withIcon(Icon::Question)
        .withText("This will cancel all Scheduler changes made since your last Scehduler 'Apply' or Scheduler "
                  "'Cancel'\r\n\r\nIt does not cancel any 'Set Clock' or 'Date Format' changes because those were "
                  "processed immediately upon your input\r\n\r\nYes to proceed, No to return to editing without "
                  "cancelling");
    click(get<QPushButton>("CancelChanges"));
    // Answering Yes reloads Monday, resets the edit state to -1 and clears the changed colour.
    EXPECT_EQ(combo("DOWSet")->currentText(), "Monday");
    EXPECT_EQ(store().SchedulerEditState, -1);
    EXPECT_EQ(backColour(combo("DOWSet")), UnchangedBack);
}

} // namespace
} // namespace pelix::test
