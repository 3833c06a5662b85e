// The upload window and the Upload command, offscreen, against the
// simulated controller.

#include "database/Settings.h"
#include "link/DirectCommands.h"
#include "link/ui/UpdateDialog.h"
#include "link/ui/UploadCommandQt.h"
#include "shell/ShellSettings.h"

#include "link/UploadFixture.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace pelix;
using namespace pelix::test;

namespace {

// Members are built before this body runs, so the dialog already exists when the data file path
// and FileLoaded are set. It can only see them through what it reads later. The data file holds an
// Unlock section whose terminator is #.
class UpdateWindow : public UploadTest {
protected:
    UpdateWindow()
    {
        store().DatFilePath = dir.write("u.dat", "[Unlock]\r\nTerminator=#\r\n");
        store().FileLoaded = true;
    }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    QProgressBar* bar() { return dialog.findChild<QProgressBar*>("ProgressBar1"); }
    QString percent() { return dialog.findChild<QLabel*>("PercentProgress")->text(); }
    // True when the simulated controller has received exactly this command at any point so far.
    bool sent(const std::string& command)
    {
        const auto& c = sim.model.commands();
        return std::find(c.begin(), c.end(), command) != c.end();
    }
    std::string geometryKey() { return ReadSetting("Update", "Window Width", pelixIniPath()); }

