/*
 * Edits the five logic alarms, the remote-base radio and prefix, and the remote-base memories as
 * one EditorWindow tab. The constructor registers the alarm, radio, prefix and memory items in
 * Apply's order. It builds three frames whose single controls follow the alarm or memory picked in
 * a selector, and it queues load steps that fill the lists, load the working copy, and only then
 * select alarm 1 and memory 1. Each memory's FreqString is split into frequency digits and an
 * offset digit, kept in freq_ and offset_; edits change only these copies, and beforeStore joins
 * them back into the working FreqString. Offset, CTCSS mode and radio mode are non-exclusive
 * button groups run by chooseOption and showOptionSet, where no checked button stands for "NONE".
 * The prefix, frequency and CTCSS checks leave their refusal text in refusal_, which the families'
 * prompts return.
 */
#include "editors/macro/ui/Alarms_Remote.h"

#include "database/sections/FactoryCodes.h"
#include "editors/macro/ui/AccessoryControls.h"
#include "editors/ui/TabOrder.h"
#include "lookups/Init_Alarms_Remote.h"
#include "lookups/NumberLists.h"
#include "lookups/Validators.h"
#include "lookups/ui/ListFillQt.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace pelix {

namespace {

using D = Declarations;

// Number of logic alarm inputs: AlarmNumSet offers 1 to 5, and the item loop registers three
// values for each.
constexpr int LogicAlarms = 5;
// Value for a part that was not entered: empty frequency and CTCSS boxes are turned into it, and
// the memory checks refuse it only for memories 1 to 10.
const Text None = "NONE";

// Shows a box with only an OK button, using the exclamation icon unless another one is given.
void message(const std::string& title, const std::string& text, Icon icon = Icon::Exclamation)
{
    prompts().messageBox({title, text, Buttons::OK, icon, 0});
}

// First line of each memory refusal; for example, memoryLine(3) gives "Remote Base Memory 3"
// followed by CR LF.
std::string memoryLine(int n) { return "Remote Base Memory " + std::to_string(n) + "\r\n"; }

// True when the trimmed key occurs anywhere in the value, with both compared in ASCII upper case.
// For example, key " # " matches prefix "12#". A key that is empty after trimming never matches.
bool holdsKey(const Text& value, const Text& key)
{
    const Text k = toUpperAscii(trimBlanks(key));
    return !k.empty() && toUpperAscii(value).find(k) != Text::npos;
}

} // namespace

Alarms_Remote::Alarms_Remote(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::Alarms_Remote,
                            .dirty = store().AlarmsDirty,
                            .cancelSentence = "This will cancel all Alarm/RemoteBase changes made since your last "
                                              "Alarm/Remote Base 'Apply' or Alarm/Remote Base 'Cancel Changes'",
                            .cancelTitle = "ALARM/REMOTE BASE CANCEL CHANGES"})
{
    D& s = store();
    loadFailure = LoadFailure::Propagate;
    setWindowTitle("Alarms");
    setWindowColour(this, 0x404080);
    // This count also bounds the item loop, the memory selector and every memory loop below, so
    // memories above it are never loaded, shown or stored.
    count_ = s.HasRTC ? 40 : 10;

    // ---- Items, in Apply's order; memories above the count are left alone ----
    for (int n = 1; n <= LogicAlarms; ++n) {
        // Each alarm value is registered with its own changed flag and marks AlarmsDirty.
        item(s.AlarmLowMacroNum(n), s.AlarmLowMacroNumChanged(n), &s.AlarmsDirty);
        item(s.AlarmHighMacroNum(n), s.AlarmHighMacroNumChanged(n), &s.AlarmsDirty);
        item(s.Alarm(n), s.AlarmChanged(n), &s.AlarmsDirty);
    }
    // RadioType and YaesuType share RadioTypeChanged, so an edit to either one flags the radio as
    // changed.
    item(s.RadioType, s.RadioTypeChanged, &s.RemoteDirty);
    item(s.YaesuType, s.RadioTypeChanged, &s.RemoteDirty);
    item(s.RemoteBasePrefix, s.RemoteBasePrefixChanged, &s.RemoteDirty);
    // All four items of a memory share RemoteMemoryChanged(n) and mark RemoteDirty; with count_ 10
    // this gives 40 items.
    for (int n = 1; n <= count_; ++n)
        for (auto a : {&D::FreqString, &D::CTCSS, &D::CTCSSMode, &D::RadioMode})
            item((s.*a)(n), s.RemoteMemoryChanged(n), &s.RemoteDirty);

    QVBoxLayout* left = frameColumn({buildAlarmFrame(), buildRemoteFrame()});
    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All");
    QFont bold = cancelChangesButton()->font();
    bold.setBold(true);
    cancelChangesButton()->setFont(bold);
    placeControlsInColumns(left, buildMemoryFrame(), buttons);

    // ---- Load -------------------------------------------------------------------------
    step([this] {
        // Both selectors get their numbers here, and each item carries its number as item data.
        fillLists();
        for (int n = 1; n <= LogicAlarms; ++n) AlarmNumSet->addItem(QString::number(n), n);
        for (int n = 1; n <= count_; ++n) OtherMemoryNum->addItem(QString::number(n), n);
        // QComboBox makes the first added item current, so the index is put back to -1 with
        // signals blocked. The later selection of index 0 is then a real change, made after the
        // working copy is loaded.
        const QSignalBlocker a(AlarmNumSet), m(OtherMemoryNum);
        AlarmNumSet->setCurrentIndex(-1);
        OtherMemoryNum->setCurrentIndex(-1);
    });
    step([this] { LoadWorkingCopy(); });
    step([this] { SetRemoteBaseDisplay(); });
    step([this] {
        AlarmNumSet->setCurrentIndex(0);     // shows alarm 1
        OtherMemoryNum->setCurrentIndex(0);  // shows memory 1
    });
    step([this] { ResetChangeColors(); });
    EditState() = -1;
}

