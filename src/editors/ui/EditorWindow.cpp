/*
 * Keeps a working copy of each registered stored value, shows it in the controls of an editor
 * page, marks the controls whose value differs from the store, and writes the changes back on
 * Apply. Values are registered first with item or numberItem. Controls then come from families
 * (text, list, check and option), each keyed by index, whose handlers write the working copy,
 * recolour the control and record the edit state. placeControls lays out the finished page.
 * LoadWorkingCopy followed by ShowWorkingCopy fills it. Apply rechecks the last edited field,
 * stores what differs and reloads; Cancel Changes only reloads.
 */
#include "editors/ui/EditorWindow.h"

#include "database/Settings.h"
#include "database/ui/NumericOnlyQt.h"
#include "editors/ui/TabOrder.h"
#include "lookups/NumberLists.h"
#include "lookups/Validators.h"
#include "lookups/ui/ListFillQt.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace pelix {

// ---- Colours ----------------------------------------------------------------

namespace {

// Marking is the pattern's busiest widget work: every change, Apply and
// Cancel recolours controls. A widget gets one of a few shared palettes
// instead of a copy of its own (a palette copy detaches dozens of brushes).
enum Tone : int { Natural = 0, Plain = 1, Red = 2 };  // Plain: black text, white background

// Builds each of the nine text/back pairs once, on first use, and hands out the same palette to
// every widget. Both indexes must be 0..2, so callers filter out -1 first. For example, (Red,
// Plain) gives ChangedColour text on the UnchangedBack background.
const QPalette& tonePalette(int text, int back)
{
    static QPalette cache[3][3];
    static bool built[3][3] = {};
    if (!built[text][back]) {
        QPalette p;
        // A Natural side leaves its roles unset, so the widget keeps the colours it inherits from
        // the window.
        if (text != Natural)
            for (auto r : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                p.setColor(r, text == Red ? ChangedColour : UnchangedText);
        if (back != Natural) {
            for (auto r : {QPalette::Base, QPalette::Button, QPalette::Window})
                p.setColor(r, back == Red ? ChangedColour : UnchangedBack);
            // A caption drawn on the control's own panel (check boxes,
            // options) is dark there, whatever the window's colour.
            if (text == Natural) {
                for (auto g : {QPalette::Active, QPalette::Inactive})
                    p.setColor(g, QPalette::WindowText, UnchangedText);
                // Greyed-out captions on a plain background get a colour that still reaches
                // ReadableContrast on it. On a red background they use the plain text colour.
                p.setColor(QPalette::Disabled, QPalette::WindowText,
                           back == Red ? UnchangedText : disabledTextOn({UnchangedBack}));
            }
        }
        cache[text][back] = p;
        built[text][back] = true;
    }
    return cache[text][back];
}

// The tone a widget's palette shows in one of its roles.
int toneIn(const QPalette& p, QPalette::ColorRole role, const QColor& plain)
{
    // A role that was never set counts as Natural, even if the colour it inherits happens to equal
    // a mark.
    if (!p.isBrushSet(QPalette::Active, role)) return Natural;
    const QColor c = p.color(role);
    return c == ChangedColour ? Red : c == plain ? Plain : -1;
}

// -1 for a colour that is not one of the marks.
int toneOf(const QColor& c, const QColor& plain)
{
    return c == ChangedColour ? Red : c == plain ? Plain : -1;
}

// Calls setPalette only when some role really changes, so marking a control that already has the
// colour costs nothing.
void setRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c)
{
    QPalette p = w->palette();
    bool differs = false;
    for (QPalette::ColorRole r : roles) differs = differs || p.color(r) != c;
    if (!differs) return;
    for (QPalette::ColorRole r : roles) p.setColor(r, c);
    w->setPalette(p);
}

// Sets one side (text or background) to a tone and keeps the other.
void setTone(QWidget* w, bool textSide, const QColor& c)
{
    // A reference to the live palette. It is read completely before any setPalette replaces it.
    const QPalette& now = w->palette();
    const auto textRoles = {QPalette::Text, QPalette::ButtonText, QPalette::WindowText};
    const auto backRoles = {QPalette::Base, QPalette::Button, QPalette::Window};
    const QPalette::ColorRole role = textSide ? QPalette::Text : QPalette::Base;
    // Gives -1 when c is neither mark colour of this side. Such a colour cannot be expressed by
    // the shared palettes.
    const int tone = toneOf(c, textSide ? UnchangedText : UnchangedBack);
    // Nothing to do when this side already shows the requested tone. This check runs only for
    // known tones.
    if (tone != -1 && toneIn(now, role, textSide ? UnchangedText : UnchangedBack) == tone) return;
    // The other side keeps its current tone. For example, a box with a red background that gets
    // setTextColour(UnchangedText) ends with tonePalette(Plain, Red).
    const int text = textSide ? tone : toneIn(now, QPalette::Text, UnchangedText);
    const int back = textSide ? toneIn(now, QPalette::Base, UnchangedBack) : tone;
    // If either side is not a mark tone, the roles are set on a copy of the widget's own palette
    // instead of a shared one.
    if (text < 0 || back < 0) {
        setRoles(w, textSide ? textRoles : backRoles, c);
        return;
    }
    w->setPalette(tonePalette(text, back));
}

} // namespace

