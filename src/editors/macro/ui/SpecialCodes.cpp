/*
 * Builds the Special Codes/Autopatch editor: three DTMF regenerate rows, the autopatch prefixes
 * and timers, 200 autodial memories, a 100-slot toll restriction list, and a set of single
 * settings such as the macro subset and pre-access codes. The constructor registers every stored
 * text with its changed flag, builds the frames, and queues load steps in a fixed order: fill
 * lists, copy stored values into the working copy, show them, then disable the autopatch controls
 * when the store reports no board. Controls edit working copies of store() values and are marked
 * by colour when they differ from the stored value. Apply runs recheck and beforeStore, and
 * afterApply then reloads and redisplays. A single autodial box and a single toll entry box serve
 * all their slots, through currentSlot_ and the list items' slot data.
 */
#include "editors/macro/ui/SpecialCodes.h"

#include "database/Settings.h"
#include "editors/ui/TabOrder.h"
#include "lookups/MacroText.h"
#include "lookups/NumberLists.h"
#include "lookups/PortSelections.h"
#include "lookups/Validators.h"
#include "lookups/ui/ListFillQt.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"
#include "shell/ui/ShellRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>


namespace pelix {

namespace {

using D = Declarations;

// Autodial memories are numbered 1 to 200 inclusive; every loop over them starts at 1, and the
// slot selector's item data carries the same numbers.
constexpr int AutoDialSlots = 200;
// Toll slots are numbered 1 to 100; TollAdd fills the lowest empty working slot and refuses the
// entry once all 100 are in use.
constexpr int TollSlots = 100;

// Shows a modal exclamation box with a single OK button.
void warn(const std::string& title, const std::string& text)
{
    prompts().messageBox({title, text, Buttons::OK, Icon::Exclamation, 0});
}

// Builds a check that ignores the row index, so one check serves every row of a family; lo and hi
// are narrowed to int16 for ValidateDTMFDigits.
Check dtmfDigits(int lo, int hi)
{
    return [lo, hi](int, const Text& v) {
        return ValidateDTMFDigits(v, static_cast<std::int16_t>(lo), static_cast<std::int16_t>(hi));
    };
}

// "0" means no code; anything else must be DTMF keys.
Check optionalDTMFDigits(int hi)
{
    // An exact "0" returns 0 without validation; any other text, including "00" or an empty box,
    // goes to ValidateDTMFDigits with a length of 1 to hi.
    return [hi](int, const Text& v) { return v == "0" ? 0 : ValidateDTMFDigits(v, 1, static_cast<std::int16_t>(hi)); };
}

// The sentence is built once. For example, hi = 6 gives the prefix followed by "1 and 6 DTMF
// characters", and the returned function ignores its index.
TextOf dtmfPrompt(const std::string& prefix, int hi)
{
    // The prompt text is built here, outside the lambda, so the returned function only copies a
    // finished string.
    const std::string text = prefix + "1 and " + std::to_string(hi) + " DTMF characters";
    return [text](int) { return text; };
}

// Phone numbers and toll prefixes as long as an international number (15
// digits) and one more show whole in their boxes.
constexpr int LongestEntry = 16;

// The last three characters (the whole text when shorter).
Text lastThree(const Text& t) { return t.size() > 3 ? t.substr(t.size() - 3) : t; }

} // namespace

// The window's dirty flag is store().SpecialCodesDirty; afterApply reads it again together with
// every single-item flag.
SpecialCodes::SpecialCodes(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::SpecialCodes,
                            .dirty = store().SpecialCodesDirty,
                            .cancelSentence = "This will cancel all Special Codes/Autopatch changes made since your "
                                              "last Special Codes/Autopatch 'Apply' or Special Codes/Autopatch "
                                              "'Cancel Changes'",
                            .cancelTitle = "SPECIAL CODES/AUTOPATCH CANCEL CHANGES"})
{
    D& s = store();
    // Any load step that fails reports the error and stops the remaining steps, so a failure in
    // fillLists leaves the later steps unrun.
    loadFailure = LoadFailure::ReportAndStop;
    setWindowTitle("Special Codes");

    // ---- Items, in Apply's order. Autodial and toll entries set the area
    // flag; the regenerate rows and the single items do not. -----------------
    for (int n = 1; n <= AutoDialSlots; ++n) item(s.AutoDial(n), s.AutoDialChanged(n));
    // Each toll slot is its own item with its own changed flag, even though all 100 slots are
    // edited through one list.
    for (int n = 1; n <= TollSlots; ++n) item(s.TollRestrict(n), s.TollRestrictChanged(n));
    // All three texts of a regenerate row share DTMFRegenChanged(i), so a change to the prefix,
    // the port or the macro marks the whole row as changed.
    for (int i = 1; i <= 3; ++i)
        for (Text* t : {&s.DTMFRegenPrefix(i), &s.DTMFPort(i), &s.DTMFSpeech(i)})
            item(*t, s.DTMFRegenChanged(i), &noAreaFlag_);
    // Each pair holds a stored text and its changed flag; the pairs are registered in this array
    // order, after the per-slot and per-row items.
    const std::pair<Text*, bool*> singles[] = {
        {&s.APHangUpPrefix, &s.APHangUpPrefixChanged},
        {&s.APOffHookPrefix, &s.APOffHookPrefixChanged},
        {&s.APAutoDialPrefix, &s.APAutoDialPrefixChanged},
        {&s.APTimerExtendPrefix, &s.APTimerExtendPrefixChanged},
        {&s.AnswerCode, &s.AnswerCodeChanged},
        {&s.RingNumber, &s.RingNumberChanged},
        {&s.APTimeOut, &s.APTimeOutChanged},
        {&s.EnablePatch, &s.EnablePatchChanged},
        {&s.PatchMute, &s.PatchMuteChanged},
        {&s.DTMFTestPrefix, &s.DTMFTestPrefixChanged},
        {&s.PreAccessPrefix, &s.PreAccessPrefixChanged},
        {&s.PreProgramPrefix, &s.PreProgramPrefixChanged},
        {&s.MacroSubset, &s.MacroSubsetChanged},
        {&s.MacroSubsetEnable, &s.MacroSubsetEnableChanged},
        {&s.DTMFMuteDigitSelect, &s.DTMFMuteDigitSelectChanged},
        {&s.WindDirectionSelect, &s.WindDirectionSelectChanged},
        {&s.ISDSelect, &s.ISDSelectChanged},
        {&s.DR1Select, &s.DR1SelectChanged},
        {&s.VoiceResponse, &s.VoiceResponseChanged},
    };
    // The pointers are copied out of each pair, and item receives the referenced text and flag
    // themselves, not copies.
    for (auto [stored, flag] : singles) item(*stored, *flag, &noAreaFlag_);

    // ---- Layout ---------------------------------------------------------------------
    auto* unlockFrame = new QGroupBox("Unlock, Lock, Terminator", this);
    auto* uv = new QVBoxLayout(unlockFrame);
    auto* cmdUnlock = new QPushButton("Change Unlock, Lock, Terminator Codes", unlockFrame);
    cmdUnlock->setObjectName("cmdUnlock");
    // The unlock, lock and terminator codes are edited by a window the shell supplies; this window
    // only asks for it to be opened.
    connect(cmdUnlock, &QPushButton::clicked, this, [this] { cmdUnlock_Click(); });
    uv->addWidget(cmdUnlock);
    auto* note = label("Unlock, Lock, and Terminator Codes are processed separately from all other changes",
                       unlockFrame);
    note->setWordWrap(true);
    uv->addWidget(note);

    // The left column stacks the unlock frame, the regenerate rows and the small frames; the
    // autopatch frame goes in the next column and the button column after it.
    QVBoxLayout* left = frameColumn({unlockFrame, buildRegenerateFrame(), buildSmallFrames()});
    QVBoxLayout* buttons = makeButtonColumn("C&ancel Changes", "All");
    placeControlsInColumns(left, buildAutopatchFrame(), buttons);

    // ---- Load: a failing step shows the system error box and ends it --------------
    step([this] {
        // The lists must be filled before the show step runs, because showing a value selects a
        // matching entry in its list.
        fillLists();
        appendEntries(cboMacroSubsetStart, macroNumbers());
        appendEntries(cboMacroSubsetEnd, macroNumbers());
        // Item data n lets the selector be searched by slot number; the index is always n - 1, so
        // slot 1 sits at index 0.
        for (int n = 1; n <= AutoDialSlots; ++n) AutoDialSlotSet->addItem(QString::number(n), n);
        // Slot 1 matches the index-0 selection that ShowWorkingCopy also restores.
        currentSlot_ = 1;
    });
    // Loading must come before showing, because ShowWorkingCopy reads only working values.
    step([this] { LoadWorkingCopy(); });
    step([this] { ShowWorkingCopy(); });
    step([this] {
        // This runs after the show step because withoutAutopatchBoard clears boxes that
        // ShowWorkingCopy has just filled; in the other order the values would be written back
        // into them.
        if (!store().HasNalto) withoutAutopatchBoard();
    });
    // -1 is the state afterApply also sets after a reload; the edit handlers in this file set 0.
    step([this] { EditState() = -1; });
}