QWidget* Alarms_Remote::buildAlarmFrame()
{
    auto* frame = new QGroupBox("Logic Alarm Setup", this);
    auto* grid = new QGridLayout(frame);
    // Builds an accessor for a per-alarm array that ignores its index and returns the entry of
    // currentAlarm_. Each family therefore has one control, at index 1, that always edits the
    // alarm chosen in AlarmNumSet.
    auto current = [this](TextArray<5> D::*a) { return [this, a](int) -> Text& { return (store().*a)(currentAlarm_); }; };
    UseLowMacroSet = &listFamily({.name = "UseLowMacroSet", .stored = current(&D::AlarmLowMacroNum),
                                  .fill = macroNumbers, .array = false, .value = ListValue::TwoDigitNumber});
    UseHighMacroSet = &listFamily({.name = "UseHighMacroSet", .stored = current(&D::AlarmHighMacroNum),
                                   .fill = macroNumbers, .array = false, .value = ListValue::TwoDigitNumber});
    LogicAlarmEnabled = &checkFamily({.name = "LogicAlarmEnabled", .stored = current(&D::Alarm), .array = false});
    // makeSelector is given currentAlarm_ and a callback that redisplays the two macro lists and
    // the enable box for the chosen alarm.
    AlarmNumSet = makeSelector(frame, "AlarmNumSet", currentAlarm_, [this] { SetAlarmDisplay(currentAlarm_); });
    // The low macro family sits on the High-to-Low row, and the high macro family on the
    // Low-to-High row.
    const std::pair<const char*, QWidget*> rows[] = {
        {"Alarm Number", AlarmNumSet},
        {"High-to-Low Macro To Use", chooseOnly(list(*UseLowMacroSet, 1))},
        {"Low-to-High Macro To Use", chooseOnly(list(*UseHighMacroSet, 1))},
    };
    int r = 0;
    // Captions go in column 0 and controls in column 1, one row each; the enable check box takes
    // column 1 of the row after the last one.
    for (auto [caption, control] : rows) {
        grid->addWidget(label(caption, frame), r, 0);
        grid->addWidget(control, r++, 1);
    }
    grid->addWidget(checkBox(*LogicAlarmEnabled, 1, "Alarm Enabled"), r, 1);
    return frame;
}

