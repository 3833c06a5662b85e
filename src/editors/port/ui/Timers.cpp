/*
 * Builds the timers editor, which holds three port pages and one global page. The constructor
 * first registers every stored value with its change flag through item(), port by port in
 * kPortItems order, then the message numbers, aux, general, fan, delay and link values. Next,
 * describePortFields turns each kPortBoxes row into a text family and sets up the list families,
 * and only then are the pages built, because buildPortPage looks those families up. The working
 * copy is loaded and shown last. The statistics boxes mirror store values, and their refresh and
 * reset commands report through message boxes.
 */
#include "editors/port/ui/Timers.h"

#include "editors/port/TxStatistics.h"
#include "editors/ui/TabOrder.h"
#include "lookups/Init_Timers.h"
#include "lookups/NumberLists.h"
#include "lookups/Validators.h"
#include "platform/Platform.h"
#include "shell/Startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pelix {

namespace {

using D = Declarations;

// Where a port page places a box.
enum class Place { Timers, TailProgram, Inactivity };

// The text boxes of a port page: one row per control array (index = port).
struct PortBox {
    // The family's name; buildPortPage finds the family again by this name through
    // textFamilyNamed.
    const char* name;
    // The edit-state code; familyOfCode finds the row's family by it so that describePortFields
    // can replace its check, prompt or title.
    std::int16_t code;
    // Member pointer into Declarations to the three-port array that the row's boxes edit; box
    // index equals port number.
    TextArray<3> D::*stored;
    // Inclusive range passed both to numberOrNone for the check and to between for the prompt
    // text.
    int lo, hi;
    // A null prompt gives an empty TextOf; the two rows with null prompts get their own prompts in
    // describePortFields.
    const char* prompt;  // followed by lo " and " hi
    const char* title;   // after "Port p: "
    // label() collapses runs of blanks and drops a trailing one, so "Hang Timers       #1" shows
    // as "Hang Timers #1" and "Timer  " as "Timer".
    const char* label;
    // Must not be null on TailProgram rows, which read *row.unit directly; an empty string there
    // means no unit column.
    const char* unit;
    Place place = Place::Timers;
    // False lets non-digits be typed; only the TOT reset timer row sets it.
    bool numeric = true;
};

// Row order is the order of the boxes inside each group of a port page. For example, AnnounceTimer
// comes before TailCounterSet in the tail-message group.
const PortBox kPortBoxes[] = {
    {"HangTimer1", Timers::HangTimer1Code, &D::HangTime1, 0, 255, "Invalid Hang Timer, must be whole number between ",
     "Hang Timer", "Hang Timers       #1", "1/10 seconds"},
    {"HangTimer2", Timers::HangTimer2Code, &D::HangTime2, 0, 255,
     "Invalid Hang Timer 2, must be whole number between ", "Hang Timer", "#2", "1/10 seconds"},
    {"HangTimer3", Timers::HangTimer3Code, &D::HangTime3, 0, 255,
     "Invalid Hang Timer 3, must be whole number between ", "Hang Timer", "#3", "1/10 seconds"},
    {"TimeOutTimer", Timers::TimeOutCode, &D::TimeOut, 15, 32767, "Invalid Timeout Timer, must be between ",
     "Timeout Timer", "Timeout Timer", "seconds"},
    // Letters may be typed here; "NONE" passes.
    {"TOTResetTimerSet", Timers::TOTResetTimerCode, &D::TOTResetTimer, 10, 200,
     "Invalid Timeout Reset Timer, must be between ", "Timeout Reset Timer", "TOT Reset Timer", "1/10 seconds",
     Place::Timers, false},
    {"IIDTimer", Timers::IIDCode, &D::IIDTime, 0, 255, "Invalid IID Timer, must be between ", "Initial ID Timer",
     "Initial ID Timer", "minutes"},
    {"PIDTimer", Timers::PIDCode, &D::PIDTime, 0, 255, "Invalid PID Timer, must be between ", "Pending ID Timer",
     "Pending ID Timer", "minutes"},
    {"DTMFTimer", Timers::DTMFCode, &D::DTMFTime, 0, 99, "Invalid DTMF Timer, must be between ", "DTMF Mute Timer",
     "DTMF Mute Timer", "1/10 seconds"},
    {"CTCSSTimer", Timers::CTCSSCode, &D::CTCSSTime, 0, 255, "Invalid CTCSS Timer, must be between ", "Encode Timer",
     "Encode Timer", "1/10 seconds"},
    {"KerchunkTimer", Timers::KerchunkCode, &D::KerchunkTime, 0, 32000, "Invalid Kerchunk Timer, must be between ",
     "Kerchunk Timer", "Kerchunk Timer", "milliseconds"},
    {"KerchunkTimeoutSet", Timers::KerchunkTimeoutCode, &D::KerchunkTimeout, 0, 255,
     "Invalid Kerchunk Timeout Timer, must be between ", "Kerchunk Timeout", "Kerchunk Reset Timer", "seconds"},
    {"IDSpeakTimer", Timers::IDSpeakCode, &D::IDSpeakTime, 0, 15300, nullptr, "Pending ID Speech Timer",
     "Pending ID Speech Timer", "seconds"},
    {"InactiveTimer", Timers::InactiveCode, &D::InActiveTime, 0, 255, "Invalid Inactivity Timer, must be between ",
     "Inactivity Timer", "Timer  ", "  minutes", Place::Inactivity},
    {"AnnounceTimer", Timers::AnnounceCode, &D::AnnounceTime, 0, 3600, "TailMessage Timer invalid, must be between ",
     "TailMessage Timer", "Timer  ", " seconds", Place::TailProgram},
    {"TailCounterSet", Timers::TailCounterCode, &D::TailCounter, 0, 254, nullptr, "Tail Counter", "Tail Counter", "",
     Place::TailProgram},
};

// The per-port items in the order Apply compares and stores them.
struct PortItem {
    // The stored per-port value compared and stored on Apply.
    TextArray<3> D::*stored;
    // The per-port flag that item() pairs with the stored value.
    FlagArray<3> D::*flag;
};

// Unlike kPortBoxes, this also lists the list-backed values TOTReset, InActivityMacro and
// TailMessageNum, and its order is the registration order used for each port.
const PortItem kPortItems[] = {
    {&D::HangTime1, &D::HangTime1Changed},       {&D::HangTime2, &D::HangTime2Changed},
    {&D::HangTime3, &D::HangTime3Changed},       {&D::TimeOut, &D::TimeOutChanged},
    {&D::TOTReset, &D::TOTResetChanged},         {&D::TOTResetTimer, &D::TOTResetTimerChanged},
    {&D::IIDTime, &D::IIDTimeChanged},           {&D::PIDTime, &D::PIDTimeChanged},
    {&D::InActiveTime, &D::InActiveTimeChanged}, {&D::InActivityMacro, &D::InActivityMacroChanged},
    {&D::DTMFTime, &D::DTMFTimeChanged},         {&D::CTCSSTime, &D::CTCSSTimeChanged},
    {&D::KerchunkTime, &D::KerchunkTimeChanged}, {&D::KerchunkTimeout, &D::KerchunkTimeoutChanged},
    {&D::IDSpeakTime, &D::IDSpeakTimeChanged},   {&D::AnnounceTime, &D::AnnounceTimeChanged},
    {&D::TailCounter, &D::TailCounterChanged},   {&D::TailMessageNum, &D::TailMessageNumChanged},
};

// Message m (1-3) of port p (1-3) is MessageNumSet 3(p-1)+m.
TextArray<3>& messageArray(int port)
{
    // Any port other than 1 or 2 selects P3MessageNum.
    D& s = store();
    return port == 1 ? s.P1MessageNum : port == 2 ? s.P2MessageNum : s.P3MessageNum;
}

// Maps list index k (1-9) to port and message. For example, k = 5 gives (4)/3+1 = port 2 and
// (4)%3+1 = message 2, and 3(2-1)+2 = 5 goes back the same way.
Text& messageNum(int k) { return messageArray((k - 1) / 3 + 1)((k - 1) % 3 + 1); }

void addRow(QGridLayout* grid, QWidget* parent, const char* caption, QWidget* control, const char* unit)
{
    // Each call appends a new row below whatever the grid already holds.
    const int r = grid->rowCount();
    grid->addWidget(label(caption, parent), r, 0);
    grid->addWidget(control, r, 1);
    // A null or empty unit leaves column 2 empty.
    if (unit && *unit) grid->addWidget(label(unit, parent), r, 2);
}

} // namespace

