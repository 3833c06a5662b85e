/*
 * Edits the meter type and calibration values of eight analog channels, the reference voltage and
 * eight meter alarms as one EditorWindow tab. The constructor registers each stored value as an
 * item in Apply's order and makes one family per field. It fills SSTab1 with one page per channel
 * plus a reference page holding VREF and the meter-alarm controls. Channel fields have one control
 * per channel, while the meter-alarm controls are single and follow currentAlarm_, which
 * MeterAlarmNumSet sets. CurrentIndex tracks the page shown (1 to 8 for channels, 9 for the
 * reference page), and recheck uses it to pick the channel to validate.
 */
#include "editors/macro/ui/Analog.h"

#include "editors/macro/ui/AccessoryControls.h"
#include "lookups/Init_Analog.h"
#include "lookups/NumberLists.h"
#include "lookups/Validators.h"
#include "lookups/ui/ListFillQt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pelix {

namespace {

using D = Declarations;

// Number of channel pages; a CurrentIndex above this means the reference page is shown.
constexpr int Channels = 8;
constexpr int MeterAlarms = 8;

// The four calibration values of a channel, in the order of their codes 1 to 4.
struct Calibration {
    // The store's per-channel array that holds this calibration value.
    TextArray<8> D::*stored;
    const char* control;
    const char* caption;
    // Name used in the box title and at the start of the range refusal; for example, "Real Low
    // invalid, must be between " is followed by 0 and 32767.
    const char* title;
};
// The order matters: calibration_ is built in this order with consecutive codes, and recheck maps
// a code to calibration_[code - RealLowCode].
constexpr Calibration kCalibration[] = {
    {&D::RealLow, "RealLowSetting", "Actual Low Value", "Real Low"},
    {&D::MeterLow, "MeterLowSetting", "Meter Low Value", "Meter Low"},
    {&D::RealHigh, "RealHighSetting", "Actual High Value", "Real High"},
    {&D::MeterHigh, "MeterHighSetting", "Meter High Value", "Meter High"},
};

} // namespace