QWidget* SpecialCodes::buildRegenerateFrame()
{
    D& s = store();
    auto* frame = new QGroupBox("DTMF Regenerate", this);
    // The regenerate frame is read row by row, one code per row.
    readByRows(frame);  // one regeneration code per row
    auto* grid = new QGridLayout(frame);
    // Code 4 ties this family to the special case in recheck; afterChange records the edited row
    // so that recheck knows which prefix to revalidate.
    DTMFRegenPrefixSet = &textFamily(
        {.name = "DTMFRegenPrefixSet", .code = 4, .stored = perIndex(s.DTMFRegenPrefix), .numeric = false,
         .upperCase = true, .emptyDefault = "", .check = dtmfDigits(1, 6),
         .prompt = dtmfPrompt("User DTMF Regenerate: User DTMF Prefix invalid.  Must be between ", 6),
         .title = fixedTitle("User DTMF Prefix"),
         .afterChange = [](int i) { store().SpecialCodesEditIndex = static_cast<std::int16_t>(i); }});
    // The macro list's first entry stands for no macro.
    DTMFSpeechSet = &listFamily({.name = "DTMFSpeechSet", .stored = perIndex(s.DTMFSpeech),
                                 .fill = [] {
                                     // "NONE" carries data 0 and comes before every macro number,
                                     // so it is always entry 0.
                                     ListEntries e{{"NONE", 0}};
                                     for (auto& m : macroNumbers()) e.push_back(m);
                                     return e;
                                 },
                                 .value = ListValue::TwoDigitNumber,
                                 .afterClick = [](int i) {
                                     store().SpecialCodesEditIndex = static_cast<std::int16_t>(i);
                                 }});
    // The port list is filled from FillPortSelectionList with argument 3; the enable-patch list
    // below uses argument 2.
    DTMFPortSet = &listFamily({.name = "DTMFPortSet", .stored = perIndex(s.DTMFPort),
                               .fill = [] { return FillPortSelectionList(3); }});
    grid->addWidget(label("Prefix", frame), 0, 1);
    grid->addWidget(label("Send To Port", frame), 0, 2);
    grid->addWidget(label("Macro To Use", frame), 0, 3);
    for (int i = 1; i <= 3; ++i) {
        grid->addWidget(label(QString("#%1").arg(i), frame), i, 0);
        grid->addWidget(textBox(*DTMFRegenPrefixSet, i), i, 1);
        QComboBox* port = list(*DTMFPortSet, i);
        // The port list compares numbers ("01" equals "1"); runs after the
        // pattern's own handler.
        connect(port, &QComboBox::currentIndexChanged, this, [port, i](int index) {
            // An index of -1 arrives when the list is cleared or left without a selection; there
            // is then nothing to compare.
            if (index < 0) return;
            // Compares as numbers, not text. For example, stored "01" and item data 1 give 1 == 1,
            // so the background stays unmarked.
            const bool same = port->itemData(index).toInt() == numericValue(store().DTMFPort(i));
            setMark(port, Mark::Background, !same);
            store().SpecialCodesEditIndex = static_cast<std::int16_t>(i);
        });
        grid->addWidget(port, i, 2);
        grid->addWidget(list(*DTMFSpeechSet, i), i, 3);
    }
    return frame;
}