// The dirty flag handed to the base is the store's TimersDirty, shared with whatever else reads
// it.
Timers::Timers(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::Timers,
                            .dirty = store().TimersDirty,
                            .cancelSentence = "This will cancel all Timer changes made since your last Timer 'Apply' "
                                              "or Timer 'Cancel'",
                            .cancelTitle = "TIMER CANCEL CHANGES"})
{
    D& s = store();
    setWindowColour(this, 0xE0E0E0);
    QFont font("Tahoma");
    font.setPointSizeF(8.25);
    setFont(font);

    // ---- Items, in Apply's order ------------------------------------------
    for (int p = 1; p <= 3; ++p)
        for (const PortItem& it : kPortItems) item((s.*it.stored)(p), (s.*it.flag)(p));
    // Message numbers go in message-major order (message 1 of ports 1-3, then message 2, and so
    // on). Each message is flagged by its own port's MessageNumChanged.
    for (int i = 1; i <= 3; ++i)
        for (int port = 1; port <= 3; ++port) item(messageArray(port)(i), s.MessageNumChanged(port));
    for (int i = 1; i <= 3; ++i) item(s.AuxTime(i), s.AuxTimeChanged(i));
    // Each general timer and its macro share one flag, so a change to either marks that timer's
    // row as changed.
    for (int i = 1; i <= 6; ++i) {
        item(s.GeneralTimer(i), s.GeneralTimerChanged(i));
        item(s.GeneralTimerMacro(i), s.GeneralTimerChanged(i));
    }
    item(s.FanTime, s.FanTimeChanged);
    item(s.FanSelect, s.FanSelectChanged);
    item(s.XmtDelay, s.XmtDelayChanged);
    item(s.TimeoutLink, s.TimeoutLinkChanged);

    // Must run before the pages are built, because buildPortPage dereferences TOTResetSet,
    // TailMessageNumSet, MessageNumSet and InActivityMacroSet, and finds text families by name.
    describePortFields();

    // ---- Pages -------------------------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    // Tab indexes 0-2 hold ports 1-3 and index 3 holds the global page.
    for (int p = 1; p <= 3; ++p) SSTab1->addTab(buildPortPage(p), QString("Port %1").arg(p));
    SSTab1->addTab(buildGlobalPage(), "Global");
    // CurrentTab (an alias of CurrentIndex) follows only the port tabs; choosing Global leaves it
    // at the last port shown.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page >= 0 && page <= 2) CurrentTab = page + 1;
    });

    QVBoxLayout* buttons = makeButtonColumn("Cancel Changes", "All Ports and Global");
    buttons->addStretch();
    placeControls(SSTab1, buttons);

    // ---- Load: a failing step is skipped ------------------------------------------------
    step([this] { fillLists(); });
    step([this] { LoadWorkingCopy(); });
    step([this] { ShowWorkingCopy(); });
    step([this] { SSTab1->setCurrentIndex(0); });
    // Set directly because setCurrentIndex(0) on a tab widget already at index 0 emits no
    // currentChanged.
    CurrentTab = 1;
    EditState() = -1;
}

