/*
 * Builds the scheduler and clock window: 40 set points of seven values each, the daylight-saving
 * start and end, the clock readback options, and a clock correction. Each set-point control is a
 * single combo whose stored value is resolved through CurrentIndex every time it is accessed.
 * Moving the SetPointNumSet selector changes CurrentIndex, and SetSchedulerDisplay then redraws
 * the same controls for the new set point. The constructor registers items in Apply's order,
 * builds three frames and queues the load steps. afterApply marks the data unsaved when any change
 * flag is set, then reloads and redraws. SimpleStyle mirrors a hidden combo into a list view that
 * is always open.
 */
#include "editors/macro/ui/Scheduler.h"

#include "editors/macro/ControllerCommands.h"
#include "lookups/Init_Scheduler.h"
#include "lookups/NumberLists.h"
#include "lookups/Validators.h"
#include "lookups/ui/ListFillQt.h"
#include "platform/IniDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelix {

namespace {

using D = Declarations;

// The seven values of a set point, in the order Apply compares them.
constexpr TextArray<40> D::*kSetPointArrays[] = {&D::DOW,        &D::MonthToRun, &D::Hours, &D::Minutes,
                                                  &D::MacroToRun, &D::Monthly,    &D::Week};

// A combo box drawn in the simple style: its list always open below it.
// The combo stays the bound control (hidden); the list shows its model,
// its selection, its enabled state and its change colours.
class SimpleStyle final : public QObject {
public:
    // Making the combo the parent ties this object's lifetime to the combo. The view shares the
    // combo's model, so there is one set of items. A click sets the combo's index, and a change of
    // the combo's index moves the view, so each side follows the other.
    SimpleStyle(QComboBox* combo, QListView* view) : QObject(combo), combo_(combo), view_(view)
    {
        view->setObjectName(combo->objectName() + "List");
        view->setModel(combo->model());
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setAutoFillBackground(true);
        combo->hide();
        combo->installEventFilter(this);
        QObject::connect(view, &QListView::clicked, combo, [combo](const QModelIndex& i) {
            combo->setCurrentIndex(i.row());
        });
        QObject::connect(combo, &QComboBox::currentIndexChanged, view, [this](int row) { follow(row); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == combo_) {
            // Forwarding the enabled state and the palette lets enableWeekOfMonth and the change
            // colours, which are applied to the hidden combo, appear on the list.
            if (event->type() == QEvent::EnabledChange) view_->setEnabled(combo_->isEnabled());
            if (event->type() == QEvent::PaletteChange) view_->setPalette(combo_->palette());
        }
        // Returning false leaves every event for the combo to process as usual.
        return false;
    }

private:
    void follow(int row)
    {
        const QModelIndex i = combo_->model()->index(row, 0);
        // The view moves only when its row differs. After a click the view is usually already on
        // that row.
        if (view_->currentIndex() != i) view_->setCurrentIndex(i);
    }
    QComboBox* combo_;
    QListView* view_;
};

} // namespace

Scheduler::Scheduler(QWidget* parent)
    : EditorWindow(parent,
                   {.tab = EditorTab::Scheduler,
                    .dirty = store().SchedulerDirty,
                    .cancelSentence = "This will cancel all Scheduler changes made since your last Scehduler "
                                      "'Apply' or Scheduler 'Cancel'\r\n\r\nIt does not cancel any 'Set Clock' or "
                                      "'Date Format' changes because those were processed immediately upon your "
                                      "input",
                    .cancelTitle = "SCHEDULER CANCEL CHANGES"})
{
    D& s = store();
    loadFailure = LoadFailure::Propagate;
    setWindowTitle("Scheduler/Clock Configuration");

    // ---- Items, in Apply's order ------------------------------------------
    // The lists write their own number format ("2" for a stored "02"): a
    // value that differs only in its zeros is no change.
    for (int n = 1; n <= 40; ++n)
        for (auto a : kSetPointArrays) numberItem((s.*a)(n), s.SetPointChanged(n));
    // The six daylight-saving values share the single DSTChanged flag.
    for (Text* t : {&s.DSTMonthStart, &s.DSTMonthStop, &s.DSTWeekStart, &s.DSTWeekStop, &s.DSTStartHour,
                    &s.DSTEndHour})
        numberItem(*t, s.DSTChanged);
    numberItem(s.SayYear, s.SayYearChanged);
    numberItem(s.SayHour, s.SayHourChanged);
    numberItem(s.TwentyFour, s.TwentyFourChanged);
    // The correction is a plain item, not a number item, so it is compared as text.
    item(s.ClockCorrection, s.ClockCorrectionChanged);

    // ---- Frames -----------------------------------------------------------------
    QVBoxLayout* left = frameColumn({buildSchedulerFrame(), buildDaylightFrame()});
    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All Setpoints");
    placeControlsInColumns(left, buildClockFrame(), buttons);

    // ---- Load ---------------------------------------------------------------------
    step([this] {
        // The lists are filled before LoadWorkingCopy and the display steps.
        fillLists();
        appendEntries(SetPointNumSet, FillSetPointNumList());
    });
    step([this] { LoadWorkingCopy(); });
    step([this] {
        // CurrentIndex 1 makes every set-point family resolve to set point 1 before the first
        // redraw.
        CurrentIndex = 1;
        SetPointNumSet->setCurrentIndex(0);  // the selector shows set point 1
    });
    step([this] { SetClockDisplay(); });
    step([this] { ResetChangeColors(); });
    // A controller with the real-time clock keeps its own time: no correction.
    step([this] {
        // Disables the correction box and its three labels, not only the box.
        for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label8), ClockCorrectionSet->box(1),
                           static_cast<QWidget*>(Label13)})
            w->setEnabled(!store().HasRTC);
    });
    EditState() = -1;
}