void setTextColour(QWidget* w, const QColor& c)
{
    if (w) setTone(w, true, c);
}

void setBackColour(QWidget* w, const QColor& c)
{
    if (w) setTone(w, false, c);
}

// changed picks ChangedColour; otherwise the side goes back to its unchanged colour.
void setMark(QWidget* w, Mark mark, bool changed)
{
    if (mark == Mark::TextColour)
        setTextColour(w, changed ? ChangedColour : UnchangedText);
    else
        setBackColour(w, changed ? ChangedColour : UnchangedBack);
}

// Reads the Text and Base roles, which setTone sets on the text side and the background side
// respectively.
QColor textColour(const QWidget* w) { return w->palette().color(QPalette::Text); }
QColor backColour(const QWidget* w) { return w->palette().color(QPalette::Base); }

// ---- Widget edge ----------------------------------------------------------------

QString toQt(const Text& t) { return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size())); }

// One byte per character. Text reaching it from the handlers holds only characters up to 0xFF, so
// each byte is that character's code.
Text fromQt(const QString& s)
{
    const QByteArray b = s.toLatin1();
    return Text(b.constData(), static_cast<size_t>(b.size()));
}

// For example, name "Port" and i 3 give "Port(3)".
QString arrayName(const std::string& name, int i) { return QString("%1(%2)").arg(QString::fromLatin1(name.c_str())).arg(i); }

namespace {

// Refuses typed or pasted text holding a character outside Latin-1: the
// store keeps the file's bytes and has no room for others.
class Latin1Only final : public QValidator {
public:
    using QValidator::QValidator;
    // Never answers Intermediate, so a paste holding one character above 0xFF is refused as a
    // whole.
    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (c.unicode() > 0xFF) return Invalid;
        return Acceptable;
    }
};

// Any other kind of widget reads as empty.
QString readText(const QWidget* box)
{
    if (auto* le = qobject_cast<const QLineEdit*>(box)) return le->text();
    if (auto* pe = qobject_cast<const QPlainTextEdit*>(box)) return pe->toPlainText();
    return {};
}

bool hasNonLatin1(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0xFF) return true;
    return false;
}

// Whether a layout itself holds a one-line box.
bool holdsBox(const QLayout* layout)
{
    // Looks only at direct items. A nested layout or a spacer has no widget, and the cast of that
    // null gives false.
    for (int k = 0; k < layout->count(); ++k)
        if (qobject_cast<QLineEdit*>(layout->itemAt(k)->widget())) return true;
    return false;
}

// Names a control "Name" or, in a control array, "Name(i)"; it is drawn on
// the background the pattern marks.
template <class W>
W* named(W* w, const std::string& name, bool array, int i)
{
    // Background filling is needed for the background marks to be painted on the control.
    w->setObjectName(array ? arrayName(name, i) : QString::fromLatin1(name.c_str()));
    w->setAutoFillBackground(true);
    return w;
}

} // namespace

// ---- Field helpers ----------------------------------------------------------------

Check numberOrNone(int lo, int hi)
{
    // The bounds are cast to 16 bits, so they must lie in -32768..32767. A result of 0 passes in
    // validateText.
    return [lo, hi](int, const Text& v) {
        return ValidateNumberOrNone(v, static_cast<std::int16_t>(lo), static_cast<std::int16_t>(hi));
    };
}

TextOf between(const std::string& prefix, int lo, int hi)
{
    // The text is built once and is the same for every index. For example, ("Value between ", 0,
    // 255) gives "Value between 0 and 255".
    std::string text = prefix + std::to_string(lo) + " and " + std::to_string(hi);
    return [text](int) { return text; };
}

TextOf fixedText(const std::string& text)
{
    return [text](int) { return text; };
}

TextOf portTitle(const std::string& what)
{
    // For example, portTitle("Delay") called for port 2 gives "Port 2: Delay".
    return [what](int p) { return "Port " + std::to_string(p) + ": " + what; };
}

// Reads the store's HasEEPROM each time it is called, not when the field was declared.
ListEntries macroNumbers() { return FillMacroNumList(store().HasEEPROM); }

// Null for an index that has no bound box.
QWidget* TextFamily::box(int i) const
{
    auto it = boxes.find(i);
    return it == boxes.end() ? nullptr : it->second;
}

// ---- Window ----------------------------------------------------------------------

EditorWindow::EditorWindow(QWidget* parent, Identity identity)
    : QWidget(parent),
      editState_(identity.editState),
      dirty_(identity.dirty),
      cancelSentence_(std::move(identity.cancelSentence)),
      cancelTitle_(std::move(identity.cancelTitle))
{
    // The window name also serves as the object name, which step reports when loading fails.
    setObjectName(QString::fromLatin1(identity.windowName));
    setWindowTitle(QString::fromLatin1(identity.windowName));
    setWindowColour(this);
    // The guard must exist before any control is bound, because bindTextBox and the button makers
    // register with it.
    guard_ = new ValidationGuard(this);
    keepReadingOrder(this);
}