Analog::Analog(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::Analog,
                            .dirty = store().AnalogDirty,
                            .cancelSentence = "This will cancel all Analog changes made since your last Analog "
                                              "'Apply' or Analog 'Cancel Changes'",
                            .cancelTitle = "ANALOG CANCEL CHANGES"})
{
    D& s = store();
    loadFailure = LoadFailure::Propagate;
    setWindowTitle("Analog Channels Configuration");
    setWindowColour(this, 0xFFFF80);

    // ---- Items, in Apply's order -------------------------------------------
    for (int n = 1; n <= Channels; ++n) {
        // A channel's meter type and its four calibration values share MeterChanged(n), and VREF
        // uses MeterChanged(9).
        item(s.Meter(n), s.MeterChanged(n));
        for (const Calibration& c : kCalibration) item((s.*c.stored)(n), s.MeterChanged(n));
    }
    item(s.Vref, s.MeterChanged(9));
    // The four values of each meter alarm share MeterAlarmChanged(n).
    for (int n = 1; n <= MeterAlarms; ++n)
        for (auto a : {&D::MeterAlarmType, &D::MeterNum, &D::MeterSetPoint, &D::MeterMacro})
            item((s.*a)(n), s.MeterAlarmChanged(n));

    // ---- Fields ---------------------------------------------------------------------
    MeterType = &listFamily({.name = "MeterType", .stored = perIndex(s.Meter), .fill = FillMeterTypeList,
                             .mark = Mark::TextColour});
    // Codes are handed out from RealLowCode upward, one per table entry, in table order.
    std::int16_t code = RealLowCode;
    for (const Calibration& c : kCalibration) {
        // Every calibration value must be a number from 0 to 32767.
        const int lo = 0;
        const int hi = 32767;
        calibration_.push_back(&textFamily(
            {.name = c.control, .code = code++, .stored = perIndex(s.*c.stored), .showWorkingOnLeave = true,
             .check = [](int, const Text& v) { return ValidateNumber(v, lo, hi); },
             .prompt = between(std::string(c.title) + " invalid, must be between ", lo, hi),
             .title = fixedTitle(c.title)}));
    }
    VrefSetting = &textFamily({.name = "VrefSetting", .code = VrefCode, .stored = scalar(s.Vref), .array = false,
                               .showWorkingOnLeave = true, .check = numberOrNone(0, 520), .prompt = between("VREF invalid, must be between ", 0, 520),
                               .title = fixedTitle("VREF"), .recheck = Recheck::Single});
    // The meter-alarm controls show the current alarm.
    auto current = [this](TextArray<8> D::*a) { return [this, a](int) -> Text& { return (store().*a)(currentAlarm_); }; };
    MeterSetPointSet = &textFamily(
        {.name = "MeterSetPointSet", .code = TripValueCode, .stored = current(&D::MeterSetPoint), .array = false,
         .numeric = false, .showWorkingOnLeave = true, .check = [](int, const Text& v) { return CheckTripValue(v); },
         .prompt = fixedText("Trip Value invalid, must be between 0 and 35000 with a leading 'A' allowed to indicate "
                             "negative"),
         .title = fixedTitle("Meter Trip Value"), .recheck = Recheck::Single});
    // The index order is type, meter number, macro; the reference page shows them as meter number,
    // type, then macro, with the trip value before the macro.
    alarmLists_ = {
        &listFamily({.name = "MeterAlarmTypeSet", .stored = current(&D::MeterAlarmType), .fill = FillMeterAlarmTypeList,
                     .array = false}),
        &listFamily({.name = "MeterNumSet", .stored = current(&D::MeterNum), .fill = FillMeterNumList, .array = false}),
        &listFamily({.name = "MeterMacroSet", .stored = current(&D::MeterMacro), .fill = macroNumbers,
                     .array = false, .value = ListValue::TwoDigitNumber}),
    };

    // ---- Controls ---------------------------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    // Pages 0 to 7 are channels 1 to 8 and page 8 is the reference page, so CurrentIndex = index +
    // 1 gives 9 there.
    for (int n = 1; n <= Channels; ++n) SSTab1->addTab(buildChannelPage(n), QString("Ch %1").arg(n));
    SSTab1->addTab(buildReferencePage(), "Reference / Meter Alarms");
    // The page shown is the current channel (9: the reference page).
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) { CurrentIndex = index + 1; });

    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All Channels / Meters");
    buttons->addStretch();
    placeControls(SSTab1, buttons);

    // ---- Load -------------------------------------------------------------------------
    step([this] {
        fillLists();
        // The alarm-number selector is filled here, together with the field lists.
        appendEntries(MeterAlarmNumSet, FillMeterAlarmNumList());
    });
    step([this] { LoadWorkingCopy(); });
    step([this] {
        for (int n = 1; n <= Channels; ++n) SetChannelDisplay(n);
        showText(*VrefSetting, 1);
    });
    step([this] { ResetChangeColors(); });
    // currentAlarm_, and CurrentIndex in the next step, are set directly, because selecting an
    // index that is already current emits no change signal.
    step([this] {
        MeterAlarmNumSet->setCurrentIndex(0);  // shows alarm 1
        currentAlarm_ = 1;
    });
    step([this] {
        SSTab1->setCurrentIndex(0);
        CurrentIndex = 1;
    });
    EditState() = -1;
}