QWidget* Scheduler::buildSchedulerFrame()
{
    auto* frame = new QGroupBox("Scheduler", this);
    auto* grid = new QGridLayout(frame);
    // The set-point combos show the entries of the current set point.
    auto current = [this](TextArray<40> D::*a) {
        // The returned accessor ignores its index argument and reads CurrentIndex at call time, so
        // a new CurrentIndex redirects every set-point control without rebuilding it.
        return [this, a](int) -> Text& { return (store().*a)(CurrentIndex); };
    };
    auto setPointList = [&](const char* name, TextArray<40> D::*a, std::function<ListEntries()> fill,
                            ListValue value) -> ListFamily* {
        // With array false each family has one control at index 1, which is the only index used
        // here.
        return &listFamily({.name = name, .stored = current(a), .fill = std::move(fill), .array = false,
                            .value = value});
    };
    DOWSet = setPointList("DOWSet", &D::DOW, FillDayOfWeekList, ListValue::ItemData);
    MonthToRunSet = setPointList("MonthToRunSet", &D::MonthToRun, FillMonthToRunList, ListValue::ItemData);
    WeekSet = setPointList("WeekSet", &D::Week, FillSchedulerWeekList, ListValue::ItemData);
    HoursSet = setPointList("HoursSet", &D::Hours, FillSchedulerHourList, ListValue::TwoDigitNumber);
    MinutesSet = setPointList("MinutesSet", &D::Minutes, FillMinutesList, ListValue::TwoDigitNumber);
    MacroSet = setPointList("MacroSet", &D::MacroToRun, macroNumbers, ListValue::TwoDigitNumber);
    DOMEnable = &checkFamily({.name = "DOMEnable", .stored = current(&D::Monthly), .array = false,
                              .afterClick = [this](int) {
                                  // The week-of-month list is enabled only while the stored
                                  // monthly flag is "1".
                                  enableWeekOfMonth(working(store().Monthly(CurrentIndex)) == "1");
                              }});

    // The selector writes CurrentIndex, and its callback redraws the set-point controls for the
    // newly chosen set point.
    SetPointNumSet = makeSelector(this, "SetPointNumSet", CurrentIndex, [this] { SetSchedulerDisplay(); });

    int r = 0;
    auto row = [&](const char* caption, QWidget* control) {
        grid->addWidget(label(caption, frame), r, 0);
        grid->addWidget(control, r++, 1);
    };
    row("Setpoint Number", SetPointNumSet);
    row("Day Of The Week", list(*DOWSet, 1));
    row("MonthTo Run", list(*MonthToRunSet, 1));
    grid->addWidget(checkBox(*DOMEnable, 1, "Monthly"), r++, 1);
    WOMLabel = label("Number of Occurance                    this month", frame, "WOMLabel");
    WOMLabel->setWordWrap(true);
    auto* weekView = new QListView(frame);
    // The SimpleStyle is parented to the week combo. The view's height fits six text lines plus
    // the top and bottom frame.
    new SimpleStyle(list(*WeekSet, 1), weekView);
    weekView->setFixedHeight(weekView->fontMetrics().height() * 6 + 2 * weekView->frameWidth());
    grid->addWidget(WOMLabel, r, 0);
    grid->addWidget(weekView, r++, 1);
    row("Start Hours", list(*HoursSet, 1));
    row("Start Minutes", list(*MinutesSet, 1));
    row("Macro To Run", list(*MacroSet, 1));
    return frame;
}

