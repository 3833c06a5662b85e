// The port switches editor: switches, option pairs, thresholds and the
// transmit-time unit that the timers editor shows at once.

#include "editors/EditorFixture.h"

#include "editors/port/ui/PortSwitches.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pelix::test {

namespace {

class PortSwitchesTest : public EditorTest<PortSwitches> {
protected:
    void SetUp() override { host(EditorTab::PortSwitches); }
    void fill() override
    {
        Declarations& s = store();
        for (int p = 1; p <= 3; ++p) {
            for (TextArray<3>* a : {&s.TxEnable, &s.RxEnable, &s.FDup, &s.DTMFEnable, &s.DTMFNeedPL, &s.DTMFMute,
                                    &s.DTMFCovertone, &s.MonMix, &s.Kerchunk, &s.SpeechOverride,
                                    &s.SpeechIDOverride, &s.CTCSSID})
                (*a)(p) = p == 2 ? "1" : "0";
            s.PLAccess(p) = "1";
            s.CTCSSCT(p) = "1";
            s.PLEncodePolarity(p) = "0";
            s.COSClose(p) = "1";
            s.IDStartSelect(p) = "0";
            s.RSSILow(p) = "20";
            s.RSSIHigh(p) = "NONE";
        }
        s.AllowTerminatorSpeech = "1";
        s.TxKeySelect = "1";
    }

