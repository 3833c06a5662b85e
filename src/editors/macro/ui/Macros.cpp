/*
 * Builds the macro editor for 105 macros in three kinds: macros 1-40 with 15 slots, short macros
 * 41-90 with 6, and extended macros 91-105 with 20, each with a function box and a code box.
 * kinds_ holds each kind's display offset, slot limit, entry count and text families. Callbacks
 * receive the kind k and the index n within the kind and show n + offset. currentKind_ and
 * CurrentIndex, set on focus, tell the function list which box to insert into. currentMacro_ and
 * currentPort_ choose the entry that the single-entry lists read and write. Erase_Click erases the
 * controller, then clears and reloads the store.
 */
#include "editors/macro/ui/Macros.h"

#include "editors/macro/ControllerCommands.h"
#include "editors/macro/EraseMacros.h"
#include "editors/ui/CaretInsert.h"
#include "link/SerialLink.h"
#include "lookups/Init_Macros.h"
#include "lookups/MacroText.h"
#include "lookups/NumberLists.h"
#include "lookups/PortSelections.h"
#include "lookups/Validators.h"
#include "lookups/ui/ListFillQt.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pelix {

namespace {

// Shown once, when macro 1 first gets the focus; Cancel Changes and recheck clear the flag so it
// can show again.
const char* const MacroNotice = "Macro 1 is a special case and is run whenever the Tarvok starts up. Plan accordingly";

} // namespace

