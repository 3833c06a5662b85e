/*
 * Builds the identifier editor: three port pages, each with eight word-list boxes, three number
 * boxes, three extras lists and two switches, plus a side panel whose list and counter follow the
 * ID box last focused. Static tables describe the boxes, and the constructor turns each row into
 * one field family shared by all three pages. It then builds the pages from those families.
 * idFamilies_ keeps the ID families in table order, so the focus, check and double-click handlers
 * can map a box back to its row. Apply compares the per-port items in kItems order, and afterApply
 * raises the area flags from their change flags.
 */
#include "editors/port/ui/ID.h"

#include "editors/port/ui/PortFields.h"
#include "lookups/Init_IDs.h"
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
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace pelix {

using D = Declarations;

namespace idfields {

// The word-list boxes: voice and pending IDs take vocabulary words, the
// CW IDs CW characters. target is the box's number for its list.
struct IDBox {
    const char* name;
    TextArray<3> D::*stored;
    std::int16_t code;
    // Chooses the box type (multi-line for voice), the list a focus shows, the check (CheckVoiceID
    // or CheckCWID) and the grid column.
    bool voice;
    // Voice rows use 1-6 (initial IDs 1-3, pending IDs 4-6) and CW rows use 1-2. buildPage places
    // a box from this number, and the double-click handlers turn it back into an index of
    // idFamilies_, so the numbering must match the row order of kIDBoxes.
    int target;
    const char* prompt;
    const char* title;  // followed by the port
    const char* caption;
};

} // namespace idfields

namespace {

using idfields::IDBox;

// Only the two ID 1 rows use this prompt; the other voice rows use the next one.
constexpr const char* kVoice1Prompt = "Invalid Voice ID contents or contains more than 22 words";
constexpr const char* kVoicePrompt = "Invalid Voice ID Contents or contains more than 22 words";
constexpr const char* kCWPrompt = "Invalid CW ID Contents or contains more than 15 characters";

// Row order matters: idFamilies_ uses the same index, VocabList_DblClick reaches rows 0-5 as
// ListTarget - 1, and CwList_DblClick reaches rows 6-7 as 5 + ListTarget.
const IDBox kIDBoxes[] = {
    {"InitialID1Set", &D::InitialID1, ID::InitialID1Code, true, 1, kVoice1Prompt, "Voice ID1 Port ", "Initial ID 1"},
    {"InitialID2Set", &D::InitialID2, ID::InitialID2Code, true, 2, kVoicePrompt, "Voice ID2 Port ", "Initial ID 2"},
    {"InitialID3Set", &D::InitialID3, ID::InitialID3Code, true, 3, kVoicePrompt, "Voice ID3 Port ", "Initial ID 3"},
    {"PendingID1Set", &D::PendingID1, ID::PendingID1Code, true, 4, kVoice1Prompt, "Voice ID1 Port ", "Pending ID 1"},
    {"PendingID2Set", &D::PendingID2, ID::PendingID2Code, true, 5, kVoicePrompt, "Voice ID2 Port ", "Pending ID 2"},
    {"PendingID3Set", &D::PendingID3, ID::PendingID3Code, true, 6, kVoicePrompt, "Voice ID3 Port ", "Pending ID 3"},
    {"CWID1Set", &D::CWID1, ID::CWID1Code, false, 1, kCWPrompt, "CW ID1 Port ", "CW ID 1"},
    {"CWID2Set", &D::CWID2, ID::CWID2Code, false, 2, kCWPrompt, "CW ID2 Port ", "CW ID 2"},
};

// The number boxes: an emptied box gets its default when it is left.
struct NumberBox {
    const char* name;
    TextArray<3> D::*stored;
    std::int16_t code;
    int lo, hi;
    // The text put into an emptied box when it is left; the second tone's "0" lies outside its
    // 200-3500 range, and only the check the constructor gives that row accepts it.
    const char* empty;
    const char* prompt;
    const char* title;
    const char* caption;
    const char* unit;
};

// Each row becomes one text family checked with numberOrNone over lo..hi, except CwTone2, whose
// check the constructor replaces.
const NumberBox kNumberBoxes[] = {
    {"CWSpeedSet", &D::CWSpeed, ID::CWSpeedCode, 5, 50, "5", "Entry must be whole number between 5 and 50",
     "CW Speed Port ", "CW Speed", "WPM"},
    {"CWTone1Set", &D::CWTone1, ID::CWTone1Code, 200, 3500, "200", "Entry must be whole number between 200 and 3500",
     "CW Tone 1 Port ", "CW Tone 1", "Hz"},
    {"CwTone2Set", &D::CWTone2, ID::CwTone2Code, 200, 3500, "0",
     "Entry must be whole number between 200 and 3500, or 0", "CW Tone 2 Port ", "CW Tone 2", "Hz"},
};

struct ExtrasRow {
    const char* name;
    TextArray<3> D::*stored;
    const char* caption;
};

const ExtrasRow kExtras[] = {
    {"ID1ExtrasSet", &D::ID1Extras, "Voice ID 1"},
    {"ID2ExtrasSet", &D::ID2Extras, "Voice ID 2"},
    {"ID3ExtrasSet", &D::ID3Extras, "Voice ID 3"},
};

// The per-port items in the order Apply compares them, with the area flag
// each sets (none for the pending IDs and the two switches).
enum class Area { ID, Extras, None };
struct PortItem {
    TextArray<3> D::*stored;
    FlagArray<3> D::*flag;
    Area area;
};

// Sixteen items per port, so the constructor registers 48 in all; the order must match the order
// Apply compares them.
const PortItem kItems[] = {
    {&D::InitialID1, &D::InitialID1Changed, Area::ID},     {&D::InitialID2, &D::InitialID2Changed, Area::ID},
    {&D::InitialID3, &D::InitialID3Changed, Area::ID},     {&D::PendingID1, &D::PendingID1Changed, Area::None},
    {&D::PendingID2, &D::PendingID2Changed, Area::None},   {&D::PendingID3, &D::PendingID3Changed, Area::None},
    {&D::CWID1, &D::CWID1Changed, Area::ID},               {&D::CWID2, &D::CWID2Changed, Area::ID},
    {&D::CWSpeed, &D::CWSpeedChanged, Area::ID},           {&D::CWTone1, &D::CWTone1Changed, Area::ID},
    {&D::CWTone2, &D::CWTone2Changed, Area::ID},           {&D::ID1Extras, &D::ID1ExtrasChanged, Area::Extras},
    {&D::ID2Extras, &D::ID2ExtrasChanged, Area::Extras},   {&D::ID3Extras, &D::ID3ExtrasChanged, Area::Extras},
    {&D::SpeechEnable, &D::SpeechEnableChanged, Area::None}, {&D::ConstantID, &D::ConstantIDChanged, Area::None},
};

// Builds the warning title of a page's box from the row's prefix: "CW Speed Port " and page 2 give
// "CW Speed Port 2". The prefix is copied into the lambda, so the title does not depend on the
// caller's pointer.
TextOf portSuffixTitle(const char* prefix)
{
    return [text = std::string(prefix)](int p) { return text + std::to_string(p); };
}

// Reads the text of either kind of ID box; any other widget gives an empty string, which
// insertWord then edits as empty text.
QString boxText(const QWidget* box)
{
    if (auto* le = qobject_cast<const QLineEdit*>(box)) return le->text();
    if (auto* pe = qobject_cast<const QPlainTextEdit*>(box)) return pe->toPlainText();
    return {};
}

} // namespace

ID::ID(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::ID,
                            .dirty = store().IDDirty,
                            .cancelSentence = "This will cancel all ID changes made to all ports since your last ID "
                                              "'Apply' or 'Cancel'",
                            .cancelTitle = "ID CANCEL CHANGES"})
{
    D& s = store();
    setWindowTitle("ID Messages");
    setWindowColour(this, 0xC0FFC0);
    // Combo boxes get black text as well as a white background.
    blackTextOnReset = true;

    // ---- Items, port by port in Apply's order ----------------------------------
    for (int p = 1; p <= 3; ++p)
        for (const PortItem& it : kItems)
            item((s.*it.stored)(p), (s.*it.flag)(p),
                 it.area == Area::ID ? &s.IDDirty : it.area == Area::Extras ? &s.IDExtrasDirty : &noAreaFlag_);

    // ---- Fields ------------------------------------------------------------------------
    for (std::size_t k = 0; k < std::size(kIDBoxes); ++k) {
        // Families are created before any page exists; buildPage later binds each page's box to
        // the family kept in idFamilies_[k].
        const IDBox& row = kIDBoxes[k];
        // ID boxes hold upper-case text with no empty default. After each change the counter is
        // refreshed from the working value of the changed port, so it follows typing in any ID
        // box.
        TextFamily& fam = textFamily({.name = row.name,
                                      .code = row.code,
                                      .stored = perIndex(s.*row.stored),
                                      .numeric = false,
                                      .upperCase = true,
                                      .emptyDefault = "",
                                      .prompt = fixedText(row.prompt),
                                      .title = portSuffixTitle(row.title),
                                      .afterChange = [this, &fam = s.*row.stored](int p) { setCounter(working(fam(p))); }});
        // Replaces the family's check with checkIDBox; row is a reference into the static table,
        // so it stays valid for as long as the lambda lives.
        fam.f.check = [this, &row, &fam](int p, const Text&) { return checkIDBox(row, fam, p); };
        // Index k ties the family to table row k; eventFilter, idBoxFocused and the double-click
        // handlers all depend on this.
        idFamilies_[k] = &fam;
    }
    for (const NumberBox& row : kNumberBoxes) {
        TextFamily& fam = textFamily({.name = row.name,
                                      .code = row.code,
                                      .stored = perIndex(s.*row.stored),
                                      .emptyDefault = row.empty,
                                      .check = numberOrNone(row.lo, row.hi),
                                      .prompt = fixedText(row.prompt),
                                      .title = portSuffixTitle(row.title)});
        // Replaces numberOrNone(200, 3500) so that the zero default of the row also passes.
        // ValidateNumberOrNone returns 0 for a valid value, so the family gets 0 on a pass and a
        // nonzero code otherwise.
        if (row.code == CwTone2Code)
            fam.f.check = [](int, const Text& v) {
                // A run of zeros turns the second tone off.
                return ValidateNumberOrNone(v, 200, 3500) == 0 || ValidateNumberOrNone(v, 0, 0) == 0 ? 0 : 8;
            };
    }
    for (const ExtrasRow& row : kExtras)
        listFamily({.name = row.name, .stored = perIndex(s.*row.stored), .fill = FillIDExtrasList});
    // Kept as members so buildPage and SetIDDisplay can reach the two switch families directly.
    SpeechEnabled = &checkFamily({.name = "SpeechEnabled", .stored = perIndex(s.SpeechEnable)});
    ConstantIDSet = &checkFamily({.name = "ConstantIDSet", .stored = perIndex(s.ConstantID)});

    // ---- Layout ----------------------------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    for (int p = 1; p <= 3; ++p) SSTab1->addTab(buildPage(p), QString("Port %1").arg(p));
    // Tab pages are counted from 0, while CurrentTab, an alias of the base CurrentIndex, counts
    // ports from 1. currentChanged sends -1 when no page is left, and that value is ignored.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page >= 0) CurrentTab = page + 1;
    });
    auto* controls = new QHBoxLayout;
    controls->addWidget(SSTab1, 1);
    controls->addWidget(buildSidePanel());
    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All Ports", "CancelChanges", Qt::AlignHCenter);
    buttons->addStretch();
    placeControls(controls, buttons);

    // ---- Load: a failing step is skipped ------------------------------------------------
    step([this] {
        appendEntries(VocabList, FillVocabList());
        appendEntries(CwList, FillCWList());
    });
    step([this] { fillLists(); });
    step([this] {
        CharCounter->show();
        showListFor(true);
    });
    step([this] {
        // Working values are loaded before they are shown, and the change colours are reset only
        // after the display has been written.
        LoadWorkingCopy();
        ShowWorkingCopy();
        ResetChangeColors();
    });
    step([this] {
        // CurrentTab is set by hand because setCurrentIndex(0) sends no currentChanged when page 0
        // is already current, which it is after the first addTab.
        CurrentTab = 1;
        SSTab1->setCurrentIndex(0);
    });
    // No box is a double-click target until one gets the focus, so both list handlers do nothing
    // until then.
    ListTarget = 0;
    EditState() = -1;
}