// Looks up the tab's window name and reads the current value of the tab's edit-state member from
// the store.
EditorWindow::EditorWindow(QWidget* parent, TabIdentity identity)
    : EditorWindow(parent, Identity{.windowName = editorTab(identity.tab).windowName,
                                    .editState = store().*editorTab(identity.tab).editState,
                                    .dirty = identity.dirty,
                                    .cancelSentence = std::move(identity.cancelSentence),
                                    .cancelTitle = std::move(identity.cancelTitle)})
{
}

// ---- Layout ------------------------------------------------------------------------

void EditorWindow::placeControls(QWidget* controls, QBoxLayout* buttons)
{
    // Wraps a single widget in a layout so that it takes the common path.
    auto* one = new QVBoxLayout;
    one->addWidget(controls);
    placeControls(one, buttons);
}

QVBoxLayout* EditorWindow::frameColumn(std::initializer_list<QWidget*> frames)
{
    auto* column = new QVBoxLayout;
    for (QWidget* frame : frames) column->addWidget(frame);
    return column;
}

void EditorWindow::placeControlsInColumns(QBoxLayout* left, QWidget* right, QBoxLayout* buttons)
{
    // The stretches keep the left frames and the buttons at the top. The two columns share the
    // width equally.
    left->addStretch();
    buttons->addStretch();
    auto* controls = new QHBoxLayout;
    controls->addLayout(left, 1);
    controls->addWidget(right, 1, Qt::AlignTop);
    placeControls(controls, buttons);
}