Macros::Macros(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::Macros,
                            .dirty = store().MacrosDirty,
                            .cancelSentence = "This will cancel all Macro changes made since your last Macro 'Apply' "
                                              "or Macro 'Cancel'",
                            .cancelTitle = "MACRO CANCEL CHANGES"})
{
    Declarations& s = store();
    loadFailure = LoadFailure::Propagate;
    setWindowTitle("Macros");

    // ---- Items, in Apply's order ---------------------------------------------------
    for (int n = 1; n <= 40; ++n) {
        item(s.Macro(n), s.MacroChanged(n));
        item(s.MacroCode(n), s.MacroCodeChanged(n));
    }
    for (int n = 1; n <= 50; ++n) {
        item(s.ShortMacro(n), s.ShortMacroChanged(n));
        item(s.ShortMacroCode(n), s.ShortMacroCodeChanged(n));
    }
    for (int n = 1; n <= 15; ++n) {
        item(s.ExtendedMacro(n), s.ExtendedMacroChanged(n));
        item(s.ExtendedMacroCode(n), s.ExtendedMacroCodeChanged(n));
    }
    // Port restrictions also pass PortToAllowDirty, a flag separate from the window's own.
    for (int m = 1; m <= 105; ++m) item(s.PortToAllow(m), s.PortToAllowChanged(m), &s.PortToAllowDirty);
    for (int p = 1; p <= 3; ++p) {
        item(s.RcvMacroActive(p), s.RcvMacroActiveChanged(p));
        item(s.RcvMacroInactive(p), s.RcvMacroInactiveChanged(p));
    }

    // ---- Fields ------------------------------------------------------------------------
    addKind(0, "MacroSet", "MacroCodeSet", perIndex(s.Macro), perIndex(s.MacroCode), 0, 15, 40, "");
    // The arguments after the stored arrays are the display offset, slot limit, entry count and a
    // suffix for the invalid-macro title. This kind shows 41-90 at 6 slots; the next shows 91-105
    // at 20.
    addKind(1, "ShortMacroSet", "ShortMacroCodeSet", perIndex(s.ShortMacro), perIndex(s.ShortMacroCode), 40, 6, 50,
            " ");
    addKind(2, "ExtendedMacroSet", "ExtendedMacroCodeSet", perIndex(s.ExtendedMacro), perIndex(s.ExtendedMacroCode),
            90, 20, 15, " ");
    // The lists show one entry of their arrays: the macro or port chosen.
    auto single = [](const char* name, StoredAt stored, std::function<ListEntries()> fill) {
        return ListField{.name = name, .stored = std::move(stored), .fill = std::move(fill), .array = false,
                         .mark = Mark::TextColour};
    };
    // The stored lambda ignores its index and reads currentMacro_ or currentPort_ each time it is
    // called, so one list box edits whichever macro or port is selected.
    PortToAllow = &listFamily(single("PortToAllow", [this](int) -> Text& { return store().PortToAllow(currentMacro_); },
                                     [] { return FillPortSelectionList(1); }));
    RcvMacroActiveSet = &listFamily(single(
        "RcvMacroActiveSet", [this](int) -> Text& { return store().RcvMacroActive(currentPort_); }, macroNumbers));
    RcvMacroInactiveSet = &listFamily(single(
        "RcvMacroInactiveSet", [this](int) -> Text& { return store().RcvMacroInactive(currentPort_); },
        macroNumbers));

    // ---- Controls ----------------------------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    // Tab indexes 0-3 hold kind 0, 4-6 kind 1 (captions add the 40 offset), 7 kind 2 and 8 the
    // last page. SSTab1_Click and the EEPROM step depend on these indexes.
    const struct { int kind, first, last; const char* caption; } pages[] = {
        {0, 1, 10, "1-10"},   {0, 11, 20, "11-20"}, {0, 21, 30, "21-30"}, {0, 31, 40, "31-40"},
        {1, 1, 20, "41-60"},  {1, 21, 40, "61-80"}, {1, 41, 50, "81-90"}, {2, 1, 15, "91-105"}};
    for (const auto& p : pages) SSTab1->addTab(buildMacroPage(p.kind, p.first, p.last), p.caption);
    SSTab1->addTab(buildLastPage(), "Port Restrictions/RcvMacro");

    FunctionList = makePickList(this, "FunctionList", [this] { FunctionList_DblClick(); });
    FunctionList->setMinimumWidth(260);
    CharCounter = makeCounter(this, "CharCounter");
    CharCounter->setReadOnly(true);
    NumberFunctionsLabel = label(QString(), this);
    NumberFunctionsLabel->setObjectName("NumberFunctionsLabel");

    auto* functions = new QVBoxLayout;
    functions->addWidget(label("Function List", this));
    functions->addWidget(label("Number     Descriptiion", this));
    functions->addWidget(FunctionList, 1);
    functions->addWidget(label("Slot Counter", this));
    functions->addWidget(CharCounter);
    functions->addWidget(NumberFunctionsLabel);

    EraseButton = new QPushButton("&Erase All Macros", this);
    EraseButton->setObjectName("Erase");
    guard().setCausesValidation(EraseButton, false);
    connect(EraseButton, &QPushButton::clicked, this, [this] { Erase_Click(); });

    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All Ports / Port Restriction");
    // Clears the notice flag so macro 1's notice shows again after a cancel.
    connect(cancelChangesButton(), &QPushButton::pressed, this, [this] { macro1NoticeShown_ = false; });
    buttons->addSpacing(20);
    buttons->addWidget(EraseButton);
    buttons->addStretch();

    auto* controls = new QHBoxLayout;
    controls->addWidget(SSTab1, 1);
    controls->addLayout(functions);
    placeControls(controls, buttons);

    // ---- Load ---------------------------------------------------------------------------
    step([this] {
        appendEntries(FunctionList, FillFunctionList(store().HasEEPROM));
        fillLists();
        appendEntries(MacroNum, macroNumbers());
        appendEntries(RcvMacroPortSet, FillPortNumList());
    });
    // Macros 91 to 105 need the EEPROM option.
    step([this] {
        const bool eeprom = store().HasEEPROM;
        SSTab1->setTabEnabled(7, eeprom);
        for (QWidget* w : SSTab1->widget(8)->findChildren<QWidget*>(QStringLiteral("ExtendedFrame")))
            w->setEnabled(eeprom);
    });
    step([this] { LoadWorkingCopy(); });
    step([this] { ShowWorkingCopy(); });
    // currentMacro_ and currentPort_ are set before their lists are shown, because the lists'
    // stored lambdas read them.
    step([this] {
        currentMacro_ = 1;
        MacroNum->setCurrentIndex(0);
        SetPortToAllowDisplay(1);
    });
    step([this] {
        currentPort_ = 1;
        RcvMacroPortSet->setCurrentIndex(0);
        SetRcvMacroDisplay(1);
    });
    // The tab signal is connected only after the first explicit SSTab1_Click, so setting index 0
    // during the load does not run it twice.
    step([this] {
        CurrentIndex = 1;
        SSTab1->setCurrentIndex(0);
        SSTab1_Click();
        currentKind_ = 0;
        connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    });
    step([this] { ResetChangeColors(); });
    EditState() = -1;
}