QWidget* Alarms_Remote::buildRemoteFrame()
{
    D& s = store();
    auto* frame = new QGroupBox("Remote Base Setup", this);
    auto* grid = new QGridLayout(frame);
    // The radio list is sorted by its texts.
    RadioType = &listFamily({.name = "RadioType", .stored = scalar(s.RadioType),
                             .fill = [] {
                                 // stable_sort keeps entries with equal texts in their given
                                 // order. Sorting moves whole entries, so each stored code still
                                 // finds its entry by item data in SetRemoteBaseDisplay.
                                 ListEntries e = FillRadioTypeList();
                                 std::stable_sort(e.begin(), e.end(),
                                                  [](const ListEntry& a, const ListEntry& b) { return a.text < b.text; });
                                 return e;
                             },
                             .array = false,
                             .afterClick = [this](int) { enableYaesuType(working(store().RadioType)); }});
    // The Yaesu list is enabled or reset by enableYaesuType, which runs whenever a radio type is
    // clicked and whenever the remote display is refreshed.
    YaesuType = &listFamily({.name = "YaesuType", .stored = scalar(s.YaesuType), .fill = FillYaesuTypeList,
                             .array = false});
    // The prefix check ignores the text passed in and reads the working prefix instead. An empty
    // entry falls back to the factory prefix, letters are upper-cased, and a refusal prompts with
    // refusal_ as prefixCheck left it.
    RemoteBasePrefixSet = &textFamily(
        {.name = "RemoteBasePrefixSet", .code = PrefixCode, .stored = scalar(s.RemoteBasePrefix), .array = false,
         .numeric = false, .upperCase = true, .emptyDefault = Text(factory::kRemoteBasePrefix),
         .showWorkingOnLeave = true, .check = [this](int, const Text& v) { return prefixCheck(v); },
         .prompt = [this](int) { return refusal_; }, .title = fixedTitle("Remote Base Prefix"),
         .recheck = Recheck::Single});
    grid->addWidget(label("Radio Type", frame), 0, 0);
    grid->addWidget(chooseOnly(list(*RadioType, 1)), 0, 1);
    grid->addWidget(label("Yaesu Type", frame), 1, 0);
    grid->addWidget(list(*YaesuType, 1), 1, 1);
    grid->addWidget(label("Remote Base Prefix", frame), 2, 0);
    grid->addWidget(textBox(*RemoteBasePrefixSet, 1), 2, 1);
    return frame;
}

