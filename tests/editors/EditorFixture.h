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

} // namespace pelix::test
