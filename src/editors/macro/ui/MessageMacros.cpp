/*
 * Builds the message macro window: one text box per message on tabs of ten, a vocabulary list that
 * inserts a word at the caret, a word counter, and a frame that picks a voice track and a WAV file
 * to record. The constructor sets count_ to 70 with HasRTC or 40 without, registers one stored
 * item per message up to that count, builds the controls, and then queues the load steps. Focus-in
 * and focus-out on a box set currentMessage_ and CurrentIndex; the word list and the counter then
 * act on that message. A check normalises the word list, writes it back to the box and passes it
 * to CheckMessageMacro for the verdict.
 */
#include "editors/macro/ui/MessageMacros.h"

#include "editors/macro/VoiceTrack.h"
#include "lookups/Init_IDs.h"
#include "editors/ui/CaretInsert.h"
#include "lookups/ui/ListFillQt.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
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

} // namespace

MessageMacros::MessageMacros(QWidget* parent)
    : EditorWindow(parent, {.tab = EditorTab::MessageMacros,
                            .dirty = store().MessageMacrosDirty,
                            .cancelSentence = "This will cancel all Message Macro changes made since your last "
                                              "Message Macro 'Apply' or Message Macro 'Cancel'",
                            .cancelTitle = "MESSAGE MACRO CANCEL CHANGES"})
{
    Declarations& s = store();
    loadFailure = LoadFailure::Propagate;
    setWindowTitle("Message Macros");
    // count_ must be set before the item loop and before buildPage, because both use it to decide
    // which messages are live.
    count_ = s.HasRTC ? 70 : 40;

    // ---- Items: messages above the count are neither compared nor stored ----------
    for (int n = 1; n <= count_; ++n) item(s.MessageMacro(n), s.MessageMacroChanged(n));

    // The family's check calls messageCheck, and afterChange refreshes the counter, so every
    // accepted edit redraws both the box and the word count.
    MessageSet = &textFamily(
        {.name = "MessageSet", .code = MessageCode, .stored = perIndex(s.MessageMacro), .numeric = false,
         .upperCase = true, .emptyDefault = "NONE STORED",
         .check = [this](int n, const Text&) { return messageCheck(n); },
         .prompt = fixedText("Invalid Message Macro Contents or Message Macro contains 'DVR20' (not allowed in "
                             "Message Macros) or Message Macro contains more than 9 words"),
         .title = [](int n) { return "Message Macro " + std::to_string(n); },
         .recheck = Recheck::CurrentIndex,
         .afterChange = [this](int n) { showWordCount(n); },
         .gotFocus = [this](int n) { MessageSet_GotFocus(n); }});

    // ---- Controls ------------------------------------------------------------------
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    // The start value takes 1, 11, …, 61, giving seven tabs from "1-10" to "61-70" at indices 0 to
    // 6. Indices 4 to 6 cover messages 41 to 70.
    for (int first = 1; first <= 61; first += 10)
        SSTab1->addTab(buildPage(first, first + 9), QString("%1-%2").arg(first).arg(first + 9));
    // Without the real-time clock the controller has messages 1 to 40 only.
    for (int tab = 4; tab < 7; ++tab) SSTab1->setTabEnabled(tab, s.HasRTC);

    // A double-click inserts into the box of currentMessage_, not into whichever widget has the
    // focus.
    VocabList = makePickList(this, "VocabList", [this] { VocabList_DblClick(); });
    CharCounter = makeCounter(this, "CharCounter");
    // The counter is only a display, filled by showWordCount.
    CharCounter->setEnabled(false);

    auto* words = new QVBoxLayout;
    words->addWidget(label("Vocabulary List      (NOTE: There is no DVR20)", this));
    words->addWidget(VocabList, 1);
    auto* counter = new QHBoxLayout;
    counter->addWidget(label("Word Counter", this));
    counter->addWidget(CharCounter);
    counter->addWidget(label("(9 Max)", this));
    words->addLayout(counter);
    words->addWidget(buildRecorder());

    QVBoxLayout* buttons = makeButtonColumn("&Cancel Changes", "All Macros");
    buttons->addStretch();

    auto* controls = new QHBoxLayout;
    controls->addWidget(SSTab1, 1);
    controls->addLayout(words);
    placeControls(controls, buttons);

    // ---- Load ------------------------------------------------------------------------
    step([this] {
        // Each track entry stores its own number as item data, from 1 to VoiceTrackCount.
        appendEntries(VocabList, FillVocabList());
        for (int t = 1; t <= VoiceTrackCount; ++t) DVRTrackSet->addItem(QString::number(t), t);
    });
    step([this] { LoadWorkingCopy(); });
    step([this] { ShowWorkingCopy(); });
    step([this] { ResetChangeColors(); });
    step([this] {
        SSTab1->setCurrentIndex(0);
        currentMessage_ = 1;
        DVRTrackSet->setCurrentIndex(0);
    });
    EditState() = -1;
}

