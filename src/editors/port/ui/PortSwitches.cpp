/*
 * Builds the port-switch editor: for each of three ports, a frame of check boxes, an access-mode
 * list, two option pairs and two RSSI threshold boxes. A right column adds two more per-port
 * option pairs, the terminator-speech switch and the TX timer unit. Static tables name each
 * control and the stored array it edits. The constructor makes one family per table row shared by
 * all ports, registers the items Apply compares, builds the frames, then loads and shows the
 * working copy step by step. afterApply raises PortSwitchesDirty from the sixteen switch flags,
 * and a new TX timer unit is sent to the timers editor.
 */
#include "editors/port/ui/PortSwitches.h"

#include "editors/port/ui/Timers.h"
#include "editors/port/ui/PortFields.h"
#include "lookups/Init_PortSwitches.h"
#include "shell/ui/PelixMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelix {

using D = Declarations;

namespace portswitches {

// One check box per port, found later through checks_ by name.
struct CheckRow {
    const char* name;
    const char* caption;
    TextArray<3> D::*stored;
};

// An option pair: the first option stands for "0", the second for "1".
struct PairRow {
    // family names the option family in pairs_; first and second are the two buttons' names, to
    // which arrayName adds the port.
    const char* family;
    TextArray<3> D::*stored;
    const char* first;
    const char* firstCaption;
    const char* second;
    const char* secondCaption;
};

} // namespace portswitches

using portswitches::CheckRow;
using portswitches::PairRow;

namespace {

// The sixteen switches of a port in the order Apply compares them; their
// flags decide the area flag and DataSaved port by port.
struct Switch {
    TextArray<3> D::*stored;
    FlagArray<3> D::*flag;
};

// PLAccess, CTCSSCT, PLEncodePolarity, COSClose and CTCSSID are shown by the access list, the
// pairs and the tone-encode check rather than by kChecks, but afterApply reads their flags here
// all the same.
const Switch kSwitches[] = {
    {&D::TxEnable, &D::TxEnableChanged},
    {&D::RxEnable, &D::RxEnableChanged},
    {&D::FDup, &D::FDupChanged},
    {&D::PLAccess, &D::PLAccessChanged},
    {&D::DTMFEnable, &D::DTMFEnableChanged},
    {&D::DTMFNeedPL, &D::DTMFNeedPLChanged},
    {&D::DTMFMute, &D::DTMFMuteChanged},
    {&D::DTMFCovertone, &D::DTMFCovertoneChanged},
    {&D::MonMix, &D::MonMixChanged},
    {&D::Kerchunk, &D::KerchunkChanged},
    {&D::SpeechOverride, &D::SpeechOverrideChanged},
    {&D::SpeechIDOverride, &D::SpeechIDOverrideChanged},
    {&D::CTCSSCT, &D::CTCSSCTChanged},
    {&D::CTCSSID, &D::CTCSSIDChanged},
    {&D::PLEncodePolarity, &D::PLEncodePolarityChanged},
    {&D::COSClose, &D::COSCloseChanged},
};

// The port's check boxes; the tone encoder's follows.

const CheckRow kChecks[] = {
    {"TxEnable", "Transmitter Enable", &D::TxEnable},
    {"RxEnable", "Receiver Enable", &D::RxEnable},
    {"FDup", "Repeater Mode", &D::FDup},
    {"DTMFEnable", "DTMF Enable", &D::DTMFEnable},
    {"DTMFNeedPL", "DTMF Require Tone", &D::DTMFNeedPL},
    {"DTMFMute", "DTMF Mute", &D::DTMFMute},
    {"DTMFCovertone", "DTMF Covertone", &D::DTMFCovertone},
    {"MonMix", "Monitor Mix", &D::MonMix},
    {"Kerchunk", "Kerchunk Filter", &D::Kerchunk},
    {"SpeechOverride", "Speech Override", &D::SpeechOverride},
    {"SpeechIDOverride", "Speech ID Override", &D::SpeechIDOverride},
};
// Kept out of kChecks so buildPortFrame can place it inside the tone-encode group; checkRows adds
// it back so it still gets a family and is shown.
const CheckRow kToneEncodeCheck = {"PLID", "ON During ID/Speech", &D::CTCSSID};

const PairRow kToneEncodeTimer = {"ToneEncodeTimer", &D::CTCSSCT, "PLCOS", "Timer Starts After COS", "PLCT",
                                  "Timer Starts After CT"};
const PairRow kPolarity = {"ToneEncodePolarity", &D::PLEncodePolarity, "PLLow", "Lo", "PLHigh", "Hi"};
// In COSClose, "0" means DTMF is evaluated on COS and "1" means on tone.
const PairRow kClosure = {"DTMFEvaluate", &D::COSClose, "COSCloseSet", "COS", "PLCloseSet", "Tone"};
// IDStartSelect is not in kSwitches, so its flag never raises PortSwitchesDirty in afterApply.
const PairRow kIDStart = {"IDTimerStart", &D::IDStartSelect, "IDCOSSelect", "On COS", "IDPTTSelect", "On PTT"};

} // namespace