// The fields of the port pages (control index = port).
void Timers::describePortFields()
{
    // Every table row becomes one family. Its check accepts a number in lo..hi or "NONE", its
    // prompt reads, for example, "Invalid Hang Timer, must be between " followed by 0 and 255, and
    // its title is prefixed "Port p: ".
    D& s = store();
    for (const PortBox& row : kPortBoxes)
        textFamily({.name = row.name,
                    .code = row.code,
                    .stored = perIndex(s.*row.stored),
                    .numeric = row.numeric,
                    .check = numberOrNone(row.lo, row.hi),
                    .prompt = row.prompt ? between(row.prompt, row.lo, row.hi) : TextOf{},
                    .title = portTitle(row.title)});
    // The rows with rules of their own.
    familyOfCode(TimeOutCode)->f.check = [](int, const Text& v) {
        // "0" turns the time-out timer off.
        return v == "0" ? 0 : ValidateNumberOrNone(v, 15, 32767);
    };
    // The pending ID speech timer is checked against the same port's working pending ID timer
    // instead of its table range of 0-15300.
    TextFamily* speech = familyOfCode(IDSpeakCode);
    speech->f.check = [this](int i, const Text& v) { return CheckPendingIDSpeechTimer(v, working(store().PIDTime(i))); };
    speech->f.prompt = fixedText("Invalid Pending ID Speech Timer, cannot be more than value of Pending ID Timer");
    // Kept in a member because showEnabling greys this family's boxes.
    TailCounterSet = familyOfCode(TailCounterCode);
    // The prompt names the port; for port 2 it reads "Tail Counter Port 2 invalid.  Must be
    // between 0 and 254".
    TailCounterSet->f.prompt = [](int i) {
        return "Tail Counter Port " + std::to_string(i) + " invalid.  Must be between 0 and 254";
    };
    // Replaces the "Port p: " title with a plain one.
    TailCounterSet->f.title = fixedTitle("Tail Counter");
    // The counter is kept while no tail message is chosen.
    TailCounterSet->f.storesWorking = [this](int i) { return working(store().TailMessageNum(i)) != "0"; };
    // After a change to the inactivity timer, the macro list for that port is re-enabled or greyed
    // at once.
    InactiveTimer = familyOfCode(InactiveCode);
    InactiveTimer->f.afterChange = [this](int i) { showEnabling(i); };

    // The reset-point list marks a changed entry by its text colour.
    TOTResetSet = &listFamily({.name = "TOTResetSet", .stored = perIndex(s.TOTReset), .fill = FillTOTResetList,
                               .mark = Mark::TextColour});
    // Macro lists hold two-digit macro numbers and show the stored value by its position in the
    // list.
    InActivityMacroSet = &listFamily({.name = "InActivityMacroSet", .stored = perIndex(s.InActivityMacro),
                                      .fill = macroNumbers, .value = ListValue::TwoDigitNumber,
                                      .show = ListShow::ByPosition});
    // Picking a tail message re-runs showEnabling, so the counter and timer boxes follow the
    // choice immediately.
    TailMessageNumSet = &listFamily({.name = "TailMessageNumSet", .stored = perIndex(s.TailMessageNum),
                                     .fill = FillTailMessageNumList, .mark = Mark::TextColour,
                                     .afterClick = [this](int i) { showEnabling(i); }});
    // One family of nine lists whose index k reaches the per-port message arrays through
    // messageNum.
    MessageNumSet = &listFamily({.name = "MessageNumSet", .stored = [](int k) -> Text& { return messageNum(k); },
                                 .fill = macroNumbers, .value = ListValue::TwoDigitNumber,
                                 .show = ListShow::ByPosition});
}

