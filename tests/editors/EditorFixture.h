#pragma once
// Editor windows over the test seams: a real window, shown offscreen and
// active, found by control names; clicks arrive as the platform delivers
// them (the focus moves on the press, then the press and release).

#include "database/Store.h"
#include "support/TestPlatform.h"

#include <QApplication>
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