void EditorWindow::placeControls(QLayout* layout, QBoxLayout* buttons)
{
    // Must run after every control exists. The passes below see only the controls present now, so
    // anything added later misses the spacing and fitting.
    auto* controls = new QWidget(this);
    controls->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    controls_ = controls;
    buttons_ = buttons;
    controls->setObjectName("Controls");
    // Rows sit a little closer than the desktop's default, so that the
    // tallest pages (twenty macros, a port's switches) fit a laptop screen.
    constexpr int RowSpacing = 2;
    constexpr int SideMargin = 4;
    // Spacing is only ever reduced. Vertical box layouts are the directions from TopToBottom on,
    // which covers both top-down and bottom-up.
    for (QLayout* l : controls->findChildren<QLayout*>()) {
        if (auto* grid = qobject_cast<QGridLayout*>(l))
            grid->setVerticalSpacing(std::min(grid->verticalSpacing(), RowSpacing));
        else if (auto* box = qobject_cast<QBoxLayout*>(l); box && box->direction() >= QBoxLayout::TopToBottom)
            box->setSpacing(std::min(box->spacing(), RowSpacing));
    }
    // A list is never narrower than its longest entry, also when the page
    // is squeezed and when the entries come after the layout was made.
    for (QComboBox* combo : controls->findChildren<QComboBox*>()) {
        // AdjustToContents recomputes the width whenever items change. The Minimum policy stops
        // the layout from squeezing the list below that width.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QSizePolicy policy = combo->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Minimum);
        combo->setSizePolicy(policy);
    }
    // A box is as wide as what it holds, not stretched across the page (a
    // list's own line is the list's; an EntryBox is fitted already).
    for (QLineEdit* box : controls->findChildren<QLineEdit*>())
        if (!dynamic_cast<EntryBox*>(box) && !qobject_cast<QComboBox*>(box->parentWidget())) fitToContents(box);
    // The room a row has beyond its boxes lies after them, not between a
    // box and its caption.
    for (QLayout* l : controls->findChildren<QLayout*>()) {
        // Only layouts that directly hold a one-line box get this treatment. A grid with no
        // stretched column gets an extra empty column after the last one, which takes the spare
        // width. A horizontal row with no stretch gets one at its end.
        if (!holdsBox(l)) continue;
        if (auto* grid = qobject_cast<QGridLayout*>(l)) {
            bool stretched = false;
            for (int c = 0; c < grid->columnCount(); ++c) stretched = stretched || grid->columnStretch(c) > 0;
            if (!stretched) grid->setColumnStretch(grid->columnCount(), 1);
        } else if (auto* row = qobject_cast<QBoxLayout*>(l); row && row->direction() <= QBoxLayout::RightToLeft) {
            bool stretched = false;
            for (int k = 0; k < row->count(); ++k) stretched = stretched || row->stretch(k) > 0;
            if (!stretched) row->addStretch();
        }
    }
    // The column keeps one width on every tab, so that Apply stays where it
    // is when the user changes tabs (buttonColumnWidth); no widget in it is
    // wider.
    const int column = buttonColumnWidth();
    // Every button is capped at the common width. The fixed spacer keeps the column at that width
    // even when all its buttons are narrower.
    for (int k = 0; k < buttons->count(); ++k)
        if (QWidget* w = buttons->itemAt(k)->widget()) w->setMaximumWidth(column);
    buttons->addSpacerItem(new QSpacerItem(column, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // The window's colour shows through the area.
    auto* area = new QScrollArea(this);
    area->setObjectName("ControlsArea");
    // The area is resizable so the controls fill its viewport. Neither the viewport nor the
    // controls paint a background.
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // A click on the page between controls leaves the focus where it is.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(controls);
    area->viewport()->setAutoFillBackground(false);
    controls->setAutoFillBackground(false);
    // The scroll area takes every spare pixel; the button column keeps its own width.
    auto* top = new QHBoxLayout(this);
    // Narrow margins at the sides leave the widest pages their room on a
    // laptop's screen.
    QMargins margins = top->contentsMargins();
    margins.setLeft(SideMargin);
    margins.setRight(SideMargin);
    top->setContentsMargins(margins);
    top->addWidget(area, 1);
    top->addLayout(buttons);
}

// Computed on the first call and then shared by every window for the rest of the run. That first
// call needs a running QApplication for the font.
int EditorWindow::buttonColumnWidth() const
{
    // As wide as the button with the longest caption of all the editors',
    // in bold as some editors show their buttons; the captions below the
    // buttons wrap to it.
    static const int width = [] {
        QPushButton widest(QStringLiteral("Erase All Macros"));
        QFont bold = widest.font();
        bold.setBold(true);
        widest.setFont(bold);
        return widest.sizeHint().width();
    }();
    return width;
}

namespace {

// How much wider than its own wish a tab widget must be to show every
// caption of its tabs whole: a tab widget whose tabs can scroll asks only
// for a short tab bar.
int widthForTabCaptions(const QWidget* controls)
{
    // Takes the largest shortfall over the page's tab widgets, not their sum. For example, if the
    // bar wants 600, the style makes that 610 with the frame, and the widget asks for 400, the
    // result is 210. Hidden bars are skipped.
    int more = 0;
    for (const QTabWidget* tabs : controls->findChildren<QTabWidget*>()) {
        const QTabBar* bar = tabs->tabBar();
        if (bar->isHidden()) continue;
        QStyleOptionTabWidgetFrame option;
        option.initFrom(tabs);
        const int whole = tabs->style()
                              ->sizeFromContents(QStyle::CT_TabWidget, &option, QSize(bar->sizeHint().width(), 0), tabs)
                              .width();
        more = std::max(more, whole - tabs->sizeHint().width());
    }
    return more;
}

} // namespace

QSize EditorWindow::sizeHint() const
{
    // Until placeControls has run there is nothing to measure.
    if (!controls_ || !layout()) return QWidget::sizeHint();
    const QMargins m = layout()->contentsMargins();
    // The body asks for the widened width of the controls, but never less than their minimum. The
    // height is the taller of the body and the button column.
    const QSize body = (controls_->sizeHint() + QSize(widthForTabCaptions(controls_), 0))
                           .expandedTo(controls_->minimumSizeHint());
    const QSize side = buttons_->sizeHint();
    return QSize(m.left() + body.width() + layout()->spacing() + side.width() + m.right(),
                 m.top() + std::max(body.height(), side.height()) + m.bottom());
}

EditorWindow::~EditorWindow()
{
    // The children outlive this part of the object: no handler may run on
    // the families while they are torn down.
    delete guard_;
    guard_ = nullptr;
    // Every handler here is connected with this as its context, so disconnecting by receiver
    // removes all the lambdas that hold references to families.
    for (QObject* c : findChildren<QObject*>()) QObject::disconnect(c, nullptr, this, nullptr);
}

// The key is the address of the stored value. A value that was not registered through item or
// numberItem throws.
Text& EditorWindow::working(const Text& stored)
{
    auto it = working_.find(&stored);
    if (it == working_.end()) throw std::logic_error("no working copy of this stored value: register it as an item");
    return it->second;
}

// Without a dirty flag of its own, the item marks the window's dirty flag. The working copy starts
// equal to the stored value.
void EditorWindow::item(Text& stored, bool& flag, bool* dirty)
{
    items_.push_back({&stored, &flag, dirty ? dirty : &dirty_});
    working_[&stored] = stored;
}

// Pairs of stored value and flag, in registration order.
std::vector<EditorWindow::AppliedItem> EditorWindow::applyItems() const
{
    std::vector<AppliedItem> out;
    out.reserve(items_.size());
    for (const Item& it : items_) out.push_back({it.stored, it.flag});
    return out;
}

// Values registered this way compare as numbers in differs.
void EditorWindow::numberItem(Text& stored, bool& flag, bool* dirty)
{
    item(stored, flag, dirty);
    byNumber_.insert(&stored);
}

namespace {

// Empty text is not all digits. A sign counts as a non-digit.
bool allDigits(std::string_view t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Keeps at least one digit: "0007" becomes "7" and "000" becomes "0".
std::string_view withoutLeadingZeros(std::string_view t)
{
    while (t.size() > 1 && t.front() == '0') t.remove_prefix(1);
    return t;
}

} // namespace

// For a number item, stored "05" and value "5" are equal. For a plain item they differ. "-5" is
// not all digits, so it is compared as text.
bool EditorWindow::differs(const Text& stored, const Text& value) const
{
    if (value == stored) return false;
    if (!byNumber_.count(&stored) || !allDigits(stored) || !allDigits(value)) return true;
    return withoutLeadingZeros(stored) != withoutLeadingZeros(value);
}

namespace {

// The families sit behind unique_ptr so their addresses stay fixed as the vector grows. The
// handlers capture each family by reference.
template <class Family, class Field>
Family& addFamily(std::vector<std::unique_ptr<Family>>& families, Field field)
{
    families.push_back(std::make_unique<Family>());
    families.back()->f = std::move(field);
    return *families.back();
}

} // namespace

TextFamily& EditorWindow::textFamily(TextField field) { return addFamily(texts_, std::move(field)); }
ListFamily& EditorWindow::listFamily(ListField field) { return addFamily(lists_, std::move(field)); }
CheckFamily& EditorWindow::checkFamily(CheckField field) { return addFamily(checks_, std::move(field)); }
OptionFamily& EditorWindow::optionFamily(OptionField field) { return addFamily(optionFamilies_, std::move(field)); }

// ---- Controls ----------------------------------------------------------------------

QLineEdit* EditorWindow::textBox(TextFamily& family, int i)
{
    // The validator is owned by the box, so it goes away with it.
    auto* box = named(new EntryBox(this), family.f.name, family.f.array, i);
    box->setValidator(new Latin1Only(box));
    bindTextBox(family, i, box);
    return box;
}

void EditorWindow::bindTextBox(TextFamily& family, int i, QWidget* box)
{
    // Binding an index again replaces the box recorded for it.
    family.boxes[i] = box;
    // The numbers-only style holds from the first display on.
    if (family.f.numeric)
        if (auto* le = qobject_cast<QLineEdit*>(box)) SetNumericOnly(le);
    if (auto* le = qobject_cast<QLineEdit*>(box))
        connect(le, &QLineEdit::textChanged, this, [this, &family, i] { onTextChanged(family, i); });
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(box))
        connect(pe, &QPlainTextEdit::textChanged, this, [this, &family, i] { onTextChanged(family, i); });
    // Validation on leaving the box, and the gotFocus call, apply only to fields that have a
    // check.
    if (family.f.check) guard_->watch(box, [this, &family, i] { return validateText(family, i); });
    if (family.f.check && family.f.gotFocus) guard_->onEnter(box, [&family, i] { family.f.gotFocus(i); });
}

QComboBox* EditorWindow::list(ListFamily& family, int i)
{
    // Created empty; fillLists appends the entries later.
    auto* combo = named(new QComboBox(this), family.f.name, family.f.array, i);
    family.lists[i] = combo;
    connect(combo, &QComboBox::currentIndexChanged, this, [this, &family, i] { onListChanged(family, i); });
    return combo;
}

QCheckBox* EditorWindow::checkBox(CheckFamily& family, int i, const QString& caption)
{
    auto* box = named(new QCheckBox(caption, this), family.f.name, family.f.array, i);
    family.boxes[i] = box;
    connect(box, &QCheckBox::toggled, this, [this, &family, i] { onCheckToggled(family, i); });
    return box;
}

QRadioButton* EditorWindow::option(OptionFamily& family, int i, const Text& code, const QString& caption,
                                   const std::string& objectName)
{
    auto* button = new QRadioButton(caption, this);
    button->setObjectName(QString::fromLatin1(objectName.c_str()));
    button->setAutoFillBackground(true);
    // k is the button's position within its index's options and is captured by its handler. Each
    // index gets its own button group, so options of different indexes do not exclude one another.
    auto& opts = family.options[i];
    const std::size_t k = opts.size();
    opts.push_back({button, code});
    QButtonGroup*& group = family.groups[i];
    if (!group) group = new QButtonGroup(this);
    group->addButton(button);
    connect(button, &QRadioButton::toggled, this, [this, &family, i, k](bool on) {
        // Only the button that turns on reports; the one turning off is ignored.
        if (on) onOptionChosen(family, i, k);
    });
    return button;
}

QPushButton* EditorWindow::makeApplyButton(const QString& caption)
{
    apply_ = new QPushButton(caption, this);
    apply_->setObjectName("Apply");
    connect(apply_, &QPushButton::clicked, this, [this] { Apply_Click(); });
    return apply_;
}

QPushButton* EditorWindow::makeCancelChangesButton(const QString& caption, const char* objectName)
{
    cancel_ = new QPushButton(caption, this);
    cancel_->setObjectName(QString::fromLatin1(objectName));
    // Pressing this button does not validate the box being left, so a wrong entry can still be
    // cancelled.
    guard_->setCausesValidation(cancel_, false);
    connect(cancel_, &QPushButton::clicked, this, [this] { CancelChanges_Click(); });
    return cancel_;
}

QVBoxLayout* EditorWindow::makeButtonColumn(const QString& cancelCaption, const QString& covers,
                                            const char* cancelName, Qt::Alignment coversAlignment)
{
    auto* column = new QVBoxLayout;
    // Each of the two buttons is followed by a caption showing the same covers text.
    for (QPushButton* b : {makeApplyButton(), makeCancelChangesButton(cancelCaption, cancelName)}) {
        column->addWidget(b);
        // The caption takes the column's width and wraps to it.
        QLabel* caption = label(covers, this);
        caption->setWordWrap(true);
        caption->setAlignment(coversAlignment | Qt::AlignTop);
        column->addWidget(caption);
    }
    return column;
}

QComboBox* EditorWindow::makeSelector(QWidget* parent, const char* name, int& current, std::function<void()> show)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    readFirst(combo);  // Tab reaches it before the boxes it selects for
    // The referenced current must outlive the list. An index of -1, as when the list is cleared,
    // changes nothing.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, &current, show = std::move(show)](int index) {
        if (index < 0) return;
        current = combo->itemData(index).toInt();
        // Runs through runAsSelector, so the redisplay's own control changes leave the edit state
        // as the user left it.
        if (show) runAsSelector(show);
    });
    return combo;
}

