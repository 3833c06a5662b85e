// Start-up: the state the main window comes up in, and what it takes from
// pelix.ini.

#include "ShellFixture.h"

#include "shell/Startup.h"
#include "shell/ui/About.h"
#include "shell/ui/ShellRegistry.h"
#include "shell/ui/Splash.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

namespace pelix::test {

TEST_F(ShellTest, FirstStartWithoutIniRunsTheWholeLoadSequence)
{
    // Edit states start at 0 in a fresh store: only the load sequence puts
    // them to -1, which the guard needs.
    start();
    const Declarations& s = store();
    EXPECT_EQ(s.ProgramVersion, "8.00");
    EXPECT_EQ(s.FirmwareFamily, "80");
    EXPECT_EQ(w->windowTitle(), "Version 8.00");
    // The design size, 12960 x 6225 twips, widened where the fonts need more
    // room to show every tab.
    EXPECT_EQ(w->height(), 415);
    // 12960 twips / 15 per pixel = 864 and 6225 / 15 = 415, hence the exact height and the lower
    // bound on the width.
    EXPECT_GE(w->width(), 864);
    EXPECT_GE(w->tabStrip()->width(), w->tabStrip()->sizeHint().width());
    EXPECT_TRUE(s.DataSaved);
    EXPECT_FALSE(s.FileLoaded);
    EXPECT_EQ(s.TimersEditState, -1);
    EXPECT_EQ(s.PortSwitchesEditState, -1);
    EXPECT_EQ(w->currentTab(), 0);
    // No file is loaded yet, so the tabs stay disabled along with the controller option menus.
    EXPECT_FALSE(w->tabStrip()->isEnabled());
    for (const char* menu : {"mnuRTC", "mnuNalto", "mnuEEPROM", "mnuDVR"}) EXPECT_FALSE(act(menu)->isEnabled()) << menu;
    for (const char* menu : {"mnuFile", "mnuFileConfig", "mnuTarvok", "mnuHelp", "Toolbar1(1)"})
        EXPECT_TRUE(act(menu)->isEnabled()) << menu;
    // With no recent files the first list item is hidden.
    EXPECT_FALSE(act("mnuFilesList(0)")->isVisible());
    EXPECT_EQ(s.ComPort, 0);
    EXPECT_EQ(s.WhichSend, 0);
    EXPECT_FALSE(act("mnuUseDTMFDTR")->isChecked());
    EXPECT_FALSE(act("mnuUseDTMFRTS")->isChecked());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ini())));  // reading never creates it
    // The guard lets File, Open through: the dialog comes up.
    tp.prompts.expectOpenFile(std::nullopt);
    act("mnuFileOpen")->trigger();
    // Cancelling the scripted dialog with no path still leaves exactly one beep.
    EXPECT_EQ(tp.prompts.beeps(), 1);
}

