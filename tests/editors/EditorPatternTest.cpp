// The pattern's bindings that the timers editor does not use: a selector,
// option buttons, a multi-line upper-case box, Latin-1 at the widget edge.

#include "EditorFixture.h"

#include "editors/ui/EditorWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelix::test {

namespace {

// A small editor: the first delay of tone 1 or 2 behind a selector, a
// code typed in upper case, and an option pair.
class DemoEditor : public EditorWindow {
public:
    // Registers each stored value with its change flag, then builds the controls. The working copy
    // is loaded and shown only after every family is bound. EditState is set to -1 last; the first
    // test expects it to stay -1 while the selector changes with no edit.
    DemoEditor()
        : EditorWindow(nullptr, {.windowName = "Demo",
                                 .editState = store().CourtesyEditState,
                                 .dirty = store().CourtesyDirty,
                                 .cancelSentence = "Cancel the demo",
                                 .cancelTitle = "DEMO CANCEL CHANGES"})
    {
        Declarations& s = store();
        // Each tone's first delay has its own Segment1Changed flag, so an Apply after editing tone
        // 2 sets only Segment1Changed(2).
        for (int t = 1; t <= 2; ++t) item(s.Delay1(t), s.Segment1Changed(t));
        item(s.Lock, s.NewLockChanged);
        item(s.PLAccess(1), s.PLAccessChanged(1));
        item(s.DTMFEnable(1), s.DTMFEnableChanged(1));

        auto* l = new QVBoxLayout(this);
        selector = new QComboBox(this);
        selector->setObjectName("ToneSelect");
        selector->addItems({"1", "2"});
        l->addWidget(selector);
        // A selector change sets CurrentIndex (index 1 gives tone 2) and re-shows box 1 from the
        // working copy. An edit made under one tone therefore survives a switch away and back.
        connect(selector, &QComboBox::currentIndexChanged, this, [this](int index) {
            runAsSelector([this, index] {
                CurrentIndex = index + 1;
                showText(*delay, 1);
            });
        });
        // The stored lambda reads CurrentIndex on each call, so the single box edits whichever
        // tone is selected. The code 5 is the edit state that a typed change leaves, as the first
        // test expects.
        delay = &textFamily({.name = "Delay1Set", .code = 5,
                             .stored = [this](int) -> Text& { return store().Delay1(CurrentIndex); },
                             .array = false, .check = numberOrNone(0, 255),
                             .prompt = between("Delay invalid, must be between ", 0, 255),
                             .title = fixedTitle("Delay")});
        l->addWidget(textBox(*delay, 1));
        TextFamily& code = textFamily({.name = "LockSet", .code = 6, .stored = scalar(s.Lock), .array = false,
                                       .numeric = false, .upperCase = true, .emptyDefault = ""});
        auto* multi = new QPlainTextEdit(this);
        multi->setObjectName("LockSet");
        // The upper-case code family is bound to a multi-line QPlainTextEdit instead of a line
        // edit.
        bindTextBox(code, 1, multi);
        l->addWidget(multi);
        OptionFamily& pl = optionFamily({.name = "PLOption", .stored = scalar(s.PLAccess(1))});
        l->addWidget(option(pl, 1, "0", "Carrier", "PLOption(0)"));
        l->addWidget(option(pl, 1, "1", "Tone & Carrier", "PLOption(1)"));
        // A second pair in the same frame.
        OptionFamily& dtmf = optionFamily({.name = "DTMFOption", .stored = scalar(s.DTMFEnable(1))});
        // A second option pair in the same layout; the second test checks that choosing a PL
        // option leaves the DTMF choice checked.
        l->addWidget(option(dtmf, 1, "0", "Off", "DTMFOption(0)"));
        l->addWidget(option(dtmf, 1, "1", "On", "DTMFOption(1)"));
        l->addWidget(makeApplyButton());
        l->addWidget(makeCancelChangesButton());
        LoadWorkingCopy();
        ShowWorkingCopy();
        ResetChangeColors();
        EditState() = -1;
    }

