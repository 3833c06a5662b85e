// The analog channels editor: the trip value's negative sign, the
// calibration and reference checks, which flag a change sets, the re-check
// after a page change, Cancel Changes over every channel and alarm.

#include "editors/EditorFixture.h"

#include "editors/macro/ui/Analog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace pelix::test {

namespace {

// Channel n gets Real High 100·n, and alarm n watches meter n with set point 10 and macro "0n".
// This lets each test tell channels and alarms apart.
class AnalogTest : public EditorTest<Analog> {
protected:
    void SetUp() override
    {
        startProgram();
        Declarations& s = store();
        for (int n = 1; n <= 8; ++n) {
            // Shows as "Volts" in the meter type list.
            s.Meter(n) = "1";
            s.RealLow(n) = "0";
            s.MeterLow(n) = "0";
            s.RealHigh(n) = std::to_string(100 * n);
            s.MeterHigh(n) = "1023";
            s.MeterAlarmType(n) = "0";
            s.MeterNum(n) = std::to_string(n);
            s.MeterSetPoint(n) = "10";
            s.MeterMacro(n) = "0" + std::to_string(n);
        }
        s.Vref = "500";
        s.DataSaved = true;
    }
    // Index 0 to 7 are the eight channel pages and index 8 is the reference and alarms page. The
    // change goes through a tab click, which counts as leaving the box.
    void showPage(int index) { clickTab(c<QTabWidget>("SSTab1"), index); }
};

TEST_F(AnalogTest, LoadsChannelOneAndAlarmOne)
{
    open();
    auto* tabs = c<QTabWidget>("SSTab1");
    ASSERT_EQ(tabs->count(), 9);
    EXPECT_EQ(tabs->tabText(8), "Reference / Meter Alarms");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(c<QComboBox>("MeterType(3)")->currentText(), "Volts");
    EXPECT_EQ(c("RealHighSetting(3)")->text(), "300");
    EXPECT_EQ(c("VrefSetting")->text(), "500");
    // Alarm 1's stored "01" shows without its leading zero.
    EXPECT_EQ(c<QComboBox>("MeterMacroSet")->currentText(), "1");
    EXPECT_EQ(store().AnalogEditState, -1);
    apply();
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(AnalogTest, TripValue)
{
    struct Case { const char* keys; const char* shown; bool passes; };
    // A typed '-' is turned into 'A' where it is typed. "-5" gives "A5" and passes, while "5-"
    // gives "5A" and fails because the 'A' is allowed only in front. A lowercase "a5" passes, and
    // "A" alone fails for lack of digits. 35000 is the upper bound.
    const Case cases[] = {
        {"-5", "A5", true}, {"a5", "a5", true}, {"35000", "35000", true},
        {"A", "A", false}, {"35001", "35001", false}, {"5-", "5A", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keys);
        open();
        showPage(8);
        QLineEdit* trip = c("MeterSetPointSet");
        click(trip);
        trip->clear();
        QTest::keyClicks(trip, k.keys);
        EXPECT_EQ(trip->text().toStdString(), k.shown);
        // Typing in the trip box sets its own edit code before any check runs.
        EXPECT_EQ(store().AnalogEditState, Analog::TripValueCode);
        if (!k.passes)
            tp.prompts.expect("Meter Trip Value")
                .withText("Trip Value invalid, must be between 0 and 35000 with a leading 'A' allowed to indicate "
                          "negative");
        click(c("VrefSetting"));
        tp.prompts.verify();
        // A failing value keeps the focus in the trip box. A passing one lets the click move it to
        // the reference box.
        EXPECT_EQ(QApplication::focusWidget(), k.passes ? c("VrefSetting") : trip);
    }
}

// Leaving a box writes the working value (the text without blanks at the
// ends) back into it.
TEST_F(AnalogTest, ALeftBoxShowsItsWorkingValue)
{
    open();
    type(c("RealLowSetting(1)"), " 12 ");
    click(c("MeterLowSetting(1)"));
    EXPECT_EQ(c("RealLowSetting(1)")->text(), "12");
    showPage(8);
    type(c("MeterSetPointSet"), " a5 ");
    click(c("VrefSetting"));
    EXPECT_EQ(c("MeterSetPointSet")->text(), "a5");
    // The trimmed values are the ones stored.
    apply();
    EXPECT_EQ(store().RealLow(1), "12");
    EXPECT_EQ(store().MeterSetPoint(1), "a5");
}

TEST_F(AnalogTest, CalibrationAndReferenceChecks)
{
    Declarations& s = store();
    open();
    type(c("MeterLowSetting(1)"), "");
    click(c("RealLowSetting(1)"));
    // An emptied Meter Low box is refilled with "0" rather than refused.
    EXPECT_EQ(c("MeterLowSetting(1)")->text(), "0");
    type(c("RealHighSetting(1)"), "32768");
    // 32768 is one above the limit, and the focus stays on the box.
    tp.prompts.expect("Real High").withText("Real High invalid, must be between 0 and 32767");
    click(c("RealLowSetting(1)"));
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), c("RealHighSetting(1)"));