TEST_F(ShellTest, StartUpReadsRecentFilesGeometryAndLinkSettings)
{
    std::string a = dat("a.dat"), b = dat("b.dat"), c = dat("c.dat");
    std::string gone = tp.desktop.folder.file("gone.dat");
    // Key 4 repeats key 1's file and key 2 names a file never written, so the list shrinks from
    // five keys to three entries.
    writeIni("[Main]\r\nLastTarvokFile(1)=" + a + "\r\nLastTarvokFile(2)=" + gone + "\r\nLastTarvokFile(3)=" + b +
             "\r\nLastTarvokFile(4)=" + a + "\r\nLastTarvokFile(5)=" + c +
             "\r\nWindow Width=13500\r\nWindow Height=4500\r\nWindow Top=1500\r\nWindow Left=3000\r\nWindow State=0\r\n"
             "DTMFDelay=80.5\r\nTxTemp=-300\r\nWhichSend=2\r\nComPort=3\r\nDTMFComPort=9\r\nSerialDelay=abc\r\n");
    start();
    // Each file once, at the place of its lower-numbered key; missing files dropped.
    EXPECT_EQ(w->recentFiles().entries(), (std::vector<std::string>{a, b, c}));
    EXPECT_TRUE(act("mnuFilesList(0)")->isVisible());
    EXPECT_EQ(act("mnuFilesList(2)")->text().toStdString(), b);
    // Geometry is stored in twips: 13500 / 15 = 900 wide, 4500 / 15 = 300 high, left 3000 / 15 =
    // 200, top 1500 / 15 = 100.
    EXPECT_EQ(w->size(), QSize(900, 300));
    EXPECT_EQ(w->pos(), QPoint(200, 100));

    const Declarations& s = store();
    EXPECT_EQ(s.DTMFInterDigitDelay, 80);  // 80.5: a half goes to the even neighbour
    EXPECT_EQ(s.TxTemp, 0);                // a negative delay never reaches a wait
    EXPECT_EQ(s.WhichSend, 2);
    EXPECT_EQ(s.ComPort, 3);
    EXPECT_EQ(s.DTMFComPort, 9);  // kept as read, but no port item is marked
    // "abc" is not a number and reads back as 0.
    EXPECT_EQ(s.SerialDelay, 0);
    // Only ComPort 3 is marked; DTMFComPort 9 lies past the eight port items, so no push-to-talk
    // item is checked.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(act(("mnuCom(" + std::to_string(i) + ")").c_str())->isChecked(), i == 3) << i;
        EXPECT_FALSE(act(("mnuDTMFCom(" + std::to_string(i) + ")").c_str())->isChecked()) << i;
    }
    // WhichSend 2 marks the RTS item and leaves DTR clear.
    EXPECT_TRUE(act("mnuUseDTMFRTS")->isChecked());
    EXPECT_FALSE(act("mnuUseDTMFDTR")->isChecked());
}

TEST_F(ShellTest, GarbageGeometryFallsBackAndTheLoadSequenceStillRuns)
{
    // Each geometry value fails differently: not a number, far too large, empty, negative, and an
    // unknown window state.
    writeIni("[Main]\r\nWindow Width=wide\r\nWindow Height=300000\r\nWindow Top=\r\nWindow Left=-5\r\n"
             "Window State=7\r\nComPort=99999999\r\n");
    start();
    EXPECT_GE(w->width(), 864);
    EXPECT_GE(w->tabStrip()->width(), w->tabStrip()->sizeHint().width());
    // Far too tall for the screen: as tall as it fits.
    EXPECT_GT(w->height(), 900);
    EXPECT_LT(w->height(), 1024);
    EXPECT_EQ(w->windowState(), Qt::WindowNoState);
    // 99999999 does not fit the 16-bit field and ends at 32767, its largest value.
    EXPECT_EQ(store().ComPort, 32767);
    // Bad geometry does not stop the load sequence, which still sets edit states to -1.
    EXPECT_EQ(store().TimersEditState, -1);
    EXPECT_FALSE(w->tabStrip()->isEnabled());
}