QLabel* SpecialCodes::autopatchLabel(const char* text, QWidget* parent)
{
    QLabel* l = label(QString::fromLatin1(text), parent);
    // Every autopatch label is kept so that withoutAutopatchBoard can disable them together.
    autopatchLabels_.push_back(l);
    return l;
}

QWidget* SpecialCodes::buildAutopatchFrame()
{
    D& s = store();
    AutopatchFrame = new QGroupBox("Autopatch", this);
    AutopatchFrame->setObjectName("AutopatchFrame");
    auto* v = new QVBoxLayout(AutopatchFrame);
    auto* grid = new QGridLayout;

    // The four autopatch prefixes share this prompt and a length limit of 1 to 5 characters.
    const TextOf prefixPrompt = dtmfPrompt("Autopatch: Prefix invalid.  Must be between ", 5);
    // Each prefix is a single box (index 1) that is rechecked on its own, and is distinguished
    // only by its name, its code and its stored text.
    auto prefix = [&](const char* name, std::int16_t code, Text& stored) {
        return &textFamily({.name = name, .code = code, .stored = scalar(stored), .array = false, .numeric = false,
                            .upperCase = true, .emptyDefault = "", .check = dtmfDigits(1, 5), .prompt = prefixPrompt,
                            .title = fixedTitle("Autopatch Prefix"), .recheck = Recheck::Single});
    };
    TextFamily* hangUp = prefix("APHangUpPrefixSet", 5, s.APHangUpPrefix);
    // Codes 51 to 53 continue the hang-up prefix's code 5 for the other three prefixes.
    TextFamily* offHook = prefix("APOffHookPrefixSet", 51, s.APOffHookPrefix);
    TextFamily* autoDial = prefix("APAutoDialPrefixSet", 52, s.APAutoDialPrefix);
    TextFamily* extend = prefix("APTimerExtendPrefixSet", 53, s.APTimerExtendPrefix);
    TextFamily* answer = &textFamily(
        {.name = "AnswerCodeSet", .code = 6, .stored = scalar(s.AnswerCode), .array = false, .numeric = false,
         .upperCase = true, .emptyDefault = "", .check = dtmfDigits(1, 15),
         .prompt = dtmfPrompt("Autopatch: Answer Code invalid.  Must be between ", 15),
         .title = fixedTitle("Answer Code"), .recheck = Recheck::Single});
    // The ring count is numeric text from 1 to 8 and is not upper-cased; the timeout below uses
    // the same check with 1 to 32767.
    TextFamily* rings = &textFamily(
        {.name = "RingNumberSet", .code = 7, .stored = scalar(s.RingNumber), .array = false, .numeric = false,
         .emptyDefault = "", .check = numberOrNone(1, 8),
         .prompt = between("Autopatch: Number Of Rings To Answer invalid.  Must be between ", 1, 8),
         .title = fixedTitle("Ring Numbers"), .recheck = Recheck::Single});
    TextFamily* timeout = &textFamily(
        {.name = "APTimeOutSet", .code = 8, .stored = scalar(s.APTimeOut), .array = false, .numeric = false,
         .emptyDefault = "", .check = numberOrNone(1, 32767),
         .prompt = between("Autopatch: Timeout invalid.  Must be between ", 1, 32767),
         .title = fixedTitle("AP Timeout"), .recheck = Recheck::Single});
    // This order is used twice: ShowWorkingCopy shows every box except AnswerCodeSet, and
    // withoutAutopatchBoard clears all seven.
    autopatchBoxes_ = {hangUp, offHook, autoDial, extend, answer, rings, timeout};
    EnablePatchSet = &listFamily({.name = "EnablePatchSet", .stored = scalar(s.EnablePatch),
                                  .fill = [] { return FillPortSelectionList(2); }, .array = false});
    PatchMuteSet = &checkFamily({.name = "PatchMuteSet", .stored = scalar(s.PatchMute), .array = false});

    int r = 0;
    // Places a label and its control on row r and then advances r, so the rows follow the order of
    // the calls.
    auto row = [&](const char* caption, QWidget* control) {
        grid->addWidget(autopatchLabel(caption, AutopatchFrame), r, 0);
        grid->addWidget(control, r++, 1);
    };
    row("Hangup Prefix", textBox(*hangUp, 1));
    row("Dial Prefix", textBox(*offHook, 1));
    row("AutoDial      Prefix", textBox(*autoDial, 1));
    row("Timer Extend          Prefix", textBox(*extend, 1));
    row("Answer Code", textBox(*answer, 1));
    row("Number of Rings to Answer", textBox(*rings, 1));
    row("Timeout", textBox(*timeout, 1));
    row("Ports To Allow", list(*EnablePatchSet, 1));
    // The patch-mute check box has no caption label; it takes column 1 of the next free row.
    grid->addWidget(checkBox(*PatchMuteSet, 1, "Patch Muting"), r++, 1);
    v->addLayout(grid);
    v->addWidget(buildAutodialFrame());
    v->addWidget(buildTollFrame());
    return AutopatchFrame;
}