QWidget* Timers::buildPortPage(int p)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout;
    auto* tailBox = new QGroupBox("Tail Message Program", page);
    auto* tailGrid = new QGridLayout(tailBox);
    auto* inactBox = new QGroupBox("Inactivity Timer", page);
    auto* inactGrid = new QGridLayout(inactBox);

    // Each row's family provides port p's box, which goes into the group named by the row's place.
    for (const PortBox& row : kPortBoxes) {
        QLineEdit* box = textBox(*textFamilyNamed(row.name), p);
        switch (row.place) {
        case Place::Timers: addRow(grid, page, row.label, box, row.unit); break;
        case Place::Inactivity: addRow(inactGrid, page, row.label, box, row.unit); break;
        case Place::TailProgram: {
            const int r = tailGrid->rowCount();
            QLabel* caption = label(row.label, page);
            // The tail counter's caption is kept so showEnabling can grey it with its box. The
            // only other TailProgram row, AnnounceTimer, has its caption kept in Label77.
            if (row.code == TailCounterCode) {
                caption->setObjectName(arrayName("TailCounterLabel", p));
                TailCounterLabel[static_cast<size_t>(p)] = caption;
            } else {
                caption->setObjectName(arrayName("Label77", p));
                Label77[static_cast<size_t>(p)] = caption;
            }
            tailGrid->addWidget(caption, r, 0);
            tailGrid->addWidget(box, r, 1);
            if (*row.unit) tailGrid->addWidget(label(row.unit, page), r, 2);
            break;
        }
        }
    }

    // The reset-point list follows all the Timers-place boxes in the main grid.
    addRow(grid, page, "TOT Reset Point", list(*TOTResetSet, p), nullptr);

    // Tail message program.
    {
        const int r = tailGrid->rowCount();
        tailGrid->addWidget(label("Tail Msg #", page), r, 0);
        // The tail message list sits below the announce and counter rows.
        tailGrid->addWidget(list(*TailMessageNumSet, p), r, 1);
        auto* macros = new QGroupBox("Macro To Use", tailBox);
        auto* mg = new QGridLayout(macros);
        for (int m = 1; m <= 3; ++m) {
            mg->addWidget(label(("Msg " + std::to_string(m)).c_str(), macros), m - 1, 0);
            // List index 3(p-1)+m; for example, port 2 message 1 uses list 4.
            mg->addWidget(list(*MessageNumSet, 3 * (p - 1) + m), m - 1, 1);
        }
        // The macro group spans all three columns on the row after the tail message list.
        tailGrid->addWidget(macros, r + 1, 0, 1, 3);
    }
    // Inactivity timer.
    {
        const int r = inactGrid->rowCount();
        inactGrid->addWidget(label("Macro To Use", page), r, 0);
        inactGrid->addWidget(list(*InActivityMacroSet, p), r, 1);
        // The note spans the three columns below the macro list.
        inactGrid->addWidget(label("Note: Setting Timer to 0 will disable Inactivity Timer", page), r + 1, 0, 1, 3);
    }
    // Goes below every row added so far, including the TOT reset point.
    grid->addWidget(label("(note: setting this to 0 will disable IDs)", page), grid->rowCount(), 0, 1, 3);

    // Transmit statistics.
    auto* stats = new QGroupBox(page);
    auto* sg = new QGridLayout(stats);
    // The statistics arrays have four slots indexed by port number; slot 0 stays null.
    const auto idx = static_cast<size_t>(p);
    MinHours[idx] = label("Minutes", stats);
    MinHours[idx]->setObjectName(arrayName("MinHours", p));
    TotalTimeText[idx] = new EntryBox(stats);
    TotalTimeText[idx]->setObjectName(arrayName("TotalTimeText", p));
    TotalKeyupText[idx] = new EntryBox(stats);
    TotalKeyupText[idx]->setObjectName(arrayName("TotalKeyupText", p));
    RefreshCommand[idx] = new QPushButton("Click To Refresh     (if connected to controller)", stats);
    RefreshCommand[idx]->setObjectName(arrayName("RefreshCommand", p));
    Reset[idx] = new QPushButton("Reset", stats);
    Reset[idx]->setObjectName(arrayName("Reset", p));
    sg->addWidget(label("Total Time Active", stats), 0, 0);
    sg->addWidget(TotalTimeText[idx], 0, 1);
    sg->addWidget(MinHours[idx], 0, 2);
    sg->addWidget(label("Number of Keyups", stats), 1, 0);
    sg->addWidget(TotalKeyupText[idx], 1, 1);
    sg->addWidget(RefreshCommand[idx], 2, 0, 1, 2);
    sg->addWidget(Reset[idx], 2, 2);
    // Any edit to a statistics box writes the stored values back into all three ports' boxes of
    // that kind, so the boxes cannot hold typed text.
    connect(TotalTimeText[idx], &QLineEdit::textChanged, this, [this] { putBackStatistics(true); });
    connect(TotalKeyupText[idx], &QLineEdit::textChanged, this, [this] { putBackStatistics(false); });
    connect(RefreshCommand[idx], &QPushButton::clicked, this, [this] { RefreshCommand_Click(); });
    // Reset captures its port; Refresh does not need one because it refreshes the statistics of
    // every port.
    connect(Reset[idx], &QPushButton::clicked, this, [this, p] { Reset_Click(p); });

    auto* right = new QVBoxLayout;
    right->addWidget(tailBox);
    right->addWidget(inactBox);
    right->addWidget(stats);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addStretch();
    auto* h = new QHBoxLayout(page);
    h->addLayout(left);
    h->addLayout(right);
    return page;
}