QWidget* ID::buildPage(int p)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    int row = 0;
    // Voice IDs on the left, pending IDs beside them; CW IDs below.
    for (std::size_t k = 0; k < std::size(kIDBoxes); ++k) {
        const IDBox& r = kIDBoxes[k];
        TextFamily& fam = *idFamilies_[k];
        QWidget* box = nullptr;
        if (r.voice) {
            // Multi-line: Tab moves on; a typed line break stays in the text.
            auto* pe = new QPlainTextEdit(page);
            pe->setTabChangesFocus(true);
            // Three text lines tall plus 12 pixels of margin.
            pe->setFixedHeight(pe->fontMetrics().lineSpacing() * 3 + 12);
            pe->setObjectName(arrayName(r.name, p));
            pe->setAutoFillBackground(true);
            // The box is made here rather than by textBox so that it can be multi-line;
            // bindTextBox attaches it to the family for port p.
            bindTextBox(fam, p, pe);
            box = pe;
        } else {
            box = textBox(fam, p);
        }
        // Lets eventFilter see the box's focus-in, which chooses the list, the counter value and
        // the double-click target.
        box->installEventFilter(this);
        // Pending IDs (targets 4-6) go to the right-hand pair of columns; the other voice IDs and
        // the CW IDs go to the left-hand pair.
        const int col = r.voice && r.target > 3 ? 2 : 0;
        // Voice rows take grid rows 0-2 by target; for example pending ID 2 (target 5) gives
        // (5-1)%3 = 1. CW rows take rows 3 and 4 and span three columns, which leaves row at 5
        // after the loop.
        const int at = r.voice ? (r.target - 1) % 3 : 3 + (r.target - 1);
        grid->addWidget(label(r.caption, page), at, col);
        grid->addWidget(box, at, col + 1, 1, r.voice ? 1 : 3);
        row = std::max(row, at + 1);
    }

    auto* numbers = new QHBoxLayout;
    for (const NumberBox& r : kNumberBoxes) {
        numbers->addWidget(label(r.caption, page));
        // Number families are found by name, because no member keeps them.
        QLineEdit* box = textBox(*textFamilyNamed(r.name), p);
        numbers->addWidget(box);
        numbers->addWidget(label(r.unit, page));
        numbers->addSpacing(12);
    }
    numbers->addStretch();
    // The number boxes take row 5 across all four grid columns.
    grid->addLayout(numbers, row++, 0, 1, 4);

    auto* extras = new QGroupBox("ID Extras", page);
    auto* eg = new QGridLayout(extras);
    for (const ExtrasRow& r : kExtras) {
        // Each extras row goes below those already in the group.
        const int at = eg->rowCount();
        eg->addWidget(label(r.caption, extras), at, 0);
        eg->addWidget(list(*listFamilyNamed(r.name), p), at, 1);
    }
    auto* switches = new QVBoxLayout;
    auto* speech = new QGroupBox("Speech IDs", page);
    (new QVBoxLayout(speech))->addWidget(checkBox(*SpeechEnabled, p, "Enabled"));
    auto* constant = new QGroupBox("Constant ID", page);
    (new QVBoxLayout(constant))->addWidget(checkBox(*ConstantIDSet, p, "Enabled"));
    switches->addWidget(speech);
    switches->addWidget(constant);
    switches->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(extras);
    lower->addLayout(switches);
    lower->addStretch();
    grid->addLayout(lower, row++, 0, 1, 4);
    // The row after the last filled one takes the spare height, which keeps the fields at the top;
    // columns 1 and 3 hold the boxes and take the spare width.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget* ID::buildSidePanel()
{
    auto* panel = new QWidget(this);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);

    // The two lists share one place; only the one for the kind of box
    // focused last is shown.
    VocabList = makePickList(panel, "VocabList", [this] { VocabList_DblClick(); });
    // Both lists share grid cell 0,0 and showListFor keeps only one of them visible; the two
    // labels below share a cell in the same way.
    CwList = makePickList(panel, "CwList", [this] { CwList_DblClick(); });
    VocabLabel = label("Vocabulary List", panel, "VocabLabel");
    CwLabel = label("CW List", panel, "CwLabel");
    auto* lists = new QGridLayout;
    lists->addWidget(VocabList, 0, 0);
    lists->addWidget(CwList, 0, 0);
    lists->addWidget(VocabLabel, 1, 0, Qt::AlignHCenter);
    lists->addWidget(CwLabel, 1, 0, Qt::AlignHCenter);
    v->addLayout(lists, 1);
    for (QListWidget* l : {VocabList, CwList}) l->setMinimumWidth(180);

    v->addWidget(label("Character Counter", panel, "CharCounterLabel"), 0, Qt::AlignHCenter);
    CharCounter = makeCounter(panel, "CharCounter", Qt::AlignHCenter);
    // Disabled so that it only displays a value; setCounter is what writes it.
    CharCounter->setEnabled(false);
    v->addWidget(CharCounter, 0, Qt::AlignHCenter);
    // These two limit labels also overlap in one cell and follow the same voice/CW choice.
    WordCharLabel = label("Words  (max 22)", panel, "WordCharLabel");
    CWCharLabel = label("CW Characters (max 15)", panel, "CWCharLabel");
    auto* limits = new QGridLayout;
    limits->addWidget(WordCharLabel, 0, 0, Qt::AlignHCenter);
    limits->addWidget(CWCharLabel, 0, 0, Qt::AlignHCenter);
    v->addLayout(limits);
    auto* note = label("Note:Enabling Constant IDs means that an ID will be sent every Pending        ID Timer "
                       "interval regardless of                      actual repeater activity",
                       panel);
    note->setWordWrap(true);
    note->setMaximumWidth(220);
    v->addWidget(note);
    return panel;
}