QWidget* Alarms_Remote::buildMemoryFrame()
{
    auto* frame = new QGroupBox("Remote Base Memories", this);
    readByRows(frame);  // one part of the memory per row
    auto* grid = new QGridLayout(frame);
    // The selector writes currentMemory_, which the accessors of the frequency, CTCSS and
    // option-set controls all read, so every memory control follows the chosen memory.
    OtherMemoryNum =
        makeSelector(frame, "OtherMemoryNum", currentMemory_, [this] { SetMemoryDisplay(currentMemory_); });
    // A memory is chosen with the mouse: keys and the wheel do nothing.
    OtherMemoryNum->installEventFilter(this);
    // The frequency box edits the split digits, never FreqString itself.
    OtherFreqStringSet = &textFamily(
        {.name = "OtherFreqStringSet", .code = FrequencyCode,
         .stored = [this](int) -> Text& { return store().FreqString(currentMemory_); }, .array = false,
         .numeric = false, .emptyDefault = "", .check = [this](int, const Text&) { return frequencyCheck(currentMemory_); },
         .prompt = [this](int) { return refusal_; }, .title = fixedTitle("Remote Base Frequency"),
         .recheck = Recheck::Single, .storesWorking = [](int) { return false; },
         .afterChange = [this](int) {
             // The trimmed box text becomes this memory's frequency digits, and an empty box
             // becomes "NONE". The box is coloured when the result differs from the stored digits;
             // for example, " 146520 " is kept as "146520".
             const int n = currentMemory_;
             const Text v = trimBlanks(fromQt(qobject_cast<QLineEdit*>(OtherFreqStringSet->box(1))->text()));
             freq_[n] = v.empty() ? None : v;
             setMark(OtherFreqStringSet->box(1), Mark::TextColour, freq_[n] != storedFreq_[n]);
         }});
    // The CTCSS box writes the current memory's working CTCSS, and its check is given the entered
    // text; the frequency check reads freq_ instead.
    OtherCTCSSSet = &textFamily(
        {.name = "OtherCTCSSSet", .code = CTCSSCode,
         .stored = [this](int) -> Text& { return store().CTCSS(currentMemory_); }, .array = false, .numeric = false,
         .emptyDefault = "", .check = [this](int, const Text& v) { return ctcssCheck(currentMemory_, v); },
         .prompt = [this](int) { return refusal_; }, .title = fixedTitle("Remote Base CTCSS"),
         .recheck = Recheck::Single, .afterChange = [this](int) {
             // After an edit, an empty working CTCSS is replaced by "NONE" and coloured against
             // the stored value. A non-empty value is left as the family wrote it.
             Text& w = working(store().CTCSS(currentMemory_));
             if (!w.empty()) return;
             w = None;
             setMark(OtherCTCSSSet->box(1), Mark::TextColour, w != store().CTCSS(currentMemory_));
         }});

    grid->addWidget(label("Memory Number", frame), 0, 0);
    grid->addWidget(OtherMemoryNum, 0, 1);
    grid->addWidget(label("Frequency", frame), 1, 0);
    grid->addWidget(textBox(*OtherFreqStringSet, 1), 1, 1);
    auto* offset = new QGroupBox("Offset", frame);
    grid->addWidget(offset, 2, 0, 1, 2);
    grid->addWidget(label("CTCSS Code", frame), 3, 0);
    grid->addWidget(textBox(*OtherCTCSSSet, 1), 3, 1);
    auto* ctcssMode = new QGroupBox("CTCSS Mode", frame);
    grid->addWidget(ctcssMode, 4, 0, 1, 2);
    auto* mode = new QGroupBox("Mode", frame);
    grid->addWidget(mode, 5, 0, 1, 2);

    // Offset codes 1, 2 and 3 stand for Minus, Simplex and Plus. The choice lives in offset_
    // rather than in the store and is compared with the stored offset digit; beforeStore appends
    // it to the frequency.
    optionSet(offset, {{"OtherMinus", "- Minus"}, {"OtherSimplex", "Simplex"}, {"OtherPlus", "+ Plus"}},
              {"1", "2", "3"}, [this]() -> Text& { return offset_[currentMemory_]; },
              [this] { return storedOffset_[currentMemory_]; });
    // CTCSS mode (0 Off, 1 Encode, 2 Decode) and radio mode (1 to 5, LSB to AM) write the store's
    // working copy for the current memory directly.
    optionSet(ctcssMode, {{"OtherNoPL", "Off"}, {"OtherEncode", "Encode"}, {"OtherDecode", "Decode"}}, {"0", "1", "2"},
              [this]() -> Text& { return working(store().CTCSSMode(currentMemory_)); },
              [this] { return store().CTCSSMode(currentMemory_); });
    optionSet(mode, {{"LSBSet", "LSB"}, {"USBSet", "USB"}, {"CWSet", "CW"}, {"FMSet", "FM"}, {"AMSet", "AM"}},
              {"1", "2", "3", "4", "5"}, [this]() -> Text& { return working(store().RadioMode(currentMemory_)); },
              [this] { return store().RadioMode(currentMemory_); });
    return frame;
}

// ---- Option sets ----------------------------------------------------------------------
// A group that is not exclusive, so that the display can clear a whole set
// for "NONE"; a click keeps one option of the set chosen.

Alarms_Remote::OptionSet& Alarms_Remote::optionSet(QWidget* frame,
                                                   std::vector<std::pair<const char*, const char*>> options,
                                                   std::vector<Text> codes, std::function<Text&()> working,
                                                   std::function<Text()> compared)
{
    // Each set lives in its own heap block, so the returned reference and the &set captured by the
    // click handler stay valid when optionSets_ grows.
    optionSets_.push_back(std::make_unique<OptionSet>());
    OptionSet& set = *optionSets_.back();
    set.group = new QButtonGroup(this);
    set.group->setExclusive(false);
    set.codes = std::move(codes);
    set.working = std::move(working);
    set.compared = std::move(compared);
    auto* h = new QHBoxLayout(frame);
    int k = 0;
    // Button ids follow the option order, so id k stands for codes[k]; for example, in the mode
    // set, id 3 is FM with code "4".
    for (auto [name, caption] : options) {
        auto* b = new QRadioButton(caption, frame);
        b->setObjectName(name);
        // Background filling lets the change mark that chooseOption sets show as a background
        // colour.
        b->setAutoFillBackground(true);
        set.group->addButton(b, k++);
        h->addWidget(b);
    }
    connect(set.group, &QButtonGroup::idClicked, this, [this, &set](int id) { chooseOption(set, id, true); });
    return set;
}