QWidget* Timers::buildGlobalPage()
{
    D& s = store();
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);

    auto* aux = new QGroupBox("Aux Audio Timers", page);
    auto* ag = new QGridLayout(aux);
    // The global families are made here, not in describePortFields. Fan, delay and link are scalar
    // families (array false) shown at index 1.
    AuxTimer = &textFamily({.name = "AuxTimer", .code = AuxCode, .stored = perIndex(s.AuxTime),
                            .check = numberOrNone(0, 32767),
                            .prompt = between("Aux Timer invalid, must be between ", 0, 32767),
                            .title = [](int i) { return "Aux Audio Timer " + std::to_string(i); },
                            .recheck = Recheck::LastEdited});
    for (int i = 1; i <= 3; ++i) addRow(ag, aux, std::to_string(i).c_str(), textBox(*AuxTimer, i), "seconds");
    v->addWidget(aux);

    auto* fan = new QGroupBox("Fan", page);
    auto* fg = new QGridLayout(fan);
    TextFamily& fanTimer = textFamily({.name = "FanTimer", .code = FanCode, .stored = scalar(s.FanTime),
                                       .array = false, .colourByRawText = true, .check = numberOrNone(0, 255),
                                       .prompt = between("Fan Timer invalid, must be between ", 0, 255),
                                       .title = fixedTitle("Fan Timer"), .recheck = Recheck::Single});
    addRow(fg, fan, "", textBox(fanTimer, 1), "minutes");
    CheckFamily& fanSelect = checkFamily({.name = "FanSelect", .stored = scalar(s.FanSelect), .array = false});
    fg->addWidget(checkBox(fanSelect, 1, "All Xmt Activity"), fg->rowCount(), 0, 1, 3);
    v->addWidget(fan);

    auto* delay = new QGroupBox("Speech/CW Delay", page);
    auto* dg = new QGridLayout(delay);
    TextFamily& xmt = textFamily({.name = "XmtDelaySet", .code = XmtDelayCode, .stored = scalar(s.XmtDelay),
                                  .array = false, .colourByRawText = true, .check = numberOrNone(0, 32767),
                                  .prompt = between("Speech/CW Delay Before Transmit invalid, must be between ", 0,
                                                    32767),
                                  .title = fixedTitle("Speech/CW Delay Before Transmit"),
                                  .recheck = Recheck::Single});
    addRow(dg, delay, "Before Transmit", textBox(xmt, 1), "ms");
    v->addWidget(delay);

    auto* general = new QGroupBox("General Timers", page);
    readByRows(general);  // a timer and its macro per row
    auto* gg = new QGridLayout(general);
    GeneralTimerSet = &textFamily({.name = "GeneralTimerSet", .code = GeneralTimerCode,
                                   .stored = perIndex(s.GeneralTimer), .trim = false,
                                   .check = numberOrNone(0, 32767),
                                   .prompt = between("General Timer invalid, must be between ", 0, 32767),
                                   .title = [](int i) { return "General Timer " + std::to_string(i); },
                                   .recheck = Recheck::LastEdited});
    // Picking a general timer's macro marks that timer as GeneralTimerSet's last-edited index, the
    // one a LastEdited recheck looks at.
    ListFamily& generalMacro = listFamily({.name = "GeneralTimerMacroSet", .stored = perIndex(s.GeneralTimerMacro),
                                           .fill = macroNumbers, .value = ListValue::TwoDigitNumber,
                                           .show = ListShow::ByPosition,
                                           .afterClick = [this](int i) { GeneralTimerSet->lastEdited = i; }});
    // Row 0 holds only the column heading; timers 1-6 take rows 1-6.
    gg->addWidget(label("Macro To Use", general), 0, 3);
    for (int i = 1; i <= 6; ++i) {
        gg->addWidget(label(("Timer " + std::to_string(i)).c_str(), general), i, 0);
        gg->addWidget(textBox(*GeneralTimerSet, i), i, 1);
        gg->addWidget(label("seconds", general), i, 2);
        gg->addWidget(list(generalMacro, i), i, 3);
    }
    v->addWidget(general);

    auto* link = new QGroupBox("Timeout Timer Control", page);
    auto* lg = new QVBoxLayout(link);
    CheckFamily& timeoutLink =
        checkFamily({.name = "TimeoutLinkSet", .stored = scalar(s.TimeoutLink), .array = false});
    lg->addWidget(checkBox(timeoutLink, 1, "Enable Linking Control"));
    v->addWidget(link);
    v->addStretch();
    return page;
}