void ID::SetIDDisplay(int p)
{
    // Number boxes go through showText; ID boxes are written directly so that their text can be
    // trimmed and upper-cased first.
    for (const NumberBox& r : kNumberBoxes) showText(*textFamilyNamed(r.name), p);
    // The word lists are shown trimmed and in upper case.
    for (TextFamily* fam : idFamilies_)
        if (QWidget* box = fam->box(p)) writeText(box, toUpperAscii(trimBlanks(working(fam->f.stored(p)))));
    for (const ExtrasRow& r : kExtras) showList(*listFamilyNamed(r.name), p);
    showCheck(*SpeechEnabled, p);
    showCheck(*ConstantIDSet, p);
}

void ID::ShowWorkingCopy()
{
    for (int p = 1; p <= 3; ++p) SetIDDisplay(p);
}

void ID::afterApply()
{
    // The area flags and DataSaved follow the change flags, including
    // those an earlier Apply set and no upload has cleared yet.
    D& s = store();
    // For example, a CW speed flag on port 2 sets IDDirty and clears DataSaved, while a pending-ID
    // flag only clears DataSaved because its area is None.
    for (int p = 1; p <= 3; ++p)
        for (const PortItem& it : kItems) {
            if (!(s.*it.flag)(p)) continue;
            if (it.area == Area::ID) s.IDDirty = true;
            if (it.area == Area::Extras) s.IDExtrasDirty = true;
            s.DataSaved = false;
        }
    EditorWindow::afterApply();
    // Brings back the page that was current, converting the 1-based CurrentTab to the 0-based tab
    // index.
    SSTab1->setCurrentIndex(CurrentTab - 1);
}

