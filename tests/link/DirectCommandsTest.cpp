// Setting the clock, the reset keys and the erase keys.

#include "link/DirectCommands.h"
#include "link/SerialLink.h"

#include "LinkFixture.h"

using namespace pelix;
using namespace pelix::test;

namespace {

using DirectCommands = LinkTest;

TEST_F(DirectCommands, SerialClockSetKeepsLeadingZerosFromOneReading)
{
    // One reading, 9:05:07 on 7 March 2026, yields a date command ending 030726 and a time command
    // ending 090507, each field two digits with its leading zero kept.
    tp.clock.setLocalTime({2026, 3, 7, 9, 5, 7});
    openSerial();
    SendClockSet();
    EXPECT_FALSE(store().CommError);
    EXPECT_EQ(sim.model.commands(), (std::vector<std::string>{"1*5101030726", "1*5100090507"}));
    EXPECT_EQ(sim.receivedText(), "1*5101030726\r\r1*5100090507\r");
    // The last command sent is the one recorded, and the port is closed afterwards.
    EXPECT_EQ(store().LastCommand, "1*5100090507");
    EXPECT_FALSE(sim.isOpen());
}

TEST_F(DirectCommands, AnEarlierFailureSendsNothingAndASilentDateSkipsTheTime)
{
    openSerial();
    store().CommError = true;
    // An error left from an earlier step makes the call send nothing and leave the port as it was.
    SendClockSet();
    EXPECT_EQ(sim.receivedText(), "");
    EXPECT_TRUE(sim.isOpen());  // nothing closed either

    store().CommError = false;
    tp.clock.setLocalTime({2031, 12, 31, 23, 59, 58});
    sim.model.faultOn("1*5101123131", Fault::silence());
    tp.prompts.expect("Tarvok Communications Error").containing("The command string send was: 1*5101123131");
    SendClockSet();
    EXPECT_TRUE(store().CommError);
    // The silent date command goes out four times, the original and three resends, and the time
    // command is never sent.
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>(4, "1*5101123131"));
    EXPECT_FALSE(sim.isOpen());
}

TEST_F(DirectCommands, DTMFKeySequences)
{
    dtmfMode();
    store().Terminator = "D";
    tp.clock.setLocalTime({2026, 11, 4, 17, 30, 0});
    SendClockSet();
    // In DTMF mode each command and the closing lock code "9A" end with the terminator "D", and
    // all of them are played while keyed.
    EXPECT_EQ(tones.keys(), "*5101110426D*5100173000D9AD");
    EXPECT_EQ(tones.keyedKeys(), tones.keys());
    EXPECT_FALSE(sim.isOpen());

    struct Case { void (*send)(); const char* keys; };
    const Case cases[] = {{SendControllerReset, "*21999D"},
                          {SendEraseMacrosStep1, "*400499D"},
                          {SendEraseMacrosStep2, "*400699D"}};
    for (const Case& c : cases) {
        tones.clear();
        c.send();
        EXPECT_EQ(tones.keys(), c.keys);
    }
}

} // namespace
