#include "editors/port/ui/Courtesy.h"

#include "editors/port/ui/PortFields.h"
#include "editors/ui/TabOrder.h"
#include "link/Tones.h"
#include "lookups/Init_Courtesy.h"
#include "lookups/ui/ListFillQt.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <optional>

namespace pelix {

namespace {

using D = Declarations;

// The sixteen boxes of a page, in display and Apply order. Each edits the
// element of the tone shown in its array; the segment's flag covers its
// delay, duration and both tones.
struct ToneBox {
    const char* name;
    TextArray<10> D::*stored;
    int hi;
    std::int16_t code;
    FlagArray<10> D::*flag;
    const char* prompt;  // followed by "0 and " hi
    const char* caption;
    const char* unit;
};

constexpr const char* kDelay = "Delay invalid, must be between ";
constexpr const char* kDur = "Duration invalid, must be between ";
constexpr const char* kTone = "Tone invalid, must be between ";

const ToneBox kBoxes[] = {
    {"Delay1Set", &D::Delay1, 2000, 1, &D::Segment1Changed, kDelay, "Delay To This Segment", "ms"},
    {"Delay2Set", &D::Delay2, 2000, 2, &D::Segment2Changed, kDelay, "Delay To This Segment", "ms"},
    {"Delay3Set", &D::Delay3, 2000, 3, &D::Segment3Changed, kDelay, "Delay To This Segment", "ms"},
    {"Delay4Set", &D::Delay4, 2000, 4, &D::Segment4Changed, kDelay, "Delay To This Segment", "ms"},
    {"Dur1Set", &D::Dur1, 1000, 5, &D::Segment1Changed, kDur, "Duration", "ms"},
    {"Dur2Set", &D::Dur2, 1000, 6, &D::Segment2Changed, kDur, "Duration", "ms"},
    {"Dur3Set", &D::Dur3, 1000, 7, &D::Segment3Changed, kDur, "Duration", "ms"},
    {"Dur4Set", &D::Dur4, 1000, 8, &D::Segment4Changed, kDur, "Duration", "ms"},
    {"Tone1Set", &D::Tone1, 3500, 9, &D::Segment1Changed, kTone, "Tone 1", "Hz"},
    {"Tone2Set", &D::Tone2, 3500, 10, &D::Segment1Changed, kTone, "Tone 2", "Hz"},
    {"Tone3Set", &D::Tone3, 3500, 11, &D::Segment2Changed, kTone, "Tone 1", "Hz"},
    {"Tone4Set", &D::Tone4, 3500, 12, &D::Segment2Changed, kTone, "Tone 2", "Hz"},
    {"Tone5Set", &D::Tone5, 3500, 13, &D::Segment3Changed, kTone, "Tone 1", "Hz"},
    {"Tone6Set", &D::Tone6, 3500, 14, &D::Segment3Changed, kTone, "Tone 2", "Hz"},
    {"Tone7Set", &D::Tone7, 3500, 15, &D::Segment4Changed, kTone, "Tone 1", "Hz"},
    {"Tone8Set", &D::Tone8, 3500, 16, &D::Segment4Changed, kTone, "Tone 2", "Hz"},
};

// Rows of segment k (1-4) in kBoxes.
const ToneBox& delayRow(int k) { return kBoxes[k - 1]; }
const ToneBox& durRow(int k) { return kBoxes[4 + k - 1]; }
const ToneBox& toneRow(int k, int which) { return kBoxes[8 + 2 * (k - 1) + (which - 1)]; }

// The value as a number the preview can play: decimal digits only, within
// 16 bits. "NONE", an empty text or anything else gives none.
std::optional<std::int16_t> playable(const Text& value)
{
    if (value.empty()) return std::nullopt;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        if (n > 32767) return std::nullopt;
    }
    return static_cast<std::int16_t>(n);
}

} // namespace

Courtesy::Courtesy(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::Courtesy,
                            .dirty = store().CourtesyDirty,
                            .cancelSentence = "This will cancel all Courtesy Tone changes made since your last "
                                              "Courtesy Tone 'Apply' or Courtesy Tone 'Cancel Changes'",
                            .cancelTitle = "COURTESY TONE CANCEL CHANGES"})
{
    D& s = store();
    loadFailure = LoadFailure::Propagate;  // no handler of its own in its loading
    setWindowTitle("Courtesy Tones");
    setWindowColour(this, 0xC0C0FF);

    // ---- Items, tone by tone -------------------------------------------
    for (int n = 1; n <= 10; ++n)
        for (const ToneBox& row : kBoxes) item((s.*row.stored)(n), (s.*row.flag)(n));

    // ---- Fields: box p edits the tone shown on page p -----------------------
    for (const ToneBox& row : kBoxes) {
        TextArray<10>& arr = s.*row.stored;
        textFamily({.name = row.name,
                    .code = row.code,
                    .stored = [this, &arr](int p) -> Text& { return arr(ShownCT[static_cast<size_t>(p)]); },
                    .showWorkingOnLeave = true,
                    .check = numberOrNone(0, row.hi),
                    .prompt = between(row.prompt, 0, row.hi),
                    .title = whichPortTitle(std::string(row.name, std::strlen(row.name) - 3))});
    }

    // ---- Pages and buttons ----------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    const char* captions[] = {"Courtesy Tone Pool", "Port 2", "Port 3"};
    for (int p = 1; p <= 3; ++p) SSTab1->addTab(buildPage(p), captions[p - 1]);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page >= 0) CurrentTab = page + 1;
    });

    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All Ports/All Courtesy Tones");
    QFont bold = font();
    bold.setBold(true);
    applyButton()->setFont(bold);
    cancelChangesButton()->setFont(bold);
    Preview = new QPushButton("&Preview", this);
    Preview->setObjectName("Preview");
    connect(Preview, &QPushButton::clicked, this, [this] { Preview_Click(); });

    buttons->addSpacing(12);
    buttons->addWidget(Preview);
    buttons->addStretch();
    placeControls(SSTab1, buttons);

    // ---- Load --------------------------------------------------------------------
    step([this] {
        SSTab1->setTabVisible(1, false);
        SSTab1->setTabVisible(2, false);
    });
    step([this] { LoadWorkingCopy(); });
    step([this] {
        for (int p = 1; p <= 3; ++p) {
            QComboBox* combo = CTSet[static_cast<size_t>(p)];
            appendEntries(combo, FillCourtesyToneList());
            combo->setCurrentIndex(0);  // the tone switch shows tone 1
        }
    });
    step([this] {
        SSTab1->setCurrentIndex(0);
        CurrentTab = SSTab1->currentIndex() + 1;
    });
    EditState() = -1;
}