void Timers::LoadWorkingCopy()
{
    EditorWindow::LoadWorkingCopy();
    // Runs after the base load so the change colours start from the freshly loaded values.
    ResetChangeColors();
}

void Timers::ShowWorkingCopy()
{
    EditorWindow::ShowWorkingCopy();
    for (int p = 1; p <= 3; ++p) {
        showEnabling(p);
        // Port p's statistics unit follows the stored TxKeySelect: "1" gives "Hours", and any
        // other value gives "Minutes".
        setMinHours(p, store().TxKeySelect == "1" ? "Hours" : "Minutes");
    }
    showStatistics();
    blackText();
}

void Timers::showEnabling(int p)
{
    const auto idx = static_cast<size_t>(p);
    D& s = store();
    // Each control is skipped while null. The macro list is usable only when the working
    // inactivity timer is not "0".
    if (QComboBox* macro = InActivityMacroSet->lists[p]) macro->setEnabled(working(s.InActiveTime(p)) != "0");
    // With tail message "0", the announce timer, the tail counter and both of their captions are
    // greyed.
    const bool tail = working(s.TailMessageNum(p)) != "0";
    for (QWidget* w : {TailCounterSet->box(p), familyOfCode(AnnounceCode)->box(p),
                       static_cast<QWidget*>(TailCounterLabel[idx]), static_cast<QWidget*>(Label77[idx])})
        if (w) w->setEnabled(tail);
}

