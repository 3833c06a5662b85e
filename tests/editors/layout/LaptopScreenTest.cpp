// The programmer on a laptop's screen: with the full test database loaded,
// every tab fits 1024 x 768 with its Apply and Cancel Changes buttons in
// view, a smaller screen scrolls the page instead of cutting it, and every
// text stays readable on its window's colour. A wider screen shows every
// caption of the Macros editor's page tabs; boxes are as wide as what they
// hold, and Apply keeps its place from tab to tab.

#include "editors/EditorFixture.h"

#include "database/Store.h"
#include "editors/macro/ui/frmUnlock.h"
#include "editors/ui/Controls.h"
#include "editors/ui/EditorWindow.h"
#include "platform/QtPrompts.h"
#include "platform/QtWindows.h"
#include "shell/EditorTabs.h"
#include "shell/ui/PelixMain.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace pelix::test {
namespace {

constexpr int Border = 4;  // a window manager's frame at the sides and bottom

QRect screenArea(int screen) { return QGuiApplication::screens().at(screen)->availableGeometry(); }

// The window with its frame, placed where the window is moved to: a title
// bar above the window, a thin border around it.
QRect framed(const QWidget& w)
{
    const int titleBar = w.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QRect(w.pos(), w.size() + QSize(2 * Border, titleBar + Border));
}

// Shown whole: not hidden, not clipped by a parent or the window's edge.
::testing::AssertionResult shownWhole(const QWidget* w)
{
    if (!w) return ::testing::AssertionFailure() << "no such control";
    if (!w->isVisible()) return ::testing::AssertionFailure() << w->objectName().toStdString() << " hidden";
    if (w->visibleRegion().boundingRect() != w->rect())
        return ::testing::AssertionFailure() << w->objectName().toStdString() << " cut";
    return ::testing::AssertionSuccess();
}

class LaptopScreenTest : public EditorTest<> {
protected:
    void SetUp() override { store() = Declarations{}; }

    // The main window, placed at `left` (pixels), with the full test
    // database loaded as File, Open leaves it.
    void start(int left = 0)
    {
        const int twipsLeft = left * 15;
        tp.desktop.folder.write("pelix.ini", "[Main]\r\nWindow Width=12960\r\nWindow Height=6225\r\nWindow Top=0\r\n"
                                             "Window Left=" + std::to_string(twipsLeft) + "\r\nWindow State=0\r\n");
        openMain().show();
        loadFullDatabase(tp);
        if (HasFatalFailure()) return;
        tp.prompts.setLenient(true, Answer::No);
        main->runAfterLoadSteps(true);
        QCoreApplication::processEvents();
    }

