// Every editor on the full test database, inside the main window, with the
// focus moving as on a desktop (message boxes take it, the window gets it
// back later): one pass through the boxes of every page click after click,
// one Tab after Tab. Each box clicked or tabbed to gets the focus and keeps
// it, no box comes back, no warning repeats without end, and Apply after
// the pass changes nothing in the configuration.

#include "EditorFixture.h"
#include "TabWalk.h"

#include "shell/EditorTabs.h"
#include "shell/ui/PelixMain.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <set>

namespace pelix::test {
namespace {

// The editable boxes of the page shown, in the order of the focus chain.
std::vector<QLineEdit*> boxesShown(QWidget* editor)
{
    std::vector<QLineEdit*> out;
    for (QLineEdit* b : editor->findChildren<QLineEdit*>())
        if (!b->objectName().isEmpty() && b->isVisible() && b->isEnabled() && !b->isReadOnly() &&
            (b->focusPolicy() & Qt::ClickFocus))
            out.push_back(b);
    return out;
}

class FullDatabaseWalk : public EditorTest<>, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        store() = Declarations{};
        openMain();  // starts with the configuration cleared
        loadFullDatabase(tp);
        if (HasFatalFailure()) return;
        tp.prompts.setLenient(true, Answer::No);
        store().DataSaved = true;  // as the open command leaves it
        showActive(main.get());
        main->runAfterLoadSteps(false);
        main->selectTab(GetParam());
        editor = main->editor(GetParam(), false);
        ASSERT_NE(editor, nullptr);
        QApplication::processEvents();
    }

    // Each page of the editor's tab control (or the editor alone) in turn.
    template <class Fn>
    void forEachPage(WindowManagerFocus& wm, Fn fn)
    {
        auto* tabs = editor->findChild<QTabWidget*>("SSTab1");
        const int pages = tabs ? tabs->count() : 1;
        for (int p = 0; p < pages; ++p) {
            if (tabs) {
                if (!tabs->isTabEnabled(p) || !tabs->isTabVisible(p)) continue;
                clickTab(tabs, p);
                wm.settle();
                if (tabs->currentIndex() != p) {
                    ADD_FAILURE() << "page " << p << " could not be shown";
                    continue;
                }
            }
            SCOPED_TRACE("page " + std::to_string(p));
            fn();
        }
    }
};

TEST_P(FullDatabaseWalk, EveryBoxOnceByClickAndByTabAndApplyChangesNothing)
{
    const Declarations loaded = store();
    WindowManagerFocus wm(tp.prompts);
    int left = 0;

    // Click after click.
    forEachPage(wm, [&] {
        for (QLineEdit* b : boxesShown(editor)) {
            click(b);
            wm.settle();
            ++left;
            EXPECT_EQ(QApplication::focusWidget(), b) << "clicked " << b->objectName().toStdString();
        }
    });

    // Tab after Tab, from the first box of each page, until the focus leaves
    // the page's boxes or reaches one it has been in already.
    forEachPage(wm, [&] {
        const std::vector<QLineEdit*> boxes = boxesShown(editor);
        if (boxes.empty()) return;
        click(boxes.front());
        wm.settle();
        std::set<QWidget*> been{boxes.front()};
        QWidget* at = boxes.front();
        for (int step = 0; step < 200; ++step) {
            QTest::keyClick(at, Qt::Key_Tab);
            wm.settle();
            ++left;
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            ASSERT_NE(now, at) << at->objectName().toStdString() << " kept the focus";
            if (!editor->isAncestorOf(now) || been.count(now)) break;
            been.insert(now);
            at = now;
        }
    });

    // Warnings come at most once per box left.
    EXPECT_LE(wm.boxes(), left);

    // The walk edited nothing: Apply stores nothing, sets no flag and leaves
    // DataSaved as it was.
    auto* apply = editor->findChild<QWidget*>("Apply");
    ASSERT_NE(apply, nullptr);
    click(apply);
    wm.settle();
    Declarations expected = loaded;
    const Declarations& now = store();
    for (const EditorTabRow& row : kEditorTabs) expected.*row.editState = now.*row.editState;
    EXPECT_TRUE(now == expected);
    EXPECT_TRUE(now.DataSaved);
}

// Each page by Tab from the main window's tab strip: every control of the
// page once, in reading order, then Apply, Cancel Changes and the other
// buttons of the column, then out of the editor.
TEST_P(FullDatabaseWalk, TabReachesEveryControlOfEachPageInReadingOrderBeforeTheButtons)
{
    WindowManagerFocus wm(tp.prompts);
    auto* strip = main->findChild<QWidget*>("SSTabEx2");
    ASSERT_NE(strip, nullptr);
    auto* area = editor->findChild<QWidget*>("ControlsArea");
    ASSERT_NE(area, nullptr);
    forEachPage(wm, [&] {
        strip->setFocus(Qt::TabFocusReason);
        wm.settle();
        const std::vector<QWidget*> seq = tabThrough(editor, [&] { wm.settle(); });
        const auto onPage = [&](QWidget* w) { return area->isAncestorOf(w); };
        const auto firstButton = std::find_if_not(seq.begin(), seq.end(), onPage);
        const std::vector<QWidget*> page(seq.begin(), firstButton);
        const std::vector<QWidget*> buttons(firstButton, seq.end());
        EXPECT_TRUE(std::none_of(buttons.begin(), buttons.end(), onPage))
            << "a control of the page after the buttons: " << namesOf(seq);
        EXPECT_TRUE(reachesEach(page, tabStops(area)));
        std::vector<QWidget*> column;
        for (QWidget* w : tabStops(editor))
            if (!onPage(w)) column.push_back(w);
        EXPECT_TRUE(reachesEach(buttons, column));
        ASSERT_FALSE(buttons.empty());
        EXPECT_EQ(buttons.front()->objectName(), "Apply");
        EXPECT_TRUE(inReadingOrder(seq, editor));
    });
}

INSTANTIATE_TEST_SUITE_P(Tabs, FullDatabaseWalk, ::testing::Range(0, PelixMain::TabCount));

} // namespace
} // namespace pelix::test