// Checks only button k, blocking each button's signals while it is set. Then it writes codes[k]
// into the working value and marks the chosen button when that value differs from compared(). A
// click on the button already checked, which a non-exclusive group unchecks, checks it again here.
// For example, choosing Decode while the stored CTCSS mode is "0" writes "2" and marks Decode.
void Alarms_Remote::chooseOption(OptionSet& set, int k, bool byUser)
{
    for (QAbstractButton* b : set.group->buttons()) {
        const QSignalBlocker block(b);
        b->setChecked(set.group->id(b) == k);
    }
    const Text& code = set.codes[static_cast<std::size_t>(k)];
    set.working() = code;
    for (QAbstractButton* b : set.group->buttons())
        setMark(b, Mark::Background, set.group->id(b) == k && code != set.compared());
    if (byUser) EditState() = 0;
}

// A working value found among the codes checks its button. Any other value, such as "NONE" or an
// empty one, unchecks every button in the set and leaves the working value as it is.
void Alarms_Remote::showOptionSet(OptionSet& set)
{
    const Text value = set.working();
    const auto it = std::find(set.codes.begin(), set.codes.end(), value);
    if (it != set.codes.end()) {
        // Showing the value runs the option's Click as a write by code does.
        chooseOption(set, static_cast<int>(it - set.codes.begin()), true);
        return;
    }
    for (QAbstractButton* b : set.group->buttons()) {
        const QSignalBlocker block(b);
        b->setChecked(false);
    }
}

// ---- Working copy and display ----------------------------------------------------------

void Alarms_Remote::LoadWorkingCopy()
{
    // Splits each stored FreqString into all but its last character, the frequency digits, and its
    // last character, the offset code: "1465203" gives "146520" and "3". "NONE" gives "NONE" for
    // both parts, and an empty string gives empty parts. freq_ and offset_ start out as these
    // stored parts.
    EditorWindow::LoadWorkingCopy();
    const D& s = store();
    for (int n = 1; n <= count_; ++n) {
        const Text& f = s.FreqString(n);
        if (f == None || f.empty()) {
            storedFreq_[n] = storedOffset_[n] = f == None ? None : Text();
        } else {
            storedFreq_[n] = f.substr(0, f.size() - 1);
            storedOffset_[n] = f.substr(f.size() - 1);
        }
        freq_[n] = storedFreq_[n];
        offset_[n] = storedOffset_[n];
    }
}

// The argument is ignored, because the families read currentAlarm_ through their accessors. Each
// list is set to no selection before showList shows the alarm's working value.
void Alarms_Remote::SetAlarmDisplay(int)
{
    for (ListFamily* f : {UseHighMacroSet, UseLowMacroSet}) {
        f->lists[1]->setCurrentIndex(-1);
        showList(*f, 1);
    }
    showCheck(*LogicAlarmEnabled, 1);
}

// Empty boxes stand for "NONE". The option sets read currentMemory_ rather than n.
void Alarms_Remote::SetMemoryDisplay(int n)
{
    writeText(OtherFreqStringSet->box(1), freq_[n] == None ? Text() : freq_[n]);
    const Text& ctcss = working(store().CTCSS(n));
    writeText(OtherCTCSSSet->box(1), ctcss == None ? Text() : ctcss);
    for (auto& set : optionSets_) showOptionSet(*set);
}

// Selects the combo entries whose item data equals the numeric stored radio and Yaesu codes.
// findData gives -1 for a code with no entry, which leaves that combo with no selection.
void Alarms_Remote::SetRemoteBaseDisplay()
{
    const D& s = store();
    QComboBox* radio = RadioType->lists[1];
    QComboBox* yaesu = YaesuType->lists[1];
    for (auto [combo, code] : {std::pair{radio, &s.RadioType}, {yaesu, &s.YaesuType}}) {
        const int index = combo->findData(static_cast<int>(numericValue(*code)));
        if (combo->currentIndex() != index) combo->setCurrentIndex(index);
    }
    // The Yaesu list follows the radio now shown; no selection counts as no radio type and
    // disables it.
    enableYaesuType(radio->currentIndex() < 0 ? Text() : std::to_string(radio->currentData().toInt()));
    // "0" is no prefix; the box shows words the check would refuse, so they
    // are written without running the box's handler (the working prefix stays "0").
    auto* box = qobject_cast<QLineEdit*>(RemoteBasePrefixSet->box(1));
    if (s.RemoteBasePrefix == "0") {
        const QSignalBlocker block(box);
        box->setText("No Prefix");
    } else {
        writeText(box, s.RemoteBasePrefix);
    }
}