QWidget* Courtesy::buildPage(int p)
{
    auto* page = new QWidget(this);
    readByRows(page);  // the segments stand two by two: 1 and 2, then 3 and 4
    auto* v = new QVBoxLayout(page);

    auto* selectRow = new QHBoxLayout;
    auto* combo = new QComboBox(page);
    combo->setObjectName(arrayName("CTSet", p));
    if (p == 1) {
        // A drop-down combo: text may be typed, but only a chosen entry counts.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    CTSet[static_cast<size_t>(p)] = combo;
    readFirst(combo);  // the tone shown, before its segments
    connect(combo, &QComboBox::currentIndexChanged, this, [this, p](int index) {
        if (index >= 0) CTSet_Click(p);
    });
    selectRow->addWidget(label("Courtesy Tone Select", page));
    selectRow->addWidget(combo);
    selectRow->addStretch();
    v->addLayout(selectRow);

    auto* segments = new QGridLayout;
    for (int k = 1; k <= 4; ++k) {
        auto* frame = new QGroupBox(QString("Segment %1").arg(k), page);
        auto* grid = new QGridLayout(frame);
        for (const ToneBox* row : {&delayRow(k), &durRow(k), &toneRow(k, 1), &toneRow(k, 2)}) {
            const int r = grid->rowCount();
            grid->addWidget(label(row->caption, frame), r, 0);
            grid->addWidget(textBox(*textFamilyNamed(row->name), p), r, 1);
            grid->addWidget(label(row->unit, frame), r, 2);
        }
        segments->addWidget(frame, (k - 1) / 2, (k - 1) % 2);
    }
    v->addLayout(segments);
    QLabel* note = label("Note: Setting Segment 1, Tone 1 to less than 41 will cause Tarvok to use Message Macro 1 - "
                         "40 for Courtesy Tone",
                         page);
    note->setWordWrap(true);
    v->addWidget(note);
    v->addStretch();
    return page;
}

void Courtesy::CTSet_Click(int p)
{
    runAsSelector([this, p] {
        const auto idx = static_cast<size_t>(p);
        ShownCT[idx] = CTSet[idx]->currentData().toInt();
        SetCourtesyToneDisplay(p, ShownCT[idx]);
    });
}

void Courtesy::SetCourtesyToneDisplay(int iPort, int iCT)
{
    if (iPort < 1 || iPort > 3 || iCT < 1 || iCT > 10) return;
    D& s = store();
    for (const ToneBox& row : kBoxes)
        if (TextFamily* fam = textFamilyNamed(row.name))
            if (QWidget* box = fam->box(iPort)) writeText(box, working((s.*row.stored)(iCT)));
}

void Courtesy::ShowWorkingCopy()
{
    for (int p = 1; p <= 3; ++p) SetCourtesyToneDisplay(p, ShownCT[static_cast<size_t>(p)]);
}

// Text colour only: no background is touched.
void Courtesy::ResetChangeColors()
{
    blackText();
    for (int p = 1; p <= 3; ++p) setTextColour(CTSet[static_cast<size_t>(p)], UnchangedText);
}

void Courtesy::afterApply()
{
    // The area flag and DataSaved follow the flags themselves, so a flag
    // an earlier Apply set and no upload has cleared counts as well.
    D& s = store();
    for (int n = 1; n <= 10; ++n)
        if (s.Segment1Changed(n) || s.Segment2Changed(n) || s.Segment3Changed(n) || s.Segment4Changed(n)) {
            s.CourtesyDirty = true;
            s.DataSaved = false;
        }
    EditorWindow::afterApply();
}

void Courtesy::Preview_Click()
{
    // The working copy is heard, unapplied edits included. A segment with
    // a value that is no whole number ("NONE") is left out, delay and all.
    D& s = store();
    const int n = ShownCT[static_cast<size_t>(CurrentTab)];
    for (int k = 1; k <= 4; ++k) {
        const auto delay = playable(working((s.*delayRow(k).stored)(n)));
        const auto duration = playable(working((s.*durRow(k).stored)(n)));
        const auto tone1 = playable(working((s.*toneRow(k, 1).stored)(n)));
        const auto tone2 = playable(working((s.*toneRow(k, 2).stored)(n)));
        if (!delay || !duration || !tone1 || !tone2) continue;
        if (*delay > 0) clock().sleep(*delay);
        PlayDualTone(*tone1, *tone2, static_cast<double>(*duration) / 1000.0);
    }
}

} // namespace pelix
