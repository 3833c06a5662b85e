#pragma once
// The editing pattern every editor window shares: a working copy of its
// area of the store, controls bound to it that turn red when their value
// differs from the stored one, a check when a box is left, Apply that
// copies the working copy back and sets change flags, Cancel Changes that
// reloads it.
//
// An editor is a description, not a program. A sketch of an editor behind
// a tab (the timers editor in src/editors/port/ui/Timers.cpp is the full
// example). Its tab's row in shell/EditorTabs.h gives the window name and
// the edit state; the editor names its tab, the area flag Apply sets and
// the Cancel Changes question:
//
//   class AuxTimers : public EditorWindow {
//   public:
//       explicit AuxTimers(QWidget* parent)
//           : EditorWindow(parent, {.tab = EditorTab::AuxTimers,
//                                   .dirty = store().AuxTimersDirty,
//                                   .cancelSentence = "This will cancel all Aux Timer changes ...",
//                                   .cancelTitle = "AUX TIMER CANCEL CHANGES"})
//       {
//           Declarations& s = store();
//           // 1. Items, in the order Apply compares and stores them, each
//           //    with its change flag. The working copy of a stored value is
//           //    working(stored): working(s.AuxTime(2)).
//           for (int i = 1; i <= 3; ++i) item(s.AuxTime(i), s.AuxTimeChanged(i));
//           // 2. Field families, one per control array: the stored element
//           //    of each index, the edit-state code, the check, the warning.
//           TextFamily& aux = textFamily({
//               .name = "AuxTimer", .code = 12, .stored = perIndex(s.AuxTime),
//               .check = numberOrNone(0, 32767),
//               .prompt = between("Aux Timer invalid, must be between ", 0, 32767),
//               .title = [](int i) { return "Aux Audio Timer " + std::to_string(i); },
//               .recheck = Recheck::LastEdited});
//           // 3. Controls: created named ("AuxTimer(1)"), bound, connected;
//           //    the editor lays them out.
//           auto* boxes = new QVBoxLayout;
//           for (int i = 1; i <= 3; ++i) boxes->addWidget(textBox(aux, i));
//           // Apply ("Apply") and Cancel Changes ("CancelChanges"), each
//           // with the caption of what it covers.
//           QVBoxLayout* buttons = makeButtonColumn("Cancel Changes", "All Aux Timers");
//           buttons->addStretch();
//           placeControls(boxes, buttons);  // the boxes scroll, the buttons stay
//           //    Lists, check boxes and option buttons alike: listFamily(),
//           //    checkFamily(), optionFamily(), then list(), checkBox(), option().
//           //    A list that picks the entry shown: makeSelector(); one whose
//           //    entries a double click types into a box: makePickList().
//           //    Tab follows where the controls stand (editors/ui/TabOrder.h);
//           //    a frame whose controls form rows is marked readByRows().
//           // 4. Load: each editor lists its own steps (step() skips a
//           //    failing one, or what loadFailure says).
//           step([this] { fillLists(); });
//           step([this] { LoadWorkingCopy(); });
//           step([this] { ShowWorkingCopy(); });  // default: every bound control
//           step([this] { ResetChangeColors(); });
//           EditState() = -1;
//       }
//   };
//
// Overridable: LoadWorkingCopy, ShowWorkingCopy, ResetChangeColors (call
// the base and add), recheck (Apply's re-check by edit state), beforeStore
// (Apply's own further checks) and afterApply. A selector's handler wraps its redisplay in runAsSelector().
//
// Qt behaviours the bindings rely on: a write by code runs the control's
// handler as a user edit does (textChanged, currentIndexChanged, toggled),
// and a write that leaves the value as it was runs nothing (writeText and
// friends compare first). Values cross the widget edge as Latin-1 bytes.

#include "database/Store.h"
#include "editors/ui/Controls.h"
#include "editors/ui/ValidationGuard.h"
#include "lookups/LookupTable.h"
#include "shell/EditorTabs.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace pelix {

// ---- Colours (the system writes them &HBBGGRR) ---------------------------
inline const QColor ChangedColour = vbColour(0x0000FF);   // red
inline const QColor UnchangedText = vbColour(0x000000);   // black
inline const QColor UnchangedBack = vbColour(0xFFFFFF);   // white

// How a control shows that its value differs from the stored one.
enum class Mark { TextColour, Background };
// Sets the palette only when the colour differs (palette writes are not free).
void setTextColour(QWidget* w, const QColor& c);
void setBackColour(QWidget* w, const QColor& c);
void setMark(QWidget* w, Mark mark, bool changed);
// What the palette holds now: the text colour (QPalette::Text) and the
// background (QPalette::Base).
QColor textColour(const QWidget* w);
QColor backColour(const QWidget* w);

