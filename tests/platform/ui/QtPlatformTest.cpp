// The Qt side of the platform seams, on the offscreen platform.

#include "platform/Platform.h"
#include "platform/PlatformQt.h"
#include "platform/QtClock.h"
#include "platform/QtDesktop.h"
#include "platform/QtPrompts.h"
#include "platform/QtSound.h"
#include "platform/QtWindows.h"
#include "support/TestPlatform.h"

#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

using namespace pelix;
using pelix::test::TempDir;

namespace {

// ---- Prompts ------------------------------------------------------------

std::vector<Answer> answersOf(QMessageBox* box)
{
    // Collects the answer stored on each button and sorts it, so the result does not depend on
    // button layout; the expected lists below are written in the enum's sorted order.
    std::vector<Answer> out;
    for (QAbstractButton* b : box->buttons()) out.push_back(static_cast<Answer>(b->property("pelixAnswer").toInt()));
    std::sort(out.begin(), out.end());
    return out;
}

// CRLF becomes LF, plain text keeps "<b>" literal, and default index 1 on Yes/No/Cancel picks the
// No button.
TEST(QtPrompts, BoxCarriesTitleTextButtonsIconAndDefault)
{
    MessageBoxSpec request{"***** Pelix SYSTEM ERROR *****", "Error Number = 5\r\nError = x\r\n\r\n<b>file</b>",
                        Buttons::YesNoCancel, Icon::Critical, 1};
    std::unique_ptr<QMessageBox> box(QtPrompts::buildMessageBox(request, nullptr));
    EXPECT_EQ(box->windowTitle(), "***** Pelix SYSTEM ERROR *****");
    EXPECT_EQ(box->text(), "Error Number = 5\nError = x\n\n<b>file</b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(answersOf(box.get()), (std::vector<Answer>{Answer::Cancel, Answer::Yes, Answer::No}));
    ASSERT_TRUE(box->defaultButton());
    EXPECT_EQ(box->defaultButton()->property("pelixAnswer").toInt(), int(Answer::No));

    // Exclamation maps to Qt's Warning icon.
    const std::pair<Icon, QMessageBox::Icon> icons[] = {{Icon::None, QMessageBox::NoIcon},
                                                        {Icon::Question, QMessageBox::Question},
                                                        {Icon::Exclamation, QMessageBox::Warning},
                                                        {Icon::Information, QMessageBox::Information}};
    for (auto [ours, qt] : icons) {
        std::unique_ptr<QMessageBox> b(QtPrompts::buildMessageBox({"t", "x", Buttons::OK, ours, 0}, nullptr));
        EXPECT_EQ(b->icon(), qt);
    }
    std::unique_ptr<QMessageBox> ari(
        QtPrompts::buildMessageBox({"t", "x", Buttons::AbortRetryIgnore, Icon::None, 2}, nullptr));
    EXPECT_EQ(answersOf(ari.get()), (std::vector<Answer>{Answer::Retry, Answer::Abort, Answer::Ignore}));
    EXPECT_EQ(ari->defaultButton()->property("pelixAnswer").toInt(), int(Answer::Ignore));
}

TEST(QtPrompts, EveryButtonIsTheRightStandardButtonAndAnswersItself)
{
    const std::map<Answer, QMessageBox::StandardButton> standard = {
        {Answer::OK, QMessageBox::Ok},       {Answer::Cancel, QMessageBox::Cancel}, {Answer::Yes, QMessageBox::Yes},
        {Answer::No, QMessageBox::No},       {Answer::Retry, QMessageBox::Retry},   {Answer::Abort, QMessageBox::Abort},
        {Answer::Ignore, QMessageBox::Ignore}};
    // For every button set and every index: the box has exactly those buttons, each is a real
    // standard button, index i makes it the default, and clicking it makes answerOf report that
    // answer.
    for (Buttons buttons : {Buttons::OK, Buttons::OKCancel, Buttons::YesNo, Buttons::YesNoCancel, Buttons::RetryCancel,
                            Buttons::AbortRetryIgnore}) {
        const auto& answers = buttonAnswers(buttons);
        for (size_t i = 0; i < answers.size(); ++i) {
            std::unique_ptr<QMessageBox> box(
                QtPrompts::buildMessageBox({"t", "x", buttons, Icon::None, int(i)}, nullptr));
            ASSERT_EQ(box->buttons().size(), qsizetype(answers.size()));
            QAbstractButton* b = box->button(standard.at(answers[i]));
            ASSERT_TRUE(b) << int(buttons) << " lacks button " << i;
            EXPECT_EQ(box->defaultButton(), b);
            b->click();
            EXPECT_EQ(QtPrompts::answerOf(box.get()), answers[i]);
        }
    }
}

// Sends the key straight to the widget, with no need for it to be focused or active.
void pressEscape(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// A Yes/No box has no safe answer for Escape, so neither Escape nor close ends it; only a button
// click does.
TEST(QtPrompts, EscapeNeverAnswersNo)
{
    std::unique_ptr<QMessageBox> yesNo(QtPrompts::buildMessageBox({"Save Database", "x", Buttons::YesNo}, nullptr));
    yesNo->show();
    pressEscape(yesNo.get());
    yesNo->close();
    EXPECT_TRUE(yesNo->isVisible()) << "Escape or the close button ended a Yes/No box";
    EXPECT_EQ(yesNo->clickedButton(), nullptr);
    yesNo->buttons().at(0)->click();
    EXPECT_FALSE(yesNo->isVisible());

    std::unique_ptr<QMessageBox> okCancel(QtPrompts::buildMessageBox({"t", "x", Buttons::OKCancel}, nullptr));
    okCancel->show();
    pressEscape(okCancel.get());
    EXPECT_FALSE(okCancel->isVisible());
    EXPECT_EQ(QtPrompts::answerOf(okCancel.get()), Answer::Cancel);
}

// Each button set is tried both with Escape and with close.
TEST(QtPrompts, EscapeAndTheCloseButtonAnswerAsTheBoxAllows)
{
    // nullopt: the box stays open.
    const std::pair<Buttons, std::optional<Answer>> cases[] = {
        {Buttons::OK, Answer::OK},          {Buttons::OKCancel, Answer::Cancel},
        {Buttons::YesNo, std::nullopt},     {Buttons::YesNoCancel, Answer::Cancel},
        {Buttons::RetryCancel, Answer::Cancel}, {Buttons::AbortRetryIgnore, std::nullopt},
    };
    for (auto [buttons, expected] : cases) {
        for (bool viaClose : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(buttons) << (viaClose ? " close" : " escape"));
            std::unique_ptr<QMessageBox> box(QtPrompts::buildMessageBox({"t", "x", buttons, Icon::None, 0}, nullptr));
            box->show();
            // Escape reaches the focused button first and goes on to the box.
            if (viaClose) box->close();
            else pressEscape(box->defaultButton());
            // A box that has to stay open has no clicked button either.
            EXPECT_EQ(box->isVisible(), !expected.has_value());
            if (expected) EXPECT_EQ(QtPrompts::answerOf(box.get()), *expected);
            else EXPECT_EQ(box->clickedButton(), nullptr);
        }
    }
}

TEST(QtPrompts, MessageBoxReturnsTheButtonPressed)
{
    QtPrompts prompts;
    QString seenTitle;
    // A zero timer fires inside messageBox's modal loop, so it can inspect the live box and click
    // Retry.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        seenTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            if (b->property("pelixAnswer").toInt() == int(Answer::Retry)) b->click();
    });
    EXPECT_EQ(prompts.messageBox({"Upload \xE9", "Try again?", Buttons::RetryCancel, Icon::Exclamation, 0}),
              Answer::Retry);
    // The title is read as Latin-1, so byte 0xE9 becomes one character.
    EXPECT_EQ(seenTitle, QString::fromLatin1("Upload \xE9"));
}

