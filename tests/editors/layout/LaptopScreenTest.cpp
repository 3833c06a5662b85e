// The programmer on a laptop's screen: with the full test database loaded,
// every tab fits 1024 x 768 with its Apply and Cancel Changes buttons in
// view, a smaller screen scrolls the page instead of cutting it, and every
// text stays readable on its window's colour.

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

#include <gtest/gtest.h>

#include <memory>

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