QWidget* SpecialCodes::buildAutodialFrame()
{
    autodialFrame_ = new QGroupBox("Autodial Memories", AutopatchFrame);
    autodialFrame_->setObjectName("AutodialFrame");
    auto* grid = new QGridLayout(autodialFrame_);
    // AutoDialSlotSet_Click only reads currentSlot_, so the selector has to update currentSlot_
    // before it calls back.
    AutoDialSlotSet = makeSelector(autodialFrame_, "AutoDialSlotSet", currentSlot_, [this] { AutoDialSlotSet_Click(); });
    // A single box serves all 200 memories: its stored text is looked up through currentSlot_ at
    // each access, so an edit goes to whichever slot is selected at that moment.
    AutoDialNumberSet = &textFamily(
        {.name = "AutoDialNumberSet", .code = 0,
         .stored = [this](int) -> Text& { return store().AutoDial(currentSlot_); }, .array = false,
         .numeric = false, .upperCase = true, .emptyDefault = ""});
    grid->addWidget(autopatchLabel("AutoDial Slot", autodialFrame_), 0, 0);
    grid->addWidget(AutoDialSlotSet, 0, 1);
    grid->addWidget(autopatchLabel("Phone Number", autodialFrame_), 1, 0);
    QLineEdit* number = textBox(*AutoDialNumberSet, 1);
    // The box is wide enough for LongestEntry characters, so a full international number shows
    // without scrolling.
    showCharacters(number, LongestEntry);
    grid->addWidget(number, 1, 1);
    grid->setRowStretch(2, 1);
    return autodialFrame_;
}

QWidget* SpecialCodes::buildTollFrame()
{
    tollFrame_ = new QGroupBox("Toll Restrict", AutopatchFrame);
    tollFrame_->setObjectName("TollFrame");
    auto* grid = new QGridLayout(tollFrame_);
    TollRestrictSet = new EntryBox(tollFrame_);
    TollRestrictSet->setObjectName("TollRestrictSet");
    // Key presses reach eventFilter first, which refuses the list separator.
    TollRestrictSet->installEventFilter(this);
    showCharacters(TollRestrictSet, LongestEntry);
    TollAdd = new QPushButton("&Add", tollFrame_);
    TollAdd->setObjectName("TollAdd");
    TollDelete = new QPushButton("&Delete", tollFrame_);
    TollDelete->setObjectName("TollDelete");
    TollRestrictList = new QListWidget(tollFrame_);
    TollRestrictList->setObjectName("TollRestrictList");
    TollRestrictList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting stays off so that lines keep their insertion order; rebuildTollList inserts in slot
    // order, while TollAdd appends at the end whatever the slot number.
    TollRestrictList->setSortingEnabled(false);
    // Ten entries in view; the rest scroll.
    TollRestrictList->setMaximumHeight(TollRestrictList->fontMetrics().lineSpacing() * 10 +
                                       2 * TollRestrictList->frameWidth() + 4);
    connect(TollAdd, &QPushButton::clicked, this, [this] { TollAdd_Click(); });
    connect(TollDelete, &QPushButton::clicked, this, [this] { TollDelete_Click(); });
    grid->addWidget(TollRestrictSet, 0, 0);
    grid->addWidget(TollAdd, 0, 1);
    grid->addWidget(autopatchLabel("Pos  | Item", tollFrame_), 1, 0);
    grid->addWidget(TollDelete, 1, 1);
    grid->addWidget(TollRestrictList, 2, 0, 1, 2);
    return tollFrame_;
}