QListWidget* EditorWindow::makePickList(QWidget* parent, const char* name, std::function<void()> picked)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Clicking the list does not validate the box being left. picked must not be empty, since a
    // double click calls it.
    guard_->setCausesValidation(list, false);
    connect(list, &QListWidget::itemDoubleClicked, this, [picked = std::move(picked)] { picked(); });
    return list;
}

QLineEdit* EditorWindow::makeCounter(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    // A display box: it has no family, no validator and no handler.
    auto* counter = new EntryBox(parent);
    counter->setObjectName(QString::fromLatin1(name));
    counter->setAlignment(alignment);
    return counter;
}

// ---- Handlers ----------------------------------------------------------------------

void EditorWindow::onTextChanged(TextFamily& family, int i)
{
    // Reads the box, normalises the text as the field asks, writes the working copy, marks the
    // box, and records which field and index were edited last.
    const TextField& f = family.f;
    QWidget* box = family.box(i);
    if (!box) return;
    QString q = readText(box);
    if (hasNonLatin1(q)) {
        // Only a multi-line box can get here (line edits refuse such input):
        // take the characters out again; the write runs this handler anew.
        QString clean;
        for (QChar c : q)
            if (c.unicode() <= 0xFF) clean += c;
        if (auto* pe = qobject_cast<QPlainTextEdit*>(box)) pe->setPlainText(clean);
        return;
    }
    const Text raw = fromQt(q);
    // Trimming and upper-casing apply to the working value. With colourByRawText, the mark
    // compares the untrimmed text, so " 12" against a stored "12" shows as changed.
    Text value = f.trim ? trimBlanks(raw) : raw;
    if (f.upperCase) value = toUpperAscii(value);
    // Without storesWorking, every index writes its working copy. The mark here uses plain text
    // equality, not differs.
    if (!f.storesWorking || f.storesWorking(i)) {
        const Text& stored = f.stored(i);
        working(stored) = value;
        setMark(box, Mark::TextColour, (f.colourByRawText ? raw : value) != stored);
    }
    // Apply rechecks the family with this code. lastEdited serves Recheck::LastEdited.
    editState_ = f.code;
    family.lastEdited = i;
    if (f.afterChange) f.afterChange(i);
}