PortSwitches::PortSwitches(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::PortSwitches,
                            .dirty = store().PortSwitchesDirty,
                            .cancelSentence = "This will cancel all Port Switch changes made since your last Port "
                                              "Switch 'Apply' or Port Switch 'Cancel Changes'",
                            .cancelTitle = "PORT SWITCH CANCEL CHANGES"})
{
    D& s = store();
    setWindowTitle("Port Switches");
    // Lists get black text as well as a white background.
    blackTextOnReset = true;

    // ---- Items, in Apply's order ---------------------------------------------
    for (int p = 1; p <= 3; ++p) {
        // Per port: the sixteen switches, then both RSSI thresholds, which share one change flag.
        // The two global items and the three ID-start items come after all ports, so Apply
        // compares them last.
        for (const Switch& sw : kSwitches) item((s.*sw.stored)(p), (s.*sw.flag)(p));
        item(s.RSSILow(p), s.RSSIChanged(p));
        item(s.RSSIHigh(p), s.RSSIChanged(p));
    }
    item(s.AllowTerminatorSpeech, s.AllowTerminatorSpeechChanged);
    item(s.TxKeySelect, s.TxKeySelectChanged);
    for (int p = 1; p <= 3; ++p) item(s.IDStartSelect(p), s.IDStartSelectChanged(p));

    // ---- Fields ----------------------------------------------------------------------
    for (const CheckRow* r : checkRows())
        checks_[r->name] = &checkFamily({.name = r->name, .stored = perIndex(s.*r->stored)});
    // Access mode edits PLAccess through a list filled by FillPLAccessModeList.
    AccessMode = &listFamily({.name = "AccessMode", .stored = perIndex(s.PLAccess), .fill = FillPLAccessModeList});
    for (const PairRow* pair : {&kToneEncodeTimer, &kPolarity, &kClosure, &kIDStart})
        pairs_[pair->family] = &optionFamily({.name = pair->family, .stored = perIndex(s.*pair->stored)});
    // Thresholds: letters may be typed ("NONE"); an empty box is refused.
    auto rssi = [this](const char* name, TextArray<3>& stored, const std::string& what) {
        // Set as non-numeric and upper-case, with numberOrNone(0, 100) judging the text; the
        // warning title reads, for example, "WhichPort 2: RSSILow".
        TextFamily& fam = textFamily({.name = name,
                                      .code = 0,
                                      .stored = perIndex(stored),
                                      .numeric = false,
                                      .upperCase = true,
                                      .emptyDefault = "",
                                      .showWorkingOnLeave = true,
                                      .check = numberOrNone(0, 100),
                                      .prompt = between("RSSI Value invalid, must be between ", 0, 100),
                                      .title = whichPortTitle(what)});
        return &fam;
    };
    RSSILowSet = rssi("RSSILowSet", s.RSSILow, "RSSILow");
    RSSIHighSet = rssi("RSSIHighSet", s.RSSIHigh, "RSSIHigh");
    // A single stored value, not one per port; it is bound and shown as index 1.
    AllowTerminatorSpeechSet = &checkFamily(
        {.name = "AllowTerminatorSpeechSet", .stored = scalar(s.AllowTerminatorSpeech), .array = false});
    // A click on either unit button at once sends the chosen unit to the timers editor for all
    // three ports.
    TxKeyUnits = &optionFamily(
        {.name = "TxTimerUnits", .stored = scalar(s.TxKeySelect), .afterClick = [this](int) { showTxUnitOnTimers(); }});

    // ---- Layout ------------------------------------------------------------------------
    auto* controls = new QHBoxLayout;
    for (int p = 1; p <= 3; ++p) controls->addWidget(buildPortFrame(p));
    controls->addWidget(buildRightColumn());
    controls->addStretch();
    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All");
    buttons->addStretch();
    placeControls(controls, buttons);
    // Both buttons check a pending threshold first.
    guard().setCausesValidation(cancelChangesButton(), true);

    // ---- Load: a failing step is skipped ------------------------------------------------
    step([this] { fillLists(); });
    step([this] { LoadWorkingCopy(); });
    step([this] { ShowWorkingCopy(); });
    // The thresholds are copied from the store into the working copy again and shown once more.
    // Each port is its own step, so a failure for one port does not stop the others.
    step([this] { LoadRSSIWorkingCopy(); });
    for (int p = 1; p <= 3; ++p) step([this, p] { SetRSSIThresholdDisplay(p); });
    // Colours are reset last, after every display write.
    step([this] { ResetChangeColors(); });
    EditState() = -1;
}