QWidget* Scheduler::buildDaylightFrame()
{
    D& s = store();
    auto* frame = new QGroupBox("DayLight Savings", this);
    auto* h = new QHBoxLayout(frame);
    auto plain = [&](const char* name, Text& stored, std::function<ListEntries()> fill) -> ListFamily* {
        return &listFamily({.name = name, .stored = scalar(stored), .fill = std::move(fill), .array = false});
    };
    DSTMonthStartSet = plain("DSTMonthStartSet", s.DSTMonthStart, FillDSTMonthList);
    // A start month of "0" disables the rest of the daylight-saving chain. The hook is attached
    // after creation because plain() takes no afterClick.
    DSTMonthStartSet->f.afterClick = [this](int) { enableDSTChain(working(store().DSTMonthStart) != "0"); };
    DSTMonthStopSet = plain("DSTMonthStopSet", s.DSTMonthStop, FillDSTMonthList);
    DSTWeekStartSet = plain("DSTWeekStartSet", s.DSTWeekStart, FillDSTWeekList);
    DSTWeekStopSet = plain("DSTWeekStopSet", s.DSTWeekStop, FillDSTWeekList);
    DSTStartHourSet = plain("DSTStartHourSet", s.DSTStartHour, FillClockHourList);
    DSTEndHourSet = plain("DSTEndHourSet", s.DSTEndHour, FillClockHourList);

    // One frame per end of the period: month, which Sunday, hour.
    struct Side {
        QGroupBox* frame;
        QLabel* monthLabel;
        QLabel* weekLabel;
    };
    auto side = [&](const char* title, const char* name, ListFamily* month, ListFamily* week, ListFamily* hour,
                    const char* hourCaption, const char* monthLabelName, const char* weekLabelName) {
        auto* box = new QGroupBox(title, frame);
        box->setObjectName(name);
        auto* g = new QGridLayout(box);
        // Side keeps the frame and the labels that enableDSTChain toggles, so they can be stored
        // after building.
        const Side made{box, label("Month", box, monthLabelName),
                        label("Number of  Occurance of Sunday", box, weekLabelName)};
        g->addWidget(made.monthLabel, 0, 0);
        g->addWidget(list(*month, 1), 0, 1);
        g->addWidget(made.weekLabel, 1, 0);
        g->addWidget(list(*week, 1), 1, 1);
        g->addWidget(label(hourCaption, box), 2, 0);
        g->addWidget(list(*hour, 1), 2, 1);
        return made;
    };
    // The start side's month label gets no object name and is not kept, because only its week
    // label is toggled.
    const Side start = side("Start", "StartFrame", DSTMonthStartSet, DSTWeekStartSet, DSTStartHourSet, "Start Hour",
                            nullptr, "Label16");
    const Side end = side("End", "EndFrame", DSTMonthStopSet, DSTWeekStopSet, DSTEndHourSet, "End Hour", "Label17",
                          "Label18");
    Label16 = start.weekLabel;
    Label17 = end.monthLabel;
    Label18 = end.weekLabel;
    EndFrame = end.frame;
    h->addWidget(start.frame);
    h->addWidget(EndFrame);
    return frame;
}

