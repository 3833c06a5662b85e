// Restart, Get Version, help and the menu commands, through the main window.

#include "link/SerialLink.h"
#include "link/ui/LinkCommands.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include "link/LinkFixture.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>

using namespace pelix;
using namespace pelix::test;

namespace {

// Runs `act` on the next modal window once it is shown, then closes it.
void whenModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        act(w);
        w->close();
    });
}

class Toolbar : public LinkTest {
protected:
    void SetUp() override { registerLinkCommands(); }
    void TearDown() override
    {
        main_.reset();
        shellServices() = ShellServices{};
    }
    PelixMain& main()
    {
        if (!main_) {
            main_ = std::make_unique<PelixMain>();
            store().ComPort = 1;
            store().DTMFComPort = 3;
        }
        return *main_;
    }
    void trigger(const char* name) { main().action(name)->trigger(); }

    std::unique_ptr<PelixMain> main_;
};

TEST_F(Toolbar, RestartAsksAndSendsTheResetTwiceOverTheCable)
{
    tp.prompts.expect("Restart", Answer::No)
        .withButtons(Buttons::YesNo)
        .withIcon(Icon::None)
        .withText("This will restart the Tarvok. Are you sure want to reboot the controller?");
    trigger("Toolbar1(9)");
    EXPECT_EQ(sim.opens(), 0);

    tp.prompts.expect("Restart", Answer::Yes);
    trigger("Toolbar1(9)");
    const auto& r = sim.received();
    ASSERT_EQ(r.size(), 3u);  // the opener's return, then the reset twice
    EXPECT_EQ(r[1].bytes, "2*195055\r");
    EXPECT_EQ(r[2].bytes, "2*195055\r");
    EXPECT_EQ(r[2].ms - r[1].ms, 100);
    EXPECT_FALSE(sim.isOpen());
    EXPECT_FALSE(tp.ticks.isEnabled(1));

    // DTMF mode: refused, but only after the question.
    dtmfMode();
    tp.prompts.expect("Restart", Answer::Yes);
    tp.prompts.expect("Pelix").withText("This feature can only be used with a direct serial connection");
    RestartTarvok_Click();
    EXPECT_EQ(tones.keys(), "");
}

TEST_F(Toolbar, GetVersionShowsTheFirstReadAsAVersion)
{
    struct Case { const char* name; Fault fault; const char* title; const char* text; };
    const Case cases[] = {
        {"five digits and ack", Fault::reply("80000+"), "Pelix",
         "The Firmware Version installed in this controller is 8.0000"},
        {"one character", Fault::reply("8"), "Pelix", "The Firmware Version installed in this controller is 8."},
        {"silence", Fault::silence(), "Serial Timeout",
         "Unable to establish connection with controller. Please check serial connection and press OK to continue."},
    };
    main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.model.reset();
        sim.model.faultOn("1GetVersion", c.fault);
        // Text left over from before the query is no answer to it.
        sim.inject("+\r\n");
        tp.prompts.expect(c.title).withText(c.text);
        const std::int64_t start = tp.clock.nowMs();
        trigger("Toolbar1(11)");
        tp.prompts.verify();
        EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"1GetVersion"});
        EXPECT_FALSE(sim.isOpen());
        EXPECT_FALSE(tp.ticks.isEnabled(1));
        EXPECT_EQ(store().UpdateCheckTimer, 0);
        if (c.fault.kind == Fault::Kind::Silence) {
            EXPECT_GE(tp.clock.nowMs() - start, 1000);
            EXPECT_LE(tp.clock.nowMs() - start, 2400);
        }
    }

    dtmfMode();
    tp.prompts.expect("Pelix").withText("This feature can only be used with a direct serial connection");
    GetVersion_Click();
}

TEST_F(Toolbar, GetVersionEndsQuietlyWhenThePortWillNotOpen)
{
    sim.openFailures[1] = "no such device";
    tp.prompts.expect("Serial Port Error");
    GetVersion_Click();
    EXPECT_FALSE(tp.ticks.isEnabled(1));
}

TEST_F(Toolbar, HelpOpensTheHelpFileOrNamesIt)
{
    // Not shipped: nothing is handed to the viewer, the box names the file.
    tp.prompts.expect("Pelix").containing("\r\n\r\nPelix_Programmer8_00.chm\r\n\r\n");
    trigger("mnuCHM");
    EXPECT_TRUE(tp.desktop.openedHelpFiles.empty());

    // Shipped (the fake desktop ships what lies in its folder): the viewer
    // gets the full path.
    const std::string path = tp.desktop.folder.write("Pelix_Programmer8_00.chm", "help");
    trigger("mnuCHM");
    EXPECT_EQ(tp.desktop.openedHelpFiles, std::vector<std::string>{path});

    // Shipped, but no viewer shows it: the box names the full path.
    tp.desktop.openResult = false;
    tp.prompts.expect("Pelix").containing(path);
    trigger("mnuCHM");
}

TEST_F(Toolbar, MenuWindowsAndTheGuardBeforeTheManualSender)
{
    main();
    whenModal([](QWidget* w) { EXPECT_EQ(w->windowTitle(), "Company Information"); });
    trigger("mnuCompany");
    whenModal([](QWidget* w) { EXPECT_EQ(w->windowTitle(), "DTMF Dialer"); });
    trigger("MnuTestPad");
    whenModal([](QWidget* w) { EXPECT_EQ(w->windowTitle(), "Manual Send Data To Tarvok"); });
    trigger("MnuManualData");

    // Unapplied edits on the current tab stop the manual sender.
    store().TimersEditState = 0;
    tp.prompts.expect("Unapplied Timer Changes");
    bool shown = false;
    QTimer::singleShot(0, [&] { shown = QApplication::activeModalWidget() != nullptr; });
    trigger("MnuManualData");
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST_F(Toolbar, ThePortMenusProbeThroughTheLink)
{
    main();
    ASSERT_TRUE(shellServices().checkComPort);
    main().mnuCom_Click(2);
    EXPECT_EQ(sim.lineHistory(), "open COM2, DTR 1, RTS 1, close");
    shellServices().closeSerialPort();
}

} // namespace