QWidget* PortSwitches::buildPortFrame(int p)
{
    auto* frame = new QGroupBox(QString("Port %1").arg(p), this);
    auto* v = new QVBoxLayout(frame);
    for (const CheckRow& r : kChecks) v->addWidget(checkBox(*checks_[r.name], p, QString::fromLatin1(r.caption)));
    auto* access = new QHBoxLayout;
    access->addWidget(label("Access Mode", frame));
    access->addWidget(list(*AccessMode, p));
    v->addLayout(access);

    auto* encode = new QGroupBox("Tone Encode Control", frame);
    auto* ev = new QVBoxLayout(encode);
    addPair(ev, kToneEncodeTimer, p);
    // The tone-encode check sits under the timer pair, inside the same group.
    ev->addWidget(checkBox(*checks_[kToneEncodeCheck.name], p, QString::fromLatin1(kToneEncodeCheck.caption)));
    v->addWidget(encode);

    auto* idStart = new QGroupBox("ID Timer Start", frame);
    auto* iv = new QHBoxLayout(idStart);
    addPair(iv, kIDStart, p);
    v->addWidget(idStart);

    auto* rssi = new QGroupBox("RSSI Threshold", frame);
    auto* rg = new QGridLayout(rssi);
    rg->addWidget(label("Low", rssi), 0, 0);
    rg->addWidget(textBox(*RSSILowSet, p), 0, 1);
    rg->addWidget(label("High", rssi), 1, 0);
    rg->addWidget(textBox(*RSSIHighSet, p), 1, 1);
    v->addWidget(rssi);
    v->addStretch();
    return frame;
}

void PortSwitches::addPair(QBoxLayout* layout, const PairRow& pair, int p)
{
    // pairs_ is looked up by family name, so the constructor's optionFamily loop must run first.
    // Each button's code is "0" or "1", and its object name is the row's name plus the port.
    OptionFamily& family = *pairs_[pair.family];
    layout->addWidget(option(family, p, "0", QString::fromLatin1(pair.firstCaption), arrayName(pair.first, p).toStdString()));
    layout->addWidget(
        option(family, p, "1", QString::fromLatin1(pair.secondCaption), arrayName(pair.second, p).toStdString()));
}