QWidget* SpecialCodes::buildSmallFrames()
{
    D& s = store();
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto single = [&](const char* frameCaption, TextFamily* family) {
        auto* frame = new QGroupBox(frameCaption, box);
        auto* h = new QHBoxLayout(frame);
        // The caption decides whether a "Prefix" label is added, so only the DTMF Pad Test frame
        // gets one.
        if (std::string(frameCaption) == "DTMF Pad Test") h->addWidget(label("Prefix", frame));
        h->addWidget(textBox(*family, 1));
        return frame;
    };
    TextFamily* padTest = &textFamily(
        {.name = "DTMFTestPrefixSet", .code = 9, .stored = scalar(s.DTMFTestPrefix), .array = false,
         .numeric = false, .upperCase = true, .emptyDefault = "", .check = dtmfDigits(1, 5),
         .prompt = dtmfPrompt("DTMF Pad Test: Prefix invalid.  Must be between ", 5),
         .title = fixedTitle("DTMF Pad Test"), .recheck = Recheck::Single});
    // "NONE" or an empty box means no code: "0".
    auto noneMeansZero = [this](Text& stored, const char* name) {
        // Runs after an edit: a box that, once trimmed, reads "NONE" or is empty sets the working
        // value to "0". The box is marked when the stored value is not "0". For example, if the
        // stored value is "12" and the box is cleared, the working value becomes "0" and the box
        // is marked.
        return [this, &stored, name](int) {
            QWidget* box = textFamilyNamed(name)->box(1);
            const Text shown = trimBlanks(fromQt(qobject_cast<QLineEdit*>(box)->text()));
            if (shown != "NONE" && !shown.empty()) return;
            working(stored) = "0";
            setMark(box, Mark::TextColour, stored != "0");
        };
    };
    // optionalDTMFDigits accepts "0" as no code, and noneMeansZero turns "NONE" and an empty box
    // into that "0".
    TextFamily* preAccess = &textFamily(
        {.name = "PreAccessSet", .code = 10, .stored = scalar(s.PreAccessPrefix), .array = false, .numeric = false,
         .upperCase = true, .emptyDefault = "", .check = optionalDTMFDigits(3),
         .prompt = dtmfPrompt("Pre Access Code invalid.  Must be between ", 3),
         .title = fixedTitle("Pre Access Code"), .recheck = Recheck::Single,
         .afterChange = noneMeansZero(s.PreAccessPrefix, "PreAccessSet")});
    TextFamily* preProgram = &textFamily(
        {.name = "PreProgramSet", .code = 11, .stored = scalar(s.PreProgramPrefix), .array = false,
         .numeric = false, .upperCase = true, .emptyDefault = "", .check = optionalDTMFDigits(4),
         .prompt = dtmfPrompt("Pre Program Prefix invalid.  Must be between ", 4),
         .title = fixedTitle("Pre Program Prefix"), .recheck = Recheck::Single,
         .afterChange = noneMeansZero(s.PreProgramPrefix, "PreProgramSet")});
    // Two columns of small frames, so that the window fits a laptop screen.
    grid->addWidget(single("DTMF Pad Test", padTest), 0, 0);
    grid->addWidget(single("Pre Access Code", preAccess), 0, 1);
    grid->addWidget(single("Pre Command Prefix", preProgram), 1, 0);

    auto* subset = new QGroupBox("Macro SubSet", box);
    auto* sg = new QGridLayout(subset);
    cboMacroSubsetStart = new QComboBox(subset);
    cboMacroSubsetStart->setObjectName("cboMacroSubsetStart");
    cboMacroSubsetEnd = new QComboBox(subset);
    cboMacroSubsetEnd->setObjectName("cboMacroSubsetEnd");
    // Both combos feed one handler; the flag says which half of the six-character subset value is
    // being changed.
    connect(cboMacroSubsetStart, &QComboBox::currentIndexChanged, this, [this] { macroSubsetClick(true); });
    connect(cboMacroSubsetEnd, &QComboBox::currentIndexChanged, this, [this] { macroSubsetClick(false); });
    MacroSubsetEnable = &checkFamily({.name = "MacroSubsetEnable", .stored = scalar(s.MacroSubsetEnable), .array = false});
    sg->addWidget(label("Start", subset), 0, 0);
    sg->addWidget(cboMacroSubsetStart, 0, 1);
    sg->addWidget(label("End", subset), 1, 0);
    sg->addWidget(cboMacroSubsetEnd, 1, 1);
    sg->addWidget(checkBox(*MacroSubsetEnable, 1, "Enable"), 2, 1);
    grid->addWidget(subset, 2, 0);

    // Builds a frame holding two radio options of one option family at index 1; each pair gives
    // the object name first and the caption second, and each option carries its own code.
    auto pair = [&](const char* caption, const char* frameName, OptionFamily*& family, Text& stored,
                    std::pair<const char*, const char*> first, std::pair<const char*, const char*> second,
                    const char* firstCode, const char* secondCode) {
        auto* frame = new QGroupBox(caption, box);
        frame->setObjectName(frameName);
        auto* fv = new QVBoxLayout(frame);
        family = &optionFamily({.name = frameName, .stored = scalar(stored)});
        fv->addWidget(option(*family, 1, firstCode, first.second, first.first));
        fv->addWidget(option(*family, 1, secondCode, second.second, second.first));
        return frame;
    };
    // DTMF mute uses codes "1" and "2", and wind direction uses "1" and "0". Only "1" selects the
    // first option in showOptionPair.
    grid->addWidget(pair("DTMF Mute Select", "DTMF_Mute_Select_Frame", muteDigit_, s.DTMFMuteDigitSelect,
                         {"FirstDigitSet", "1st Digit"}, {"SecondDigitSet", "2nd Digit"}, "1", "2"),
                    2, 1);
    grid->addWidget(pair("Wx Station Wind Direction Select", "WindDirection_Select_Frame", windDirection_,
                         s.WindDirectionSelect, {"CompassSet", "Compass Heading"}, {"DegreesSet", "Degrees"}, "1",
                         "0"),
                    3, 0);

    DR1ModeSelect = &checkFamily({.name = "DR1ModeSelect", .stored = scalar(s.DR1Select), .array = false});
    VoiceResponseSet = &checkFamily({.name = "VoiceResponseSet", .stored = scalar(s.VoiceResponse), .array = false});
    auto* dr1 = new QGroupBox("DR1 Mode Select", box);
    (new QVBoxLayout(dr1))->addWidget(checkBox(*DR1ModeSelect, 1, "DR1 Mode Enabled"));
    auto* voice = new QGroupBox("Voice Command Responses", box);
    (new QVBoxLayout(voice))->addWidget(checkBox(*VoiceResponseSet, 1, "Enabled"));
    grid->addWidget(dr1, 1, 1);
    grid->addWidget(voice, 3, 1);
    return box;
}