// The window each box of `prompts` is shown on, answering it at once.
QWidget* parentOfNextBox(QtPrompts& prompts, bool inputBox)
{
    // A non-null sentinel, so a box shown with no parent can be told apart from no box at all; the
    // reference capture is fine because the timer runs during the call below.
    QWidget* parent = reinterpret_cast<QWidget*>(1);
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        parent = box->parentWidget();
        if (auto* d = qobject_cast<QDialog*>(box)) d->done(QDialog::Rejected);
    });
    if (inputBox)
        prompts.inputBox("Enter Firmware Version", "Version", "");
    else
        prompts.messageBox({"VERSION DIFFERENCE", "second", Buttons::OK, Icon::Exclamation, 0});
    return parent;
}

// With no active window, a box goes to the topmost visible dialog of the main window, else the
// main window; a dialog that was only shown and hidden does not count, nor does the notice window.
TEST(QtPrompts, ABoxThatFollowsAnotherBelongsToTheWindowInFront)
{
    QtPrompts prompts;
    QMainWindow main;
    main.setObjectName("main");
    main.show();
    QDialog closed(&main);  // a dialog that has just closed
    closed.show();
    closed.hide();
    for (bool input : {false, true}) {
        // No window is active just after a dialog closed.
        QApplication::setActiveWindow(nullptr);
        // After each box closes there is again no active window, as right after a real dialog.
        EXPECT_EQ(parentOfNextBox(prompts, input), &main) << input;
    }
    // A dialog in front of the main window, with the notice window up too.
    QDialog front(&main);
    front.show();
    prompts.showNotice("Please Wait", "Loading");
    for (bool input : {false, true}) {
        QApplication::setActiveWindow(nullptr);
        EXPECT_EQ(parentOfNextBox(prompts, input), &front) << input;
    }
    prompts.hideNotice();
    // The first box of a pair is on the window in front; so is the second.
    QApplication::setActiveWindow(nullptr);
    QWidget* first = nullptr;
    QWidget* second = nullptr;
    // The outer timer records the first box's parent and queues an inner timer before closing it;
    // the inner one records and closes the modal box it finds, checked below as the second box.
    QTimer::singleShot(0, [&] {
        first = QApplication::activeModalWidget()->parentWidget();
        QTimer::singleShot(0, [&] {
            second = QApplication::activeModalWidget()->parentWidget();
            static_cast<QDialog*>(QApplication::activeModalWidget())->done(0);
        });
        static_cast<QDialog*>(QApplication::activeModalWidget())->done(0);
    });
    prompts.messageBox({"VERSION DIFFERENCE", "first", Buttons::OK, Icon::Exclamation, 0});
    QApplication::setActiveWindow(nullptr);
    prompts.messageBox({"VERSION DIFFERENCE", "second", Buttons::OK, Icon::Exclamation, 0});
    EXPECT_EQ(first, &front);
    EXPECT_EQ(second, &front);
}