    QComboBox* selector = nullptr;
    TextFamily* delay = nullptr;
};

class EditorPatternTest : public EditorTest<DemoEditor> {
protected:
    void SetUp() override
    {
        // The store is filled before open(), because the window loads its working copy from the
        // store when it is constructed.
        store() = Declarations{};
        Declarations& s = store();
        s.Delay1(1) = "10";
        s.Delay1(2) = "20";
        s.Lock = "AB";
        s.PLAccess(1) = "0";
        s.DTMFEnable(1) = "1";
        s.DataSaved = true;
        open();
    }

    QLineEdit* delayBox() const { return child<QLineEdit>(w.get(), "Delay1Set"); }
    QRadioButton* opt(int k) const { return child<QRadioButton>(w.get(), QString("PLOption(%1)").arg(k)); }
};

TEST_F(EditorPatternTest, SelectorKeepsTheEditStateAndTheWorkingCopy)
{
    EXPECT_EQ(delayBox()->text(), "10");
    w->selector->setCurrentIndex(1);
    EXPECT_EQ(delayBox()->text(), "20");
    EXPECT_EQ(store().CourtesyEditState, -1);

    type(delayBox(), "21");
    w->selector->setCurrentIndex(0);
    EXPECT_EQ(delayBox()->text(), "10");
    // After typing "21" under tone 2, switching tones leaves the edit state at the delay family's
    // code 5.
    EXPECT_EQ(store().CourtesyEditState, 5);
    w->selector->setCurrentIndex(1);
    EXPECT_EQ(delayBox()->text(), "21");
    EXPECT_EQ(textColour(delayBox()), ChangedColour);

    // DoApply writes the working copy to the store. It marks tone 2's flag only, clears DataSaved
    // and sets the dirty flag.
    w->DoApply();
    EXPECT_EQ(store().Delay1(2), "21");
    EXPECT_TRUE(store().Segment1Changed(2));
    EXPECT_FALSE(store().Segment1Changed(1));
    EXPECT_FALSE(store().DataSaved);
    EXPECT_TRUE(store().CourtesyDirty);
}

TEST_F(EditorPatternTest, OptionPairMarksTheChosenAndWhitensItsPartner)
{
    EXPECT_TRUE(opt(0)->isChecked());
    auto* dtmfOn = child<QRadioButton>(w.get(), "DTMFOption(1)");
    EXPECT_TRUE(dtmfOn->isChecked());
    opt(1)->setChecked(true);
    EXPECT_TRUE(dtmfOn->isChecked());
    EXPECT_EQ(w->working(store().PLAccess(1)), "1");
    EXPECT_EQ(backColour(opt(1)), ChangedColour);
    EXPECT_EQ(backColour(opt(0)), UnchangedBack);
    EXPECT_EQ(store().CourtesyEditState, 0);
    // Choosing the stored value again whitens both buttons of the pair.
    opt(0)->setChecked(true);
    EXPECT_EQ(backColour(opt(0)), UnchangedBack);
    EXPECT_EQ(backColour(opt(1)), UnchangedBack);

    // A stored value no option stands for shows none chosen and is kept.
    store().PLAccess(1) = "7";
    // Answering Yes to the cancel prompt reloads from the store, where "7" matches neither option,
    // so neither button is shown checked.
    tp.prompts.expect("DEMO CANCEL CHANGES", Answer::Yes);
    click(w->cancelChangesButton());
    EXPECT_FALSE(opt(0)->isChecked());
    EXPECT_FALSE(opt(1)->isChecked());
    EXPECT_EQ(w->working(store().PLAccess(1)), "7");
    EXPECT_TRUE(dtmfOn->isChecked());
}

TEST_F(EditorPatternTest, TextCrossesTheWidgetEdgeAsLatin1)
{
    auto* multi = child<QPlainTextEdit>(w.get(), "LockSet");
    // The UTF-8 text is trimmed and upper-cased in ASCII, and the é becomes the single Latin-1
    // byte 0xE9.
    multi->setPlainText(QString::fromUtf8(" c\xc3\xa9 "));  // " cé "
    EXPECT_EQ(w->working(store().Lock), "C\xE9");       // trimmed, ASCII upper case, one byte
    // The euro sign has no Latin-1 byte; it is refused and removed from the box.
    multi->setPlainText(QString::fromUtf8("d\xe2\x82\xac"));  // "d€": the euro sign is refused
    EXPECT_EQ(multi->toPlainText(), "d");
    EXPECT_EQ(w->working(store().Lock), "D");

    delayBox()->setFocus();
    delayBox()->selectAll();
    // Inserting the euro over the selected "10" is refused as well, and the text stays "10".
    delayBox()->insert(QString::fromUtf8("\xe2\x82\xac"));
    EXPECT_EQ(delayBox()->text(), "10");
}

} // namespace
} // namespace pelix::test

