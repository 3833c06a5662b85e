#pragma once
// Editor windows over the test seams: a real window, shown offscreen and
// active, found by control names; clicks arrive as the platform delivers
// them (the focus moves on the press, then the press and release).

#include "database/Store.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class QLineEdit;
class QComboBox;
class QCheckBox;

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

// The seams of a test that has no fixture of its own to bring them.
class PlatformTest : public ::testing::Test {
protected:
    TestPlatform tp;
};

// One editor window of a test, opened afresh by open() and closed before
// the fixture's seams go; controls are found by name.
template <class Editor, class Base = PlatformTest>
class EditorWindowTest : public Base {
protected:
    void TearDown() override
    {
        w.reset();
        store() = Declarations{};
        Base::TearDown();
    }

    void open()
    {
        w.reset();
        w = std::make_unique<Editor>();
        showActive(w.get());
    }
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return child<T>(w.get(), name);
    }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    void press(const QString& button) { click(control<QWidget>(button)); }
    void apply() { press("Apply"); }

    std::unique_ptr<Editor> w;
};

} // namespace pelix::test