void EditorWindow::onListChanged(ListFamily& family, int i)
{
    QComboBox* combo = family.lists[i];
    const int index = combo->currentIndex();
    if (index < 0) return;  // nothing chosen: the working value stays
    const int data = combo->itemData(index).toInt();
    Text value = std::to_string(data);
    // Pads 0..9 to two digits: 7 becomes "07", while 12 and negative values stay as they are.
    if (family.f.value == ListValue::TwoDigitNumber && data >= 0 && data < 10) value = "0" + value;
    const Text& stored = family.f.stored(i);
    working(stored) = value;
    family.lastEdited = i;
    if (family.f.afterClick) family.f.afterClick(i);
    // afterClick runs before the mark is set.
    setMark(combo, family.f.mark, differs(stored, value));
    // An edit state of 0 makes recheck pass at once, so Apply checks no text field after a list,
    // check or option change.
    editState_ = 0;
}

void EditorWindow::onCheckToggled(CheckFamily& family, int i)
{
    QCheckBox* box = family.boxes[i];
    // showCheck treats exactly 1 as ticked, so these two values round-trip.
    const Text value = box->isChecked() ? "1" : "0";
    const Text& stored = family.f.stored(i);
    working(stored) = value;
    family.lastEdited = i;
    if (family.f.afterClick) family.f.afterClick(i);
    setMark(box, Mark::Background, differs(stored, value));
    editState_ = 0;
}

void EditorWindow::onOptionChosen(OptionFamily& family, int i, std::size_t k)
{
    auto& opts = family.options[i];
    const Text& stored = family.f.stored(i);
    working(stored) = opts[k].code;
    family.lastEdited = i;
    if (family.f.afterClick) family.f.afterClick(i);
    // Only the chosen button can be marked, and only when its code differs from the stored one.
    // Every other option is cleared.
    for (std::size_t j = 0; j < opts.size(); ++j)
        setMark(opts[j].button, Mark::Background, j == k && opts[k].code != stored);
    editState_ = 0;
}

