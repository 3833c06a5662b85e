// The DTMF memories editor: the memory count, the empty-slot text, the
// key-string rewrite and checks, the terminator rules, the parameters.

#include "editors/EditorFixture.h"

#include "editors/macro/ui/DTMF.h"
#include "shell/Startup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace pelix::test {

namespace {

class DTMFMemoriesTest : public EditorTest<DTMF> {
protected:
    void SetUp() override
    {
        startProgram();
        Declarations& s = store();
        for (int n = 1; n <= 50; ++n) s.DTMFMemory(n) = "NONE STORED";
        s.DTMFMemory(2) = "1 2 3";
        s.DTMFMemory(30) = "9 9";
        s.DTMFDur = "100";
        s.DTMFDelay = "50";
        s.Terminator = "#";
        s.DataSaved = true;
    }
    QLineEdit* memory(int n) const { return box(QString("DTMFSet(%1)").arg(n)); }
    // Leaves the box for the duration box, which causes validation.
    void leave() { click(box("DTMFDurSet")); }
};

TEST_F(DTMFMemoriesTest, MemoryCountFollowsTheRealTimeClockOption)
{
    open();
    auto* tabs = child<QTabWidget>(w.get(), "SSTab1");
    EXPECT_EQ(tabs->tabText(0), "1 - 20");
    EXPECT_EQ(tabs->tabText(1), "21 -40");
    EXPECT_EQ(tabs->tabText(2), "41-50");
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_FALSE(tabs->isTabEnabled(2));
    EXPECT_EQ(w->memoryCount(), 20);
    EXPECT_EQ(memory(2)->text(), "1 2 3");
    EXPECT_EQ(memory(30)->text(), "");  // not loaded
    // Memories above the count are neither compared nor stored.
    store().DTMFMemory(30) = "garbage";
    type(memory(1), "5");
    apply();
    EXPECT_EQ(store().DTMFMemory(1), "5");
    EXPECT_EQ(store().DTMFMemory(30), "garbage");
    EXPECT_FALSE(store().DTMFMemoryChanged(30));

    store().HasRTC = true;
    open();
    EXPECT_TRUE(tabs = child<QTabWidget>(w.get(), "SSTab1"));
    EXPECT_TRUE(tabs->isTabEnabled(2));
    EXPECT_EQ(w->memoryCount(), 50);
    EXPECT_EQ(memory(30)->text(), "garbage");
}

TEST_F(DTMFMemoriesTest, AnEmptySlotIsBlankedWhileFocusedAndComesBack)
{
    open();
    click(memory(5));
    EXPECT_EQ(memory(5)->text(), "");
    EXPECT_EQ(store().DTMFEditState, DTMF::MemoryCode);
    leave();
    EXPECT_EQ(memory(5)->text(), "NONE STORED");
    EXPECT_EQ(store().DTMFEditState, DTMF::MemoryCode);
    apply();
    EXPECT_FALSE(store().DTMFMemoryChanged(5));
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(DTMFMemoriesTest, KeyStringsAreSpacedAndChecked)
{
    struct Case { const char* typed; const char* shown; bool passes; const char* counter; };
    const Case cases[] = {
        {"12#*a", "1 2 # * A", true, "5"},
        {"1234567890", "1 2 3 4 5 6 7 8 9 0", true, "10"},
        {"12345678901", "1 2 3 4 5 6 7 8 9 0 1", false, "11"},
        {"1E", "1 E", false, "1"},
    };
    store().Terminator = "D";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        type(memory(3), c.typed);
        if (!c.passes)
            tp.prompts.expect("DTMF Memory 3")
                .withText("Invalid DTMF String or DTMF String contains more characters than 10")
                .withIcon(Icon::Exclamation);
        leave();
        tp.prompts.verify();
        EXPECT_EQ(memory(3)->text().toStdString(), c.shown);
        EXPECT_EQ(QApplication::focusWidget(), c.passes ? box("DTMFDurSet") : memory(3));
        EXPECT_EQ(box("DigitCounter")->text().toStdString(), c.counter);
    }
}

TEST_F(DTMFMemoriesTest, TerminatorRules)
{
    // The terminator in force: a warning, then accepted (leaving the box
    // for Apply warns, and so does Apply's own re-check).
    open();
    type(memory(1), "1#");
    for (int k = 0; k < 2; ++k)
        tp.prompts.expect("DTMF Strings")
            .withText("*** WARNING  WARNING  WARNING ***\r\nThe DTMF string contains the character that is presently "
                      "defined as your DTMF Terminator ('#')\r\n\r\nChange the Terminator before trying to upload "
                      "the new DTMF strings or else change the DTMF strings");
    apply();
    tp.prompts.verify();
    EXPECT_EQ(store().DTMFMemory(1), "1 #");

    // A new terminator waiting to be sent: refused.
    store().NewTerminator = "c";
    open();
    type(memory(1), "1C");
    tp.prompts.expect("DTMF Memory 1").containing("('C')");
    leave();
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), memory(1));
    tp.prompts.expect("DTMF Memory 1").containing("('C')");
    tp.prompts.expect("APPLY FAIL");
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(store().DTMFMemory(1), "1 #");
}

