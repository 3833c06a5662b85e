#pragma once
// The editor tests' one fixture: an editor window over the test seams, on
// its own or on its tab in the main window, shown offscreen and active,
// its controls found by name; clicks arrive as the platform delivers them
// (the focus moves on the press, then the press and release).

#include "database/Store.h"
#include "editors/ui/Editors.h"
#include "link/SerialLink.h"
#include "shell/Startup.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pelix::test {

// A configuration as a load leaves it: every timer value valid,
// DataSaved set.
void fillTimers();

// Loads the loader's full test database (tests/database/fixtures/full.dat,
// copied into the test's folder) as opening it does: every box answered
// No, FileLoaded set.
void loadFullDatabase(TestPlatform& tp);

// A press and release in the middle of the widget, after the focus moved
// as a real click moves it.
void click(QWidget* target);
// Clicks the tab of a tab bar (page changes happen on the press).
void clickTab(QWidget* tabBarOwner, int index);
// Focus into the box and give it a new text, as typing does.
void type(QLineEdit* box, const std::string& text);
// Sends an accelerator (Alt+key) to the window.
void accelerator(QWidget* window, char key);

// Clicks a check box or option button on its indicator (a click in the
// middle of a wide one misses a short caption, as it would on screen).
void tick(QWidget* button);

// Makes a widget the shown, active window so that focus changes happen.
void showActive(QWidget* w);

// Moves the focus around every box of the prompts as a window manager does:
// the box takes the focus (the program's window turns inactive), and after
// it closed the window that was active gets the focus back by a separate,
// later event, delivered by settle() or any later event processing.
// A box that keeps coming back (more than maxBoxes in a row without a
// settle() that ends quietly) fails the test and ends the re-activations,
// so that a loop cannot hang it.
class WindowManagerFocus {
public:
    explicit WindowManagerFocus(ScriptedPrompts& prompts, int maxBoxes = 60);
    ~WindowManagerFocus();
    WindowManagerFocus(const WindowManagerFocus&) = delete;
    WindowManagerFocus& operator=(const WindowManagerFocus&) = delete;

    // Delivers the pending re-activations and whatever they cause.
    void settle();
    // Boxes shown since construction.
    int boxes() const { return boxes_; }

private:
    ScriptedPrompts& prompts_;
    std::unique_ptr<QObject> box_;  // owns the pending re-activation
    QPointer<QWidget> returnTo_;
    int boxes_ = 0;
    int inRow_ = 0;
    int maxBoxes_;
    bool stopped_ = false;
    int depth_ = 0;
};

template <class T>
T* child(const QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << "no control " << name.toStdString();
    return c;
}

// The seams of a test that brings no others.
class PlatformTest : public ::testing::Test {
protected:
    TestPlatform tp;
};

// One editor window of a test, over Seams: the test platform alone, or
// with the simulated controller (LinkTest). open() makes the window on its
// own, afresh each time; host() shows it on its tab in the main window;
// openMain() makes the main window with every editor registered. Whatever
// was opened is closed, the registrations and services of the editors are
// taken away and the store is cleared before the seams go.
template <class Editor = QWidget, class Seams = PlatformTest>
class EditorTest : public Seams {
protected:
    void TearDown() override
    {
        w.reset();
        editor = nullptr;
        main.reset();
        for (int t = 0; t < PelixMain::TabCount; ++t) registerEditor(t, {});
        shellServices() = ShellServices{};
        linkHooks() = LinkHooks{};
        store() = Declarations{};
        Seams::TearDown();
    }

    // A fresh store as the program starts it: its version and every list.
    void startProgram()
    {
        store() = Declarations{};
        ProgramStartup();
    }

    // A new window on its own, loaded from the store as it stands.
    void open()
    {
        w.reset();
        w = std::make_unique<Editor>();
        showActive(w.get());
    }

    // The main window with every editor registered, not yet shown.
    PelixMain& openMain()
    {
        registerEditors();
        main = std::make_unique<PelixMain>();
        return *main;
    }

    // Values a hosted test wants stored before the editors load.
    virtual void fill() {}

    // The editor behind `tab`, chosen after a load so that it reaches the
    // other editors as the program does: on a fresh store, every timer
    // value valid and then what fill() stores.
    void host(EditorTab tab)
    {
        store() = Declarations{};
        openMain();
        fillTimers();
        fill();
        store().FileLoaded = true;
        store().DataSaved = true;
        showActive(main.get());
        main->runAfterLoadSteps(false);
        main->selectTab(tab);
        editor = qobject_cast<Editor*>(main->editor(tab, false));
        ASSERT_NE(editor, nullptr);
    }

    // Controls of the window on its own, else of the hosted one.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return child<T>(w ? w.get() : editor, name);
    }
    // The short form: a text box unless told otherwise.
    template <class T = QLineEdit>
    T* c(const QString& name) const
    {
        return control<T>(name);
    }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    void press(const QString& button) { click(control<QWidget>(button)); }
    void apply() { press("Apply"); }

    std::unique_ptr<Editor> w;
    Editor* editor = nullptr;
    std::unique_ptr<PelixMain> main;
};

} // namespace pelix::test
