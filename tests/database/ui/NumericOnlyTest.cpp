/*
 * Checks that SetNumericOnly makes a QLineEdit refuse typed characters other than digits, while
 * editing keys, setText and pasting still change the text. The helpers deliver key events with
 * sendEvent, so each event is handled before the next statement and the following text check sees
 * its effect. main selects Qt's offscreen platform before the QApplication is built, so the tests
 * need no display.
 */
#include "database/ui/NumericOnlyQt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdlib>

namespace pelix {
namespace {

// Types text into the box one key press at a time, as a keyboard would.
void type(QLineEdit& box, const QString& text)
{
    for (QChar c : text) {
        // The key code is unknown, and only the event's text carries the character.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box, &release);
    }
}

void press(QLineEdit& box, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(&box, &event);
}

TEST(NumericOnlyTest, TypedNonDigitsAreRefused)
{
    QLineEdit box;
    SetNumericOnly(&box);
    // Letters, a blank, a minus, a dot and an accented letter are all dropped.
    type(box, QStringLiteral("12a3 -.x4") + QChar(0xE9));
    EXPECT_EQ(box.text(), "1234");
}

TEST(NumericOnlyTest, EditingKeysStillWork)
{
    QLineEdit box;
    SetNumericOnly(&box);
    type(box, "123");
    // Backspace carries a control character as text and must still delete.
    press(box, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    EXPECT_EQ(box.text(), "12");
    // Home moves the cursor to the start, so the 9 is inserted before the 12.
    press(box, Qt::Key_Home, Qt::NoModifier, QString());
    type(box, "9");
    EXPECT_EQ(box.text(), "912");
}

TEST(NumericOnlyTest, ProgrammaticAndPastedTextIsLeftAlone)
{
    QLineEdit box;
    SetNumericOnly(&box);
    box.setText("NONE");
    EXPECT_EQ(box.text(), "NONE");

    box.clear();
    QGuiApplication::clipboard()->setText("ab12");
    // Ctrl+V pastes the clipboard, and the non-digits in it stay.
    press(box, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    // ASSERT stops the test if the clipboard did not keep the text, since the paste check would
    // then prove nothing.
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "ab12");
    EXPECT_EQ(box.text(), "ab12");
}

TEST(NumericOnlyTest, CallingAgainIsHarmlessAndOtherBoxesAreUntouched)
{
    QLineEdit box;
    QLineEdit other;
    for (int i = 0; i < 5; ++i) SetNumericOnly(&box);
    // A null box is accepted without effect.
    SetNumericOnly(nullptr);
    type(box, "4b2");
    type(other, "4b2");
    EXPECT_EQ(box.text(), "42");
    EXPECT_EQ(other.text(), "4b2");
    // However often it is called, the box gains exactly one child object more than an untouched
    // box.
    EXPECT_EQ(box.children().size(), other.children().size() + 1);
}

} // namespace
} // namespace pelix

int main(int argc, char** argv)
{
    // The last argument 1 overwrites any value already in the environment; it must be set before
    // QApplication starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