// Only radio type "3" enables the Yaesu list. For any other type, the list is disabled and moved
// back to its first entry.
void Alarms_Remote::enableYaesuType(const Text& radioType)
{
    QComboBox* yaesu = YaesuType->lists[1];
    const bool isYaesu = radioType == "3";
    yaesu->setEnabled(isYaesu);
    if (!isYaesu && yaesu->currentIndex() != 0) yaesu->setCurrentIndex(0);
}

// Redisplays the chosen alarm, the remote-base settings and the chosen memory from the working
// copy.
void Alarms_Remote::ShowWorkingCopy()
{
    SetAlarmDisplay(currentAlarm_);
    SetRemoteBaseDisplay();
    SetMemoryDisplay(currentMemory_);
}

// The option buttons are built outside the families, so their background marks are cleared here
// after the base reset.
void Alarms_Remote::ResetChangeColors()
{
    EditorWindow::ResetChangeColors();
    for (auto& set : optionSets_)
        for (QAbstractButton* b : set->group->buttons()) setBackColour(b, UnchangedBack);
}

bool Alarms_Remote::eventFilter(QObject* watched, QEvent* event)
{
    // Only OtherMemoryNum is filtered. Every other event, including Tab and Backtab on it, goes on
    // to EditorWindow::eventFilter.
    if (watched == OtherMemoryNum) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Tab and Backtab still move the focus on: no keyboard trap.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) break;
            return true;
        }
        case QEvent::ShortcutOverride:
        case QEvent::Wheel: return true;
        default: break;
        }
    }
    return EditorWindow::eventFilter(watched, event);
}

// ---- Checks -------------------------------------------------------------------------------

int Alarms_Remote::prefixCheck(const Text&)
{
    // Returns 0 to accept or 8 to refuse, with refusal_ set for the prompt. The prefix must first
    // be 1 to 5 DTMF characters. Containing the present terminator only brings a warning, but
    // containing the terminator to be uploaded is refused; for example, prefix "12#" with new
    // terminator "#" is refused.
    const D& s = store();
    const Text prefix = working(s.RemoteBasePrefix);
    if (ValidateDTMFDigits(prefix, 1, 5) != 0) {
        refusal_ = "Remote Base Setup: Remote Base Prefix is invalid.  Must be 1-5 valid DTMF characters";
        return 8;
    }
    if (holdsKey(prefix, s.Terminator)) {
        // Accepted after the warning: the terminator may change before the
        // upload. The focus goes on where the user put it.
        message("Remote Base Prefix",
                "*** WARNING  WARNING  WARNING ***\r\nThe Remote Base Prefix string contains the character that is "
                "presently defined as your DTMF Terminator ('" +
                    toUpperAscii(s.Terminator) +
                    "')\r\n\r\nChange the Terminator before trying to upload the new Remote Base Prefix or else "
                    "change the Remote Base Terminator\r\nFailure to do so will result in loss of your new Remote "
                    "Base Prefix");
    }
    if (holdsKey(prefix, s.NewTerminator)) {
        refusal_ = "The Remote Base Prefix string may not contain the character that is going to be uploaded to the "
                   "controller as your new Terminator Digit ('" +
                   toUpperAscii(s.NewTerminator) + "')";
        return 8;
    }
    return 0;
}

// Checks the split digits in freq_ rather than the box text. "NONE" is refused only for memories 1
// to 10, and any other text must pass CheckFrequencyDigits. Shorter values are shown zero-padded
// to six digits, so "1465" becomes "001465".
int Alarms_Remote::frequencyCheck(int n)
{
    QWidget* box = OtherFreqStringSet->box(1);
    const Text& f = freq_[n];
    if (f == None) {
        if (n > 10) return 0;  // memories 11 to 40 may stay empty
        refusal_ = memoryLine(n) + "Remote Base Memory: Frequency is required for Remote Base Memories 1-10";
        return 8;
    }
    if (CheckFrequencyDigits(f, n) != 0) {
        refusal_ = memoryLine(n) + "Remote Base Memory: Frequency is invalid.  Must be numeric";
        return 8;
    }
    if (f.size() < 6) {
        writeText(box, Text(6 - f.size(), '0') + f);
    } else if (f.size() > 6) {
        // A value longer than six digits brings an error box and puts the stored digits back in
        // the box, or "NONE" when none are stored; the check still returns 0.
        message("Error", "Entered Frequency may only be a maximum of 6 digits. Please Re-enter", Icon::Critical);
        writeText(box, storedFreq_[n].empty() ? None : storedFreq_[n]);
    }
    return 0;
}

