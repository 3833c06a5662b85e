/*
 * Implements the editor tests' helpers. fillTimers writes valid timer values into the shared
 * store. loadFullDatabase copies the full test database into the test's folder and loads it with
 * every box answered No. The input helpers drive widgets through QTest, so focus moves as a real
 * click moves it. WindowManagerFocus hooks the prompts' shown and closed callbacks: it deactivates
 * the window while a box is up and gives the window back its activation through a zero-delay
 * timer, which settle() or any later event processing delivers.
 */
#include "EditorFixture.h"

#include "database/Loader.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <QTabBar>
#include <QTest>

namespace pelix::test {

// A configuration as a load leaves it: every timer value valid.
void fillTimers()
{
    Declarations& s = store();
    for (int p = 1; p <= 3; ++p) {
        s.HangTime1(p) = "10";
        s.HangTime2(p) = "20";
        s.HangTime3(p) = "30";
        s.TimeOut(p) = "180";
        s.TOTReset(p) = "1";
        s.TOTResetTimer(p) = "50";
        s.IIDTime(p) = "10";
        s.PIDTime(p) = "2";
        s.InActiveTime(p) = "30";
        s.InActivityMacro(p) = "05";
        s.DTMFTime(p) = "30";
        s.CTCSSTime(p) = "20";
        s.KerchunkTime(p) = "500";
        s.KerchunkTimeout(p) = "10";
        s.IDSpeakTime(p) = "60";
        s.AnnounceTime(p) = "600";
        s.TailMessageNum(p) = "1";
        s.TailCounter(p) = "5";
        // Ports 1 to 3 get the same timer values, except for these message numbers, which carry
        // the port: for p = 2 they are "02", "12" and "22".
        s.P1MessageNum(p) = "0" + std::to_string(p);
        s.P2MessageNum(p) = "1" + std::to_string(p);
        s.P3MessageNum(p) = "2" + std::to_string(p);
        s.AuxTime(p) = "100";
    }
    for (int i = 1; i <= 6; ++i) {
        s.GeneralTimer(i) = "0";
        s.GeneralTimerMacro(i) = "01";
    }
    s.FanTime = "5";
    s.FanSelect = "1";
    s.XmtDelay = "200";
    s.TimeoutLink = "0";
    s.DataSaved = true;
}

void loadFullDatabase(TestPlatform& tp)
{
    const std::string bytes = readFile(PELIX_FULL_DAT);
    // An ASSERT in a void helper returns only from the helper, so callers check HasFatalFailure
    // afterwards, as the ChangeFlags fixture's SetUp does.
    ASSERT_FALSE(bytes.empty());
    store().DatFilePath = tp.desktop.folder.write("full.dat", bytes);
    // Lenient mode is on only around the load; it is switched off afterwards so that a later
    // unexpected box fails the test again.
    tp.prompts.setLenient(true, Answer::No);
    FileLoad();
    tp.prompts.setLenient(false);
    ASSERT_TRUE(store().FileLoaded);
}

void click(QWidget* target)
{
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton);
}

void clickTab(QWidget* owner, int index)
{
    QTabBar* bar = qobject_cast<QTabBar*>(owner);
    // Accepts either the tab bar itself or a widget that contains one, and presses the centre of
    // the chosen tab's rectangle.
    if (!bar) bar = owner->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void type(QLineEdit* box, const std::string& text)
{
    ASSERT_NE(box, nullptr);
    click(box);
    // The click first moves the focus into the box, as typing would; the text is then set as
    // Latin-1 bytes.
    box->setText(QString::fromLatin1(text.c_str()));
}

void accelerator(QWidget* window, char key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    // The letter maps to a Qt key by its offset from 'a', e.g. 'f' gives Key_A + 5, Key_F; it goes
    // to the focused widget, or to the window if nothing has focus.
    QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (key - 'a')), Qt::AltModifier);
}

void tick(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    // An x of 8 lands on the indicator at the left edge rather than in the middle of a wide
    // caption.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

void showActive(QWidget* w)
{
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    // Processing events here delivers the activation and focus events before the test goes on.
    QApplication::processEvents();
}

WindowManagerFocus::WindowManagerFocus(ScriptedPrompts& prompts, int maxBoxes)
    : prompts_(prompts), box_(std::make_unique<QObject>()), maxBoxes_(maxBoxes)
{
    prompts_.onBoxShown = [this] {
        ++boxes_;
        // depth_ counts nested boxes; only the outermost box records the window to return to and
        // clears the activation.
        if (depth_++ > 0) return;
        QWidget* active = QApplication::activeWindow();
        if (active) returnTo_ = active;
        // The box is active now: the window has no focus.
        QApplication::setActiveWindow(nullptr);
    };
    prompts_.onBoxClosed = [this] {
        if (--depth_ > 0) return;
        // inRow_ counts outermost closes since the last quiet settle(); past maxBoxes_ the test
        // fails once, and re-activations stop for good.
        if (++inRow_ > maxBoxes_) {
            if (!stopped_) ADD_FAILURE() << "message boxes keep coming back: " << inRow_ << " in a row";
            stopped_ = true;
            return;
        }
        // The QPointer skips a window destroyed before the timer fires, and tying the timer to
        // box_ drops it when this object goes.
        QPointer<QWidget> back = returnTo_;
        QTimer::singleShot(0, box_.get(), [this, back] {
            if (!stopped_ && back) QApplication::setActiveWindow(back);
        });
    };
}

WindowManagerFocus::~WindowManagerFocus()
{
    // The lambdas capture this, so they are removed before the object is destroyed.
    prompts_.onBoxShown = nullptr;
    prompts_.onBoxClosed = nullptr;
}

void WindowManagerFocus::settle()
{
    for (;;) {
        const int before = boxes_;
        // Events are processed twice per round, and rounds repeat while new boxes appear; inRow_
        // is reset only once a round shows none.
        QApplication::processEvents();
        QApplication::processEvents();
        if (boxes_ == before || stopped_) break;
    }
    inRow_ = 0;
}

} // namespace pelix::test