// ---- Working copy and display ------------------------------------------------------------

void SpecialCodes::LoadWorkingCopy()
{
    EditorWindow::LoadWorkingCopy();
    D& s = store();
    // Toll entries are trimmed of blanks, so an entry made only of blanks becomes empty and
    // rebuildTollList leaves it out.
    for (int n = 1; n <= TollSlots; ++n) working(s.TollRestrict(n)) = trimBlanks(s.TollRestrict(n));
    // MacroSubset is split into two halves: "010025" gives start "010" and end "025". A text of
    // three characters or fewer goes whole into both halves, so "05" gives "05" and "05".
    subsetStart_ = s.MacroSubset.substr(0, 3);
    subsetEnd_ = lastThree(s.MacroSubset);
}

void SpecialCodes::ShowWorkingCopy()
{
    D& s = store();
    for (int i = 1; i <= 3; ++i) {
        showText(*DTMFRegenPrefixSet, i);
        showList(*DTMFPortSet, i);
        showList(*DTMFSpeechSet, i);
    }
    // The answer code is skipped here because it is written trimmed a few lines below.
    for (TextFamily* f : autopatchBoxes_)
        if (f->f.name != "AnswerCodeSet") showText(*f, 1);
    for (CheckFamily* f : {PatchMuteSet, DR1ModeSelect, VoiceResponseSet}) showCheck(*f, 1);
    showList(*EnablePatchSet, 1);
    // The list is rebuilt from the working toll values, so any unapplied add or delete that the
    // working copy no longer holds is dropped.
    rebuildTollList();
    writeText(textFamilyNamed("AnswerCodeSet")->box(1), trimBlanks(working(s.AnswerCode)));
    currentSlot_ = 1;
    // Signals are blocked so that resetting to slot 1 does not run AutoDialSlotSet_Click; the box
    // is written directly on the next line.
    if (AutoDialSlotSet->currentIndex() != 0) {
        const QSignalBlocker block(AutoDialSlotSet);
        AutoDialSlotSet->setCurrentIndex(0);
    }
    writeText(AutoDialNumberSet->box(1), working(s.AutoDial(1)));
    showText(*textFamilyNamed("DTMFTestPrefixSet"), 1);
    // A working "0" is shown as "NONE"; noneMeansZero maps "NONE" back to "0" after an edit.
    for (auto [name, stored] : {std::pair{"PreAccessSet", &s.PreAccessPrefix}, {"PreProgramSet", &s.PreProgramPrefix}}) {
        const Text& v = working(*stored);
        writeText(textFamilyNamed(name)->box(1), v == "0" ? Text("NONE") : v);
    }
    showMacroSubset();
    showCheck(*MacroSubsetEnable, 1);
    // A working value of exactly "1" selects the first option; "0", "2" or any other code selects
    // the second.
    showOptionPair(*muteDigit_, "1", working(s.DTMFMuteDigitSelect) == "1");
    showOptionPair(*windDirection_, "1", working(s.WindDirectionSelect) == "1");

    // Every control black; lists on white; check boxes and options keep
    // their background.
    blackText();
    // Resets every control's colour to unchanged after showing, so no marks set during the show
    // step remain.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QCheckBox*>(w))
            setTextColour(w, UnchangedText);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            setTextColour(combo, UnchangedText);
            setBackColour(combo, UnchangedBack);
        }
    }
}