// ---- The widget edge: values are Latin-1 bytes ---------------------------
QString toQt(const Text& t);
Text fromQt(const QString& s);
// "Name(i)", the object name of element i of a control array.
QString arrayName(const std::string& name, int i);

// ---- Field descriptions ---------------------------------------------------

// The stored element that control index i shows.
using StoredAt = std::function<Text&(int i)>;
template <std::size_t N>
StoredAt perIndex(TextArray<N>& a) { return [&a](int i) -> Text& { return a(i); }; }
inline StoredAt scalar(Text& t) { return [&t](int) -> Text& { return t; }; }

// A field check: 0 valid, 8 invalid.
using Check = std::function<int(int i, const Text& value)>;
Check numberOrNone(int lo, int hi);
using TextOf = std::function<std::string(int i)>;
// "prefix" lo " and " hi: the warning of a range check.
TextOf between(const std::string& prefix, int lo, int hi);
TextOf fixedText(const std::string& text);
inline TextOf fixedTitle(const std::string& text) { return fixedText(text); }
// "Port " i ": " what.
TextOf portTitle(const std::string& what);

// Which index Apply re-checks for a family.
enum class Recheck {
    CurrentIndex,  // the page or entry shown (CurrentIndex)
    LastEdited,    // the family's own last-edited index
    Single,        // a single control, index 1
};

struct TextField {
    std::string name{};               // control name; arrays get "Name(i)"
    std::int16_t code = 0;          // edit state after a change
    StoredAt stored{};
    bool array = true;              // false: one control named just `name`
    bool numeric = true;            // numbers-only style
    bool trim = true;               // working value := the text without blanks at the ends
    bool upperCase = false;         // ASCII upper case of the working value
    bool colourByRawText = false;   // compare the untrimmed text for the colour
    Text emptyDefault = "0";        // written into an emptied box when it is left
    // Leaving (and Apply's re-check) first writes the working value back into
    // the box, so that it shows the text as kept (blanks trimmed, upper case
    // where asked) before the check runs.
    bool showWorkingOnLeave = false;
    Check check{};                    // none: the box has no check
    TextOf prompt{};
    TextOf title{};
    Recheck recheck = Recheck::CurrentIndex;
    // When set and false, a change only sets the edit state (the working
    // value and colour stay).
    std::function<bool(int i)> storesWorking{};
    // Runs after the working value was stored.
    std::function<void(int i)> afterChange{};
    // The box's focus handler: runs when the focus really arrives in the box
    // (the check of the box being left passed; not when the window merely
    // becomes active again). Needs a check.
    std::function<void(int i)> gotFocus{};
};

struct TextFamily {
    TextField f;
    std::map<int, QWidget*> boxes;  // QLineEdit or QPlainTextEdit
    int lastEdited = 0;             // 0 until a box of the family changes
    QWidget* box(int i) const;
};

enum class ListValue {
    ItemData,        // the item data as decimal text
    TwoDigitNumber,  // macro numbers: 5 -> "05"
};
enum class ListShow {
    ByItemData,  // the first entry with the code's numeric value; none: unchanged
    ByPosition,  // entry number-1; no entry for 0, "NONE" or an unknown number
};

// The macro numbers of the controller in hand (FillMacroNumList with the
// store's EEPROM option, read when the list is filled).
ListEntries macroNumbers();

struct ListField {
    std::string name{};
    StoredAt stored{};
    std::function<ListEntries()> fill{};
    bool array = true;
    ListValue value = ListValue::ItemData;
    ListShow show = ListShow::ByItemData;
    Mark mark = Mark::Background;
    // Runs after the working value was stored, before the colour is set.
    std::function<void(int i)> afterClick{};
};

struct ListFamily {
    ListField f;
    std::map<int, QComboBox*> lists;
    int lastEdited = 0;
};

struct CheckField {
    std::string name{};
    StoredAt stored{};
    bool array = true;
    std::function<void(int i)> afterClick{};
};

struct CheckFamily {
    CheckField f;
    std::map<int, QCheckBox*> boxes;
    int lastEdited = 0;
};

// A group of option buttons that stand for codes of one stored value.
struct OptionField {
    std::string name{};  // per option: name + "(k)" with k from 0, as the caller numbers them
    StoredAt stored{};
    std::function<void(int i)> afterClick{};
};