// ---- Display -------------------------------------------------------------------------

void EditorWindow::writeText(QWidget* box, const Text& value)
{
    // Writes only when the text differs, because setting the text fires the change handler again.
    const QString q = toQt(value);
    if (auto* le = qobject_cast<QLineEdit*>(box)) {
        if (le->text() != q) le->setText(q);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(box)) {
        if (pe->toPlainText() != q) pe->setPlainText(q);
    }
}

void EditorWindow::selectByPosition(QComboBox* combo, const Text& number)
{
    // Positions are 1-based: "3" selects the third entry. "0" or a number past the end selects
    // nothing, and onListChanged leaves the working copy unchanged for that.
    const std::int64_t n = numericValue(number);
    const int index = n >= 1 && n <= combo->count() ? static_cast<int>(n - 1) : -1;
    if (combo->currentIndex() != index) combo->setCurrentIndex(index);
}

void EditorWindow::showText(TextFamily& family, int i)
{
    if (QWidget* box = family.box(i)) writeText(box, working(family.f.stored(i)));
}

void EditorWindow::showList(ListFamily& family, int i)
{
    auto it = family.lists.find(i);
    if (it == family.lists.end()) return;
    const Text& value = working(family.f.stored(i));
    if (family.f.show == ListShow::ByPosition)
        selectByPosition(it->second, value);
    else
        SelectComboByItemData(it->second, value);
}

void EditorWindow::showCheck(CheckFamily& family, int i)
{
    auto it = family.boxes.find(i);
    if (it == family.boxes.end()) return;
    // Only the value 1 ticks the box, so "2" shows unticked.
    const bool on = numericValue(working(family.f.stored(i))) == 1;
    if (it->second->isChecked() != on) it->second->setChecked(on);
}

void EditorWindow::showOption(OptionFamily& family, int i)
{
    auto it = family.options.find(i);
    if (it == family.options.end()) return;
    const Text& value = working(family.f.stored(i));
    for (auto& o : it->second) {
        if (o.code == value) {
            if (!o.button->isChecked()) o.button->setChecked(true);
            return;
        }
    }
    // No option stands for the value: none is shown chosen.
    QButtonGroup* group = family.groups[i];
    group->setExclusive(false);
    for (auto& o : it->second)
        if (o.button->isChecked()) o.button->setChecked(false);
    group->setExclusive(true);
}

void EditorWindow::fillLists()
{
    for (auto& family : lists_) {
        if (!family->f.fill) continue;
        // fill runs once per family, and the same entries go to every list of that family.
        const ListEntries entries = family->f.fill();
        for (auto& [i, combo] : family->lists) appendEntries(combo, entries);
    }
}

void EditorWindow::LoadWorkingCopy()
{
    // Discards every pending edit: each working value becomes its stored value again.
    for (const Item& it : items_) working_[it.stored] = *it.stored;
}

void EditorWindow::ShowWorkingCopy()
{
    // Writing to a control fires its handler, which stores the same value again, marks the control
    // and sets the edit state. That is why the callers reset the colours and the edit state
    // afterwards.
    for (auto& f : texts_)
        for (auto& [i, box] : f->boxes) showText(*f, i);
    for (auto& f : lists_)
        for (auto& [i, combo] : f->lists) showList(*f, i);
    for (auto& f : checks_)
        for (auto& [i, box] : f->boxes) showCheck(*f, i);
    for (auto& f : optionFamilies_)
        for (auto& [i, opts] : f->options) showOption(*f, i);
}

void EditorWindow::ResetChangeColors()
{
    for (auto& f : texts_)
        for (auto& [i, box] : f->boxes) setTextColour(box, UnchangedText);
    for (auto& f : lists_)
        for (auto& [i, combo] : f->lists) {
            setBackColour(combo, UnchangedBack);
            if (f->f.mark == Mark::TextColour) setTextColour(combo, UnchangedText);
        }
    for (auto& f : checks_)
        for (auto& [i, box] : f->boxes) setBackColour(box, UnchangedBack);
    for (auto& f : optionFamilies_)
        for (auto& [i, opts] : f->options)
            for (auto& o : opts) setBackColour(o.button, UnchangedBack);
    // Text colours are reset only where the window asks for it.
    if (blackTextOnReset) blackText();
}

void EditorWindow::blackText()
{
    for (auto& f : texts_)
        for (auto& [i, box] : f->boxes) setTextColour(box, UnchangedText);
    for (auto& f : lists_)
        for (auto& [i, combo] : f->lists) setTextColour(combo, UnchangedText);
    for (auto& f : checks_)
        for (auto& [i, box] : f->boxes) setTextColour(box, UnchangedText);
}