QWidget* PortSwitches::buildRightColumn()
{
    auto* column = new QWidget(this);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    // Two frames, each holding one sub-group per port with that port's pair.
    for (const auto& [caption, pair] : {std::pair{"DTMF Evaluate On Closure", &kClosure},
                                        std::pair{"Tone Encode Polarity", &kPolarity}}) {
        auto* frame = new QGroupBox(QString::fromLatin1(caption), column);
        auto* fv = new QVBoxLayout(frame);
        for (int p = 1; p <= 3; ++p) {
            auto* sub = new QGroupBox(QString("Port %1").arg(p), frame);
            auto* sh = new QHBoxLayout(sub);
            addPair(sh, *pair, p);
            fv->addWidget(sub);
        }
        v->addWidget(frame);
    }
    // Index 1, because the terminator-speech family holds a single value.
    v->addWidget(checkBox(*AllowTerminatorSpeechSet, 1, "Allow Speech w/Terminator"));

    auto* units = new QGroupBox("TX Timer Units", column);
    auto* uh = new QHBoxLayout(units);
    // Hours stands for "1" and Minutes for "0", so the buttons appear in the opposite order to the
    // option tables.
    uh->addWidget(option(*TxKeyUnits, 1, "1", "Hours", "TxKeyHoursSelect"));
    uh->addWidget(option(*TxKeyUnits, 1, "0", "Minutes", "TXKeyMinutesSelect"));
    v->addWidget(units);
    v->addStretch();
    return column;
}

// The eleven table rows followed by the tone-encode row. The constructor and ShowWorkingCopy both
// walk this list, so families and display stay in step.
std::vector<const CheckRow*> PortSwitches::checkRows()
{
    std::vector<const CheckRow*> rows;
    for (const CheckRow& r : kChecks) rows.push_back(&r);
    rows.push_back(&kToneEncodeCheck);
    return rows;
}

void PortSwitches::showPair(OptionFamily& family, int i)
{
    auto it = family.options.find(i);
    // A port with no buttons bound is skipped.
    if (it == family.options.end()) return;
    // Any value other than "1", including an empty one, selects the "0" button; "1" checks the
    // second option.
    const Text want = working(family.f.stored(i)) == "1" ? "1" : "0";
    for (auto& o : it->second)
        if (o.code == want && !o.button->isChecked()) o.button->setChecked(true);
}

void PortSwitches::ShowWorkingCopy()
{
    for (int p = 1; p <= 3; ++p) {
        for (const CheckRow* r : checkRows()) showCheck(*checks_[r->name], p);
        showPair(*pairs_[kToneEncodeTimer.family], p);
        showPair(*pairs_[kPolarity.family], p);
        showList(*AccessMode, p);
        showPair(*pairs_[kClosure.family], p);
        showPair(*pairs_[kIDStart.family], p);
        SetRSSIThresholdDisplay(p);
    }
    // The terminator switch and the TX unit are single values shown once, at index 1.
    showCheck(*AllowTerminatorSpeechSet, 1);
    showPair(*TxKeyUnits, 1);
}

void PortSwitches::SetRSSIThresholdDisplay(int p)
{
    showText(*RSSILowSet, p);
    showText(*RSSIHighSet, p);
}

void PortSwitches::LoadRSSIWorkingCopy()
{
    D& s = store();
    for (int p = 1; p <= 3; ++p) {
        // Overwrites any working RSSI edits with the stored values for all three ports.
        working(s.RSSILow(p)) = s.RSSILow(p);
        working(s.RSSIHigh(p)) = s.RSSIHigh(p);
    }
}

void PortSwitches::afterApply()
{
    // A switch flag still set from an earlier Apply (or by the loader)
    // that no upload has cleared counts as well.
    D& s = store();
    // For example, a Kerchunk flag on port 3 alone sets PortSwitchesDirty and clears DataSaved.
    // The RSSI, terminator-speech, TX-unit and ID-start flags are not read here.
    for (int p = 1; p <= 3; ++p)
        for (const Switch& sw : kSwitches)
            if ((s.*sw.flag)(p)) {
                s.PortSwitchesDirty = true;
                s.DataSaved = false;
            }
    EditorWindow::afterApply();
}

void PortSwitches::showTxUnitOnTimers()
{
    // Through the main window every time: the shell destroys and recreates
    // its editors, so no pointer to the timers editor is kept.
    PelixMain* main = PelixMain::instance();
    if (!main) return;
    auto* timers = qobject_cast<Timers*>(main->editor(EditorTab::Timers));
    if (!timers) return;
    // Uses the working value rather than the stored one, so the timers editor shows the new unit
    // before Apply.
    const std::string unit = working(store().TxKeySelect) == "1" ? "Hours" : "Minutes";
    for (int p = 1; p <= 3; ++p) timers->setMinHours(p, unit);
}

} // namespace pelix