// The focus moves as on a desktop: a box takes it, and the window gets it
// back by a later activation.
TEST_F(DTMFMemoriesTest, MemoriesHoldingTheTerminatorWarnOnceEachAndNeverLoop)
{
    Declarations& s = store();
    s.DTMFMemory(1) = "1 #";
    s.DTMFMemory(2) = "2 #";
    open();
    WindowManagerFocus wm(tp.prompts);
    auto warning = [&] { tp.prompts.expect("DTMF Strings").containing("('#')"); };

    // Clicks through two memories that hold it, then a plain one.
    click(memory(1));
    wm.settle();
    warning();
    click(memory(2));
    wm.settle();
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), memory(2));
    warning();
    click(memory(3));
    wm.settle();
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), memory(3));

    // Typed into a memory and left by Tab: one warning, the focus goes on.
    QTest::keyClicks(memory(3), "12#*a");
    warning();
    QTest::keyClick(memory(3), Qt::Key_Tab);
    wm.settle();
    tp.prompts.verify();
    EXPECT_EQ(memory(3)->text(), "1 2 # * A");
    EXPECT_EQ(QApplication::focusWidget(), memory(4));
    EXPECT_EQ(wm.boxes(), 3);

    // A page change leaves the box once, and the move to the new page's
    // first box does not check it again.
    s.HasRTC = true;
    s.DTMFMemory(20) = "#";
    open();
    WindowManagerFocus wm2(tp.prompts);
    click(memory(20));
    wm2.settle();
    warning();
    clickTab(child<QTabWidget>(w.get(), "SSTab1"), 1);
    wm2.settle();
    tp.prompts.verify();
    EXPECT_EQ(wm2.boxes(), 1);
}

// An empty slot blanked as the focus arrives is never left blank by a
// refused move: the focus never arrived.
TEST_F(DTMFMemoriesTest, AnEmptySlotEnteredThroughARefusedMoveKeepsItsText)
{
    open();
    WindowManagerFocus wm(tp.prompts);
    type(memory(3), "1E");
    tp.prompts.expect("DTMF Memory 3");
    click(memory(5));
    wm.settle();
    tp.prompts.verify();
    EXPECT_EQ(QApplication::focusWidget(), memory(3));
    EXPECT_EQ(memory(5)->text(), "NONE STORED");
    type(memory(3), "12");
    click(box("DTMFDurSet"));
    wm.settle();
    apply();
    wm.settle();
    EXPECT_EQ(store().DTMFMemory(3), "1 2");
    EXPECT_EQ(store().DTMFMemory(5), "NONE STORED");
    EXPECT_FALSE(store().DTMFMemoryChanged(5));
}

TEST_F(DTMFMemoriesTest, DurationAndDelay)
{
    struct Case { const char* box; const char* value; const char* title; const char* shown; };
    const Case cases[] = {
        {"DTMFDurSet", "0", "DTMF Paramters: Duration", "0"},
        {"DTMFDurSet", "256", "DTMF Paramters: Duration", "256"},
        {"DTMFDurSet", "", nullptr, "1"},
        {"DTMFDelaySet", "0", "DTMF Paramters: Delay", "0"},
        {"DTMFDelaySet", "255", nullptr, "255"},
        {"DTMFDelaySet", "", nullptr, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.value + "'");
        open();
        type(box(c.box), c.value);
        if (c.title) {
            const std::string what = std::string(c.title).substr(std::string("DTMF Paramters: ").size());
            tp.prompts.expect(c.title).withText("DTMF Paramaters: " + what +
                                                " is invalid.  Must be integer number between 1 and 255");
        }
        click(memory(1));
        tp.prompts.verify();
        EXPECT_EQ(box(c.box)->text().toStdString(), c.shown);
    }
    // Digits only.
    open();
    click(box("DTMFDurSet"));
    QTest::keyClicks(box("DTMFDurSet"), "x");
    EXPECT_EQ(box("DTMFDurSet")->text(), "100");
}

TEST_F(DTMFMemoriesTest, KeyListInsertsAtTheCaretOfTheCurrentMemory)
{
    open();
    click(memory(2));
    memory(2)->setCursorPosition(memory(2)->text().size());
    auto* keys = child<QListWidget>(w.get(), "DTMFList");
    ASSERT_EQ(keys->count(), 16);
    QListWidgetItem* hash = keys->findItems("#", Qt::MatchExactly).front();
    keys->setCurrentItem(hash);
    emit keys->itemDoubleClicked(hash);
    EXPECT_EQ(memory(2)->text(), "1 2 3 #");
    EXPECT_EQ(box("DigitCounter")->text(), "4");
    EXPECT_EQ(store().DTMFEditState, DTMF::MemoryCode);
}

} // namespace
} // namespace pelix::test