namespace pelix::test {
namespace {

// Loading step by step: a step that fails is left (SkipStep), ends the
// window's creation (Propagate), or shows the system error box and leaves
// the steps after it (ReportAndStop).
class StepsEditor : public EditorWindow {
public:
    explicit StepsEditor(LoadFailure policy)
        : EditorWindow(nullptr, {.windowName = "Steps",
                                 .editState = store().CourtesyEditState,
                                 .dirty = store().CourtesyDirty,
                                 .cancelSentence = "",
                                 .cancelTitle = ""})
    {
        // The policy is set before the steps are registered. Step 2 always throws, so each policy
        // is judged by whether step 3 runs.
        loadFailure = policy;
        step([this] { ran.push_back(1); });
        step([] { throw std::runtime_error("step 2"); });
        step([this] { ran.push_back(3); });
    }
    std::vector<int> ran;
};

TEST(EditorLoadSteps, AFailingStepFollowsTheEditorsPolicy)
{
    TestPlatform tp;
    // SkipStep: step 2 is left out and steps 1 and 3 run.
    EXPECT_EQ(StepsEditor(EditorWindow::LoadFailure::SkipStep).ran, (std::vector<int>{1, 3}));
    EXPECT_THROW(StepsEditor(EditorWindow::LoadFailure::Propagate), std::runtime_error);
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Steps: Form_Load");
    // ReportAndStop: the system error box names "Steps: Form_Load", and only step 1 has run.
    EXPECT_EQ(StepsEditor(EditorWindow::LoadFailure::ReportAndStop).ran, (std::vector<int>{1}));
    tp.prompts.verify();
}

// Reset with and without black text: a list marked by its background gets
// its text blackened only where the editor asks for it.
class ResetEditor : public EditorWindow {
public:
    explicit ResetEditor(bool black) : EditorWindow(nullptr, TabIdentity{EditorTab::Courtesy, store().CourtesyDirty})
    {
        blackTextOnReset = black;
        ListFamily& f = listFamily(
            {.name = "MacroList", .stored = scalar(store().Lock), .fill = [] { return ListEntries{}; }, .array = false});
        combo = list(f, 1);
    }
    void reset() { ResetChangeColors(); }
    QComboBox* combo = nullptr;
};

TEST(EditorReset, BlackTextOnlyWhereTheEditorAsks)
{
    TestPlatform tp;
    for (bool black : {false, true}) {
        ResetEditor e(black);
        // Both colours are set to the changed colour; a reset always restores the background, but
        // turns the text black only when blackTextOnReset is set.
        setTextColour(e.combo, ChangedColour);
        setBackColour(e.combo, ChangedColour);
        e.reset();
        EXPECT_EQ(backColour(e.combo), UnchangedBack) << black;
        EXPECT_EQ(textColour(e.combo), black ? UnchangedText : ChangedColour) << black;
    }
}

} // namespace
} // namespace pelix::test