struct OptionFamily {
    OptionField f;
    struct Option {
        QRadioButton* button;
        Text code;
    };
    std::map<int, std::vector<Option>> options;  // by index
    // One exclusive group per index: options of other families beside them
    // in the same frame do not take part.
    std::map<int, QButtonGroup*> groups;
    int lastEdited = 0;
};

// ---- The window -----------------------------------------------------------

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    struct Identity {
        const char* windowName;        // object name ("Timers")
        std::int16_t& editState;       // the store's ...EditState
        bool& dirty;                   // the area flag Apply sets
        std::string cancelSentence;    // first sentence of the Cancel Changes question
        std::string cancelTitle;
    };

    // An editor behind a tab of the main window: its window name and edit
    // state are those of its tab's row (shell/EditorTabs.h).
    struct TabIdentity {
        EditorTab tab;
        bool& dirty;
        std::string cancelSentence;
        std::string cancelTitle;
    };

    EditorWindow(QWidget* parent, Identity identity);
    EditorWindow(QWidget* parent, TabIdentity identity);
    ~EditorWindow() override;

    // What a step of loading that fails does (each editor's loading says).
    enum class LoadFailure {
        SkipStep,       // the step is left; loading goes on with the next
        Propagate,      // no handler: the failure ends the window's creation
        ReportAndStop,  // the system error box (window name, "Form_Load"); the steps after it are left
    };

    // Runs Apply's Click handler.
    void DoApply();
    std::int16_t& EditState() { return editState_; }
    // The working copy of a stored element (items registered with item()).
    Text& working(const Text& stored);
    // The Apply items in registration order: each stored value with the
    // change flag Apply sets when it changes (the flag the upload sends it by).
    struct AppliedItem {
        Text* stored;
        bool* flag;
    };
    std::vector<AppliedItem> applyItems() const;
    ValidationGuard& guard() { return *guard_; }

    // ---- What tests and other windows find by name ------------------------
    QPushButton* applyButton() const { return apply_; }
    QPushButton* cancelChangesButton() const { return cancel_; }

    // The size that shows every control without scrolling.
    QSize sizeHint() const override;