// "NONE" passes only for memories above 10, and any other code must pass CheckCTCSSCode for the
// memory. A single character is shown with a leading zero, so "7" becomes "07".
int Alarms_Remote::ctcssCheck(int n, const Text& value)
{
    if (value == None) {
        if (n > 10) return 0;
        refusal_ = memoryLine(n) + "Remote Base Memory: CTCSS is required for Remote Base Memories 1-10";
        return 8;
    }
    if (CheckCTCSSCode(value, n) != 0) {
        refusal_ = memoryLine(n) +
                   "Remote Base Memory: CTCSS code invalid, must be between numeric and must be valid for the radio";
        return 8;
    }
    if (value.size() == 1) writeText(OtherCTCSSSet->box(1), "0" + value);
    return 0;
}

// Only the prefix, frequency and CTCSS codes (1 to 3) go back to the base class for checking; any
// other code passes at once.
bool Alarms_Remote::recheck(std::int16_t code)
{
    return code < PrefixCode || code > CTCSSCode || EditorWindow::recheck(code);
}

// Memories with some parts entered and some "NONE": "3, 7" and the last
// one's parts as the example.
std::string Alarms_Remote::inconsistentMemories(std::string& example) const
{
    // The cast only allows calling the non-const working(); the values are only read.
    auto& self = const_cast<Alarms_Remote&>(*this);
    const D& s = store();
    std::string list;
    for (int n = 1; n <= count_; ++n) {
        const Text parts[] = {offset_[n], freq_[n], self.working(s.CTCSS(n)), self.working(s.CTCSSMode(n)),
                              self.working(s.RadioMode(n))};
        // A memory counts as inconsistent when one to four of its five parts are the literal
        // "NONE"; an empty part counts as entered. For example, memories 3 and 7 give "3, 7", and
        // example describes memory 7, the last one found.
        const auto nones = std::count(std::begin(parts), std::end(parts), None);
        if (nones == 0 || nones == 5) continue;
        list += std::to_string(n) + ", ";
        example = "Remote Base Memory = " + std::to_string(n) + "\r\n  Freq = '" + parts[1] + "'\r\n  Offset = '" +
                  parts[0] + "'\r\n  CTCSS = '" + parts[2] + "'\r\n  CTCSS Mode = '" + parts[3] +
                  "'\r\n  Radio Mode = '" + parts[4] + "'";
    }
    // Drops the ", " left after the last number.
    if (!list.empty()) list.resize(list.size() - 2);
    return list;
}

// ---- Apply --------------------------------------------------------------------------------

// The radio model and the memory scan, after the re-check.
bool Alarms_Remote::beforeStore()
{
    // Runs after the re-check, and returning false stops the store. Radio type "3" with Yaesu type
    // "0" is refused, and the focus goes to the radio list. Inconsistent memories only bring a
    // warning, and the store goes on.
    D& s = store();
    if (working(s.RadioType) == "3" && working(s.YaesuType) == "0") {
        message("Yaesu Type", "Yaesu Type required with Radio Type: Yaesu");
        RadioType->lists[1]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    std::string example;
    const std::string list = inconsistentMemories(example);
    if (!list.empty())
        message("Remote Base Error",
                "WARNING\r\n\r\nData for Remote Base Memories is inconsistent.  Some of the parameters for a memory "
                "have been entered and some have not been entered (value of 'NONE').\r\nFor example: \r\n" +
                    example +
                    "\r\n\r\nData for the following Remote Base Memories is inconsistent and data for these "
                    "individual memories will not be uploaded to the controller:\r\n" +
                    list);
    // A frequency without an offset is no FreqString: such a memory stays
    // "NONE", as the warning above told.
    for (int n = 1; n <= count_; ++n)
        working(s.FreqString(n)) = freq_[n] == None || offset_[n] == None || offset_[n].empty() ? None
                                                                                                : freq_[n] + offset_[n];
    // By this point, every working FreqString up to count_ has been rebuilt; for example, "146520"
    // with offset "3" gives "1465203".
    return true;
}

} // namespace pelix