    EditorWindow* show(EditorTab tab)
    {
        main->selectTab(tab);
        QCoreApplication::processEvents();
        return qobject_cast<EditorWindow*>(main->editor(tab, false));
    }
};

TEST_F(LaptopScreenTest, EveryTabFitsTheScreenWithItsButtonsInView)
{
    start();
    const QRect screen = screenArea(0);
    // Visited in an order that has the tallest pages early: the window
    // never keeps a size that a later tab cannot use.
    using enum EditorTab;
    for (EditorTab t : {Macros, PortSwitches, Timers, Courtesy, Scheduler, Analog, ID, MessageMacros, DTMF,
                        Alarms_Remote, SpecialCodes, Macros}) {
        const char* tab = editorTab(t).windowName;
        EditorWindow* ed = show(t);
        ASSERT_NE(ed, nullptr) << tab;
        EXPECT_EQ(main->currentTab(), tabIndex(t));
        EXPECT_TRUE(screen.contains(framed(*main))) << "tab " << tab;
        EXPECT_LE(main->minimumSize().height(), screen.height()) << tab;
        EXPECT_TRUE(shownWhole(ed->applyButton())) << "tab " << tab;
        EXPECT_TRUE(shownWhole(ed->cancelChangesButton())) << "tab " << tab;
        if (t == Macros) EXPECT_TRUE(shownWhole(ed->findChild<QPushButton*>("Erase")));
        // The whole page shows: nothing to scroll on this screen.
        auto* area = ed->findChild<QScrollArea*>("ControlsArea");
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "tab " << tab;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "tab " << tab;
    }
}

TEST_F(LaptopScreenTest, OnASmallerScreenThePageScrollsAndTheButtonsStay)
{
    start(screenArea(1).x() + 20);
    const QRect screen = screenArea(1);
    for (EditorTab t : {EditorTab::Macros, EditorTab::PortSwitches, EditorTab::SpecialCodes, EditorTab::Timers}) {
        const char* tab = editorTab(t).windowName;
        EditorWindow* ed = show(t);
        ASSERT_NE(ed, nullptr);
        EXPECT_TRUE(screen.contains(framed(*main))) << "tab " << tab;
        EXPECT_LE(main->minimumSize().width(), screen.width()) << tab;
        EXPECT_LE(main->minimumSize().height(), screen.height()) << tab;
        EXPECT_TRUE(shownWhole(ed->applyButton())) << "tab " << tab;
        EXPECT_TRUE(shownWhole(ed->cancelChangesButton())) << "tab " << tab;
    }
    // The macros are taller than this screen: their page scrolls.
    auto* area = show(EditorTab::Macros)->findChild<QScrollArea*>("ControlsArea");
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

TEST_F(LaptopScreenTest, TheUnlockWindowFitsTheScreen)
{
    start();
    frmUnlock unlock(main.get());
    unlock.show();
    QCoreApplication::processEvents();
    const QRect frame = framed(unlock);
    EXPECT_LE(frame.width(), screenArea(0).width());
    EXPECT_LE(frame.height(), screenArea(0).height());
    for (const char* name : {"cmdSend", "cmdSave", "cmdRecord", "cmdCancel", "cmdClose"})
        EXPECT_TRUE(shownWhole(unlock.findChild<QPushButton*>(name))) << name;
}

// Every tab of the bar in view whole: no scroll arrows, no caption cut.
::testing::AssertionResult everyTabWhole(const QTabBar* bar)
{
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        if (arrow->isVisible()) return ::testing::AssertionFailure() << "scroll arrows shown";
    for (int i = 0; i < bar->count(); ++i)
        if (!bar->rect().contains(bar->tabRect(i)))
            return ::testing::AssertionFailure() << "tab \"" << bar->tabText(i).toStdString() << "\" cut";
    return ::testing::AssertionSuccess();
}

TEST_F(LaptopScreenTest, OnAWideScreenEveryMacroPageCaptionIsWhole)
{
    start(screenArea(2).x() + 20);
    EditorWindow* ed = show(EditorTab::Macros);
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(screenArea(2).contains(framed(*main)));
    auto* pages = ed->findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(everyTabWhole(pages->tabBar()));
    EXPECT_TRUE(shownWhole(pages->tabBar()));
    // Still so after the other tabs were visited and on the way back.
    for (const EditorTabRow& row : kEditorTabs) show(row.tab);
    show(EditorTab::Macros);
    EXPECT_TRUE(everyTabWhole(pages->tabBar()));
}

// The pages shown after each of `times` presses of a key at the focused
// control.
std::vector<int> pagesByKey(QTabWidget* pages, int times, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    std::vector<int> seen;
    for (int k = 0; k < times; ++k) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
        // The tab of the page shown is scrolled into view.
        const QTabBar* bar = pages->tabBar();
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(pages->currentIndex())))
            << "tab " << bar->tabText(pages->currentIndex()).toStdString() << " out of view";
        seen.push_back(pages->currentIndex());
    }
    return seen;
}

TEST_F(LaptopScreenTest, EveryMacroPageIsReachedByKeyboardOnALaptop)
{
    start();
    EditorWindow* ed = show(EditorTab::Macros);
    ASSERT_NE(ed, nullptr);
    showActive(main.get());
    auto* pages = ed->findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(pages, nullptr);
    const int n = pages->count();
    std::vector<int> up, down;  // 1 .. n-1, n-2 .. 0
    for (int i = 1; i < n; ++i) up.push_back(i);
    for (int i = n - 2; i >= 0; --i) down.push_back(i);
    // Ctrl+Tab from a box of the page, round to the first again, and back
    // with Ctrl+Shift+Tab.
    ed->findChild<QLineEdit*>("MacroCodeSet(1)")->setFocus();
    QCoreApplication::processEvents();
    std::vector<int> round = up;
    round.push_back(0);
    EXPECT_EQ(pagesByKey(pages, n, Qt::Key_Tab, Qt::ControlModifier), round);
    std::vector<int> back(round.rbegin() + 1, round.rend());
    back.push_back(0);
    EXPECT_EQ(pagesByKey(pages, n, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), back);
    // The arrow keys on the tab strip of the pages.
    pages->setCurrentIndex(0);
    pages->tabBar()->setFocus();
    EXPECT_EQ(pagesByKey(pages, n - 1, Qt::Key_Right), up);
    EXPECT_EQ(pagesByKey(pages, n - 1, Qt::Key_Left), down);
}

TEST_F(LaptopScreenTest, BoxesAreAsWideAsWhatTheyHold)
{
    start();
    for (const EditorTabRow& row : kEditorTabs) {
        QWidget* ed = show(row.tab);
        // Every page of the editor's page tabs, as laid out when shown.
        auto* pages = ed->findChild<QTabWidget*>();
        for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
            if (pages) {
                if (!pages->isTabEnabled(page)) continue;
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
            }
            for (QLineEdit* box : ed->findChildren<QLineEdit*>()) {
                if (!box->isVisibleTo(ed) || qobject_cast<QComboBox*>(box->parentWidget())) continue;
                // The text it holds, or a number of up to six characters; or
                // the least width the editor gave it.
                const int text = static_cast<int>(box->text().size());
                const int need = std::max({widthToShow(box, std::max(6, text)), widthToShow(box, box->text()),
                                           box->minimumWidth()});
                EXPECT_LE(box->width(), need + box->fontMetrics().averageCharWidth() * 4)
                    << row.windowName << ": " << box->objectName().toStdString() << " \"" << box->text().toStdString()
                    << '"';
            }
        }
    }
    // The Timers tab's global page: three-digit boxes.
    QWidget* timers = show(EditorTab::Timers);
    auto* fan = timers->findChild<QLineEdit*>("FanTimer");
    ASSERT_NE(fan, nullptr);
    EXPECT_LT(fan->width(), 100);
}