    open();
    showPage(8);
    type(c("VrefSetting"), "520");
    click(c("MeterSetPointSet"));
    // "521" is typed but the box is never left. DoApply runs the check itself, shows the VREF
    // error and then "APPLY FAIL", and stores nothing.
    type(c("VrefSetting"), "521");
    tp.prompts.expect("VREF").withText("VREF invalid, must be between 0 and 520");
    tp.prompts.expect("APPLY FAIL");
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(s.Vref, "500");
    type(c("VrefSetting"), "520");
    apply();
    EXPECT_EQ(s.Vref, "520");
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(s.MeterChanged(n)) << n;
    // The reference value has its own flag at index 9, after the eight channels.
    EXPECT_TRUE(s.MeterChanged(9));
    EXPECT_FALSE(s.DataSaved);
    EXPECT_TRUE(s.AnalogDirty);

    // A trip value sets its own alarm's flag only.
    c<QComboBox>("MeterAlarmNumSet")->setCurrentIndex(3);
    EXPECT_EQ(s.AnalogEditState, -1);
    type(c("MeterSetPointSet"), "A20");
    apply();
    EXPECT_EQ(s.MeterSetPoint(4), "A20");
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(s.MeterAlarmChanged(n), n == 4) << n;
    EXPECT_FALSE(s.MeterChanged(9) && s.MeterChanged(4));
}

TEST_F(AnalogTest, ApplyRechecksTheKindOfBoxOnTheChannelShown)
{
    Declarations& s = store();
    // Channel 2 is the second page, index 1.
    s.MeterHigh(2) = "99999";  // stored out of range
    open();
    type(c("MeterHighSetting(1)"), "1000");
    EXPECT_EQ(textColour(c("MeterHighSetting(1)")), ChangedColour);
    showPage(1);
    tp.prompts.expect("Meter High");
    tp.prompts.expect("APPLY FAIL");
    // The re-check is done on the channel shown, so channel 2's stored 99999 fails. Channel 1's
    // valid edit is not stored either.
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(s.MeterHigh(1), "1023");

    // On the reference page the box last edited is checked again.
    open();
    type(c("MeterHighSetting(1)"), "40000");
    tp.prompts.expect("Meter High");
    showPage(8);  // the page change is a leave: refused
    tp.prompts.verify();
    // Reaching the page without leaving the box (the value written by code).
    open();
    // setText and setCurrentIndex skip the leave check, so only DoApply catches 40000.
    c("MeterHighSetting(1)")->setText("40000");
    c<QTabWidget>("SSTab1")->setCurrentIndex(8);
    tp.prompts.expect("Meter High");
    tp.prompts.expect("APPLY FAIL");
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(s.MeterHigh(1), "1023");
}

TEST_F(AnalogTest, CancelChangesRestoresEveryChannelAndAlarm)
{
    Declarations& s = store();
    open();
    c<QComboBox>("MeterType(2)")->setCurrentIndex(0);
    EXPECT_EQ(textColour(c<QComboBox>("MeterType(2)")), ChangedColour);
    type(c("RealLowSetting(5)"), "7");
    showPage(8);
    type(c("VrefSetting"), "1");
    c<QComboBox>("MeterAlarmNumSet")->setCurrentIndex(6);
    c<QComboBox>("MeterAlarmTypeSet")->setCurrentIndex(2);
    EXPECT_EQ(backColour(c<QComboBox>("MeterAlarmTypeSet")), ChangedColour);
    // Alarm 7's change is no longer shown when Cancel runs.
    c<QComboBox>("MeterAlarmNumSet")->setCurrentIndex(0);
    tp.prompts.expect("ANALOG CANCEL CHANGES", Answer::Yes)
        .withText("This will cancel all Analog changes made since your last Analog 'Apply' or Analog 'Cancel "
                  "Changes'\r\n\r\nYes to proceed, No to return to editing without cancelling");
    click(c<QPushButton>("CancelChanges"));
    tp.prompts.verify();
    EXPECT_EQ(c<QComboBox>("MeterType(2)")->currentText(), "Volts");
    EXPECT_EQ(textColour(c<QComboBox>("MeterType(2)")), UnchangedText);
    EXPECT_EQ(c("RealLowSetting(5)")->text(), "0");
    EXPECT_EQ(c("VrefSetting")->text(), "500");
    c<QComboBox>("MeterAlarmNumSet")->setCurrentIndex(6);
    // Cancel restored alarm 7's stored type, which shows as "Disabled".
    EXPECT_EQ(c<QComboBox>("MeterAlarmTypeSet")->currentText(), "Disabled");
    EXPECT_EQ(s.AnalogEditState, -1);
    apply();
    // After Cancel, nothing is left to apply, so DataSaved stays true.
    EXPECT_TRUE(s.DataSaved);
}

} // namespace
} // namespace pelix::test