bool ID::eventFilter(QObject* watched, QEvent* event)
{
    // Every ID box on every page is searched for the one getting the focus. The event is always
    // passed on to the base filter afterwards.
    if (event->type() == QEvent::FocusIn)
        for (std::size_t k = 0; k < idFamilies_.size(); ++k)
            for (auto& [p, box] : idFamilies_[k]->boxes)
                if (box == watched) idBoxFocused(kIDBoxes[k], p);
    return EditorWindow::eventFilter(watched, event);
}

void ID::idBoxFocused(const IDBox& row, int p)
{
    // Sets which box a later double-click fills; that box is then taken from the page in
    // CurrentTab at the time of the double-click, not from p.
    ListTarget = row.target;
    showListFor(row.voice);
    // The family is found by the row's address in kIDBoxes, which works only because row always
    // comes from that table.
    for (std::size_t k = 0; k < idFamilies_.size(); ++k)
        if (&kIDBoxes[k] == &row) setCounter(working(idFamilies_[k]->f.stored(p)));
}

void ID::showListFor(bool voice)
{
    VocabList->setEnabled(voice);
    VocabList->setVisible(voice);
    VocabLabel->setVisible(voice);
    CwList->setEnabled(!voice);
    CwList->setVisible(!voice);
    CwLabel->setVisible(!voice);
    WordCharLabel->setVisible(voice);
    CWCharLabel->setVisible(!voice);
}