// Macro boxes get codes 1 + 2k and code boxes 2 + 2k, so kinds 0, 1 and 2 use 1/2, 3/4 and 5/6.
// Both checks ignore the text passed in and read the working copy.
void Macros::addKind(int k, const char* macroName, const char* codeName, StoredAt macro, StoredAt code, int offset,
                     int limit, int count, const char* invalidTitleEnd)
{
    Kind& kind = kinds_[k];
    kind.offset = offset;
    kind.limit = limit;
    kind.count = count;
    kind.invalidTitleEnd = invalidTitleEnd;
    // Apply re-checks the box of the family named by the edit state that
    // changed last, whatever box had the focus after it.
    kind.macros = &textFamily({.name = macroName, .code = static_cast<std::int16_t>(1 + 2 * k),
                               .stored = std::move(macro), .numeric = false, .upperCase = true,
                               .emptyDefault = "NONE STORED",
                               .check = [this, k](int n, const Text&) { return macroCheck(k, n); },
                               .prompt = [this](int) { return refusal_; },
                               .title = [this](int) { return refusalTitle_; },
                               .recheck = Recheck::LastEdited,
                               .afterChange = [this, k](int n) { macroChanged(k, n); },
                               .gotFocus = [this, k](int n) { macroGotFocus(k, n); }});
    kind.codes = &textFamily({.name = codeName, .code = static_cast<std::int16_t>(2 + 2 * k),
                              .stored = std::move(code), .numeric = false, .upperCase = true, .emptyDefault = "",
                              .check = [this, k](int n, const Text&) { return codeCheck(k, n); },
                              .prompt = fixedText(k == 0 ? "Macro Code must be 1 to 8 DTMF characters"
                                                         : "Macro Code must be 1 to 8 characters DTMF characters"),
                              .title = [offset](int n) { return "Macro Code " + std::to_string(n + offset); },
                              .recheck = Recheck::LastEdited,
                              .gotFocus = [this, k](int n) {
                                  currentKind_ = k;
                                  CurrentIndex = n;
                              }});
}