    TempDir dir;
    UpdateDialog dialog;
};

// When the question is answered No, nothing is sent, but the totals are still set: 703 steps bare,
// 90 more with RTC, 307 more with Nalto and 1100 with both. The bar's maximum is always one above
// the total.
TEST_F(UpdateWindow, CompleteTotalsPerOptionSetAndNoSendsNothing)
{
    struct Case {
        bool rtc, nalto;
        int total;
    };
    for (const Case c : {Case{false, false, 703}, Case{true, false, 793}, Case{false, true, 1010}, Case{true, true, 1100}}) {
        store().HasRTC = c.rtc;
        store().HasNalto = c.nalto;
        dialog.show();
        tp.prompts.expect("Send Complete Configuration", Answer::No).withButtons(Buttons::YesNo);
        button("Complete")->click();
        EXPECT_EQ(store().UploadTotalSteps, c.total);
        EXPECT_EQ(bar()->maximum(), c.total + 1);
        EXPECT_EQ(percent(), "0% Complete");
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(sim.received().empty());
}

// The shown percentages match rounding to the nearest whole number. Of 1100 steps, 1 is 0.09% and
// shows 0%, 6 is 0.55% and shows 1%, and 1099 is 99.9% and shows 100%. Steps past the total stay
// at 100%.
TEST_F(UpdateWindow, StepProgressTexts)
{
    store().HasRTC = store().HasNalto = true;
    tp.prompts.expect("Send Complete Configuration", Answer::No);
    button("Complete")->click();
    struct Case {
        int steps;  // made so far
        const char* text;
    };
    int made = 0;
    for (const Case c : {Case{1, "0% Complete"}, Case{6, "1% Complete"}, Case{550, "50% Complete"},
                         Case{1099, "100% Complete"}, Case{1100, "100% Complete"}, Case{1101, "100% Complete"},
                         Case{1105, "100% Complete"}}) {
        // made carries over between cases, so each case adds only the steps needed to reach its
        // cumulative count.
        for (; made < c.steps; ++made) dialog.StepProgress();
        EXPECT_EQ(percent().toStdString(), c.text) << c.steps << " steps";
    }
    // 1105 steps were made, but the bar stops at its maximum of 1101.
    EXPECT_EQ(bar()->value(), 1101);

    // Without a total (a changes-only upload) nothing moves.
    store().UploadTotalSteps = 0;
    bar()->setValue(0);
    dialog.StepProgress();
    EXPECT_EQ(bar()->value(), 0);
}

// A Cancel after a port failure leaves the stored geometry untouched. Once the flag is clear, the
// same Cancel writes it.
TEST_F(UpdateWindow, CancelWritesTheGeometryUnlessThePortFailed)
{
    store().PortError = true;
    button("CloseUpdate")->click();
    EXPECT_EQ(geometryKey(), "");
    store().PortError = false;
    button("CloseUpdate")->click();
    EXPECT_NE(geometryKey(), "");
}

// onPump runs on each clock pump during the reply wait. Once 1*1004 has gone out, Interrupt is
// clicked. That item finishes and clears FanTimeChanged, the fan select item is never sent, and
// UploadInterrupted is reset by the end.
TEST_F(UpdateWindow, InterruptDuringAReplyWaitStopsAfterThatItem)
{
    auto& s = store();
    s.FanTimeChanged = s.FanSelectChanged = true;
    dialog.show();
    // The guard makes the click happen only once, since the hook keeps firing for the rest of the
    // wait.
    bool pressed = false;
    tp.clock.onPump = [&] {
        if (!pressed && sent("1*1004")) {
            pressed = true;
            EXPECT_TRUE(button("Interrupt")->isEnabled());
            EXPECT_FALSE(button("Complete")->isEnabled());
            button("Interrupt")->click();
        }
    };
    // The three prompts are queued in the order they must appear: the confirmation, the wait
    // notice, then the error that ends the walk.
    tp.prompts.expect("Interrupt Update", Answer::Yes).withText("Are you sure you want to interrupt the update?");
    tp.prompts.expect("Wait").withText("Please wait while I finish the current operation");
    tp.prompts.expect("Update Error").containing("An error occurred during the update.");
    button("Update")->click();
    EXPECT_EQ(sim.model.commands(), CommandList{"1*1004"});
    EXPECT_FALSE(s.FanTimeChanged);
    EXPECT_TRUE(s.FanSelectChanged);
    EXPECT_FALSE(s.UploadInterrupted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(UpdateWindow, EscapeAndCloseDoNothingMidWalk)
{
    store().FanTimeChanged = true;
    dialog.show();
    bool tried = false;
    tp.clock.onPump = [&] {
        if (!tried && sent("1*1004")) {
            tried = true;
            // Escape and a refused close() are tried at the same point mid-walk. The walk still
            // runs on to its Update Complete prompt.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            EXPECT_FALSE(dialog.close());
            EXPECT_TRUE(dialog.isVisible());
        }
    };
    tp.prompts.expect("Selective Update").withText("Update Complete");
    button("Update")->click();
    EXPECT_TRUE(tried);
    EXPECT_FALSE(store().FanTimeChanged);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(UpdateWindow, ACompleteUploadShowsBesideTheBarWhatItIsSending)
{
    dialog.show();
    auto* activity = dialog.findChild<QLabel*>("ActivityLabel");
    ASSERT_NE(activity, nullptr);
    QStringList seen;
    // Records each change of the visible, non-empty activity text, skipping repeats, at every pump
    // during the upload's waits.
    tp.clock.onPump = [&] {
        if (activity->isVisible() && !activity->text().isEmpty() &&
            (seen.isEmpty() || seen.back() != activity->text()))
            seen << activity->text();
    };
    tp.prompts.expect("Send Complete Configuration", Answer::Yes);
    tp.prompts.expect("Complete Upload");
    button("Complete")->click();
    ASSERT_GT(seen.size(), 100);
    EXPECT_EQ(seen.front(), "Sending remote-base prefix: 1 command acknowledged, 0:00");
    EXPECT_TRUE(seen.filter("Sending per-port timers: ").size() > 0);
    // The count of acknowledged commands only grows, and the time runs on.
    int last = 0;
    for (const QString& text : seen) {
        // From "Sending remote-base prefix: 1 command acknowledged, 0:00", the part after the
        // first colon and space is "1 command acknowledged, 0:00". Its first word gives 1.
        const int count = text.section(": ", 1).section(' ', 0, 0).toInt();
        EXPECT_GE(count, last) << text.toStdString();
        last = count;
    }
    EXPECT_GT(last, 600);
    // The elapsed time is the last comma-separated field, and by the end it must have moved past
    // 0:00.
    EXPECT_NE(seen.back().section(", ", -1), "0:00");
    EXPECT_TRUE(activity->isHidden());
}

TEST_F(UpdateWindow, InDTMFModeTheLineStaysEmptyThroughTheOpeningAndCountsItemsPlayed)
{
    dtmfMode();
    dialog.show();
    auto* activity = dialog.findChild<QLabel*>("ActivityLabel");
    auto* timer = dialog.findChild<QTimer*>();
    ASSERT_NE(activity, nullptr);
    ASSERT_NE(timer, nullptr);
    QStringList opening;
    QStringList seen;
    // The one-second timer of the line ticks during every wait, the
    // transmitter's opening wait before the first section too.
    tp.clock.onSleep = [&](int) {
        if (!timer->isActive()) return;
        // invokeMethod emits the timeout signal directly, with no real time passing.
        QMetaObject::invokeMethod(timer, "timeout");
        // Texts from before any section has been named go to opening, which must hold only empty
        // texts.
        if (*uploadActivity().section == '\0')
            opening << activity->text();
        else if (!activity->text().isEmpty() && (seen.isEmpty() || seen.back() != activity->text()))
            seen << activity->text();
    };
    tp.prompts.expect("Send Complete Configuration", Answer::Yes);
    tp.prompts.expect("Complete Upload");
    button("Complete")->click();
    ASSERT_FALSE(opening.isEmpty());
    for (const QString& text : opening) EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    ASSERT_GT(seen.size(), 100);
    EXPECT_TRUE(seen.front().startsWith("Sending remote-base prefix: ")) << seen.front().toStdString();
    EXPECT_GT(seen.filter(" items played, ").size(), 100);
    EXPECT_TRUE(seen.filter("acknowledged").isEmpty());
}

// Each transport ends with a reset. Over serial, the last two commands are 1*2*195055 and
// 2*195055. In DTMF mode, the keyed tail is 999#101# plus whatever SendControllerReset plays, and
// DTR ends low.
TEST_F(UpdateWindow, CompleteUploadEndsWithTheResetInEachTransport)
{
    for (bool serial : {true, false}) {
        if (!serial) dtmfMode();
        sim.model.reset();
        sim.clearLogs();
        tones.clear();
        UpdateDialog window;  // the command makes a new window for every upload
        tp.prompts.expect("Send Complete Configuration", Answer::Yes);
        tp.prompts.expect("Complete Upload")
            .withText("Complete Upload Is Done. The Tarvok will now reset.\r\n\r\nPLEASE WAIT UNTIL THE RESET IS "
                      "COMPLETE");
        window.findChild<QPushButton*>("Complete")->click();
        tp.prompts.verify();
        EXPECT_EQ(store().UploadTotalSteps, 0);
        EXPECT_TRUE(window.findChild<QProgressBar*>("ProgressBar1")->isHidden());
        EXPECT_FALSE(sim.isOpen());
        if (serial) {
            const CommandList& c = sim.model.commands();
            ASSERT_GE(c.size(), 2u);
            EXPECT_EQ(c[c.size() - 2], "1*2*195055");
            EXPECT_EQ(c.back(), "2*195055");
        } else {
            // The walk's two closing locks, then unlock port 1 and the reset
            // keys, with no lock after them; the transmitter is released.
            const std::string keys = tones.keyedKeys();
            // Tones are cleared so that the keys of SendControllerReset alone make up the expected
            // reset part.
            tones.clear();
            SendControllerReset();
            const std::string tail = "999#101#" + tones.keys();
            ASSERT_GE(keys.size(), tail.size());
            EXPECT_EQ(keys.substr(keys.size() - tail.size()), tail) << keys;
            EXPECT_FALSE(sim.dtr());
        }
    }
}

// ---- On the screen -------------------------------------------------------------------------
// The test binary has a 1024 x 768 screen and an 800 x 600 one beside it.

QRect screenArea(int screen) { return QGuiApplication::screens().at(screen)->availableGeometry(); }

// The window with the frame a window manager puts around it: a title bar
// above, a thin border at the sides and the bottom.
QRect framed(const QWidget& w)
{
    // The border width in pixels at the sides and bottom; the title bar height comes from the
    // style.
    constexpr int Border = 4;
    return QRect(w.pos(), w.size() + QSize(2 * Border, w.style()->pixelMetric(QStyle::PM_TitleBarHeight) + Border));
}

// For each screen and transport, the size read before show() must not change when the window is
// shown or at any sampled point of a complete upload. The framed window must stay inside the
// available area, and each button must sit at its size-hint width.
TEST_F(UpdateWindow, TheWindowHasItsFinalSizeBeforeItIsShownAndKeepsItThroughACompleteUpload)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    for (int screen : {0, 1}) {
        for (bool serial : {true, false}) {
            const std::string where =
                std::string(screen == 0 ? "1024 x 768" : "800 x 600") + (serial ? ", serial" : ", DTMF");
            serial ? (void)(store().ComPort = 1) : dtmfMode();
            sim.model.reset();
            // The main window fills the screen; the upload window opens over it.
            QWidget main;
            // The main window's area is the screen's available area less 30 px at the top, 8 at
            // the right and 4 at the bottom.
            main.setGeometry(screenArea(screen).adjusted(0, 30, -8, -4));
            main.show();
            UpdateDialog window(&main);
            const QSize size = window.size();
            auto* activity = window.findChild<QLabel*>("ActivityLabel");
            ASSERT_NE(activity, nullptr);
            window.show();
            EXPECT_EQ(window.size(), size) << where;
            // Room for the activity line from the start.
            EXPECT_GE(activity->width(), activity->fontMetrics().horizontalAdvance(
                                             "Sending remote-base memories: 101 commands acknowledged, 0:14"))
                << where;
            EXPECT_TRUE(screenArea(screen).contains(framed(window))) << where << ": " << window.x() << ", "
                                                                     << window.y();
            for (const char* name : {"Update", "Complete", "Interrupt", "CloseUpdate"})
                EXPECT_EQ(window.findChild<QPushButton*>(name)->width(),
                          window.findChild<QPushButton*>(name)->sizeHint().width())
                    << where << ": " << name;
            int looks = 0;
            tp.clock.onPump = [&] {
                // Only every 500th pump is checked (pumps 0, 500, 1000 and so on), while looks
                // counts every pump. The later looks > 100 therefore counts pumps, not checks.
                if (looks++ % 500 != 0) return;
                QCoreApplication::processEvents();
                EXPECT_EQ(window.size(), size) << where << ", " << activity->text().toStdString();
                EXPECT_TRUE(screenArea(screen).contains(framed(window))) << where;
            };
            tp.prompts.expect("Send Complete Configuration", Answer::Yes);
            tp.prompts.expect("Complete Upload");
            window.findChild<QPushButton*>("Complete")->click();
            tp.prompts.verify();
            // Cleared before the lambda's captured locals go out of scope at the end of this pass.
            tp.clock.onPump = nullptr;
            EXPECT_GT(looks, 100) << where;
            EXPECT_EQ(window.size(), size) << where;
        }
    }
}

// The label may be narrower than its text: the dialog keeps its size, and the label stays within
// it and keeps the full string.
TEST_F(UpdateWindow, ALongActivityTextIsCutShortAndNeverWidensTheWindow)
{
    dialog.show();
    auto* activity = dialog.findChild<QLabel*>("ActivityLabel");
    activity->show();
    QCoreApplication::processEvents();
    const QSize size = dialog.size();
    const QString text = "Sending remote-base memories: 101 commands acknowledged, 0:14" + QString(" and on").repeated(40);
    activity->setText(text);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.size(), size);
    EXPECT_LE(activity->geometry().right(), dialog.width());
    EXPECT_GT(activity->fontMetrics().horizontalAdvance(text), activity->width());
    // The whole text stays the label's own.
    EXPECT_EQ(activity->text(), text);
}

TEST_F(UpdateWindow, InterruptLeavesTheWindowWhereItWas)
{
    store().FanTimeChanged = store().FanSelectChanged = true;
    dialog.show();
    const QRect before = dialog.geometry();
    tp.clock.onPump = [&] {
        // Skips pumps until 1*1004 has gone out, and stops clicking once the store reports the
        // interrupt, so the click happens once.
        if (!sent("1*1004") || store().UploadInterrupted) return;
        button("Interrupt")->click();
        EXPECT_EQ(dialog.geometry(), before);
    };
    tp.prompts.expect("Interrupt Update", Answer::Yes);
    tp.prompts.expect("Wait");
    tp.prompts.expect("Update Error");
    button("Update")->click();
    EXPECT_EQ(dialog.size(), before.size());
}

TEST_F(UpdateWindow, AStoredPlaceBeyondASmallerScreenIsBroughtBackOntoIt)
{
    // Left 1600 px, top 700 px: the right part of a wider screen.
    tp.desktop.folder.write("pelix.ini", "[Update]\r\nWindow Left=24000\r\nWindow Top=10500\r\n");
    UpdateDialog window;
    window.show();
    // The stored place lies beyond the 800 x 600 screen's area, and the window must be moved so
    // that its frame fits within it.
    EXPECT_TRUE(screenArea(1).contains(framed(window))) << window.x() << ", " << window.y();
    // A place that fits is kept.
    tp.desktop.folder.write("pelix.ini", "[Update]\r\nWindow Left=1500\r\nWindow Top=1500\r\n");
    UpdateDialog kept;
    // 1500 stored units read as 100 px at fifteen per pixel, and that place fits, so it is kept.
    EXPECT_EQ(kept.pos(), QPoint(100, 100));
}

TEST_F(UpdateWindow, UploadCommandShowsTheWindowOnceAndStopsTheIdleTimer)
{
    store().HasEEPROM = true;
    store().FirmwareFamily = "80";
    store().FirmwareVersion = "800";
    bool shown = false;
    // The command blocks in the modal window, so a zero-time single shot runs inside that loop. It
    // calls the command again, which must do nothing, then closes the window with Cancel.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<UpdateDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        shown = true;
        EXPECT_EQ(window->windowTitle(), "Send To Tarvok");
        // A second start while the first runs does nothing.
        mnuTarvokUpload_Click();
        window->findChild<QPushButton*>("CloseUpdate")->click();
    });
    mnuTarvokUpload_Click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(tp.ticks.isEnabled(1));
    EXPECT_EQ(store().UpdateCheckTimer, 0);
    EXPECT_FALSE(sim.isOpen());
}

} // namespace
