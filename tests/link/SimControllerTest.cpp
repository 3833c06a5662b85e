// The simulated controller answers as the controller does.

#include "link/AccessCode.h"

#include "LinkFixture.h"

using namespace pelix;
using namespace pelix::test;

namespace {

TEST(SimulatedController, Answers)
{
    ControllerModel m;
    m.clockBoardCommand = [](const std::string& c) { return c.rfind("1*51", 0) == 0; };
    const std::pair<const char*, const char*> cases[] = {
        {"1706219848", "YES"}, {"1*20990", "+"},         {"1GetVersion", "80000+"}, {"1GetRTCVersion", "5.1"},
        {"2*195055", ""},      {"1*2*195055", ""},       {"999123", ""},            {"1*2060", "+\r\n"},
        {"1*5101030726", "G"},
    };
    for (auto [command, answer] : cases) EXPECT_EQ(m.answer(command), answer) << command;
    m.accessReply = "NO";
    EXPECT_EQ(m.answer("1706219848"), "NO ");
    m.accessCode = "12345";
    EXPECT_EQ(m.answer("112345"), "NO ");
    EXPECT_EQ(m.answer("1706219848"), "+\r\n");

    // Bare returns are not commands; a command may come in pieces.
    auto out = m.receive("\r\r1*20");
    EXPECT_TRUE(out.replies.empty());
    out = m.receive("60\r1GetVersion\r");
    ASSERT_EQ(out.replies.size(), 2u);
    EXPECT_EQ(out.replies[1].text, "80000+");
    EXPECT_EQ(m.bareReturns(), 2);
    EXPECT_EQ(m.commands(), (std::vector<std::string>{"1*2060", "1GetVersion"}));

    // A fault on the n-th command wins over one on its text.
    m.faultOn("1*2060", Fault::reply("-"));
    m.faultOnNth(4, Fault::silence());
    EXPECT_EQ(m.receive("1*2060\r").replies.at(0).text, "-");
    EXPECT_TRUE(m.receive("1*2060\r").replies.empty());
}

TEST(SimulatedController, ThePortDeliversRepliesOnVirtualTime)
{
    TestPlatform tp;
    SimController sim;
    sim.paced = true;
    ASSERT_TRUE(sim.open(1, "/dev/ttyS0"));
    // 7 bytes out (3.6 ms), 2 ms to think, then the answer byte by byte:
    // "+" at 6.2 ms, CR at 6.7 ms, LF at 7.2 ms.
    sim.write("1*2060\r");
    tp.clock.advance(6);
    EXPECT_EQ(sim.readAll(), "");
    tp.clock.advance(1);
    EXPECT_EQ(sim.readAll(), "+\r");
    tp.clock.advance(1);
    EXPECT_EQ(sim.readAll(), "\n");
    // What the PC writes queues behind what is still on its way, and answers
    // leave in the order they were given.
    sim.model.faultOn("1*2061", Fault::late(20, "a"));
    sim.write("1*2061\r1*2062\r");
    tp.clock.advance(40);
    EXPECT_EQ(sim.readAll(), "a+\r\n");
    EXPECT_EQ(sim.model.count("1*2062"), 1);
    EXPECT_EQ(sim.wire.bytesReceived, 21u);
    EXPECT_EQ(sim.wire.bytesSent, 7u);
    sim.inject("late", 20);
    tp.clock.advance(20);
    EXPECT_EQ(sim.readAll(), "late");
    EXPECT_EQ(sim.received().at(0).bytes, "1*2060\r");
}

} // namespace

namespace {

TEST(TickTimers, TickEverySecondFromEnablingDeliveredInPumps)
{
    TestPlatform tp;
    store().UpdateCheckTimer = store().UpdateCheckTimer2 = 0;
    tp.clock.advance(500);
    tp.ticks.setEnabled(1, true);
    tp.clock.sleep(2600);  // 3100: two ticks due, none delivered yet
    EXPECT_EQ(store().UpdateCheckTimer, 0);
    tp.clock.pump();
    EXPECT_EQ(store().UpdateCheckTimer, 2);
    tp.ticks.setEnabled(1, true);  // already running: not restarted
    tp.clock.sleep(400);
    tp.clock.pump();
    EXPECT_EQ(store().UpdateCheckTimer, 3);
    tp.ticks.setEnabled(1, false);
    tp.ticks.setEnabled(2, true);
    tp.clock.sleep(5000);
    tp.clock.pump();
    EXPECT_EQ(store().UpdateCheckTimer, 3);
    EXPECT_EQ(store().UpdateCheckTimer2, 5);
    store() = Declarations{};
}

} // namespace

namespace {

TEST(AccessCode, FromTheSettingsWithTheFactoryCodeByDefault)
{
    TestPlatform tp;
    EXPECT_EQ(accessCommand(), "1706219848");
    tp.desktop.folder.write("pelix.ini", "[Main]\r\nAccessCode=4242\r\n");
    EXPECT_EQ(AccessCode(), "4242");
    EXPECT_EQ(accessCommand(), "14242");
}

} // namespace
