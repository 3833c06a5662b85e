// The frame of the walk: start, stops, exit block, the clock-board wait,
// the DTMF bracketing around the terminator change and the step counts.

#include "UploadFixture.h"

#include "database/Settings.h"
#include "link/DTMF.h"

#include <algorithm>
#include <stdexcept>

using namespace pelix;
using namespace pelix::test;

namespace {

using Engine = UploadTest;

bool contains(const CommandList& list, const std::string& command)
{
    return std::find(list.begin(), list.end(), command) != list.end();
}

TEST_F(Engine, NothingFlaggedSendsNoCommand)
{
    EXPECT_EQ(upload(false), 0);
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(sim.isOpen());

    // DTMF: keyed, the key-up delay, the exit block's lock sequence alone.
    dtmfMode();
    sim.clearLogs();
    const std::int64_t start = tp.clock.nowMs();
    EXPECT_EQ(upload(false), 0);
    EXPECT_EQ(tones.keyedKeys(), "999#");
    ASSERT_EQ(tones.tones().size(), 4u);
    EXPECT_GE(tones.tones()[0].ms - start, 300);
    EXPECT_EQ(sim.lineHistory(), "open COM3, DTR 1, RTS 1, RTS 0, DTR 0, close");
    EXPECT_FALSE(store().CommError || store().UploadInterrupted);
}

TEST_F(Engine, FailedCommandStopsTheWalkAndKeepsTheFailedAndLaterFlags)
{
    auto& s = store();
    for (int n = 1; n <= 9; ++n) s.MeterChanged(n) = true;
    s.MeterAlarmChanged(1) = true;
    s.Meter(5) = "1";
    sim.model.faultOn("1*20645*1*****", Fault::silence());
    tp.prompts.expect("Tarvok Communications Error").containing("1*20645*1*****");

    EXPECT_EQ(upload(false), 8);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(s.MeterChanged(n), n >= 5) << "channel " << n;
    EXPECT_TRUE(s.MeterAlarmChanged(1));
    const CommandList sent = commands();
    EXPECT_FALSE(std::any_of(sent.begin(), sent.end(), [](const std::string& c) { return c.rfind("1*2065", 0) == 0 || c.rfind("1*2066", 0) == 0; }));
    EXPECT_FALSE(sim.isOpen());
    EXPECT_FALSE(s.CommError);
}

TEST_F(Engine, TwoCommandItemStopsBeforeItsSecondCommand)
{
    auto& s = store();
    s.GeneralTimer(1) = "5";
    s.GeneralTimerChanged(1) = true;
    sim.model.faultOn("1*101715", Fault::silence());
    tp.prompts.expect("Tarvok Communications Error");
    EXPECT_EQ(upload(false), 8);
    EXPECT_FALSE(contains(commands(), "1*20921"));
    EXPECT_TRUE(s.GeneralTimerChanged(1));
}

TEST_F(Engine, FailedHangOrAuxiliaryTimerKeepsItsFlag)
{
    struct Case {
        const char* failing;
        bool* flag;
    };
    auto& s = store();
    s.HangTime1(1) = "7";
    s.AuxTime(2) = "9";
    for (const Case c : {Case{"1*100017", &s.HangTime1Changed(1)}, Case{"1*10149", &s.AuxTimeChanged(2)}}) {
        sim.model.reset();
        sim.model.faultOn(c.failing, Fault::silence());
        *c.flag = true;
        tp.prompts.expect("Tarvok Communications Error");
        EXPECT_EQ(upload(false), 8) << c.failing;
        EXPECT_TRUE(*c.flag) << c.failing;
        *c.flag = false;
    }
}

TEST_F(Engine, RefusedToneStopsTheDTMFWalk)
{
    auto& s = store();
    dtmfMode();
    s.FanTimeChanged = s.FanSelectChanged = true;
    tp.sound.result = false;
    tp.prompts.setLenient(true);  // the tone player warns in its own words
    EXPECT_EQ(upload(false), 8);
    EXPECT_TRUE(s.FanTimeChanged);
    EXPECT_TRUE(s.FanSelectChanged);
    EXPECT_FALSE(s.CommError);
}

TEST_F(Engine, TheMarkKnowsWhichPortIsUnlocked)
{
    dtmfMode();
    UploadWalk w(false, {});
    const auto play = [&](int port) {
        w.unlockPort = port;
        w.playDTMF([] { SendDTMFString("5"); });
    };
    play(1);
    play(1);  // the unlock in force serves
    play(2);  // another port: the first is locked, the second unlocked
    w.lockPoint();
    w.lockPoint();  // nothing is unlocked any more
    EXPECT_EQ(tones.keys(), "101#55999#202#5999#");
    EXPECT_EQ(w.unlockedPort(), 0);
}

TEST_F(Engine, ClockBoardWaitOnlyForVersionExactlyFivePointOne)
{
    struct Case {
        const char* rtcVersion;
        int result;
    };
    // The clock board acknowledges with "G", which only its own wait takes.
    for (const Case c : {Case{"5.1", 0}, Case{"5.10", 8}, Case{"", 8}}) {
        auto& s = store();
        s.HasRTC = true;
        s.RTCVersion = c.rtcVersion;
        s.RemoteMemoryChanged(11) = true;
        sim.model.reset();
        sim.model.clockBoardCommand = [](const std::string& command) {
            return command.rfind("1**", 0) == 0 || command == "1*208611";
        };
        if (c.result != 0) tp.prompts.expect("Tarvok Communications Error").containing("1**1");
        EXPECT_EQ(upload(false), c.result) << "RTCVersion \"" << c.rtcVersion << "\"";
        EXPECT_EQ(s.RemoteMemoryChanged(11), c.result != 0);
        tp.prompts.verify();
    }
}

TEST_F(Engine, InterruptDuringAReplyWaitStopsAfterThatItem)
{
    auto& s = store();
    s.FanTimeChanged = s.FanSelectChanged = true;
    tp.clock.onPump = [&] {
        if (contains(commands(), "1*1004")) s.UploadInterrupted = true;
    };
    EXPECT_EQ(upload(false), 8);
    EXPECT_EQ(commands(), CommandList{"1*1004"});
    EXPECT_FALSE(s.FanTimeChanged);
    EXPECT_TRUE(s.FanSelectChanged);
    EXPECT_FALSE(s.UploadInterrupted);
}

TEST_F(Engine, PortLostDuringTheWalkStops)
{
    auto& s = store();
    s.FanTimeChanged = s.FanSelectChanged = true;
    sim.model.faultOn("1*1004", Fault::portGone());
    tp.prompts.setLenient(true);  // the wait reports the vanished device its own way
    EXPECT_EQ(upload(false), 8);
    EXPECT_TRUE(s.FanTimeChanged);
    EXPECT_TRUE(s.FanSelectChanged);
    EXPECT_EQ(commands(), CommandList{"1*1004"});
}

TEST_F(Engine, PortThatFailsToOpenSendsNothing)
{
    sim.openFailures[1] = "no such device";
    store().FanTimeChanged = true;
    tp.prompts.expect("Serial Port Error");
    EXPECT_EQ(upload(false), 8);
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(store().FanTimeChanged);
}

TEST_F(Engine, RunTimeErrorShowsTheSystemErrorAndRunsTheExitBlock)
{
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Location = Update: fSendUpdate");
    const int result = fSendUpdate(true, [] { throw std::runtime_error("broken"); });
    EXPECT_EQ(result, 8);
    EXPECT_FALSE(sim.isOpen());
}

TEST_F(Engine, TerminatorChangeOnlyInACompleteUploadAndThenInForce)
{
    TempDir dir;
    auto& s = store();
    s.DatFilePath = dir.write("t.dat", "[Unlock]\r\nTerminator=#\r\nNewTerminator=D\r\n");
    s.NewTerminator = "D";
    s.NewTerminatorChanged = true;
    dtmfMode();
    EXPECT_EQ(upload(true, 4), 0);
    // S3 plays under its own bracket with the old terminator; S4 unlocks
    // port 1 again and every later sequence ends with the new one.
    EXPECT_NE(tones.keys().find("101#*9020D#999#101D*10001D"), std::string::npos) << tones.keys();
    EXPECT_EQ(s.Terminator, "D");
    EXPECT_EQ(s.NewTerminator, "");
    EXPECT_FALSE(s.NewTerminatorChanged);
    EXPECT_EQ(ReadSetting("Unlock", "Terminator", s.DatFilePath), "D");
    EXPECT_EQ(ReadSetting("Unlock", "NewTerminator", s.DatFilePath), "");

    // Serially, with no new terminator the current one is sent again.
    store().ComPort = 1;
    sim.model.reset();
    EXPECT_EQ(upload(true, 3), 0);
    EXPECT_TRUE(contains(commands(), "1*9020D"));
}

TEST_F(Engine, BothTransportsCountTheSameItemsSentTheAccessCodesToo)
{
    TempDir dir;
    store().DatFilePath = dir.write("t.dat", "[Unlock]\r\n");
    // S37 (one code per port) and S38 (the lock code): own sequences in DTMF mode.
    for (bool serial : {true, false}) {
        if (!serial) dtmfMode();
        EXPECT_EQ(fSendUpdate(true, {}, 37, 38), 0);
        EXPECT_EQ(uploadActivity().serial, serial);
        EXPECT_EQ(uploadActivity().sent, 4) << "serial " << serial;
        EXPECT_STREQ(uploadActivity().section, "lock code");
    }
}

TEST_F(Engine, ACompleteUploadPassesOverAPatchMutingNeverLoadedAndStillCountsItsStep)
{
    // Without the autopatch the patch muting is never loaded: an empty
    // "1270" would set the controller's patch muting to nothing.
    struct Case {
        const char* patchMute;
        CommandList serial;
        const char* dtmf;  // S51 alone: nothing sent but the exit block's lock, or the port's unlock,
                           // the item and the locks that close the walk
    };
    TempDir dir;
    store().DatFilePath = dir.write("t.dat", "[Unlock]\r\n");
    const Declarations base = store();
    for (const Case& c : {Case{"", {}, "999#"}, Case{" ", {}, "999#"}, Case{"1", {"12701"}, "101#2701#999#999#"},
                          Case{"0", {"12700"}, "101#2700#999#999#"}}) {
        for (bool serial : {true, false}) {
            store() = base;
            if (!serial) dtmfMode();
            store().PatchMute = c.patchMute;
            sim.model.reset();
            tones.clear();
            steps = 0;
            ASSERT_EQ(fSendUpdate(true, [this] { ++steps; }, 51, 51), 0);
            EXPECT_EQ(steps, 1) << '"' << c.patchMute << '"' << (serial ? " serial" : " DTMF");
            if (serial)
                EXPECT_EQ(commands(), c.serial) << '"' << c.patchMute << '"';
            else
                EXPECT_EQ(tones.keyedKeys(), c.dtmf) << '"' << c.patchMute << '"';
        }
    }
}

TEST_F(Engine, CompleteUploadStepsPerOptionSet)
{
    struct Case {
        bool rtc, eeprom;
        int steps;
    };
    TempDir dir;
    store().DatFilePath = dir.write("t.dat", "[Unlock]\r\n");
    for (const Case c : {Case{false, false, 393}, Case{true, false, 423}, Case{false, true, 408}, Case{true, true, 438}}) {
        store().HasRTC = c.rtc;
        store().HasEEPROM = c.eeprom;
        EXPECT_EQ(upload(true, 28), 0);
        EXPECT_EQ(steps, c.steps) << "rtc " << c.rtc << " eeprom " << c.eeprom;
        // A changes-only upload makes the same steps.
        EXPECT_EQ(upload(false, 28), 0);
        EXPECT_EQ(steps, c.steps) << "changes only, rtc " << c.rtc << " eeprom " << c.eeprom;
    }
}

} // namespace