void SpecialCodes::showMacroSubset()
{
    SelectComboByItemData(cboMacroSubsetStart, subsetStart_);
    SelectComboByItemData(cboMacroSubsetEnd, subsetEnd_);
}

// The first option when `first`, else the second: a stored code that is
// neither becomes the second option's.
void SpecialCodes::showOptionPair(OptionFamily& family, const Text&, bool first)
{
    // Options are stored per index, and index 1 is the only row; position 0 is the first option.
    QRadioButton* button = family.options[1][first ? 0 : 1].button;
    if (!button->isChecked()) button->setChecked(true);
}

void SpecialCodes::macroSubsetClick(bool start)
{
    QComboBox* combo = start ? cboMacroSubsetStart : cboMacroSubsetEnd;
    const int index = combo->currentIndex();
    if (index < 0) return;
    // The selected macro is written as three digits, for example item data 7 becomes "007", to
    // match one half of the stored six-character subset.
    const Text value = zeroPadded(combo->itemData(index).toInt(), 3);
    const Text& stored = store().MacroSubset;
    (start ? subsetStart_ : subsetEnd_) = value;
    // The working subset is always rebuilt from both halves, so changing one combo keeps the other
    // half's current value.
    working(stored) = subsetStart_ + subsetEnd_;
    // The combo is compared with its own half of the stored value, not with the whole value.
    const Text storedHalf = start ? stored.substr(0, 3) : lastThree(stored);
    setTextColour(combo, value != storedHalf ? ChangedColour : UnchangedText);
    EditState() = 0;
}

// Without the autopatch board its controls are shown disabled; the seven
// boxes are shown empty while their working values keep the stored ones.
void SpecialCodes::withoutAutopatchBoard()
{
    // The frame title announces that the board is missing, and the inner frames lose their titles.
    AutopatchFrame->setTitle("Autopatch Not Installed");
    autodialFrame_->setTitle(QString());
    tollFrame_->setTitle(QString());
    for (QWidget* w : {static_cast<QWidget*>(AutoDialSlotSet), AutoDialNumberSet->box(1),
                       static_cast<QWidget*>(TollAdd), static_cast<QWidget*>(TollDelete),
                       static_cast<QWidget*>(TollRestrictList), static_cast<QWidget*>(PatchMuteSet->boxes[1]),
                       static_cast<QWidget*>(EnablePatchSet->lists[1])})
        w->setEnabled(false);
    // Clearing the selection makes TollDelete, if it still runs, find no line and warn that
    // nothing was selected.
    TollRestrictList->clearSelection();
    for (TextFamily* f : autopatchBoxes_) {
        auto* box = qobject_cast<QLineEdit*>(f->box(1));
        box->setEnabled(false);
        // Clearing with signals blocked fires no edit handler, so the working values stay as
        // loaded and Apply stores them unchanged.
        const QSignalBlocker block(box);
        box->clear();
    }
    for (QLabel* l : autopatchLabels_) l->setEnabled(false);
}

// ---- Autodial and toll restrictions -------------------------------------------------

void SpecialCodes::AutoDialSlotSet_Click()
{
    // Shows the working value of the newly selected slot, trimmed of blanks; edits then go to the
    // same slot through the family's stored lookup.
    writeText(AutoDialNumberSet->box(1), trimBlanks(working(store().AutoDial(currentSlot_))));
}

void SpecialCodes::rebuildTollList()
{
    // Lines are added in slot order and empty slots are skipped. For example, with slots 1 and 3
    // in use the list shows "001 | …" and then "003 | …".
    TollRestrictList->clear();
    for (int n = 1; n <= TollSlots; ++n) {
        const Text& entry = working(store().TollRestrict(n));
        if (!entry.empty()) appendTollLine(n, entry);
    }
}

// "007 | 1900": the slot with three digits, then the entry; item data the slot.
void SpecialCodes::appendTollLine(int n, const Text& entry)
{
    // The slot number is written as three digits; the item data keeps the slot number itself,
    // which TollDelete uses to find the working slot.
    auto* line = new QListWidgetItem(toQt(zeroPadded(n, 3) + " | " + entry), TollRestrictList);
    line->setData(Qt::UserRole, n);
}

// "|" is the separator appendTollLine places between the slot number and the entry.
bool SpecialCodes::eventFilter(QObject* watched, QEvent* event)
{
    // A "|" cannot be part of a toll entry: it is refused with a beep.
    if (watched == TollRestrictSet && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == "|") {
        prompts().beep();
        return true;
    }
    return EditorWindow::eventFilter(watched, event);
}

