// The transmit statistics of the timers editor against the simulated
// controller, on virtual time.

#include "editors/EditorFixture.h"

#include "editors/port/ui/Timers.h"
#include "shell/Startup.h"
#include "support/SimController.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pelix::test {

namespace {

const char* const kTimeoutText =
    "Unable to establish connection with controller. Please check serial connection and press OK to continue.";

class StatisticsTest : public EditorTest<Timers> {
protected:
    void SetUp() override
    {
        startProgram();
        fillTimers();
        Declarations& s = store();
        s.ComPort = 1;
        for (int p = 1; p <= 3; ++p) {
            s.TotalTxUptime(p) = "old" + std::to_string(p);
            s.NumberOfKeyUps(p) = "k" + std::to_string(p);
        }
        sim.model.txTime[0] = "3021.5";
        sim.model.txKeyups[0] = "87";
        sim.model.txTime[2] = "16.25";
        sim.model.txKeyups[2] = "3";
        open();
    }

    QPushButton* refresh(int p) const { return control<QPushButton>(QString("RefreshCommand(%1)").arg(p)); }
    QPushButton* reset(int p) const { return control<QPushButton>(QString("Reset(%1)").arg(p)); }
    std::string shown(int p) const
    {
        return box(QString("TotalTimeText(%1)").arg(p))->text().toStdString() + "/" +
               box(QString("TotalKeyupText(%1)").arg(p))->text().toStdString();
    }
    std::string shownAll() const { return shown(1) + " " + shown(2) + " " + shown(3); }
    void expectResetQuestion(Answer a)
    {
        tp.prompts.expect("RESET TIMERS AND COUNTERS", a)
            .withText("This will immmediately reset THIS Port's Total TX Active Timer and Number of Keyups Counters "
                      "with no further warnings. Do you wish to proceed?\r\n\r\nYes to proceed, No to return to Pelix")
            .withButtons(Buttons::YesNo)
            .withIcon(Icon::Question);
    }

    SimController sim;
};

TEST_F(StatisticsTest, RefreshShowsTheRepliesOfAllThreePorts)
{
    click(refresh(1));
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"1GetTXStats"});
    EXPECT_EQ(sim.receivedText(), "\r\r1GetTXStats\r");
    EXPECT_EQ(shownAll(), "3021/87 0/0 16/3");
    EXPECT_EQ(store().TotalTxUptime(1), "3021");
    EXPECT_EQ(store().NumberOfKeyUps(3), "3");
    EXPECT_FALSE(sim.isOpen());
    EXPECT_EQ(store().TimersEditState, -1);
}

TEST_F(StatisticsTest, RepliesThatChangeLittleOrNothing)
{
    struct Case {
        const char* name;
        Fault fault;
        const char* after;
        bool portOpen;
    };
    const Case cases[] = {
        {"seven characters", Fault::reply("1*2*3*4\r\n"), "old1/k1 old2/k2 old3/k3", true},
        {"four fields", Fault::reply("100.9*7*200*8\r\n"), "100/7 200/8 old3/k3", false},
        {"no fractions", Fault::reply("5*6*7*8*9*10\r\n"), "5/6 7/8 9/10", false},
        {"split over two reads", Fault::split("3021.5*87*0", "*0*16.25*3\r\n", 300), "3021/87 0/0 16/3", false},
        {"no line end", Fault::reply("1*2*3*4*5*6"), "1/2 3/4 5/6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sim.model.reset();
        sim.model.faultOn("1GetTXStats", c.fault);
        click(refresh(2));
        EXPECT_EQ(shownAll(), c.after);
        EXPECT_EQ(sim.isOpen(), c.portOpen);
        if (sim.isOpen()) sim.close();
    }
}

TEST_F(StatisticsTest, SilenceEndsWithTheTimeoutAfterFourSeconds)
{
    sim.model.faultOn("1GetTXStats", Fault::silence());
    tp.prompts.expect("Serial Timeout").withText(kTimeoutText).withButtons(Buttons::OK);
    click(refresh(3));
    tp.prompts.verify();
    // Nothing waits after the box: the clock shows when it came.
    ASSERT_FALSE(sim.received().empty());
    EXPECT_EQ(sim.received().back().bytes, "1GetTXStats\r");
    EXPECT_GE(tp.clock.nowMs() - sim.received().back().ms, 4000);
    EXPECT_FALSE(sim.isOpen());
    EXPECT_EQ(shownAll(), "old1/k1 old2/k2 old3/k3");
}

TEST_F(StatisticsTest, DTMFModeSendsNothingAndTimesOut)
{
    store().ComPort = 0;
    tp.prompts.expect("Serial Timeout").withText(kTimeoutText);
    click(refresh(1));
    tp.prompts.verify();
    EXPECT_EQ(sim.opens(), 0);
    EXPECT_TRUE(sim.receivedText().empty());
}

TEST_F(StatisticsTest, PortThatCannotBeOpenedEndsWithTheTimeout)
{
    sim.openFailures[1] = "no such device";
    tp.prompts.expect("Serial Port Error");
    tp.prompts.expect("Serial Timeout").withText(kTimeoutText);
    click(refresh(1));
    tp.prompts.verify();
    EXPECT_TRUE(sim.receivedText().empty());
    EXPECT_EQ(shownAll(), "old1/k1 old2/k2 old3/k3");
}

TEST_F(StatisticsTest, ResetSendsBothCommandsThenRefreshes)
{
    expectResetQuestion(Answer::Yes);
    tp.prompts.expect(ProgramTitle).withText("Reset Complete").withButtons(Buttons::OK);
    click(reset(3));
    tp.prompts.verify();
    EXPECT_EQ(sim.model.commands(), (std::vector<std::string>{"3*212799", "3*212999", "1GetTXStats"}));
    // The wire: CR, the first command, at least 100 ms, the second.
    const auto& r = sim.received();
    auto first = std::find_if(r.begin(), r.end(), [](const auto& x) { return x.bytes == "3*212799\r"; });
    ASSERT_TRUE(first != r.begin() && first != r.end() && first + 1 != r.end());
    EXPECT_EQ((first - 1)->bytes, "\r");
    EXPECT_EQ((first + 1)->bytes, "3*212999\r");
    EXPECT_GE((first + 1)->ms - first->ms, 100);
    EXPECT_EQ(shownAll(), "3021/87 0/0 0/0");
    EXPECT_FALSE(sim.isOpen());
}

TEST_F(StatisticsTest, ResetAnsweredNoStillRefreshes)
{
    expectResetQuestion(Answer::No);
    click(reset(1));
    tp.prompts.verify();
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"1GetTXStats"});
    EXPECT_EQ(shownAll(), "3021/87 0/0 16/3");
}

