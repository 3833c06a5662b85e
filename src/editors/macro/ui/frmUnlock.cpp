/*
 * Runs a modal dialog of five rows (three port unlock codes, the lock code and the terminator),
 * each with a read-only box of the code in force and an editable box for a new one. Typing goes
 * through onChange into workingNew_, trimmed and upper-cased, while the ValidationGuard calls
 * validate, which keeps effective_ as the code that would be in force. Send and Save walk the rows
 * through takeCodes, which also tests for terminator conflicts; Record writes the new codes
 * directly as in force. After each command LoadWorkingCopy, then ShowWorkingCopy, reread the codes
 * and UnlockEditState goes back to -1, which Close requires.
 */
#include "editors/macro/ui/frmUnlock.h"

#include "editors/macro/ControllerCommands.h"
#include "editors/ui/EditorWindow.h"
#include "editors/ui/TabOrder.h"
#include "editors/ui/ValidationGuard.h"
#include "lookups/Validators.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"
#include "shell/ui/PelixMain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelix {

namespace {

// The fields: one row per new-code box, in the order of accessCodes().
struct Field {
    const char* row;       // caption of the row
    const char* current;   // the box of the code in force
    const char* box;       // the new-code box
    std::int16_t minLength, maxLength;
    std::int16_t code;     // UnlockEditState after an edit
    const char* refusal;
    const char* title;     // the port number follows for the unlock rows
};

// Row order must match accessCodes() and the Codes, LockRow and TerminatorRow constants: unlock
// codes take 1 to 8 digits, the lock 1 to 4, and the terminator exactly 1.
const Field kFields[] = {
    {"Port 1 Unlock", "CurrentPortUnlock(1)", "NewPortUnlockSet(1)", 1, 8, 1,
     "Unlock invalid.  Must be between 1 and 8 DTMF characters", "Unlock Code Port 1"},
    {"Port 2 Unlock", "CurrentPortUnlock(2)", "NewPortUnlockSet(2)", 1, 8, 1,
     "Unlock invalid.  Must be between 1 and 8 DTMF characters", "Unlock Code Port 2"},
    {"Port 3 Unlock", "CurrentPortUnlock(3)", "NewPortUnlockSet(3)", 1, 8, 1,
     "Unlock invalid.  Must be between 1 and 8 DTMF characters", "Unlock Code Port 3"},
    {"Global Lock", "CurrentLock", "NewLockSet", 1, 4, 2,
     "Lock code invalid.  Must be between 1 and 4 DTMF characters", "Lock Code"},
    {"Terminator", "CurrentTerminator", "NewTerminatorSet", 1, 1, 3,
     "Terminator Digit invalid.  Must be a single DTMF character", "Terminator Code"},
};

Answer ask(const std::string& title, const std::string& text, Buttons buttons, Icon icon, int defaultButton = 0)
{
    return prompts().messageBox({title, text, buttons, icon, defaultButton});
}

} // namespace

frmUnlock::frmUnlock(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmUnlock");
    setWindowTitle("Unlock, Lock, and Terminator");
    setWindowColour(this);
    setModal(true);
    // Deleted explicitly in the destructor; every new-code box is registered with it in the loop
    // below.
    guard_ = new ValidationGuard(this);
    keepReadingOrder(this);

    auto* grid = new QGridLayout;
    grid->addWidget(label("Current", this), 0, 1);
    grid->addWidget(label("New", this), 0, 2);
    for (int k = 0; k < Codes; ++k) {
        const Field& f = kFields[k];
        current_[k] = new QLineEdit(this);
        current_[k]->setObjectName(f.current);
        current_[k]->setReadOnly(true);
        current_[k]->setEnabled(false);
        new_[k] = new QLineEdit(this);
        new_[k]->setObjectName(f.box);
        grid->addWidget(label(f.row, this), k + 1, 0);
        grid->addWidget(current_[k], k + 1, 1);
        grid->addWidget(new_[k], k + 1, 2);
        // The working copy follows every keystroke, so validate and takeCodes always see the
        // current box text.
        connect(new_[k], &QLineEdit::textChanged, this, [this, k] { onChange(k); });
        guard_->watch(new_[k], [this, k] { return validate(k); });
    }

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* name, const char* caption, void (frmUnlock::*handler)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Enter in a box must not press a button ("Send to the controller NOW").
        b->setAutoDefault(false);
        b->setDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
        return b;
    };
    button("cmdSend", "&Send to the controller NOW", &frmUnlock::cmdSend_Click);
    button("cmdSave", "Save to send to the controller &LATER", &frmUnlock::cmdSave_Click);
    button("cmdRecord", "&Record changes already made", &frmUnlock::cmdRecord_Click);
    // Cancel does not trigger validation, so it can be pressed while a box holds a code that would
    // be refused.
    guard_->setCausesValidation(button("cmdCancel", "Ca&ncel Changes", &frmUnlock::cmdCancel_Click), false);
    button("cmdClose", "&Close", &frmUnlock::cmdClose_Click);

    auto* top = new QHBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);

    // ShowWorkingCopy's setText fires textChanged, and onChange then sets UnlockEditState to that
    // row's code; resetting it to -1 afterwards is why every caller ends the same way.
    LoadWorkingCopy();
    ShowWorkingCopy();
    UnlockEditState = -1;
}

