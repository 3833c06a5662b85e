// The simulated controller answers as the controller does.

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
    sim.write("1*2060\r");  // 7 bytes out, 3 back, 2 ms to think: about 7.2 ms
    tp.clock.advance(7);
    EXPECT_EQ(sim.readAll(), "");
    tp.clock.advance(1);
    EXPECT_EQ(sim.readAll(), "+\r\n");
    sim.inject("late", 20);
    tp.clock.advance(20);
    EXPECT_EQ(sim.readAll(), "late");
    EXPECT_EQ(sim.received().at(0).bytes, "1*2060\r");
}

} // namespace