// Under Propagate, exceptions pass through. Under SkipStep, a failing step is dropped and loading
// goes on. Otherwise, the first failure is reported once and every later step is skipped, because
// loadStopped_ stays set.
void EditorWindow::step(const std::function<void()>& fn)
{
    if (loadStopped_) return;
    if (loadFailure == LoadFailure::Propagate) {
        fn();
        return;
    }
    try {
        fn();
    } catch (const std::exception&) {
        if (loadFailure == LoadFailure::SkipStep) return;  // loading goes on with the next step
        loadStopped_ = true;
        ShowSystemError(objectName().toStdString(), "Form_Load", "", "");
    }
}

void EditorWindow::runAsSelector(const std::function<void()>& redisplay)
{
    // The edit state is saved before the redisplay and restored after it, so Apply still rechecks
    // the field the user edited last.
    SavedEditState = editState_;
    redisplay();
    editState_ = SavedEditState;
}

// ---- Checks, Apply, Cancel Changes ---------------------------------------------------

void EditorWindow::showMessage(const std::string& title, const std::string& text)
{
    MessageBoxSpec box;
    box.title = title;
    box.text = text;
    box.buttons = Buttons::OK;
    box.icon = Icon::Exclamation;
    prompts().messageBox(box);
}

// Replaces a blank entry with the field's default, which fires the change handler and updates the
// working copy. A check result of 0 passes. Any other result shows the message and keeps the focus
// in the box.
bool EditorWindow::validateText(TextFamily& family, int i)
{
    const TextField& f = family.f;
    QWidget* box = family.box(i);
    if (!box || !f.check || !guard_) return true;
    {
        ValidationGuard::Busy busy(*guard_);
        // Blank means empty after trimming, so "   " also takes the default.
        if (trimBlanks(fromQt(readText(box))).empty()) writeText(box, f.emptyDefault);
        if (f.showWorkingOnLeave) writeText(box, working(f.stored(i)));
        if (f.check(i, working(f.stored(i))) == 0) return true;
        showMessage(f.title ? f.title(i) : std::string(), f.prompt ? f.prompt(i) : std::string());
    }
    guard_->holdFocus(box);
    return false;
}

// Returns the first text family with this code that also has a check.
TextFamily* EditorWindow::familyOfCode(std::int16_t code)
{
    for (auto& f : texts_)
        if (f->f.code == code && f->f.check) return f.get();
    return nullptr;
}

TextFamily* EditorWindow::textFamilyNamed(const std::string& name)
{
    for (auto& f : texts_)
        if (f->f.name == name) return f.get();
    return nullptr;
}

ListFamily* EditorWindow::listFamilyNamed(const std::string& name)
{
    for (auto& f : lists_)
        if (f->f.name == name) return f.get();
    return nullptr;
}

// Single always means index 1. A result of 0 makes recheck skip the field.
int EditorWindow::recheckIndex(const TextFamily& family) const
{
    switch (family.f.recheck) {
    case Recheck::CurrentIndex: return CurrentIndex;
    case Recheck::LastEdited: return family.lastEdited;
    case Recheck::Single: return 1;
    }
    return 0;
}

bool EditorWindow::recheck(std::int16_t code)
{
    // 0 follows a list, check or option change, and -1 follows Apply or Cancel; neither has a
    // field to recheck.
    if (code <= 0) return true;
    TextFamily* family = familyOfCode(code);
    if (!family) return true;
    const int i = recheckIndex(*family);
    return i < 1 || validateText(*family, i);
}

void EditorWindow::DoApply() { Apply_Click(); }

// The order matters: recheck the last edited field, let beforeStore veto, store only the values
// that differ (setting their flag and dirty, and clearing DataSaved), then reload through
// afterApply. Under numberItem, "05" against "5" is not stored and sets no flag.
void EditorWindow::Apply_Click()
{
    if (!recheck(editState_)) {
        showMessage("APPLY FAIL", "Changes were NOT applied due to errors");
        return;
    }
    if (!beforeStore()) return;
    Declarations& s = store();
    for (const Item& it : items_) {
        const Text& value = working_[it.stored];
        if (!differs(*it.stored, value)) continue;
        *it.flag = true;
        *it.dirty = true;
        s.DataSaved = false;
        *it.stored = value;
    }
    afterApply();
}

bool EditorWindow::beforeStore() { return true; }

// Reloads from the store, redisplays, clears the marks the redisplay left, and only then clears
// the edit state the handlers set.
void EditorWindow::afterApply()
{
    LoadWorkingCopy();
    ShowWorkingCopy();
    ResetChangeColors();
    editState_ = -1;
}

// Any answer other than Yes leaves the edits as they are.
void EditorWindow::CancelChanges_Click()
{
    MessageBoxSpec box;
    box.title = cancelTitle_;
    box.text = cancelSentence_ + "\r\n\r\nYes to proceed, No to return to editing without cancelling";
    box.buttons = Buttons::YesNo;
    box.icon = Icon::Question;
    if (prompts().messageBox(box) != Answer::Yes) return;
    LoadWorkingCopy();
    ShowWorkingCopy();
    ResetChangeColors();
    editState_ = -1;
}

} // namespace pelix