frmUnlock::~frmUnlock()
{
    delete guard_;
    guard_ = nullptr;
    // Stops textChanged, emitted while the child boxes are torn down, from reaching onChange on a
    // window that is being destroyed.
    for (QLineEdit* box : new_) QObject::disconnect(box, nullptr, this, nullptr);
}

void frmUnlock::showModal(QWidget* parent)
{
    // The window lives on the stack, so it is destroyed as soon as exec returns; with no parent it
    // sits over the main window.
    frmUnlock window(parent ? parent : PelixMain::instance());
    window.exec();
}

void frmUnlock::keyPressEvent(QKeyEvent* event)
{
    // Swallowing Escape keeps QDialog from rejecting the window and so bypassing cmdClose_Click's
    // check for unapplied changes.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Working copy ---------------------------------------------------------------

void frmUnlock::LoadWorkingCopy()
{
    const std::vector<AccessCode> codes = accessCodes();
    for (int k = 0; k < Codes; ++k) {
        workingNew_[k] = codes[k].pending;
        // A pending code outranks the one in force: pending "" with in force "123" gives "123",
        // while pending "45" gives "45".
        effective_[k] = codes[k].pending.empty() ? codes[k].inForce : codes[k].pending;
    }
}

void frmUnlock::ShowWorkingCopy()
{
    const std::vector<AccessCode> codes = accessCodes();
    for (int k = 0; k < Codes; ++k) {
        current_[k]->setText(toQt(codes[k].inForce));
        // Set only when the text differs, so an unchanged box does not fire textChanged and mark
        // itself.
        if (fromQt(new_[k]->text()) != workingNew_[k]) new_[k]->setText(toQt(workingNew_[k]));
    }
}

// Red while a new code is entered (in the lock box any text, blanks too).
void frmUnlock::onChange(int k)
{
    const Text raw = fromQt(new_[k]->text());
    workingNew_[k] = toUpperAscii(trimBlanks(raw));
    // In the lock row any raw text counts, even blanks: "  " leaves workingNew_ empty, yet the
    // lock box turns red while a port box does not.
    setMark(new_[k], Mark::TextColour, k == LockRow ? !raw.empty() : !workingNew_[k].empty());
    UnlockEditState = kFields[k].code;
}

bool frmUnlock::validate(int k)
{
    if (workingNew_[k].empty()) {
        // An emptied box falls back to the code in force, not to a pending code as LoadWorkingCopy
        // does.
        effective_[k] = accessCodes()[k].inForce;
        return true;
    }
    if (!checkCode(k, workingNew_[k])) return false;
    effective_[k] = workingNew_[k];
    return true;
}

bool frmUnlock::checkCode(int k, const Text& code)
{
    const Field& f = kFields[k];
    // A result of 0 from ValidateDTMFDigits means the code passed the length and digit check.
    if (ValidateDTMFDigits(code, f.minLength, f.maxLength) == 0) return true;
    refuse(k, f.title, f.refusal);
    return false;
}

void frmUnlock::refuse(int k, const std::string& title, const std::string& text)
{
    // The guard is held busy for as long as the message box is up; focus returns only to a box
    // that is visible.
    ValidationGuard::Busy busy(*guard_);
    ask(title, text, Buttons::OK, Icon::Exclamation);
    if (new_[k]->isVisible()) new_[k]->setFocus(Qt::OtherFocusReason);
}

bool frmUnlock::conflictFree(int k)
{
    const Text terminator = toUpperAscii(trimBlanks(effective_[TerminatorRow]));
    // No terminator means no conflict. Terminator "#" against unlock "12#4" is found and refused.
    if (terminator.empty() || effective_[k].find(terminator) == Text::npos) return true;
    if (k == LockRow)
        refuse(k, "Lock Code and Terminator Conflict", "Lock Code cannot contain the Terminator Digit");
    else
        refuse(k, "Unlock Code and Terminator Conflict",
               "Port " + std::to_string(k + 1) + " Unlock Code cannot contain the Terminator Digit'" + terminator + "'");
    return false;
}

// Port by port: the conflict test, then the code's own check again. The
// codes before a refusal stay handled.
bool frmUnlock::takeCodes(bool sendNow)
{
    const std::vector<AccessCode> codes = accessCodes();
    for (int k = 0; k < Codes; ++k) {
        // Only rows 0 to 3 are tested, using effective_ as the guard last left it, before that row
        // is validated again.
        if (k <= LockRow && !conflictFree(k)) return false;
        const AccessCode& c = codes[k];
        if (workingNew_[k].empty()) {
            // Save LATER keeps a pending code whose box was emptied.
            if (sendNow) c.sendNow = false;
            continue;
        }
        if (!validate(k)) return false;
        // Send only marks the code for SendCodeChanges; Save persists it as a pending key.
        c.pending = workingNew_[k];
        if (sendNow)
            c.sendNow = true;
        else
            writePendingKey(c);
    }
    return true;
}

// ---- Commands ---------------------------------------------------------------------

void frmUnlock::cmdSend_Click()
{
    // Its waits let other events run: a second start would interleave.
    if (directCommandRunning()) return;
    if (!takeCodes(true)) return;
    const Answer answer =
        ask("UPDATE CONTROLLER",
            "Are you connected to the controller (serial mode)/ready to transmit updates (DTMF mode) at this "
            "time?\r\n\r\nYES, I am connected/ready to transmit and want to update the controller\r\nNO, I am not "
            "connected/not ready to transmit\r\nCANCEL, I do not want to update anything at this time\r\n\r\nDo "
            "not answer yes if you are not connected/not ready to transmit or you risk blocking further updates "
            "to the controller",
            Buttons::YesNoCancel, Icon::Question, 2);
    // No and Cancel both end here; takeCodes has already run, so the taken codes keep their
    // pending values.
    if (answer != Answer::Yes) {
        ask("CONTROLLER NOT UPDATED", "The controller was NOT updated", Buttons::OK, Icon::Information);
        return;
    }
    {
        // The scope marks a direct command as running for the duration of the send, which the
        // directCommandRunning test above relies on.
        DirectCommandScope running;
        SendCodeChanges();
    }
    LoadWorkingCopy();
    ShowWorkingCopy();
    UnlockEditState = -1;
}

void frmUnlock::cmdSave_Click()
{
    if (!takeCodes(false)) return;
    LoadWorkingCopy();
    ShowWorkingCopy();
    UnlockEditState = -1;
}

// Codes the controller already uses become the codes in force. Each is
// checked first: a malformed code in force would be sent with every later
// command.
void frmUnlock::cmdRecord_Click()
{
    const std::vector<AccessCode> codes = accessCodes();
    for (int k = 0; k < Codes; ++k) {
        // An empty box keeps that row's code. The first refusal stops the loop, and the rows
        // before it have already been written.
        if (workingNew_[k].empty()) continue;
        if (!checkCode(k, workingNew_[k])) return;
        codes[k].inForce = workingNew_[k];
        codes[k].pending.clear();
        writeAccessCodeKeys(codes[k]);
    }
    LoadWorkingCopy();
    ShowWorkingCopy();
    UnlockEditState = -1;
}

void frmUnlock::cmdCancel_Click()
{
    // Only Yes reloads from the stored codes, discarding every box edit; any other answer keeps
    // editing.
    if (ask("CANCEL UPDATE",
            "This will cancel all changes that have not yet been sent to the controller\r\n\r\nYES to proceed, NO to "
            "continue editing the data",
            Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    LoadWorkingCopy();
    ShowWorkingCopy();
    UnlockEditState = -1;
}

void frmUnlock::cmdClose_Click()
{
    // Close is refused while any edit is unapplied; onChange sets the state and only the commands
    // reset it.
    if (UnlockEditState == -1) {
        accept();  // hidden: the opener's modal wait ends
        return;
    }
    ask("Unapplied Changes", "You have unapplied changes\r\n\r\nEither apply them or cancel them", Buttons::OK,
        Icon::Exclamation);
}

} // namespace pelix