QWidget* Scheduler::buildClockFrame()
{
    D& s = store();
    auto* frame = new QGroupBox("Real Time Clock", this);
    auto* v = new QVBoxLayout(frame);
    SayYearSet = &checkFamily({.name = "SayYearSet", .stored = scalar(s.SayYear), .array = false});
    TwentyFourSet = &checkFamily({.name = "TwentyFourSet", .stored = scalar(s.TwentyFour), .array = false,
                                  .afterClick = [this](int) {
                                      // Say Hours is enabled only while the 24-hour value is "1".
                                      HoursSelect->boxes[1]->setEnabled(working(store().TwentyFour) == "1");
                                  }});
    HoursSelect = &checkFamily({.name = "HoursSelect", .stored = scalar(s.SayHour), .array = false});
    // The empty default is "", so an empty correction box stays empty, and clockCorrectionCheck
    // turns it into "0" in the working copy.
    ClockCorrectionSet = &textFamily(
        {.name = "ClockCorrectionSet", .code = ClockCorrectionCode, .stored = scalar(s.ClockCorrection),
         .array = false, .numeric = false, .emptyDefault = "",
         .check = [this](int, const Text& v) { return clockCorrectionCheck(v); },
         .prompt = fixedText("Clock correction must be an integer between 0 and 59, with a leading 'A' allowed to "
                             "indicate negative correction"),
         .title = fixedTitle("Clock Corrections"), .recheck = Recheck::Single});

    v->addWidget(checkBox(*SayYearSet, 1, "Say Year"));
    v->addWidget(checkBox(*TwentyFourSet, 1, "24 Hour Readback"));
    v->addWidget(checkBox(*HoursSelect, 1, "Say Hours"));

    auto* correction = new QGridLayout;
    Label7 = label("Clock Correction", frame, "Label7");
    Label8 = label("seconds", frame, "Label8");
    Label13 = label("To enter a negative value, use a                    leading 'A'.                     For "
                    "example, A3 for negative 3",
                    frame, "Label13");
    Label13->setWordWrap(true);
    correction->addWidget(Label7, 0, 0);
    correction->addWidget(textBox(*ClockCorrectionSet, 1), 0, 1);
    correction->addWidget(Label8, 0, 2);
    correction->addWidget(Label13, 1, 0, 1, 3);
    v->addLayout(correction);

    auto* setClock = new QPushButton("Set Clock", frame);
    setClock->setObjectName("ClockSet");
    connect(setClock, &QPushButton::clicked, this, [this] { ClockSet_Click(); });
    v->addWidget(setClock);
    auto* note = label("Note: Setting the Clock will immediately set the Tarvok clock and calendar to your "
                       "computer's system time",
                       frame);
    note->setWordWrap(true);
    v->addWidget(note);

    auto* format = new QGroupBox("Date Format", frame);
    auto* fv = new QVBoxLayout(format);
    auto* formatText = label("Date Format is taken from the Windows Regional setting in your computer (Control "
                             "Panel | Regional and Language Options)",
                             format);
    formatText->setWordWrap(true);
    fv->addWidget(formatText);
    v->addWidget(format);
    return frame;
}

QLineEdit* Scheduler::clockCorrectionBox() const { return qobject_cast<QLineEdit*>(ClockCorrectionSet->box(1)); }

void Scheduler::ClockSet_Click() { setControllerClock(); }

// An empty box applies "0" while the box itself stays empty; a leading "A"
// (negative) is allowed.
int Scheduler::clockCorrectionCheck(const Text& value)
{
    // The empty case returns 0 without calling the validator, after storing "0".
    if (value.empty()) {
        working(store().ClockCorrection) = "0";
        return 0;
    }
    std::string_view magnitude = value;
    // For example, "A3" is validated as "3" within 0 to 59, and "a60" as "60", which is out of
    // range. front() is reached only after the empty check above.
    if (magnitude.front() == 'A' || magnitude.front() == 'a') magnitude.remove_prefix(1);
    return ValidateNumberOrNone(magnitude, 0, 59);
}

