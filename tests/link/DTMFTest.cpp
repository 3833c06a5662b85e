// Keys, the push-to-talk line and the unlock and lock sequences.

#include "link/DTMF.h"
#include "link/SendRcvMacros.h"

#include "LinkFixture.h"

using namespace pelix;
using namespace pelix::test;

namespace {

using DTMFKeys = LinkTest;

// Each case starts from an empty tone log; with the inter-digit delay at 40 ms, a played key
// advances virtual time by 140 ms and a rejected key by the delay alone, and every call pumps the
// clock exactly once.
TEST_F(DTMFKeys, OneKeyByNameOrCodeAndTheDelayAlways)
{
    store().DTMFInterDigitDelay = 40;
    struct Case { const char* text; char played; };  // '\0': nothing played
    // A key is accepted by its name or by a two-digit code: 11 gives '*', 13 gives 'A' and 16
    // gives 'D', while 10 and 17 are rejected; lower-case names, empty text and three digits play
    // nothing.
    const Case cases[] = {{"13", 'A'}, {"A", 'A'}, {"11", '*'}, {"16", 'D'}, {"*", '*'}, {"0", '0'}, {"#", '#'},
                          {"a", 0},    {"10", 0},  {"", 0},     {"123", 0},  {"17", 0},  {"x", 0}};
    for (const Case& c : cases) {
        tones.clear();
        const std::int64_t before = tp.clock.nowMs();
        const long pumps = tp.clock.pumps;
        SendDTMFDigit(c.text);
        EXPECT_EQ(tones.keys(), c.played ? std::string(1, c.played) : "") << "key \"" << c.text << "\"";
        EXPECT_EQ(tp.clock.nowMs() - before, c.played ? 140 : 40) << "key \"" << c.text << "\"";
        EXPECT_EQ(tp.clock.pumps, pumps + 1);
    }
}

TEST_F(DTMFKeys, StringsUnlockAndLock)
{
    // A string folds lower case, so 'a' and 'b' play as 'A' and 'B', unlike a single key, where
    // "a" is rejected.
    SendDTMFString("a1*b");
    EXPECT_EQ(tones.keys(), "A1*B");
    tones.clear();
    SendDTMFString("");
    EXPECT_EQ(tones.keys(), "");

    // Serial mode: the unlock sequence plays nothing.
    SendUnlockDTMF("1");
    EXPECT_EQ(tones.keys(), "");

    dtmfMode();
    // With the fixture's terminator "#", port 1's code "1*2#" plays with the terminator appended,
    // giving "1*2##"; port 2's " 55 " becomes "55#", and port 4 has no code, so nothing plays.
    SendUnlockDTMF("1");
    EXPECT_EQ(tones.keys(), "1*2##");
    tones.clear();
    SendUnlockDTMF("2");  // blanks around the code are dropped
    EXPECT_EQ(tones.keys(), "55#");
    tones.clear();
    SendUnlockDTMF("4");
    EXPECT_EQ(tones.keys(), "");
    // The fixture's lock code "9A" is followed by the terminator.
    SendLockCode();
    EXPECT_EQ(tones.keys(), "9A#");
}

TEST_F(DTMFKeys, ReceiverMacros)
{
    store().RcvMacroActive(2) = "12";
    store().RcvMacroInactive(2) = "7";
    // The active macro "12" and then the inactive "7" go out as two separate sequences, each
    // closed by "#".
    SendRcvMacros(2);
    EXPECT_EQ(tones.keys(), "*2113112#*211307#");
}

TEST_F(DTMFKeys, KeyingRaisesOnlyTheChosenLineAndReleaseDropsItBeforeClosing)
{
    struct Case { std::int16_t whichSend; const char* history; };
    // Opening raises both lines and keying drops the unchosen one, so WhichSend 0 acts like 2;
    // release drops the chosen line before the port closes.
    const Case cases[] = {
        {1, "open COM3, DTR 1, RTS 1, RTS 0, DTR 0, close"},
        {2, "open COM3, DTR 1, RTS 1, DTR 0, RTS 0, close"},
        {0, "open COM3, DTR 1, RTS 1, DTR 0, RTS 0, close"},
    };
    for (const Case& c : cases) {
        sim.clearLogs();
        store().WhichSend = c.whichSend;
        // A port error left from before is cleared by a keying that succeeds.
        store().PortError = true;
        KeyTransmitter(true);
        EXPECT_FALSE(store().PortError);
        EXPECT_EQ(sim.dtr(), c.whichSend == 1);
        EXPECT_EQ(sim.rts(), c.whichSend != 1);
        SendDTMFDigit("5");
        KeyTransmitter(false);
        EXPECT_EQ(sim.lineHistory(), c.history) << "WhichSend " << c.whichSend;
        EXPECT_FALSE(sim.isOpen());
    }
    // The digit sent while keyed is logged once per case, three in all.
    EXPECT_EQ(tones.keyedKeys(), "555");
}

TEST_F(DTMFKeys, KeyingAMissingPortWarnsAndReleaseAfterwardsDoesNothing)
{
    // Port 3 is the fixture's DTMF port; when it fails to open, keying shows this box with the
    // device path and its error, and sets PortError.
    sim.openFailures[3] = "no such device";
    tp.prompts.expect("Com Port for PTT Port Error")
        .withIcon(Icon::Exclamation)
        .containing("COM3 could not be opened to key the transmitter\r\n\r\n")
        .containing("2. You have configured Pelix with the wrong DTMF port (Configure Pelix --> Use DTMF --> Com # For PTT)")
        .containing("Please check your connections and try again\r\n\r\n/dev/ttyS2: no such device");
    KeyTransmitter(true);
    EXPECT_TRUE(store().PortError);
    // A release after a failed keying only clears PortError and touches no line.
    KeyTransmitter(false);
    EXPECT_FALSE(store().PortError);
    EXPECT_EQ(sim.lineHistory(), "");
}

TEST_F(DTMFKeys, ARefusedToneWarnsOncePerTransferAndFailsIt)
{
    dtmfMode();
    tp.sound.result = false;
    // Only one box is expected although three digits are refused, and the refusal sets CommError.
    tp.prompts.expect("DTMF Tone Error").containing("Nothing was sent to the Tarvok");
    KeyTransmitter(true);
    SendDTMFString("123");
    EXPECT_TRUE(store().CommError);
    KeyTransmitter(false);
    tp.prompts.verify();

    // The next transfer is told again.
    tp.prompts.expect("DTMF Tone Error");
    KeyTransmitter(true);
    SendDTMFDigit("1");
    KeyTransmitter(false);
}

} // namespace