void Timers::setMinHours(int p, const std::string& caption)
{
    // Ports outside 1-3 are ignored, since MinHours slot 0 is never filled.
    if (p >= 1 && p <= 3) MinHours[static_cast<size_t>(p)]->setText(toQt(caption));
}

void Timers::showStatistics()
{
    D& s = store();
    for (int p = 1; p <= 3; ++p) {
        // Shows the stored values, not the working copy.
        writeText(TotalTimeText[static_cast<size_t>(p)], s.TotalTxUptime(p));
        writeText(TotalKeyupText[static_cast<size_t>(p)], s.NumberOfKeyUps(p));
    }
}

void Timers::putBackStatistics(bool totals)
{
    D& s = store();
    for (int p = 1; p <= 3; ++p) {
        // Only the kind of box that changed is rewritten, but for all three ports.
        if (totals)
            writeText(TotalTimeText[static_cast<size_t>(p)], s.TotalTxUptime(p));
        else
            writeText(TotalKeyupText[static_cast<size_t>(p)], s.NumberOfKeyUps(p));
    }
}

// ---- Transmit statistics ----------------------------------------------------------

namespace {

void showBox(const std::string& title, const std::string& text, Buttons buttons = Buttons::OK,
             Icon icon = Icon::None, Answer* answer = nullptr)
{
    // When the caller passes an answer pointer, it receives the button that was pressed; otherwise
    // the answer is dropped.
    MessageBoxSpec box;
    box.title = title;
    box.text = text;
    box.buttons = buttons;
    box.icon = icon;
    const Answer a = prompts().messageBox(box);
    if (answer) *answer = a;
}

void showSerialTimeout()
{
    showBox("Serial Timeout",
            "Unable to establish connection with controller. Please check serial connection and press OK to "
            "continue.");
}

} // namespace

// Only the statistics boxes change: the timer edits in progress stay as
// they are, in the controls, the working copy and the edit state.
void Timers::RefreshCommand_Click()
{
    StatsResult result = StatsResult::Busy;
    try {
        result = refreshStatistics();
    } catch (const std::exception&) {
        // The command goes on to the display.
    }
    // Busy ends the click with nothing shown. A timeout shows its message first, and then the
    // stored statistics are shown in either case.
    if (result == StatsResult::Busy) return;
    if (result == StatsResult::TimedOut) showSerialTimeout();
    showStatistics();
}

void Timers::Reset_Click(int p)
{
    // While the statistics are busy the click does nothing, not even a refresh.
    if (statisticsBusy()) return;
    Answer answer = Answer::No;
    showBox("RESET TIMERS AND COUNTERS",
            "This will immmediately reset THIS Port's Total TX Active Timer and Number of Keyups Counters with no "
            "further warnings. Do you wish to proceed?\r\n\r\nYes to proceed, No to return to Pelix",
            Buttons::YesNo, Icon::Question, &answer);
    if (answer == Answer::Yes) {
        // Busy and a timeout both return without a refresh. Any other result reports completion
        // and then falls through to the refresh.
        switch (resetStatistics(p)) {
        case StatsResult::Busy: return;
        case StatsResult::TimedOut: showSerialTimeout(); return;
        default: showBox(ProgramTitle, "Reset Complete"); break;
        }
    }
    // Also reached when the user answers No, so declining still refreshes the statistics.
    RefreshCommand_Click();
}

} // namespace pelix