void Scheduler::LoadWorkingCopy()
{
    // After the base load, the set-point values are trimmed of blanks in the working copy so that
    // padding in the stored text does not show or count as an edit.
    EditorWindow::LoadWorkingCopy();
    D& s = store();
    for (int n = 1; n <= 40; ++n)
        for (auto a : kSetPointArrays) working((s.*a)(n)) = trimBlanks((s.*a)(n));
}

void Scheduler::ShowWorkingCopy()
{
    SetClockDisplay();
    SetSchedulerDisplay();
}

void Scheduler::afterApply()
{
    D& s = store();
    bool anyFlag = s.DSTChanged || s.SayYearChanged || s.SayHourChanged || s.TwentyFourChanged ||
                   s.ClockCorrectionChanged;
    // The loop leaves anyFlag true once any set point's flag is found.
    for (int n = 1; n <= 40; ++n) anyFlag = anyFlag || s.SetPointChanged(n);
    // A flag still set from an earlier Apply or from the loader counts too.
    if (anyFlag) {
        s.DataSaved = false;
        s.SchedulerDirty = true;
    }
    // Reloading from the store and redrawing makes the controls show the applied state with no
    // change colours.
    LoadWorkingCopy();
    SetSchedulerDisplay();
    SetClockDisplay();
    ResetChangeColors();
    EditState() = -1;
}

void Scheduler::showDSTMonth(ListFamily& family, const Text& stored)
{
    QComboBox* combo = family.lists[1];
    // A stored "NONE" is shown as a placeholder with no row selected, not looked up in the list.
    if (stored == "NONE") {
        combo->setPlaceholderText("NONE");
        combo->setCurrentIndex(-1);
        return;
    }
    // The placeholder is cleared so that a "NONE" left from an earlier display does not show
    // through.
    combo->setPlaceholderText(QString());
    showList(family, 1);
}

void Scheduler::SetSchedulerDisplay()
{
    D& s = store();
    for (ListFamily* f : {HoursSet, MinutesSet, DOWSet, MonthToRunSet}) showList(*f, 1);
    showDSTMonth(*DSTMonthStartSet, s.DSTMonthStart);
    showDSTMonth(*DSTMonthStopSet, s.DSTMonthStop);
    for (ListFamily* f : {DSTWeekStartSet, DSTWeekStopSet, DSTStartHourSet, DSTEndHourSet, WeekSet, MacroSet})
        showList(*f, 1);
    // Here any value other than "0" counts as monthly.
    const bool monthly = working(s.Monthly(CurrentIndex)) != "0";
    enableWeekOfMonth(monthly);
    QCheckBox* dom = DOMEnable->boxes[1];
    // The check box is changed only when it disagrees with the stored flag.
    if (dom->isChecked() != monthly) dom->setChecked(monthly);
}

void Scheduler::SetClockDisplay()
{
    D& s = store();
    showCheck(*SayYearSet, 1);
    showCheck(*TwentyFourSet, 1);
    // The enabled state is set before the value is shown, so Say Hours follows the 24-hour value.
    HoursSelect->boxes[1]->setEnabled(working(s.TwentyFour) == "1");
    showCheck(*HoursSelect, 1);
    writeText(ClockCorrectionSet->box(1), trimBlanks(working(s.ClockCorrection)));
}

void Scheduler::enableWeekOfMonth(bool on)
{
    // Enabling the hidden week combo reaches the visible list view through SimpleStyle.
    WeekSet->lists[1]->setEnabled(on);
    WOMLabel->setEnabled(on);
}

void Scheduler::enableDSTChain(bool on)
{
    // Toggles the start week, the end frame and its controls. The start month and start hour stay
    // enabled, so the month can be set away from "0" again.
    for (QWidget* w : {static_cast<QWidget*>(Label16), static_cast<QWidget*>(DSTWeekStartSet->lists[1]),
                       static_cast<QWidget*>(DSTWeekStopSet->lists[1]), static_cast<QWidget*>(Label17),
                       static_cast<QWidget*>(Label18), static_cast<QWidget*>(DSTMonthStopSet->lists[1]),
                       static_cast<QWidget*>(EndFrame)})
        w->setEnabled(on);
}

} // namespace pelix