void ID::setCounter(const Text& value)
{
    // CountWords is used for both voice and CW boxes.
    const QString count = QString::number(CountWords(value));
    // CharCounter is null until buildSidePanel runs, yet the afterChange handlers exist from the
    // field step onwards. The text is written only when it differs.
    if (CharCounter && CharCounter->text() != count) CharCounter->setText(count);
}

int ID::checkIDBox(const IDBox& row, TextFamily& family, int p)
{
    // No default for an empty box: the normalised list goes back into the
    // box (its Change handler takes it), then it is counted and tested.
    QWidget* box = family.box(p);
    // A port with no bound box has nothing to check and reports a pass.
    if (!box) return 0;
    // After this write the working value holds the normalised list, which the next line reads
    // back.
    writeText(box, NormalizeWordList(working(family.f.stored(p))));
    const Text& value = working(family.f.stored(p));
    setCounter(value);
    const int result = row.voice ? CheckVoiceID(value) : CheckCWID(value);
    // A passing check disables the matching list, so a double-click inserts nothing until an ID
    // box is focused again and showListFor enables the list once more.
    if (result == 0) (row.voice ? VocabList : CwList)->setEnabled(false);
    return result;
}

// Target n maps to idFamilies_[n - 1]; for example pending ID 2 (target 5) maps to row 4.
void ID::VocabList_DblClick()
{
    // Voice IDs 1-3, then pending IDs 1-3, of the page shown.
    if (ListTarget >= 1 && ListTarget <= 6) insertWord(idFamilies_[static_cast<size_t>(ListTarget - 1)], VocabList);
}