void SpecialCodes::TollAdd_Click()
{
    D& s = store();
    const Text entry = trimBlanks(fromQt(TollRestrictSet->text()));
    if (entry.empty()) return;
    // The search takes the lowest empty working slot. For example, with slots 1 to 4 in use and
    // slot 2 deleted, a new entry goes to slot 2 but its line is added at the bottom of the list.
    int n = 1;
    while (n <= TollSlots && !working(s.TollRestrict(n)).empty()) ++n;
    if (n > TollSlots) {
        warn("Toll Restrict", "You have used all " + std::to_string(TollSlots) +
                                  " of your Toll Restrictions (Blacklist).  You cannot enter additional restrictions "
                                  "until you delete one or more existing restrictions\r\n\r\nToll restriction was NOT "
                                  "added");
        TollRestrictSet->setFocus(Qt::OtherFocusReason);
        return;
    }
    appendTollLine(n, entry);
    working(s.TollRestrict(n)) = entry;
    TollRestrictSet->clear();
    TollRestrictSet->setFocus(Qt::OtherFocusReason);
    // The whole frame's colour follows only this slot's comparison, so re-adding the exact text a
    // slot held before turns the frame back to unchanged.
    setTextColour(tollFrame_, entry != s.TollRestrict(n) ? ChangedColour : UnchangedText);
    EditState() = 0;
}

void SpecialCodes::TollDelete_Click()
{
    // With single selection at most one line is selected; the first selected line found is deleted
    // and the method returns.
    for (int row = 0; row < TollRestrictList->count(); ++row) {
        QListWidgetItem* line = TollRestrictList->item(row);
        if (!line->isSelected()) continue;
        // The slot comes from the item data, not from the row, because rows and slots differ once
        // lines have been appended out of order.
        const int n = line->data(Qt::UserRole).toInt();
        delete TollRestrictList->takeItem(row);
        // An emptied working slot is free again for TollAdd and is skipped when the list is
        // rebuilt.
        working(store().TollRestrict(n)).clear();
        setTextColour(tollFrame_, ChangedColour);
        EditState() = 0;
        return;
    }
    warn("Toll Restrict", "Nothing was selected for delete");
    TollRestrictList->setFocus(Qt::OtherFocusReason);
}

// ---- Commands -------------------------------------------------------------------------

void SpecialCodes::cmdUnlock_Click()
{
    // The shell may supply no unlock window; the button then does nothing.
    if (shellServices().showUnlockWindow) shellServices().showUnlockWindow();
}

bool SpecialCodes::recheck(std::int16_t code)
{
    // Code 4 is the regenerate prefix family, which has three rows; the row to recheck is the one
    // its afterChange last recorded.
    if (code == 4) {
        const int i = store().SpecialCodesEditIndex;
        // An index outside 1 to 3, such as 0 before any regenerate edit, passes without a check.
        return i < 1 || i > 3 || validateText(*DTMFRegenPrefixSet, i);
    }
    return EditorWindow::recheck(code);
}

// Every Apply checks the macro subset, changed or not.
bool SpecialCodes::beforeStore()
{
    // CheckMacroSubset returning 0 is taken as a valid subset; any other result stops the store
    // and moves focus to the start combo.
    if (CheckMacroSubset(working(store().MacroSubset)) == 0) return true;
    warn("Macro Subset", "Start and End must be valid macro numbers and Start must be less than or equal to End");
    cboMacroSubsetStart->setFocus(Qt::OtherFocusReason);
    return false;
}

void SpecialCodes::afterApply()
{
    D& s = store();
    // The check boxes and radio options get their unchanged background back after a store.
    for (CheckFamily* f : {VoiceResponseSet, DR1ModeSelect, MacroSubsetEnable}) setBackColour(f->boxes[1], UnchangedBack);
    for (OptionFamily* f : {windDirection_, muteDigit_})
        for (auto& o : f->options[1]) setBackColour(o.button, UnchangedBack);
    // A flag still set from an earlier Apply or from the loader counts too.
    bool anyFlag = s.SpecialCodesDirty;
    for (bool f : {s.APHangUpPrefixChanged, s.APOffHookPrefixChanged, s.APAutoDialPrefixChanged,
                   s.APTimerExtendPrefixChanged, s.AnswerCodeChanged, s.RingNumberChanged, s.APTimeOutChanged,
                   s.EnablePatchChanged, s.PatchMuteChanged, s.DTMFTestPrefixChanged, s.PreAccessPrefixChanged,
                   s.PreProgramPrefixChanged, s.MacroSubsetChanged, s.MacroSubsetEnableChanged,
                   s.DTMFMuteDigitSelectChanged, s.WindDirectionSelectChanged, s.ISDSelectChanged, s.DR1SelectChanged,
                   s.VoiceResponseChanged, s.DTMFRegenChanged(1), s.DTMFRegenChanged(2), s.DTMFRegenChanged(3)})
        anyFlag = anyFlag || f;
    // Any set flag marks the data as unsaved.
    if (anyFlag) s.DataSaved = false;
    // Reloading after the store makes the working copy equal the new stored values, so
    // redisplaying clears every mark.
    LoadWorkingCopy();
    ShowWorkingCopy();
    EditState() = -1;
}

} // namespace pelix
