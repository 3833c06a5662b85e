/*
 * Builds the DTMF memories editor: tab pages of text boxes for memories 1 to 50, a key list that
 * inserts into the box last focused, a digit counter and two numeric parameters. The constructor
 * registers each stored value with its changed flag, declares field families whose check, prompt
 * and title callbacks the EditorWindow base calls, lays out the controls and queues the load
 * steps. A memory check and its prompt share memoryRefusal_: the check writes the refusal text and
 * the prompt returns it. CurrentIndex, set when a memory box gets the focus, tells the key list
 * which box to edit.
 */
#include "editors/macro/ui/DTMF.h"

#include "lookups/Init_DTMF.h"
#include "lookups/Validators.h"
#include "lookups/ui/ListFillQt.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"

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

// Appears only in the refusal text; the length limit itself is applied by CheckDTMFString.
constexpr int MaxKeys = 10;

void warn(const std::string& title, const std::string& text)
{
    prompts().messageBox({title, text, Buttons::OK, Icon::Exclamation, 0});
}

std::string memoryTitle(int n) { return "DTMF Memory " + std::to_string(n); }

// The key is trimmed and uppercased before the search, so " d" matches "1 2 D". A blank key never
// matches, so no warning or refusal comes from an unset terminator.
bool holdsKey(const Text& memory, const Text& key)
{
    const Text k = toUpperAscii(trimBlanks(key));
    return !k.empty() && memory.find(k) != Text::npos;
}

} // namespace

DTMF::DTMF(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::DTMF,
                            .dirty = store().DTMFDirty,
                            .cancelSentence = "This will cancel all DTMF changes made since your last DTMF 'Apply' "
                                              "or DTMF 'Cancel Changes'",
                            .cancelTitle = "DTMF CANCEL CHANGES"})
{
    Declarations& s = store();
    loadFailure = LoadFailure::Propagate;
    setWindowTitle(QString());
    // Read once: the boxes and items built below follow the option as it stood when the window was
    // created.
    count_ = s.HasRTC ? 50 : 20;

    // ---- Items, in Apply's order: memories above the count are left alone ----
    for (int n = 1; n <= count_; ++n) item(s.DTMFMemory(n), s.DTMFMemoryChanged(n));
    // Duration and delay come after every memory, so Apply handles the memories first.
    item(s.DTMFDur, s.DTMFDurChanged);
    item(s.DTMFDelay, s.DTMFDelayChanged);

    // ---- Fields ---------------------------------------------------------------------
    DTMFSet = &textFamily({.name = "DTMFSet", .code = MemoryCode, .stored = perIndex(s.DTMFMemory),
                           .numeric = false, .upperCase = true, .emptyDefault = "NONE STORED",
                           .check = [this](int n, const Text& v) { return memoryCheck(n, v); },
                           .prompt = [this](int) { return memoryRefusal_; },
                           .title = memoryTitle,
                           .afterChange = [this](int n) { showDigitCount(working(store().DTMFMemory(n))); },
                           .gotFocus = [this](int n) { DTMFSet_GotFocus(n); }});
    // The box shows the value without blanks before it is checked.
    auto parameter = [this](const char* name, std::int16_t code, Text& stored, const char* what) -> TextFamily& {
        // Both parameters share this shape: an empty box becomes "1", and a refusal rechecks only
        // the box that was left.
        TextFamily& f = textFamily(
            {.name = name, .code = code, .stored = scalar(stored), .array = false, .emptyDefault = "1",
             .showWorkingOnLeave = true,
             .prompt = between(std::string("DTMF Paramaters: ") + what + " is invalid.  Must be integer number between ",
                               1, 255),
             .title = fixedTitle(std::string("DTMF Paramters: ") + what), .recheck = Recheck::Single});
        // Assigned after the family is built, as a check made by numberOrNone over the same 1 to
        // 255 range the prompt names.
        f.f.check = numberOrNone(1, 255);
        return f;
    };
    TextFamily& duration = parameter("DTMFDurSet", DurationCode, s.DTMFDur, "Duration");
    TextFamily& delay = parameter("DTMFDelaySet", DelayCode, s.DTMFDelay, "Delay");

    // ---- Controls ---------------------------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    // All three pages are always built; without the clock, memories 21 to 50 appear only as
    // disabled boxes.
    SSTab1->addTab(buildPage(1, 20), "1 - 20");
    SSTab1->addTab(buildPage(21, 40), "21 -40");
    SSTab1->addTab(buildPage(41, 50), "41-50");
    // Without the real-time clock the controller has memories 1 to 20 only.
    SSTab1->setTabEnabled(1, s.HasRTC);
    SSTab1->setTabEnabled(2, s.HasRTC);

    DTMFList = makePickList(this, "DTMFList", [this] { DTMFList_DblClick(); });
    DigitCounter = makeCounter(this, "DigitCounter");
    // The counter only reports; it is never edited.
    DigitCounter->setEnabled(false);

    auto* parameters = new QGroupBox("DTMF Parameters", this);
    auto* pg = new QGridLayout(parameters);
    pg->addWidget(label("Duration", parameters), 0, 0);
    pg->addWidget(textBox(duration, 1), 0, 1);
    pg->addWidget(label("ms", parameters), 0, 2);
    pg->addWidget(label("Delay", parameters), 1, 0);
    pg->addWidget(textBox(delay, 1), 1, 1);
    pg->addWidget(label("ms", parameters), 1, 2);

    auto* keys = new QVBoxLayout;
    keys->addWidget(DTMFList, 1);
    keys->addWidget(label("Digit Counter", this));
    keys->addWidget(DigitCounter);
    keys->addWidget(parameters);

    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All Memories / Parameters", "Cancel");
    buttons->addStretch();

    auto* controls = new QHBoxLayout;
    controls->addWidget(SSTab1, 1);
    controls->addLayout(keys);
    placeControls(controls, buttons);

    // ---- Load -------------------------------------------------------------------------
    step([this] { appendEntries(DTMFList, FillDTMFList()); });
    step([this] { LoadWorkingCopy(); });
    // CurrentIndex starts at 1, so a key inserted before any box gets the focus goes into memory
    // 1.
    step([this] {
        SSTab1->setCurrentIndex(0);
        CurrentIndex = 1;
    });
    step([this] { ShowWorkingCopy(); });
    step([this] { ResetChangeColors(); });
    EditState() = -1;
}