    QLineEdit* low(int p = 1) const { return control<QLineEdit>(arrayName("RSSILowSet", p)); }
    QRadioButton* radio(const QString& name) const { return control<QRadioButton>(name); }
    QString minHours(int p) const
    {
        return child<QLabel>(main->editor(0, false), arrayName("MinHours", p))->text();
    }
    bool anyFlag() const
    {
        const Declarations& s = store();
        for (int p = 1; p <= 3; ++p)
            for (const FlagArray<3>* f :
                 {&s.TxEnableChanged, &s.RxEnableChanged, &s.FDupChanged, &s.PLAccessChanged, &s.DTMFEnableChanged,
                  &s.DTMFNeedPLChanged, &s.DTMFMuteChanged, &s.DTMFCovertoneChanged, &s.MonMixChanged,
                  &s.KerchunkChanged, &s.SpeechOverrideChanged, &s.SpeechIDOverrideChanged, &s.CTCSSCTChanged,
                  &s.CTCSSIDChanged, &s.PLEncodePolarityChanged, &s.COSCloseChanged, &s.IDStartSelectChanged,
                  &s.RSSIChanged})
                if ((*f)(p)) return true;
        return s.AllowTerminatorSpeechChanged || s.TxKeySelectChanged;
    }
};

TEST_F(PortSwitchesTest, LoadsUnmarkedWithTheStoredValues)
{
    EXPECT_EQ(store().PortSwitchesEditState, -1);
    EXPECT_TRUE(control<QCheckBox>("TxEnable(2)")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("TxEnable(1)")->isChecked());
    EXPECT_EQ(control<QComboBox>("AccessMode(3)")->currentText(), "Tone & Carrier");
    EXPECT_TRUE(radio("PLCT(1)")->isChecked());
    EXPECT_TRUE(radio("PLCloseSet(2)")->isChecked());
    EXPECT_TRUE(radio("TxKeyHoursSelect")->isChecked());
    EXPECT_EQ(low(3)->text(), "20");
    EXPECT_EQ(minHours(1), "Hours");
    for (QWidget* w : editor->findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QComboBox*>(w))
            EXPECT_EQ(backColour(w), UnchangedBack) << w->objectName().toStdString();
    click(control("Apply"));
    EXPECT_FALSE(anyFlag());
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(PortSwitchesTest, StoredPairValuesOtherThanOneShowTheFirstOption)
{
    Declarations& s = store();
    s.CTCSSCT(1) = "";
    s.PLEncodePolarity(2) = "2";
    s.COSClose(3) = "0";
    s.IDStartSelect(1) = "x";
    s.TxKeySelect = "";
    main->fUnloadForms();
    fill();
    s.CTCSSCT(1) = "";
    s.PLEncodePolarity(2) = "2";
    s.COSClose(3) = "0";
    s.IDStartSelect(1) = "x";
    s.TxKeySelect = "";
    auto* w = qobject_cast<PortSwitches*>(main->editor(10));
    ASSERT_NE(w, nullptr);
    for (const char* name : {"PLCOS(1)", "PLLow(2)", "COSCloseSet(3)", "IDCOSSelect(1)", "TXKeyMinutesSelect"})
        EXPECT_TRUE(child<QRadioButton>(w, name)->isChecked()) << name;
    EXPECT_FALSE(child<QRadioButton>(w, "PLCloseSet(3)")->isChecked());
    EXPECT_EQ(minHours(2), "Minutes");
}

TEST_F(PortSwitchesTest, OnlySpeechIDOverrideChangedSetsItsFlag)
{
    tick(control("SpeechIDOverride(3)"));
    EXPECT_EQ(store().PortSwitchesEditState, 0);
    EXPECT_EQ(backColour(control("SpeechIDOverride(3)")), ChangedColour);
    click(control("Apply"));
    const Declarations& s = store();
    EXPECT_TRUE(s.SpeechIDOverrideChanged(3));
    EXPECT_EQ(s.SpeechIDOverride(3), "1");
    EXPECT_TRUE(s.PortSwitchesDirty);
    EXPECT_FALSE(s.DataSaved);
    store().SpeechIDOverrideChanged(3) = false;
    EXPECT_FALSE(anyFlag());
    EXPECT_EQ(s.PortSwitchesEditState, -1);
}

TEST_F(PortSwitchesTest, ATickTakenBackIsWhiteButStillPending)
{
    tick(control("MonMix(1)"));
    tick(control("MonMix(1)"));
    EXPECT_EQ(backColour(control("MonMix(1)")), UnchangedBack);
    EXPECT_EQ(store().PortSwitchesEditState, 0);
}

TEST_F(PortSwitchesTest, AnUnsentFlagClearsDataSavedOnApplyUntilAnUploadClearsIt)
{
    store().FDupChanged(2) = true;
    click(control("Apply"));
    EXPECT_FALSE(store().DataSaved);
    store().FDupChanged(2) = false;
    store().DataSaved = true;
    click(control("Apply"));
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(PortSwitchesTest, ThresholdBoxes)
{
    struct Case {
        const char* typed;
        const char* shown;  // after leaving
        bool refused;
    };
    const Case cases[] = {
        {"101", "101", true}, {"", "", true}, {"   ", "", true}, {"-1", "-1", true},
        {"none", "NONE", false}, {" 42 ", "42", false}, {"0", "0", false}, {"100", "100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(low(), c.typed);
        if (c.refused)
            tp.prompts.expect("WhichPort 1: RSSILow")
                .withText("RSSI Value invalid, must be between 0 and 100")
                .withIcon(Icon::Exclamation);
        const bool ticked = control<QCheckBox>("TxEnable(1)")->isChecked();
        tick(control("TxEnable(1)"));
        tp.prompts.verify();
        EXPECT_EQ(low()->text().toStdString(), c.shown);
        EXPECT_EQ(control<QCheckBox>("TxEnable(1)")->isChecked(), c.refused ? ticked : !ticked)
            << "a refused leave clicks nothing";
        if (c.refused) {
            EXPECT_EQ(QApplication::focusWidget(), low());
            low()->setText("20");
        }
    }
    low()->setText("20");
    type(low(2), "nOne");
    click(control("Apply"));
    EXPECT_EQ(store().RSSILow(2), "NONE");
    EXPECT_TRUE(store().RSSIChanged(2));
    EXPECT_FALSE(store().RSSIChanged(1));
    EXPECT_TRUE(store().PortSwitchesDirty);

    type(control<QLineEdit>("RSSIHighSet(3)"), "");
    tp.prompts.expect("WhichPort 3: RSSIHigh");
    click(control("Apply"));
    tp.prompts.verify();
}

TEST_F(PortSwitchesTest, CancelChangesWithARefusedThresholdShowsOnlyTheWarning)
{
    type(low(2), "101");
    tp.prompts.expect("WhichPort 2: RSSILow");
    click(control("CancelChanges"));
    tp.prompts.verify();
    EXPECT_EQ(low(2)->text(), "101");

    low(2)->setText("30");
    tp.prompts.expect("PORT SWITCH CANCEL CHANGES", Answer::Yes)
        .withText("This will cancel all Port Switch changes made since your last Port Switch 'Apply' or Port Switch "
                  "'Cancel Changes'\r\n\r\nYes to proceed, No to return to editing without cancelling");
    click(control("CancelChanges"));
    tp.prompts.verify();
    EXPECT_EQ(low(2)->text(), "20");
    EXPECT_EQ(store().PortSwitchesEditState, -1);
}

TEST_F(PortSwitchesTest, TheTransmitTimeUnitShowsOnTheTimersTabAtOnce)
{
    tick(radio("TXKeyMinutesSelect"));
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(minHours(p), "Minutes");
    EXPECT_EQ(store().TxKeySelect, "1") << "nothing stored before Apply";
    tp.prompts.expect("PORT SWITCH CANCEL CHANGES", Answer::Yes);
    click(control("CancelChanges"));
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(minHours(p), "Hours");

    // With the timers editor gone, the click creates it.
    tick(radio("TXKeyMinutesSelect"));
    click(control("Apply"));
    EXPECT_TRUE(store().TxKeySelectChanged);
    main->fUnloadForms();
    store().TxKeySelect = "0";
    auto* w = qobject_cast<PortSwitches*>(main->editor(10));
    ASSERT_NE(w, nullptr);
    EXPECT_NE(main->editor(0, false), nullptr);
    tick(child<QRadioButton>(w, "TxKeyHoursSelect"));
    EXPECT_EQ(minHours(3), "Hours");
}

TEST_F(PortSwitchesTest, ClickingAnOptionChangesOnlyItsPartner)
{
    const QList<QRadioButton*> all = editor->findChildren<QRadioButton*>();
    ASSERT_EQ(all.size(), 4 * 2 * 3 + 2);
    for (QRadioButton* target : all) {
        SCOPED_TRACE(target->objectName().toStdString());
        if (target->isChecked()) continue;
        std::map<QRadioButton*, bool> before;
        for (QRadioButton* b : all) before[b] = b->isChecked();
        tick(target);
        for (QRadioButton* b : all) {
            if (b == target) {
                EXPECT_TRUE(b->isChecked());
            } else if (before[b] != b->isChecked()) {
                EXPECT_TRUE(before[b]) << b->objectName().toStdString() << " changed";
                EXPECT_TRUE(b->group() == target->group()) << b->objectName().toStdString() << " changed";
            }
        }
    }
}

} // namespace

} // namespace pelix::test