QWidget* MessageMacros::buildPage(int first, int last)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    for (int n = first; n <= last; ++n) {
        QLineEdit* box = nullptr;
        // A box above count_ is a plain EntryBox outside MessageSet, so no check, load or store
        // ever reaches it. It still gets the array-style object name.
        if (n <= count_) {
            box = textBox(*MessageSet, n);
            // The filter lets eventFilter see each live box lose the focus.
            box->installEventFilter(this);
        } else {
            // A message this controller does not have: shown, never loaded.
            box = new EntryBox(page);
            box->setObjectName(arrayName("MessageSet", n));
            box->setEnabled(false);
        }
        grid->addWidget(label(QString::number(n), page), n - first, 0);
        grid->addWidget(box, n - first, 1);
    }
    // The stretch row below the last box keeps the boxes at the top of the page.
    grid->setRowStretch(last - first + 1, 1);
    return page;
}

QWidget* MessageMacros::buildRecorder()
{
    auto* frame = new QGroupBox("DVR Wave Record", this);
    auto* g = new QGridLayout(frame);
    // track_ is handed to the selector, and SendToTarvok_Click records onto track_.
    DVRTrackSet = makeSelector(frame, "DVRTrackSet", track_);
    auto* getFile = new QPushButton("&Load Wav", frame);
    getFile->setObjectName("GetFile");
    connect(getFile, &QPushButton::clicked, this, [this] { GetFile_Click(); });
    auto* send = new QPushButton("&Send to Tarvok", frame);
    send->setObjectName("SendToTarvok");
    connect(send, &QPushButton::clicked, this, [this] { SendToTarvok_Click(); });
    g->addWidget(label("DVR Track", frame), 0, 0);
    g->addWidget(DVRTrackSet, 0, 1);
    g->addWidget(getFile, 1, 0);
    g->addWidget(send, 1, 1);
    return frame;
}

// An empty slot is blanked while the box has the focus: an edit.
void MessageMacros::MessageSet_GotFocus(int n)
{
    const Text& value = working(store().MessageMacro(n));
    // For example, a stored "NONE STORED" shows as an empty box, so typing starts from nothing.
    writeText(MessageSet->box(n), value == "NONE STORED" ? Text() : value);
    // The tab is recorded at focus-in so that focus-out can tell whether the user switched tabs.
    focusTab_ = SSTab1->currentIndex();
    showWordCount(n);
    currentMessage_ = n;
    CurrentIndex = n;
}

bool MessageMacros::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the box, not the window turning inactive (a message box).
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
            return EditorWindow::eventFilter(watched, event);
        // The loop finds the message number of the box losing the focus. A watched object that is
        // not a message box matches nothing and is only forwarded.
        for (auto& [n, box] : MessageSet->boxes) {
            if (box != watched) continue;
            const Text& value = working(store().MessageMacro(n));
            // The box is rewritten only when the tab has changed since focus-in. For example,
            // focus on message 3 on tab 0 and then a click on "11-20" gives index 1, which is not
            // 0, so box 3 shows its value again, or "NONE STORED" if it is empty.
            if (SSTab1->currentIndex() != focusTab_) writeText(box, value.empty() ? Text("NONE STORED") : value);
            showWordCount(n);
            currentMessage_ = n;
            CurrentIndex = n;
        }
    }
    // The filter never consumes an event; the base class always handles it too.
    return EditorWindow::eventFilter(watched, event);
}

void MessageMacros::ShowWorkingCopy()
{
    for (auto& [n, box] : MessageSet->boxes) writeText(box, NormalizeWordList(working(store().MessageMacro(n))));
}

void MessageMacros::showWordCount(int n)
{
    // The count comes from the working copy, not from the box text, so it reflects the last
    // accepted value.
    writeText(CharCounter, std::to_string(CountWords(working(store().MessageMacro(n)))));
}

int MessageMacros::messageCheck(int n)
{
    const Text& value = working(store().MessageMacro(n));
    // An empty message is shown as "NONE STORED", and any other message as its normalised word
    // list.
    writeText(MessageSet->box(n), value.empty() ? Text("NONE STORED") : NormalizeWordList(value));
    // The value is read again after the box is rewritten, and this second read is what
    // CheckMessageMacro judges.
    const Text& normal = working(store().MessageMacro(n));
    showWordCount(n);
    return CheckMessageMacro(normal);
}

void MessageMacros::VocabList_DblClick()
{
    QListWidgetItem* row = VocabList->currentItem();
    if (!row || row->data(Qt::UserRole).toInt() < 0) return;  // the blank row
    auto* box = qobject_cast<QLineEdit*>(MessageSet->box(currentMessage_));
    // The empty-slot text is no words: a word replaces it, as in the macro boxes.
    insertAtCaret(box, [&](const std::string& text, int start, int length) {
        // When the box holds the placeholder, the word goes into empty text at position 0, so the
        // result is the word alone.
        if (trimBlanks(text) == "NONE STORED") return InsertWordAtCursor("", 0, 0, fromQt(row->text()));
        return InsertWordAtCursor(text, start, length, fromQt(row->text()));
    });
}

void MessageMacros::GetFile_Click()
{
    FileDialogSpec dialog;
    dialog.title = "Open Wav File";
    dialog.filter = "Wav Files (*.wav) | *.wav";
    dialog.fileName = dialogName_;
    // Cancelling the dialog leaves both the loaded path and the offered name unchanged.
    if (std::optional<std::string> path = prompts().openFile(dialog)) {
        wavPath_ = *path;
        dialogName_ = *path;
    }
}

// Takes the track and path from the stored state without prompting; wavPath_ is "" if no file was
// loaded.
void MessageMacros::SendToTarvok_Click() { recordVoiceTrack(track_, wavPath_); }

} // namespace pelix