protected:
    // ---- Description ---------------------------------------------------
    // An Apply row: compared and stored in registration order; a differing
    // value sets its flag, the dirty flag (the editor's unless given) and
    // clears DataSaved.
    void item(Text& stored, bool& flag, bool* dirty = nullptr);
    // Values of a list that writes its own number format ("5" shown from a
    // stored "05"): a value that differs only in its leading zeros is no
    // change, neither marked nor stored.
    void numberItem(Text& stored, bool& flag, bool* dirty = nullptr);
    // Whether a working value is a change of the stored one.
    bool differs(const Text& stored, const Text& value) const;

    TextFamily& textFamily(TextField field);
    ListFamily& listFamily(ListField field);
    CheckFamily& checkFamily(CheckField field);
    OptionFamily& optionFamily(OptionField field);

    // Controls, created named and connected (the caller places them).
    QLineEdit* textBox(TextFamily& family, int i);
    // Binds a box the editor made itself (a QPlainTextEdit for long texts).
    void bindTextBox(TextFamily& family, int i, QWidget* box);
    QComboBox* list(ListFamily& family, int i);
    QCheckBox* checkBox(CheckFamily& family, int i, const QString& caption);
    QRadioButton* option(OptionFamily& family, int i, const Text& code, const QString& caption,
                         const std::string& objectName);
    QPushButton* makeApplyButton(const QString& caption = QStringLiteral("&Apply"));
    // Does not cause validation: a pending check stays pending (an editor
    // whose button does calls guard().setCausesValidation(button, true)).
    QPushButton* makeCancelChangesButton(const QString& caption = QStringLiteral("Cancel Changes"),
                                         const char* objectName = "CancelChanges");

    // Apply and Cancel Changes in a column, each with the caption below it
    // that says what it covers (placed with `coversAlignment`). The editor
    // adds its own buttons and the stretch below them.
    QVBoxLayout* makeButtonColumn(const QString& cancelCaption, const QString& covers,
                                  const char* cancelName = "CancelChanges", Qt::Alignment coversAlignment = {});
    // A selector list, named: choosing an entry puts its number (the item
    // data) in `current` and runs `show` as a selector (runAsSelector).
    // Without `show` the choice is only remembered. Emptying the list runs
    // nothing.
    QComboBox* makeSelector(QWidget* parent, const char* name, int& current, std::function<void()> show = {});

    // A list whose entries a double click puts into the box being edited:
    // named; clicking into it leaves the box's check pending.
    QListWidget* makePickList(QWidget* parent, const char* name, std::function<void()> picked);
    // A narrow box, named, that shows a count beside such a list.
    QLineEdit* makeCounter(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignCenter);

    // Lays the window out: its controls in a scroll area ("ControlsArea")
    // that takes the room there is, and the column of buttons (Apply,
    // Cancel Changes and the editor's own) beside it, always in view.
    void placeControls(QLayout* controls, QBoxLayout* buttons);
    void placeControls(QWidget* controls, QBoxLayout* buttons);
    // The same, with the controls in two columns: the frames of `left`
    // stacked from the top, `right` beside them at the top; the buttons
    // stay at the top of theirs.
    void placeControlsInColumns(QBoxLayout* left, QWidget* right, QBoxLayout* buttons);
    // The frames, top to bottom, for the left column.
    static QVBoxLayout* frameColumn(std::initializer_list<QWidget*> frames);
    // The width of the column of buttons, the same in every editor.
    int buttonColumnWidth() const;

    // ---- The pattern's procedures -----------------------------------------
    // Stored copy to working copy, for every item.
    virtual void LoadWorkingCopy();
    // Working values into every bound control (a write runs its handler).
    virtual void ShowWorkingCopy();
    // Every bound control to its unchanged colours (and black text when
    // blackTextOnReset).
    virtual void ResetChangeColors();
    // The editor's lists and boxes get black text as well as a white
    // background when their change colours are reset.
    bool blackTextOnReset = false;
    // Black text in every bound text box, list and check box.
    void blackText();
    // Apply's re-check for the edit state; false when refused.
    virtual bool recheck(std::int16_t code);
    // Runs a step of loading; what a failing step does is the editor's
    // loadFailure. Every editor loads step by step.
    void step(const std::function<void()>& fn);
    LoadFailure loadFailure = LoadFailure::SkipStep;
    // Fills every list family with its filler (signals blocked, nothing selected).
    void fillLists();

    // Display helpers: each writes only when the value differs.
    void showText(TextFamily& family, int i);
    void showList(ListFamily& family, int i);
    void showCheck(CheckFamily& family, int i);
    void showOption(OptionFamily& family, int i);
    static void writeText(QWidget* box, const Text& value);
    static void selectByPosition(QComboBox* combo, const Text& number);
    // A selector: save the edit state, run the redisplay, restore it.
    void runAsSelector(const std::function<void()>& redisplay);

    // The Validate handler of a text box; true when the value passes (the
    // warning has been shown and the focus is back in the box otherwise).
    bool validateText(TextFamily& family, int i);
    // The family with this edit-state code (and a check), or nullptr.
    TextFamily* familyOfCode(std::int16_t code);
    // Families by control name, or nullptr.
    TextFamily* textFamilyNamed(const std::string& name);
    ListFamily* listFamilyNamed(const std::string& name);
    int recheckIndex(const TextFamily& family) const;

    // The Click handlers of Apply and Cancel Changes.
    void Apply_Click();
    void CancelChanges_Click();
    // An editor's own checks of Apply, after the re-check and before
    // anything is stored (the button, DoApply and any call through this
    // class run them alike); false stops Apply, the check having shown its
    // message. Default: none.
    virtual bool beforeStore();
    // After Apply stored the working copy (default: reload and redisplay).
    virtual void afterApply();

    // The page or entry shown, from 1 (CurrentTab of the port editors).
    int CurrentIndex = 1;
    std::int16_t SavedEditState = -1;

private:
    void onTextChanged(TextFamily& family, int i);
    void onListChanged(ListFamily& family, int i);
    void onCheckToggled(CheckFamily& family, int i);
    void onOptionChosen(OptionFamily& family, int i, std::size_t k);
    void showMessage(const std::string& title, const std::string& text);

    struct Item {
        Text* stored;
        bool* flag;
        bool* dirty;
    };
    // Stored values compared by number (numberItem).
    std::set<const Text*> byNumber_;

    std::int16_t& editState_;
    bool& dirty_;
    bool loadStopped_ = false;  // a step failed under ReportAndStop
    std::string cancelSentence_;
    std::string cancelTitle_;
    std::vector<Item> items_;
    std::unordered_map<const Text*, Text> working_;
    std::vector<std::unique_ptr<TextFamily>> texts_;
    std::vector<std::unique_ptr<ListFamily>> lists_;
    std::vector<std::unique_ptr<CheckFamily>> checks_;
    std::vector<std::unique_ptr<OptionFamily>> optionFamilies_;
    ValidationGuard* guard_ = nullptr;
    QWidget* controls_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace pelix