// CW targets 1 and 2 map to idFamilies_[6] and [7], the CW ID rows; voice targets are ignored.
void ID::CwList_DblClick()
{
    if (ListTarget == 1 || ListTarget == 2) insertWord(idFamilies_[static_cast<size_t>(5 + ListTarget)], CwList);
}

void ID::insertWord(TextFamily* family, QListWidget* list)
{
    // A disabled list, whether after a passing check or while the other kind of box is focused,
    // inserts nothing.
    if (!list->isEnabled()) return;
    QListWidgetItem* entry = list->currentItem();
    // Only the current entry is inserted, and only when it is selected and its user-role value is
    // not negative.
    if (!entry || !entry->isSelected() || entry->data(Qt::UserRole).toInt() < 0) return;
    QWidget* box = family->box(CurrentTab);
    if (!box) return;
    const std::string word = fromQt(entry->text());
    int start = 0;
    int length = 0;
    if (auto* pe = qobject_cast<QPlainTextEdit*>(box)) {
        const QTextCursor c = pe->textCursor();
        start = c.selectionStart();
        length = c.selectionEnd() - c.selectionStart();
    } else if (auto* le = qobject_cast<QLineEdit*>(box)) {
        // Without a selection the word goes in at the caret and nothing is replaced.
        start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
        length = static_cast<int>(le->selectedText().size());
    }
    // Given the whole text, the selection's start and length and the word, returns the new text
    // and the new caret position.
    const CaretEdit edit = InsertWordAtCursor(fromQt(boxText(box)), start, length, word);
    // The write runs the box's Change handler; the caret goes behind the word.
    writeText(box, edit.text);
    if (auto* pe = qobject_cast<QPlainTextEdit*>(box)) {
        QTextCursor c = pe->textCursor();
        c.setPosition(edit.caret);
        pe->setTextCursor(c);
    } else if (auto* le = qobject_cast<QLineEdit*>(box)) {
        le->deselect();
        le->setCursorPosition(edit.caret);
    }
}

} // namespace pelix