TEST_F(ShellTest, AStoredPlaceOffEveryScreenIsBroughtBack)
{
    // Two screens: 1280 x 1024 at the left, 1024 x 768 to its right. The
    // frame is taken as a title bar and a 4-pixel border.
    struct Case {
        const char* what;
        // Pixel values, converted to twips by the ini writer below.
        int left, top, width, height;  // stored, in pixels
        QPoint pos;
        // -1 skips the height check, for the case where the window must shrink.
        int shownHeight;  // 0: as stored
    };
    // The right screen spans x 1280 to 2304; with a 4-pixel border on each side the rightmost left
    // edge for a 900-wide window is 2304 - 900 - 8 = 1396, which both off-screen right cases
    // expect. A y of -1 means only containment is checked for the position.
    const Case cases[] = {
        {"on the right screen, fitting", 1380, 100, 900, 400, {1380, 100}, 0},
        {"on a third monitor, unplugged", 3000, 200, 900, 400, {2304 - 900 - 8, 200}, 0},
        {"above and left of everything", -2000, -500, 900, 400, {0, 0}, 0},
        {"below the left screen", 100, 5000, 900, 400, {100, -1}, 0},
        {"too tall for the right screen", 1500, 50, 900, 3000, {2304 - 900 - 8, 0}, -1},
    };
    for (const Case& c : cases) {
        // 15 twips per pixel, so 900 px is stored as 13500.
        auto twips = [](int px) { return std::to_string(px * 15); };
        writeIni("[Main]\r\nWindow Width=" + twips(c.width) + "\r\nWindow Height=" + twips(c.height) +
                 "\r\nWindow Top=" + twips(c.top) + "\r\nWindow Left=" + twips(c.left) + "\r\nWindow State=0\r\n");
        start();
        // The frame is approximated as the window plus a title bar on top, then required to sit
        // wholly inside some screen's available area.
        const QRect frame(w->pos(), QSize(w->width(), w->height() + w->style()->pixelMetric(QStyle::PM_TitleBarHeight)));
        bool inside = false;
        for (const QScreen* screen : QGuiApplication::screens()) inside = inside || screen->availableGeometry().contains(frame);
        EXPECT_TRUE(inside) << c.what;
        EXPECT_EQ(w->width(), c.width) << c.what;
        if (c.pos.y() >= 0) {
            EXPECT_EQ(w->pos(), c.pos) << c.what;
        }
        if (c.shownHeight == 0) {
            EXPECT_EQ(w->height(), c.height) << c.what;
        }
        // Dropping the window makes the next start() build a new one from the next case's ini.
        w.reset();
    }
}

TEST_F(ShellTest, AnEditorThatGrowsTheWindowKeepsItOnItsScreen)
{
    // Placed low on the 1280 x 1024 screen, the window gets an editor taller
    // than the room below it: it grows and moves up, still wholly visible.
    auto twips = [](int px) { return std::to_string(px * 15); };
    // 864 x 415 at left 300, top 500 reaches y 915 of 1024; an 800-high editor cannot fit below,
    // so the window must move up.
    writeIni("[Main]\r\nWindow Width=" + twips(864) + "\r\nWindow Height=" + twips(415) + "\r\nWindow Top=" +
             twips(500) + "\r\nWindow Left=" + twips(300) + "\r\nWindow State=0\r\n");
    registerEditor(3, [](QWidget* parent) {
        auto* e = new QWidget(parent);
        e->setMinimumSize(1000, 800);
        return e;
    });
    start();
    // No file is loaded, so the strip is enabled by hand to let tab 3 be selected.
    w->tabStrip()->setEnabled(true);
    w->selectTab(3);
    // Lets the resize and move queued by the selection take effect before measuring.
    QCoreApplication::processEvents();
    EXPECT_GE(w->height(), 800);
    EXPECT_GE(w->width(), 1000);
    const QRect screen = QGuiApplication::screens().at(0)->availableGeometry();
    // frameGeometry includes the title bar, so the whole frame must fit the screen.
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << w->frameGeometry().y() << "+" << w->frameGeometry().height();
}

TEST_F(ShellTest, EveryTabStaysVisibleInOneRowWhicheverIsSelected)
{
    start();
    w->tabStrip()->setEnabled(true);
    w->show();
    QTabBar* tabs = w->tabStrip();
    // The row's right end with tab 0 selected is the reference every later selection is compared
    // against.
    const int rowEnd = tabs->tabRect(10).right();
    // The design width and a wider one, so the row is checked both when tight and when roomy.
    for (int width : {864, 1200}) {
        w->resize(width, 415);
        QCoreApplication::processEvents();
        for (int selected = 0; selected < PelixMain::TabCount; ++selected) {
            tabs->setCurrentIndex(selected);
            QCoreApplication::processEvents();
            // The whole row inside the strip, the strip inside the window.
            EXPECT_TRUE(tabs->isVisible());
            const QRect bar = tabs->rect();
            const QRect inWindow(tabs->mapTo(w.get(), QPoint(0, 0)), tabs->size());
            EXPECT_TRUE(w->rect().contains(inWindow)) << width << " tab " << selected;
            for (int i = 0; i < PelixMain::TabCount; ++i)
                EXPECT_TRUE(bar.contains(tabs->tabRect(i))) << width << " tab " << selected << ": " << i;
            // Selecting a tab (bold caption) never widens the row.
            EXPECT_EQ(tabs->tabRect(10).right(), rowEnd) << width << " tab " << selected;
        }
    }
}