TEST_F(LaptopScreenTest, ApplyKeepsItsPlaceOnEveryTab)
{
    start();
    // Once every tab was shown the window has its size; Apply and the
    // column then stay where they are from tab to tab.
    for (const EditorTabRow& row : kEditorTabs) show(row.tab);
    std::set<int> lefts, widths, columns;
    for (const EditorTabRow& row : kEditorTabs) {
        EditorWindow* ed = show(row.tab);
        QPushButton* apply = ed->applyButton();
        lefts.insert(apply->mapTo(main.get(), QPoint(0, 0)).x());
        widths.insert(apply->width());
        columns.insert(ed->cancelChangesButton()->width());
        // Its buttons' captions show whole, bold ones too.
        for (QPushButton* b : {apply, ed->cancelChangesButton()}) {
            EXPECT_TRUE(shownWhole(b)) << row.windowName;
            const QString caption = QString(b->text()).remove(QLatin1Char('&'));
            EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(caption) + 8)
                << row.windowName << ": " << caption.toStdString();
        }
    }
    EXPECT_EQ(lefts.size(), 1u);
    EXPECT_EQ(widths.size(), 1u);
    EXPECT_EQ(columns.size(), 1u);
}

// The colour a widget's text is drawn on: its own panel, or the nearest
// window or control below it that paints one.
QColor backgroundOf(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
    return Qt::white;
}

// Every caption, frame caption, check box and option text of a window,
// as shown and as shown greyed out, against what it is drawn on.
void expectReadable(const QWidget* window, const std::string& what)
{
    int texts = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool caption = qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) ||
                             qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
        if (!caption) continue;
        ++texts;
        const QColor back = backgroundOf(w);
        for (auto group : {QPalette::Active, QPalette::Disabled}) {
            const QColor text = w->palette().color(group, QPalette::WindowText);
            EXPECT_GE(contrastRatio(text, back), ReadableContrast)
                << what << ": " << w->metaObject()->className() << " " << w->objectName().toStdString()
                << (group == QPalette::Disabled ? " greyed out" : "") << ", text " << text.name().toStdString()
                << " on " << back.name().toStdString();
        }
    }
    EXPECT_GT(texts, 0) << what;
}

TEST_F(LaptopScreenTest, EveryTextReadsWellOnItsWindowsColour)
{
    start();
    for (const EditorTabRow& row : kEditorTabs) expectReadable(show(row.tab), std::string("tab ") + row.windowName);
    frmUnlock unlock(main.get());
    expectReadable(&unlock, "unlock window");
    // The alarms window keeps its dark colour, with light captions on it.
    QWidget* alarms = main->editor(EditorTab::Alarms_Remote, false);
    EXPECT_EQ(alarms->palette().color(QPalette::Window), vbColour(0x404080));
}

TEST_F(LaptopScreenTest, CaptionsShowSingleBlanksAndBoxesTheirLongestValue)
{
    start();
    for (const EditorTabRow& row : kEditorTabs) {
        const char* tab = row.windowName;
        QWidget* ed = show(row.tab);
        for (QLabel* l : ed->findChildren<QLabel*>())
            EXPECT_FALSE(l->text().trimmed().contains("  ")) << "tab " << tab << ": \"" << l->text().toStdString() << '"';
        // Lists show their longest entry whole ("November").
        for (QComboBox* c : ed->findChildren<QComboBox*>())
            if (c->isVisibleTo(ed))
                EXPECT_GE(c->width(), c->sizeHint().width()) << "tab " << tab << ": " << c->objectName().toStdString();
    }
    QWidget* codes = show(EditorTab::SpecialCodes);
    EXPECT_NE(codes->findChild<QLabel*>(), nullptr);
    for (const char* name : {"AutoDialNumberSet", "TollRestrictSet"}) {
        auto* box = codes->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name;
        const int sixteen = box->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('0')));
        EXPECT_GE(box->width(), sixteen + 8) << name;
    }
}

TEST_F(LaptopScreenTest, MessageBoxesAreAsWideAsTheirTitles)
{
    struct Case {
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"Selective Update", "Update Complete"},
        {"Unapplied Special Codes/Autopatch Changes", "Short."},
        {"ALARM/REMOTE BASE CANCEL CHANGES", "Yes?"},
        {"Wait", "Please wait while I finish the current operation"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QMessageBox> box(QtPrompts::buildMessageBox({c.title, c.text, Buttons::OK, Icon::Information, 0},
                                                                    nullptr));
        box->show();
        QCoreApplication::processEvents();
        EXPECT_GE(box->width(), titleBarWidth(*box)) << c.title;
        box->hide();
    }
}

} // namespace
} // namespace pelix::test