// The default text is filled in; the accepted text comes back in Latin-1 (U+00B0 becomes byte
// 0xB0), and a rejected dialog gives nullopt.
TEST(QtPrompts, InputBoxGivesTheTextOrNothing)
{
    QtPrompts prompts;
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        EXPECT_EQ(d->textValue(), "12");
        d->setTextValue(QString::fromLatin1("12\xB0"));
        d->accept();
    });
    EXPECT_EQ(prompts.inputBox("Code", "Enter\r\nthe code", "12"), "12\xB0");
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_EQ(prompts.inputBox("Code", "Enter", ""), std::nullopt);
}

TEST(QtPrompts, FilterPairsBecomeQtFilters)
{
    // Pairs are split on "|" and joined with ";;"; patterns separated by ";" become
    // space-separated, "*.*" and an empty pattern become "*", and a label without a pattern list
    // gets one in parentheses.
    const std::pair<const char*, const char*> cases[] = {
        {"Dat Files (*.dat)|*.dat", "Dat Files (*.dat)"},
        {"Dat Files (*.dat)|*.dat|All Files (*.*)|*.*", "Dat Files (*.dat);;All Files (*)"},
        {"Images|*.mem;*.win", "Images (*.mem *.win)"},
        {"Wave (*.wav)|*.wav", "Wave (*.wav)"},
        {"", ""},
        {"Odd|", "Odd (*)"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(QtPrompts::convertFilter(in).toStdString(), out) << in;
}

// The notice is non-modal, so the program keeps running while it is shown; hiding destroys it, so
// notice() is null afterwards.
TEST(QtPrompts, NoticeIsShownPaintedAndHidden)
{
    QtPrompts prompts;
    prompts.showNotice("Please Wait", "Loading\r\nfile");
    ASSERT_TRUE(prompts.notice());
    EXPECT_TRUE(prompts.notice()->isVisible());
    EXPECT_FALSE(prompts.notice()->isModal());
    EXPECT_EQ(prompts.notice()->windowTitle(), "Please Wait");
    EXPECT_EQ(prompts.notice()->findChild<QLabel*>()->text(), "Loading\nfile");
    prompts.hideNotice();
    EXPECT_FALSE(prompts.notice());
    prompts.hideNotice();  // twice is harmless
}

// ---- Clock ----------------------------------------------------------------

TEST(QtClock, SleepWaitsAndKeepsTimersRunning)
{
    QtClock clock;
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    std::int64_t start = clock.nowMs();
    // Sleeping keeps the event loop running, so the 5 ms timer fires during it; 59 leaves room for
    // millisecond rounding.
    clock.sleep(60);
    EXPECT_GE(clock.nowMs() - start, 59);
    EXPECT_TRUE(fired);

    bool posted = false;
    QTimer::singleShot(0, [&] { posted = true; });
    // pump delivers already-posted events without waiting.
    clock.pump();
    EXPECT_TRUE(posted);
    Clock::LocalTime t = clock.localTime();
    EXPECT_GE(t.year, 2024);
    EXPECT_TRUE(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31);
}

// ---- Desktop --------------------------------------------------------------

// The environment variables of the program folder, set for one test and
// put back after it.
class FolderEnvironment {
public:
    // Keeps the value of each variable that is set; the destructor unsets the ones that were not,
    // so a test may change any of them freely.
    FolderEnvironment()
    {
        for (const char* name : kNames)
            if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
    }
    ~FolderEnvironment()
    {
        for (const char* name : kNames) {
            auto it = saved_.find(name);
            if (it == saved_.end())
                qunsetenv(name);
            else
                qputenv(name, it->second);
        }
    }
    static constexpr const char* kNames[] = {"PELIX_HOME", "XDG_DATA_HOME", "HOME"};

private:
    std::map<std::string, QByteArray> saved_;
};

// Hidden entries included and sorted by name, so two listings compare equal only if the folder
// really did not change.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

TEST(QtDesktop, ProgramFolderFollowsTheEnvironmentAndNothingIsWrittenBesideTheExecutable)
{
    TempDir home;
    const QString h = QString::fromStdString(home.path());
    FolderEnvironment env;
    qunsetenv("PELIX_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(h + "/xdg"));
    // The executable's folder is listed before and after, to show that neither choosing the folder
    // nor writing the ini file touched it.
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QStringList before = entries(exeFolder);
    {
        QtDesktop desktop;
        EXPECT_EQ(QString::fromStdString(desktop.programFolder()), h + "/xdg/pelix");
        EXPECT_EQ(desktop.programFolderProblem(), "");
        QFile ini(QString::fromStdString(desktop.programFolder() + "/pelix.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(entries(exeFolder), before);

    home.write("file", "x");
    // A PELIX_HOME that is a regular file is still reported as the folder, with ENOTDIR as the
    // problem.
    qputenv("PELIX_HOME", QFile::encodeName(h + "/file"));
    QtDesktop desktop;
    EXPECT_EQ(desktop.programFolder(), home.file("file"));
    EXPECT_EQ(desktop.programFolderProblem(), std::strerror(ENOTDIR));
}

TEST(QtDesktop, ShippedFilesAreFoundBesideTheExecutable)
{
    QtDesktop desktop;
    const QString exe = QCoreApplication::applicationFilePath();
    const std::string name = QFileInfo(exe).fileName().toStdString();
    // The executable itself stands in as a file that surely exists beside the executable; a name
    // that is absent gives an empty path.
    EXPECT_EQ(QString::fromStdString(desktop.shippedFile(name)), QDir::cleanPath(exe));
    EXPECT_EQ(desktop.shippedFile("no-such-help-file.chm"), "");
}

// Waits (real time, the opener is a real process) until a text window for
// the path shows, or a second has passed.
QWidget* waitForTextWindow(const QString& path, int ms = 5000)
{
    // Real-time polling: events are processed in 20 ms slices until a visible top-level window
    // named PelixTextWindow has the path as its title.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "PelixTextWindow" && w->windowTitle() == path && w->isVisible()) return w;
    }
    return nullptr;
}

TEST(QtDesktop, AFileTheDesktopCannotOpenShowsInTheProgramsOwnWindow)
{
    TempDir dir;
    const std::string log = dir.write("error.log", "Load of file: x.dat\r\n******\r\nHang \xB0 time\r\n");
    const QString path = QString::fromStdString(log);
    QtDesktop desktop;
    // A missing file is refused before any opener runs.
    EXPECT_FALSE(desktop.openTextFile(dir.file("missing.log")));

    // An opener that exits at once with success: nothing of ours shows.
    desktop.setOpener("/bin/true");
    EXPECT_TRUE(desktop.openTextFile(log));
    // An opener that succeeds leaves the file to the desktop, so half a second passes with no
    // window of ours.
    EXPECT_EQ(waitForTextWindow(path, 500), nullptr);

    // One that finds no program for the file, and one that is not there.
    for (const char* opener : {"/bin/false", "/no/such/opener"}) {
        desktop.setOpener(opener);
        EXPECT_TRUE(desktop.openTextFile(log)) << opener;
        QWidget* window = waitForTextWindow(path);
        ASSERT_TRUE(window) << opener;
        auto* view = window->findChild<QPlainTextEdit*>("TextView");
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->isReadOnly());
        EXPECT_TRUE(view->font().fixedPitch());  // as asked: this machine may have no such font
        EXPECT_EQ(view->toPlainText(), QString::fromLatin1("Load of file: x.dat\n******\nHang \xB0 time\n"));
        EXPECT_FALSE(window->isModal());
        // Opened again, the same window is filled anew and comes to the front.
        view->clear();
        // openHelp with a failing opener reuses the same window and refills the view cleared
        // above.
        desktop.setOpener("/bin/false");
        desktop.openHelp(log);
        QElapsedTimer timer;
        timer.start();
        while (view->toPlainText().isEmpty() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(view->toPlainText().isEmpty());
        EXPECT_EQ(waitForTextWindow(path), window);
        window->findChild<QDialogButtonBox*>("TextWindowButtons")->button(QDialogButtonBox::Close)->click();
        // The closed window is deleted later; posting the deferred deletions now removes it before
        // the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(waitForTextWindow(path, 200), nullptr);
    }
}

TEST(QtDesktop, TheProgramsTextWindowClosesOnEscape)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.write("error.log", "Load of file: x.dat\r\n"));
    // Opens the program's text window straight away, with no opener involved.
    QWidget* window = showTextWindow(path);
    ASSERT_TRUE(window);
    QApplication::setActiveWindow(window);
    QTest::keyClick(window->findChild<QPlainTextEdit*>("TextView"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(waitForTextWindow(path, 200), nullptr);
}

// ---- Sound ----------------------------------------------------------------

std::vector<std::uint8_t> toneWav(int ms)
{
    // 8-bit mono PCM at 8000 Hz, one byte per sample, so 50 ms gives 400 data bytes after a
    // 44-byte header; the samples alternate between 96 and 160 every 8, a 500 Hz square wave.
    const int rate = 8000, samples = rate * ms / 1000;
    std::vector<std::uint8_t> b;
    auto put = [&](std::uint32_t v, int n) { for (int i = 0; i < n; ++i) b.push_back((v >> (8 * i)) & 0xFF); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i])); };
    tag("RIFF"); put(36 + samples, 4); tag("WAVE");
    tag("fmt "); put(16, 4); put(1, 2); put(1, 2); put(rate, 4); put(rate, 4); put(1, 2); put(8, 2);
    tag("data"); put(samples, 4);
    for (int i = 0; i < samples; ++i) b.push_back(i % 16 < 8 ? 96 : 160);
    return b;
}

TEST(QtSound, UnplayableInputFailsPromptly)
{
    QtSound sound;
    TempDir dir;
    std::string garbage = dir.write("garbage.wav", "RIFF\xFF\xFF\xFF\x7FWAVEfmt \x10\0\0\0garbage");
    // The length is given so the zero bytes of the RIFF length are written too.
    std::string truncated = dir.write("short.wav", std::string("RIFF\0\0\0\0WAVEfmt ", 16));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(sound.playFile(dir.file("missing.wav"), true));
    EXPECT_FALSE(sound.playFile("", true));
    EXPECT_FALSE(sound.playFile(dir.path(), true));
    EXPECT_FALSE(sound.playFile(garbage, true));
    EXPECT_FALSE(sound.playFile(truncated, false));
    EXPECT_FALSE(sound.playImage({}, true));
    std::vector<std::uint8_t> cut = toneWav(50);
    // 30 bytes stop inside the fmt chunk, which runs from byte 20 to 36.
    cut.resize(30);
    EXPECT_FALSE(sound.playImage(cut, true));
    // Every failure must come back quickly, not after a wait for playback.
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST(QtSound, AToneEndsInTimeWithOrWithoutAnAudioDevice)
{
    QtSound sound;
    QElapsedTimer timer;
    timer.start();
    // The result depends on whether an audio device exists; only the time is checked.
    bool played = sound.playImage(toneWav(100), true);
    EXPECT_LT(timer.elapsed(), 5000) << "played: " << played;
    // Asynchronous, then stopped: returns at once either way.
    timer.restart();
    // An asynchronous play returns at once, and stop ends it.
    sound.playImage(toneWav(2000), false);
    sound.stop();
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST(QtSound, WithAnAudioDeviceASynchronousPlayLastsTheSoundAndStopEndsIt)
{
    // Without an output device nothing plays, so the timing checks could not hold.
    if (QMediaDevices::defaultAudioOutput().isNull()) GTEST_SKIP() << "no audio output here";
    QtSound sound;
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(sound.playImage(toneWav(400), true));
    // A synchronous play of 400 ms blocks for about that long.
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_LT(timer.elapsed(), 3000);

    timer.restart();
    // The timer fires during the synchronous play, so stop must end that play early.
    QTimer::singleShot(100, [&] { sound.stop(); });
    EXPECT_TRUE(sound.playImage(toneWav(3000), true));
    EXPECT_LT(timer.elapsed(), 1500);

    TempDir dir;
    std::vector<std::uint8_t> wav = toneWav(50);
    std::string path = dir.write("tone.wav", std::string(wav.begin(), wav.end()));
    EXPECT_TRUE(sound.playFile(path, true));
    EXPECT_TRUE(sound.playFile(path, false));
    // Gives the asynchronous play time to finish before the sound object is destroyed.
    QtClock().sleep(300);  // the asynchronous sink ends and goes away
}

// ---- Installation -----------------------------------------------------------

TEST(PlatformQt, InstallSetsAllSeamsButTheMenus)
{
    // The platform table is saved by value and put back at the end so later tests keep their own
    // seams.
    Platform saved = platform();
    installQtPlatform();
    EXPECT_TRUE(dynamic_cast<QtPrompts*>(platform().prompts));
    EXPECT_TRUE(dynamic_cast<QtClock*>(platform().clock));
    EXPECT_TRUE(dynamic_cast<QtDesktop*>(platform().desktop));
    EXPECT_TRUE(dynamic_cast<QtSound*>(platform().sound));
    // The Qt install leaves the option menus seam as it was.
    EXPECT_EQ(platform().optionMenus, saved.optionMenus);
    Prompts* first = platform().prompts;
    // A second install keeps the same prompts object instead of making a new one.
    installQtPlatform();
    EXPECT_EQ(platform().prompts, first);
    platform() = saved;
}

} // namespace