// Lays out two columns of ten per page. For memory 35 on the 21-40 page, k = 14, so the label goes
// in grid column (14 / 10) * 2 = 2 and the box in column 3, both on row 14 % 10 = 4.
QWidget* DTMF::buildPage(int first, int last)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    for (int n = first; n <= last; ++n) {
        const int k = n - first;
        const int column = (k / 10) * 2;
        QLineEdit* box = nullptr;
        // A memory above the count gets a box with the family's naming scheme but no family entry,
        // so no load or check ever reaches it.
        if (n <= count_) {
            box = textBox(*DTMFSet, n);
        } else {
            // A memory this controller does not have: shown, never loaded.
            box = new EntryBox(page);
            box->setObjectName(arrayName("DTMFSet", n));
            box->setEnabled(false);
        }
        grid->addWidget(label(QString::number(n), page), k % 10, column);
        grid->addWidget(box, k % 10, column + 1);
    }
    // Row 10 is the first row below the boxes; stretching it keeps the boxes at the top.
    grid->setRowStretch(10, 1);
    return page;
}

// An empty slot is blanked while the box has the focus.
void DTMF::DTMFSet_GotFocus(int n)
{
    // CurrentIndex is set first so that a double-click in the key list targets this box.
    CurrentIndex = n;
    auto* box = qobject_cast<QLineEdit*>(DTMFSet->box(n));
    // The placeholder is cleared so the user types into an empty box; the counter then counts the
    // box as shown.
    if (trimBlanks(fromQt(box->text())) == "NONE STORED") box->setText(QString());
    showDigitCount(fromQt(box->text()));
}

void DTMF::showDigitCount(const Text& text)
{
    // Counts the trimmed, uppercased text, so blanks and lower-case letters do not change the
    // count.
    writeText(DigitCounter, std::to_string(CountDTMFDigits(toUpperAscii(trimBlanks(text)))));
}

void DTMF::DTMFList_DblClick()
{
    // Does nothing when no key is chosen or no box exists for CurrentIndex.
    QListWidgetItem* key = DTMFList->currentItem();
    auto* box = qobject_cast<QLineEdit*>(DTMFSet->box(CurrentIndex));
    if (!key || !box) return;
    // With no selection the key goes in at the caret (length 0). With a selection, the selected
    // text is replaced. InsertDTMFDigit returns the new text and the caret to restore.
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int length = box->hasSelectedText() ? static_cast<int>(box->selectedText().size()) : 0;
    const CaretEdit edit = InsertDTMFDigit(fromQt(box->text()), start, length, fromQt(key->text()));
    box->setText(toQt(edit.text));
    box->setCursorPosition(edit.caret);
}

int DTMF::memoryCheck(int n, const Text& value)
{
    const Declarations& s = store();
    // The placeholder is accepted as it stands, without the spacing rewrite.
    if (value == "NONE STORED") return 0;
    QWidget* box = DTMFSet->box(n);
    // Rewrites the box with one blank between keys; the checks below read the working value rather
    // than the value passed in.
    writeText(box, SpaceDTMFString(value));
    const Text& memory = working(s.DTMFMemory(n));
    // An invalid string is refused first, so the terminator messages only ever appear for strings
    // that are otherwise valid.
    if (CheckDTMFString(memory) != 0) {
        memoryRefusal_ = "Invalid DTMF String or DTMF String contains more characters than " + std::to_string(MaxKeys);
        // 8 refuses and 0 accepts; the base then shows memoryRefusal_ through the prompt callback.
        return 8;
    }
    if (holdsKey(memory, s.Terminator)) {
        // Accepted after the warning: the terminator may change before the
        // upload. The focus goes on where the user put it.
        warn("DTMF Strings",
             "*** WARNING  WARNING  WARNING ***\r\nThe DTMF string contains the character that is presently defined "
             "as your DTMF Terminator ('" +
                 toUpperAscii(trimBlanks(s.Terminator)) +
                 "')\r\n\r\nChange the Terminator before trying to upload the new DTMF strings or else change the "
                 "DTMF strings");
    }
    // A string holding both terminators gets the warning above and is then refused here.
    if (holdsKey(memory, s.NewTerminator)) {
        memoryRefusal_ = "The DTMF string contains the character that is saved as your new DTMF Terminator ('" +
                         toUpperAscii(trimBlanks(s.NewTerminator)) +
                         "'), which has not been sent to the controller yet.\r\n\r\nChange the DTMF string or the "
                         "new Terminator";
        return 8;
    }
    return 0;
}

} // namespace pelix