TEST_F(ShellTest, MenuTreeCarriesTheSystemsNamesAndCaptions)
{
    start();
    const std::pair<const char*, const char*> items[] = {
        {"mnuFileOpen", "&Open"}, {"mnuFileSave", "&Save"}, {"mnuFileSaveAs", "Save &As"},
        {"mnuErrorLog", "View Error Log"}, {"mnuFileExit", "E&xit"}, {"mnuSerialDelay", "DelayTime"},
        {"mnuDTMFDelay", "Set Interdigit Delay"}, {"mnuConfigureTXDelay", "Set KeyUp Delay"},
        {"mnuUseDTMFRTS", "RTS for PTT"}, {"mnuUseDTMFDTR", "DTR for PTT"}, {"MnuTestPad", "&DTMF Test Pad"},
        {"MnuManualData", "&Manual Data Send"}, {"mnuTarvokUpload", "Upload to Tarvok"},
        {"mnuTarvokDownload", "Download from Tarvok"}, {"mnuImportLinux", "Import a Linux Download File"},
        {"mnuRTCyes", "RTC-YES"}, {"mnuRTCno", "RTC-NO"}, {"mnuDVRWrite", "Write DVR Track info"},
        {"mnuDVRNoWrite", "Don't Write DVR Track Info"}, {"mnuCHM", "Help"}, {"mnuAbout", "&About"},
        {"mnuCompany", "&Company Information"},
    };
    for (auto [name, caption] : items) EXPECT_EQ(act(name)->text(), caption) << name;
    const std::pair<const char*, const char*> menus[] = {
        {"mnuFile", "&File"}, {"mnuFileConfig", "&Configure Pelix"}, {"mnuConfigSerialPort", "&Use Serial Port"},
        {"mnuConfigDTMF", "&Use DTMF"}, {"mnuTarvok", "&Tarvok"}, {"mnuRTC", "R&TC"}, {"mnuNalto", "A&utopatch"},
        {"mnuEEPROM", "EEPROM"}, {"mnuDVR", "D&VR"}, {"mnuHelp", "&Help"},
    };
    for (auto [name, caption] : menus) {
        // Submenus are QMenu objects, so they are looked up as menus and checked by title rather
        // than action text.
        auto* m = w->findChild<QMenu*>(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->title(), caption) << name;
    }
    EXPECT_EQ(act("mnuFileSaveAs")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(act("mnuCHM")->shortcut(), QKeySequence(Qt::Key_F1));
    // Each port shows its device beside its name.
    EXPECT_EQ(act("mnuCom(1)")->text(), "Com1\t/dev/ttyS0");
    EXPECT_EQ(act("mnuDTMFCom(8)")->text(), "Use Com8 for PTT\t/dev/ttyS7");

    // The strip found under this object name must be the same one tabStrip() returns.
    QTabBar* tabs = w->findChild<QTabBar*>("SSTabEx2");
    ASSERT_EQ(tabs, w->tabStrip());
    ASSERT_EQ(tabs->count(), 11);
    EXPECT_EQ(tabs->tabText(0), "Timers ");
    EXPECT_EQ(tabs->tabText(8), "Logic Alarms/Remote Base");
    EXPECT_EQ(tabs->tabToolTip(3), "Program Scheduler and Set Various Clock Parameters");
    EXPECT_EQ(tabs->tabToolTip(10), "Program Various Port Specific Parameters");

    // Toolbar: Open and Save work; the controller commands wait for their owners.
    EXPECT_EQ(act("Toolbar1(1)")->toolTip(), "Open DAT File");
    EXPECT_TRUE(act("Toolbar1(2)")->isEnabled());
    // These items stay disabled until a command is registered under their name.
    for (const char* name : {"Toolbar1(6)", "Toolbar1(7)", "Toolbar1(9)", "Toolbar1(10)", "Toolbar1(11)",
                             "mnuTarvokUpload", "MnuManualData"})
        EXPECT_FALSE(act(name)->isEnabled()) << name;
}

TEST_F(ShellTest, PortDevicesComeFromThePortsSection)
{
    writeIni("[Ports]\r\nCOM2=/dev/ttyUSB0\r\n");
    start();
    EXPECT_EQ(act("mnuCom(2)")->text(), "Com2\t/dev/ttyUSB0");
    EXPECT_EQ(act("mnuDTMFCom(2)")->text(), "Use Com2 for PTT\t/dev/ttyUSB0");
    EXPECT_EQ(act("mnuCom(3)")->text(), "Com3\t/dev/ttyS2");
}

TEST_F(ShellTest, RegisteredCommandEnablesMenuItemAndToolbarButton)
{
    start();
    int runs = 0;
    // Registering under the menu name also enables Toolbar1(6), and both trigger the same
    // function.
    registerCommand("mnuTarvokDownload", [&runs] { ++runs; });
    EXPECT_TRUE(act("mnuTarvokDownload")->isEnabled());
    EXPECT_TRUE(act("Toolbar1(6)")->isEnabled());
    store().UpdateCheckTimer = 5;
    act("Toolbar1(6)")->trigger();
    act("mnuTarvokDownload")->trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(store().UpdateCheckTimer, 0);  // every toolbar button resets the idle counter
    // An empty function unregisters the command so later tests find it disabled again.
    registerCommand("mnuTarvokDownload", {});
}

TEST_F(ShellTest, SplashShowsTheMainWindowAfterTwoSeconds)
{
    bool shown = false;
    // The QPointer becomes null once the splash is destroyed, which proves it deleted itself after
    // its timer fired.
    QPointer<Splash> splash = new Splash([&shown] { shown = true; });
    splash->show();
    EXPECT_EQ(splash->findChild<QLabel*>("lblVersion")->text(), "Version 8.0.0Beta");
    EXPECT_EQ(splash->findChild<QLabel*>("lblProductName")->text(), "Pelix");
    EXPECT_EQ(splash->timer()->interval(), 2000);
    EXPECT_TRUE(splash->timer()->isActive());
    splash->timer()->setInterval(1);  // not to wait the two seconds here
    splash->timer()->start();
    QEventLoop loop;
    // Caps the wait at two seconds; the loop normally quits earlier, when the splash is destroyed.
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    QObject::connect(splash, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    // Runs any deferred deletion so the splash's destruction is complete before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(ShellTest, AboutShowsTitleAndVersion)
{
    start();
    act("mnuAbout")->trigger();
    auto* about = w->findChild<About*>("About");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Pelix Programmer");
    EXPECT_EQ(about->findChild<QLabel*>("lblVersion")->text(), "Version 8.0.0");
    EXPECT_EQ(about->findChild<QLabel*>("lblTitle")->text(), "Pelix Tarvok Programmer");
    // Wide enough for the whole title beside the frame's icon and buttons.
    QFont bold = about->font();
    bold.setBold(true);
    // The 100 pixels leave room for the frame's icon and buttons beside a bold rendering of the
    // title.
    EXPECT_GE(about->width(), QFontMetrics(bold).horizontalAdvance(about->windowTitle()) + 100);
    about->close();
}

} // namespace pelix::test