// Kind 2 has no code column here; its codes are on the last page. Each function box gets this
// window's event filter for the tooltip.
QWidget* Macros::buildMacroPage(int k, int first, int last)
{
    const Kind& kind = kinds_[k];
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    auto* functions = new QGroupBox("Functions", page);
    auto* fg = new QGridLayout(functions);
    QGroupBox* codes = nullptr;
    QGridLayout* cg = nullptr;
    if (k != 2) {
        codes = new QGroupBox("DTMF Code", page);
        cg = new QGridLayout(codes);
    }
    for (int n = first; n <= last; ++n) {
        const int row = n - first;
        fg->addWidget(label(QString::number(n + kind.offset), functions), row, 0);
        QLineEdit* box = textBox(*kind.macros, n);
        box->setMinimumWidth(220);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        fg->addWidget(box, row, 1);
        if (cg) {
            QLineEdit* code = textBox(*kind.codes, n);
            cg->addWidget(code, row, 0);
        }
    }
    grid->addWidget(functions, 0, 0);
    if (codes) grid->addWidget(codes, 0, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

// The fifteen extended codes fill two columns, eight then seven: code 9 has (9-1) % 8 = 0 as its
// row and ((9-1) / 8) * 2 = 2 as its label column.
QWidget* Macros::buildLastPage()
{
    const Kind& ext = kinds_[2];
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);

    auto* codes = new QGroupBox("Macros 91-105 DTMF Code", page);
    codes->setObjectName("ExtendedFrame");
    auto* cg = new QGridLayout(codes);
    for (int n = 1; n <= 15; ++n) {
        QLabel* l = label(QString::number(n + 90), codes);
        l->setObjectName(arrayName("LabelMacroExtended", n));
        QLineEdit* code = textBox(*ext.codes, n);
        cg->addWidget(l, (n - 1) % 8, ((n - 1) / 8) * 2);
        cg->addWidget(code, (n - 1) % 8, ((n - 1) / 8) * 2 + 1);
    }

    auto* ports = new QGroupBox("Macro Port Assignments", page);
    auto* pg = new QGridLayout(ports);
    // The callback redraws the port list for currentMacro_.
    MacroNum = makeSelector(ports, "MacroNum", currentMacro_, [this] { SetPortToAllowDisplay(currentMacro_); });
    pg->addWidget(label("Macro Number", ports), 0, 0);
    pg->addWidget(MacroNum, 1, 0);
    pg->addWidget(label("Ports Allowed To Run From", ports), 0, 1);
    pg->addWidget(list(*PortToAllow, 1), 1, 1);

    auto* rcv = new QGroupBox("Rcv Macros", page);
    auto* rg = new QGridLayout(rcv);
    RcvMacroPortSet =
        makeSelector(rcv, "RcvMacroPortSet", currentPort_, [this] { SetRcvMacroDisplay(currentPort_); });
    rg->addWidget(label("Port", rcv), 0, 0);
    rg->addWidget(RcvMacroPortSet, 1, 0);
    rg->addWidget(label("Macro Active", rcv), 0, 1);
    rg->addWidget(list(*RcvMacroActiveSet, 1), 1, 1);
    rg->addWidget(label("Macro Inactive", rcv), 0, 2);
    rg->addWidget(list(*RcvMacroInactiveSet, 1), 1, 2);

    grid->addWidget(codes, 0, 0, 2, 1);
    grid->addWidget(ports, 0, 1);
    grid->addWidget(rcv, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

// On a tooltip or mouse-move event over any macro box, sets that box's tooltip to MacroDescription
// of its trimmed text, or clears it for empty text or the placeholder. The event always goes on to
// the base filter.
bool Macros::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip || type == QEvent::MouseMove) {
        for (const Kind& kind : kinds_) {
            for (auto& [n, box] : kind.macros->boxes) {
                if (box != watched) continue;
                const Text text = trimBlanks(fromQt(static_cast<QLineEdit*>(box)->text()));
                box->setToolTip(text.empty() || text == "NONE STORED" ? QString() : toQt(MacroDescription(text)));
            }
        }
    }
    return EditorWindow::eventFilter(watched, event);
}

// Fills the box from the working copy, blanking the placeholder, and updates the slot counter. The
// macro 1 notice is shown inside a ValidationGuard::Busy scope. The kind and index are recorded
// last.
void Macros::macroGotFocus(int k, int n)
{
    const Kind& kind = kinds_[k];
    auto* box = static_cast<QLineEdit*>(kind.macros->box(n));
    const Text& value = working(kind.macros->f.stored(n));
    if (value == "NONE STORED")
        box->setText(QString());
    else
        writeText(box, value);
    writeText(CharCounter, std::to_string(MacroByteCount(working(kind.macros->f.stored(n)))));
    if (k == 0 && n == 1 && !macro1NoticeShown_) {
        macro1NoticeShown_ = true;
        ValidationGuard::Busy busy(guard());
        prompts().messageBox({"", MacroNotice, Buttons::OK, Icon::None, 0});
    }
    currentKind_ = k;
    CurrentIndex = n;
}

// Over the slot limit while typing: a warning, the text kept whole (a cut
// could split a function number); leaving the box refuses it.
void Macros::macroChanged(int k, int n)
{
    const Kind& kind = kinds_[k];
    const int used = MacroByteCount(working(kind.macros->f.stored(n)));
    writeText(CharCounter, std::to_string(used));
    if (used <= kind.limit || displaying_) return;
    QWidget* box = kind.macros->box(n);
    {
        ValidationGuard::Busy busy(guard());
        warn("Macro " + std::to_string(n + kind.offset),
             "Macro is using more than " + std::to_string(kind.limit) + " slots");
    }
    if (box->isVisible()) box->setFocus(Qt::OtherFocusReason);
}

// displaying_ is set around the rewrite so macroChanged does not warn as well. An empty macro
// becomes "NONE STORED"; otherwise the text is normalized and the working copy is reread.
int Macros::macroCheck(int k, int n)
{
    const Kind& kind = kinds_[k];
    const Text& value = working(kind.macros->f.stored(n));
    // The check gives its own warning: the rewrite does not warn as typing does.
    displaying_ = true;
    writeText(kind.macros->box(n), value.empty() ? Text("NONE STORED") : NormalizeMacroString(value));
    displaying_ = false;
    const Text& normal = working(kind.macros->f.stored(n));
    writeText(CharCounter, std::to_string(MacroByteCount(normal)));
    const std::string number = std::to_string(n + kind.offset);
    // Invalid functions are refused before the slot count is tested. The refusal text and title go
    // into refusal_ and refusalTitle_ for the prompt and title callbacks. For short macro n = 5
    // the title is "Macro 45" followed by this kind's suffix.
    if (CheckMacroString(normal) != 0) {
        refusal_ = "Macro contains invalid macro functions";
        refusalTitle_ = "Macro " + number + kind.invalidTitleEnd;
        return 8;
    }
    if (MacroByteCount(normal) > kind.limit) {
        refusal_ = "Macro is using more than " + std::to_string(kind.limit) + " slots";
        refusalTitle_ = "Macro " + number;
        return 8;
    }
    return 0;
}

int Macros::codeCheck(int k, int n)
{
    const Kind& kind = kinds_[k];
    const Text& value = working(kind.codes->f.stored(n));
    // A blank code is filled with a fixed digit prefix followed by the displayed macro number; for
    // extended macro 105 that makes 7 characters, within the 1 to 8 that ValidateDTMFDigits
    // allows.
    writeText(kind.codes->box(n), trimBlanks(value).empty() ? "4836" + std::to_string(n + kind.offset) : value);
    return ValidateDTMFDigits(working(kind.codes->f.stored(n)), 1, 8);
}

void Macros::FunctionList_DblClick()
{
    QListWidgetItem* row = FunctionList->currentItem();
    if (!row) return;
    // Rows with zero in Qt::UserRole are headings or spacers. Other rows insert their function
    // number at the caret of the box for currentKind_ and CurrentIndex.
    const int code = row->data(Qt::UserRole).toInt();
    if (code == 0) return;  // a heading or spacer row
    auto* box = qobject_cast<QLineEdit*>(kinds_[currentKind_].macros->box(CurrentIndex));
    insertAtCaret(box, [&](const std::string& text, int start, int length) {
        return InsertFunctionAtCursor(text, start, length, std::to_string(code));
    });
}

// The index changes before showList, because the list's stored lambda reads it.
void Macros::SetPortToAllowDisplay(int macro)
{
    currentMacro_ = macro;
    showList(*PortToAllow, 1);
}

void Macros::SetRcvMacroDisplay(int port)
{
    currentPort_ = port;
    showList(*RcvMacroActiveSet, 1);
    showList(*RcvMacroInactiveSet, 1);
}

// Tabs 0-3 show "15 Max" and the rest "6 Max"; tabs 7 and 8 show "20 Max" only with the EEPROM
// option. On tab 8 without it, each receiver macro above 90 in the store gives its own message, up
// to six.
void Macros::SSTab1_Click()
{
    const int tab = SSTab1->currentIndex();
    const Declarations& s = store();
    QString limit = tab <= 3 ? "  15 Max" : "    6 Max";
    if ((tab == 7 || tab == 8) && s.HasEEPROM) limit = "  20 Max";
    NumberFunctionsLabel->setText(limit);
    if (tab != 8 || s.HasEEPROM) return;
    const std::string fix = " You need to change this so it falls within the range of 1 - 90";
    for (int p = 1; p <= 3; ++p) {
        if (numericValue(s.RcvMacroInactive(p)) > 90)
            prompts().messageBox({"ERROR",
                                  "One of your RCV Inactive Macros is using a Macro above #90 yet you do not have the "
                                  "EEPROM installed." + fix,
                                  Buttons::OK, Icon::None, 0});
        if (numericValue(s.RcvMacroActive(p)) > 90)
            prompts().messageBox({"ERROR",
                                  "One of your RCV Active Macros is using a Macro above #90 yet you do not have the "
                                  "EEPROM installed." + fix,
                                  Buttons::OK, Icon::None, 0});
    }
}

// Extended macros are skipped without the EEPROM option. displaying_ keeps macroChanged silent
// while every box is rewritten.
void Macros::ShowWorkingCopy()
{
    displaying_ = true;
    for (int k = 0; k < 3; ++k) {
        if (k == 2 && !store().HasEEPROM) continue;
        for (TextFamily* f : {kinds_[k].macros, kinds_[k].codes})
            for (auto& [n, box] : f->boxes) writeText(box, trimBlanks(working(f->f.stored(n))));
    }
    displaying_ = false;
    // The counter went through every box: it shows the macro being edited.
    const Kind& kind = kinds_[currentKind_];
    // The counter is redrawn only if a box exists for the current kind and index.
    if (kind.macros->box(CurrentIndex))
        writeText(CharCounter, std::to_string(MacroByteCount(working(kind.macros->f.stored(CurrentIndex)))));
    SetPortToAllowDisplay(currentMacro_);
    SetRcvMacroDisplay(currentPort_);
}

void Macros::ResetChangeColors() { blackText(); }

bool Macros::recheck(std::int16_t code)
{
    // Clears the notice flag, then lets the base recheck run.
    macro1NoticeShown_ = false;
    return EditorWindow::recheck(code);
}

void Macros::warn(const std::string& title, const std::string& text)
{
    prompts().messageBox({title, text, Buttons::OK, Icon::Exclamation, 0});
}

void Macros::Erase_Click()
{
    // Returns at once while another direct command runs; the scope marks this one as running until
    // the method returns.
    if (directCommandRunning()) return;
    DirectCommandScope running;
    Declarations& s = store();
    const Answer sure = prompts().messageBox(
        {"ERASING ALL MACROS and PORT RESTRICTIONS",
         "This will IMMEDIATELY erase all macros and all port restrictions IN THE CONTROLLER\r\n\r\nAre you sure you "
         "want to proceed?\r\nYES to erase ALL, NO to return to editing",
         Buttons::YesNo, Icon::Critical, 0});
    if (sure != Answer::Yes) return;

    // The controller hears the receiver macros from the store; they stay
    // "90" only when the erase went out.
    struct Saved { Text active, inactive; bool activeFlag, inactiveFlag; };
    Saved saved[3];
    for (int p = 1; p <= 3; ++p) {
        saved[p - 1] = {s.RcvMacroActive(p), s.RcvMacroInactive(p), s.RcvMacroActiveChanged(p),
                        s.RcvMacroInactiveChanged(p)};
        s.RcvMacroActive(p) = "90";
        s.RcvMacroInactive(p) = "90";
        s.RcvMacroActiveChanged(p) = true;
        s.RcvMacroInactiveChanged(p) = true;
    }
    // Serial when a COM port is set, else DTMF; the serial port is closed on either path.
    const EraseOutcome outcome = s.ComPort != 0 ? EraseMacros_Serial() : EraseMacros_DTMF();
    closeSerialPort();
    // Any outcome other than Erased puts back the saved receiver macros and their changed flags.
    if (outcome != EraseOutcome::Erased) {
        for (int p = 1; p <= 3; ++p) {
            s.RcvMacroActive(p) = saved[p - 1].active;
            s.RcvMacroInactive(p) = saved[p - 1].inactive;
            s.RcvMacroActiveChanged(p) = saved[p - 1].activeFlag;
            s.RcvMacroInactiveChanged(p) = saved[p - 1].inactiveFlag;
        }
        return;
    }
    clearAllMacrosInStore();
    LoadWorkingCopy();
    currentMacro_ = 1;
    currentPort_ = 1;
    {
        // Signals are blocked so the selectors' callbacks do not redraw while the indexes are
        // reset; ShowWorkingCopy below redraws the lists for macro 1 and port 1.
        const QSignalBlocker a(MacroNum), b(RcvMacroPortSet);
        MacroNum->setCurrentIndex(0);
        RcvMacroPortSet->setCurrentIndex(0);
    }
    ShowWorkingCopy();
    ResetChangeColors();
    prompts().messageBox({"MACROS ERASED",
                          "All Macros have been erased, both in Pelix and in the Tarvok. You should save your dat "
                          "file now to reflect these changes",
                          Buttons::OK, Icon::Critical, 0});
    EditState() = -1;
}

} // namespace pelix