// Row 0 holds this channel's meter type list, and rows 1 to 4 hold its calibration boxes in
// kCalibration order. The stretch on row 5 and column 2 keeps them at the top left.
QWidget* Analog::buildChannelPage(int n)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(label("Meter Type", page), 0, 0);
    grid->addWidget(list(*MeterType, n), 0, 1);
    for (std::size_t k = 0; k < calibration_.size(); ++k) {
        grid->addWidget(label(kCalibration[k].caption, page), static_cast<int>(k) + 1, 0);
        grid->addWidget(textBox(*calibration_[k], n), static_cast<int>(k) + 1, 1);
    }
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget* Analog::buildReferencePage()
{
    auto* page = new QWidget(this);
    auto* outer = new QHBoxLayout(page);
    auto* v = new QVBoxLayout;
    outer->addLayout(v);
    outer->addStretch(1);
    auto* reference = new QGroupBox("Reference Voltage", page);
    (new QHBoxLayout(reference))->addWidget(textBox(*VrefSetting, 1));
    v->addWidget(reference);

    auto* alarms = new QGroupBox("Meter Alarms", page);
    auto* grid = new QGridLayout(alarms);
    // makeSelector is given currentAlarm_ and a callback that redisplays the alarm controls for
    // the chosen alarm.
    MeterAlarmNumSet = chooseOnly(
        makeSelector(alarms, "MeterAlarmNumSet", currentAlarm_, [this] { SetMeterAlarmDisplay(currentAlarm_); }));
    QLineEdit* trip = textBox(*MeterSetPointSet, 1);
    // The filter turns a typed "-" in this box into "A".
    trip->installEventFilter(this);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Alarm Number", MeterAlarmNumSet},
        {"Meter Number", chooseOnly(list(*alarmLists_[1], 1))},
        {"Alarm Type", chooseOnly(list(*alarmLists_[0], 1))},
        {"Trip Value", trip},
        {"Macro To Call", chooseOnly(list(*alarmLists_[2], 1))},
    };
    int r = 0;
    for (auto [caption, control] : rows) {
        grid->addWidget(label(caption, alarms), r, 0);
        grid->addWidget(control, r++, 1);
    }
    v->addWidget(alarms);
    v->addStretch();
    return page;
}

// Shows channel n's meter type and calibration values in that channel's own controls.
void Analog::SetChannelDisplay(int n)
{
    showList(*MeterType, n);
    for (TextFamily* f : calibration_) showText(*f, n);
}

// The argument is ignored, because all four controls read currentAlarm_ through their accessors.
void Analog::SetMeterAlarmDisplay(int)
{
    for (ListFamily* f : alarmLists_) showList(*f, 1);
    showText(*MeterSetPointSet, 1);
}

void Analog::ShowWorkingCopy()
{
    for (int n = 1; n <= Channels; ++n) SetChannelDisplay(n);
    showText(*VrefSetting, 1);
    SetMeterAlarmDisplay(currentAlarm_);
}

// A calibration box is re-checked on the channel shown; on the reference
// page (no channel) on the channel whose box of that kind was edited last.
bool Analog::recheck(std::int16_t code)
{
    // On a channel page, the box of the channel shown is validated. On the reference page, the box
    // of the channel edited last is validated instead; for example, Meter Low last edited on
    // channel 5 rechecks channel 5. A lastEdited below 1 passes.
    if (code >= RealLowCode && code <= MeterHighCode) {
        TextFamily& f = *calibration_[static_cast<std::size_t>(code - RealLowCode)];
        const int n = CurrentIndex <= Channels ? CurrentIndex : f.lastEdited;
        return n < 1 || validateText(f, n);
    }
    if (code == VrefCode) return EditorWindow::recheck(code);
    return true;  // the trip value was checked when its box was left
}

// A "-" typed into the trip value is entered as "A" (negative).
bool Analog::eventFilter(QObject* watched, QEvent* event)
{
    // The "-" key press is swallowed after "A" is inserted at the cursor. Every other key, and
    // every other box, goes on to EditorWindow::eventFilter.
    auto* trip = qobject_cast<QLineEdit*>(MeterSetPointSet->box(1));
    if (watched == trip && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == "-") {
        trip->insert("A");
        return true;
    }
    return EditorWindow::eventFilter(watched, event);
}

} // namespace pelix