TEST_F(StatisticsTest, ResetWithoutAnAcknowledgementTimesOut)
{
    for (const Fault& f : {Fault::silence(), Fault::reply("-\r\n"), Fault::reply("x+\r\n")}) {
        SCOPED_TRACE(f.text);
        SetUp();
        sim.model.reset();
        sim.model.faultOn("1*212799", f);
        sim.model.faultOn("1*212999", f);
        expectResetQuestion(Answer::Yes);
        tp.prompts.expect("Serial Timeout").withText(kTimeoutText);
        click(reset(1));
        tp.prompts.verify();
        EXPECT_EQ(sim.model.commands(), (std::vector<std::string>{"1*212799", "1*212999"}));
        EXPECT_FALSE(sim.isOpen());
    }
}

TEST_F(StatisticsTest, StaleAcknowledgementIsNotTakenForTheReset)
{
    sim.model.faultOn("2*212799", Fault::silence());
    sim.model.faultOn("2*212999", Fault::silence());
    bool once = false;
    tp.clock.onSleep = [&](int) {
        if (!once && sim.isOpen()) {
            once = true;
            sim.inject("+\r\n");
        }
    };
    expectResetQuestion(Answer::Yes);
    tp.prompts.expect("Serial Timeout");
    click(reset(2));
    tp.prompts.verify();
}

TEST_F(StatisticsTest, LateAcknowledgementIsNotTakenForTheStatistics)
{
    // A "+" still arriving after the port opened for the refresh.
    bool once = false;
    tp.clock.onSleep = [&](int) {
        if (!once && sim.isOpen()) {
            once = true;
            sim.inject("+\r\n");
        }
    };
    click(refresh(1));
    EXPECT_EQ(shownAll(), "3021/87 0/0 16/3");
}

TEST_F(StatisticsTest, UnappliedTimerEditsSurviveARefresh)
{
    QLineEdit* hang = box("HangTimer1(1)");
    type(hang, "11");
    click(refresh(1));
    EXPECT_EQ(hang->text(), "11");
    EXPECT_EQ(textColour(hang), ChangedColour);
    EXPECT_EQ(w->working(store().HangTime1(1)), "11");
    EXPECT_EQ(store().TimersEditState, Timers::HangTimer1Code);
    EXPECT_EQ(shown(1), "3021/87");
}

TEST_F(StatisticsTest, ClicksWhileACommandRunsAreIgnored)
{
    int nested = 0;
    tp.clock.onPump = [&] {
        if (nested++ == 0) {
            click(refresh(2));
            click(reset(2));  // no question while the refresh runs
        }
    };
    click(refresh(1));
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"1GetTXStats"});
    EXPECT_EQ(shownAll(), "3021/87 0/0 16/3");
}

} // namespace
} // namespace pelix::test
