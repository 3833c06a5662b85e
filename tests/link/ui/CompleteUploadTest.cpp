// A complete upload of full.dat through the engine in both transports: the
// forms only a complete upload reaches, the access codes it programs and
// records, the port-aware unlocks of the DTMF walk, the failures that stop
// it, and the DTMF walk's exact length.

#include "ChangeTable.h"
#include "FullDatUploadFixture.h"

#include "link/UploadEngine.h"
#include "database/Settings.h"

#include <algorithm>

namespace pelix::test {
namespace {

using Commands = std::vector<std::string>;

// True when `part` stands in `all` as one unbroken run.
bool containsRun(const Commands& all, const Commands& part)
{
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

// True when the commands of `part` stand in `all` in their order.
bool containsInOrder(const Commands& all, const Commands& part)
{
    auto at = all.begin();
    for (const std::string& command : part) {
        at = std::find(at, all.end(), command);
        if (at == all.end()) return false;
        ++at;
    }
    return true;
}

// True when the key groups of `part` (each up to its terminator "#") are
// played in their order.
bool playedInOrder(const std::string& all, const std::string& part)
{
    std::size_t at = 0, start = 0;
    while (start < part.size()) {
        std::size_t end = part.find('#', start);
        end = end == std::string::npos ? part.size() : end + 1;
        at = all.find(part.substr(start, end - start), at);
        if (at == std::string::npos) return false;
        start = end;
    }
    return true;
}

long countPrefix(const Commands& all, const std::string& prefix)
{
    return std::count_if(all.begin(), all.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

std::string unlockKey(const std::string& key, const std::string& path)
{
    return ReadSetting("Unlock", key, path);
}

class CompleteUpload : public FullDatUploadTest {};

TEST_F(CompleteUpload, SerialSendsTheFormsOnlyItReaches)
{
    ASSERT_EQ(upload(true), 0);
    const Commands sent = commands();
    EXPECT_EQ(steps, 1100);

    // Port 2's switches in their two prefix forms; the third tail message of
    // every port twice in a row.
    EXPECT_TRUE(containsRun(sent, {"22110", "12100"}));
    for (const Commands& tail : {Commands{"1*2110343", "1*2110343"}, Commands{"2*2110346", "2*2110346"},
                                 Commands{"3*2110349", "3*2110349"}})
        EXPECT_TRUE(containsRun(sent, tail)) << tail[0];
    // The DVR tables: 128 seconds rows (ISDSelect "1"), then 20 and 20.
    EXPECT_EQ(countPrefix(sent, "1*9091"), 128);
    EXPECT_EQ(countPrefix(sent, "1*9092"), 20);
    EXPECT_EQ(countPrefix(sent, "1*9093"), 20);
    EXPECT_TRUE(containsRun(sent, {"1*90915*" + store().DVRSeconds(5)}));
    EXPECT_TRUE(containsRun(sent, {"1*9091128*" + store().DVRSeconds(128), "1*909201" + store().DVRTracks(1)}));
    // The walk ends with the CW identifiers of port 3.
    EXPECT_EQ(sent.back(), "3*8003910121911272");
}

TEST_F(CompleteUpload, SendsEveryChangedItemAndClearsEveryFlag)
{
    for (bool serial : {true, false}) {
        SCOPED_TRACE(serial ? "serial" : "DTMF");
        loadFullDat();
        serial ? serialMode() : dtmfMode();
        for (const Change& c : changes()) c.apply(store());
        ASSERT_EQ(upload(true), 0);
        EXPECT_EQ(steps, 1100);
        const Commands sent = commands();
        const std::string keys = tones.keys();
        for (const Change& c : changes()) {
            if (serial) EXPECT_TRUE(containsInOrder(sent, c.serial)) << c.name;
            if (!serial) EXPECT_TRUE(playedInOrder(keys, c.keys)) << c.name;
            EXPECT_EQ(c.flag(store()), c.keptByComplete) << c.name;
        }
        // Nothing is left for an upload of the changes.
        ASSERT_EQ(upload(false), 0);
        EXPECT_TRUE(commands().empty());
        if (!serial) EXPECT_EQ(tones.keys(), store().Lock + "#") << "the lock code now in force";
    }
}

TEST_F(CompleteUpload, DTMFItemsOfEachPortPlayUnderTheirOwnUnlock)
{
    dtmfMode();
    ASSERT_EQ(upload(true), 0);
    const std::string keys = tones.keys();
    EXPECT_EQ(steps, 1100);
    EXPECT_TRUE(commands().empty()) << "no DVR row goes into the push-to-talk port";
    EXPECT_EQ(tones.keyedKeys(), keys);

    // The receiver macros unlock port 1 again after the port restrictions,
    // whose group ended without a lock sequence.
    const std::string seam = "*4005105" + store().PortToAllow(105) + "#" + Unlock1 + "*21131";
    EXPECT_NE(keys.find(seam), std::string::npos);
    // Port 2's pass of the switches follows port 1's thresholds (under port
    // 1's unlock): the lock sequence, then port 2's own unlock.
    const std::string port2Pass = std::string(LockSeq) + Unlock2 + "*1018" + store().KerchunkTime(2) + "#";
    EXPECT_NE(keys.find(port2Pass), std::string::npos);
    // The CW identifiers end the walk: port 1 under the thresholds' unlock,
    // ports 2 and 3 under their own, then the lock sequence twice (the end
    // of the walk and the exit).
    const std::string ids = "*800291012191#*8003910121911272#";
    const std::string ending = "*2125" + store().TxKeySelect + "#" + ids + LockSeq + Unlock2 + ids + LockSeq +
                               Unlock3 + ids + LockSeq + LockSeq;
    ASSERT_GE(keys.size(), ending.size());
    EXPECT_EQ(keys.substr(keys.size() - ending.size()), ending);
}

TEST_F(CompleteUpload, DTMFWalkLastsItsKeysAndThePrescribedWaits)
{
    dtmfMode();
    auto& s = store();
    s.TxTemp = 700;
    s.DTMFInterDigitDelay = 40;
    s.SerialDelay = 0;
    const std::int64_t start = tp.clock.nowMs();
    ASSERT_EQ(upload(true), 0);
    const std::int64_t keys = static_cast<std::int64_t>(tones.tones().size());
    // The prescribed waits: 50 ms between the two opening returns, 100 ms
    // after each of remote-base memories 1 to 10 and 300 ms after 11 to 40,
    // 50 ms after each of the 40 courtesy-tone segments, 250 ms between the
    // daylight-saving hours, 150 ms before each of the 70 message macros.
    const std::int64_t waits = 50 + 10 * 100 + 30 * 300 + 40 * 50 + 250 + 70 * 150;
    // Port 3's inactive receiver macro "NONE" is four characters that are no
    // key: each waits the inter-digit delay and plays nothing.
    const std::int64_t noKeys = 4;
    EXPECT_EQ(tp.clock.nowMs() - start,
              s.TxTemp + keys * (s.DTMFInterDigitDelay + 100) + noKeys * s.DTMFInterDigitDelay + waits);
}

TEST_F(CompleteUpload, AccessCodesAreProgrammedAndRecorded)
{
    for (bool serial : {true, false}) {
        SCOPED_TRACE(serial ? "serial" : "DTMF");
        loadFullDat();
        serial ? serialMode() : dtmfMode();
        auto& s = store();
        s.NewPortUnlock(2) = "2468";
        s.NewPortUnlockChanged(2) = true;
        s.NewLock = "0D";
        s.NewLockChanged = true;
        // Stale keys in the file: the upload rewrites all ten.
        for (const char* key : {"Terminator", "CurrentPortUnlock(1)", "CurrentPortUnlock(3)", "Lock"})
            WriteSetting("Unlock", key, "stale", datPath);
        for (const char* key : {"NewTerminator", "NewPortUnlock(1)", "NewPortUnlock(2)", "NewPortUnlock(3)", "NewLock"})
            WriteSetting("Unlock", key, "stale", datPath);
        s.DataSaved = false;

        ASSERT_EQ(upload(true), 0);
        if (serial) {
            EXPECT_TRUE(containsRun(commands(), {"1*900012345", "2*90002468", "3*90009#*0", "1*90100D"}));
        } else {
            // Each change under the port's old unlock; the lock change closed
            // by the old lock sequence; the regeneration after it unlocks anew.
            const std::string codes = std::string(Unlock1) + "*900012345#" + LockSeq + Unlock2 + "*90002468#" +
                                      LockSeq + Unlock3 + "*90009#*0#" + LockSeq + Unlock1 + "*90100D#" + LockSeq +
                                      Unlock1 + "*21041";
            EXPECT_NE(tones.keys().find(codes), std::string::npos);
        }
        EXPECT_EQ(s.CurrentPortUnlock(2), "2468");
        EXPECT_EQ(s.NewPortUnlock(2), "");
        EXPECT_FALSE(s.NewPortUnlockChanged(2));
        EXPECT_EQ(s.Lock, "0D");
        EXPECT_EQ(s.NewLock, "");
        EXPECT_FALSE(s.NewLockChanged);
        EXPECT_FALSE(s.DataSaved) << "the keys bypass the writer";
        const std::pair<const char*, const char*> file[] = {
            {"Terminator", "#"},         {"NewTerminator", ""},        {"CurrentPortUnlock(1)", "12345"},
            {"NewPortUnlock(1)", ""},    {"CurrentPortUnlock(2)", "2468"}, {"NewPortUnlock(2)", ""},
            {"CurrentPortUnlock(3)", "9#*0"}, {"NewPortUnlock(3)", ""}, {"Lock", "0D"}, {"NewLock", ""}};
        for (const auto& [key, value] : file) EXPECT_EQ(unlockKey(key, datPath), value) << key;
    }
}

TEST_F(CompleteUpload, FailuresStopWithTheFailedItemsFlagKept)
{
    // Silence on the first threshold command of port 1: the second is never sent.
    {
        auto& s = store();
        s.RSSIChanged(1) = true;
        sim.model.faultOn("1*2130141", Fault::silence());
        tp.prompts.expect("Tarvok Communications Error");
        EXPECT_EQ(upload(true), 8);
        EXPECT_TRUE(s.RSSIChanged(1));
        const Commands sent = commands();
        EXPECT_EQ(sent.back(), "1*2130141");
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "1*2130261"), 0);
        EXPECT_FALSE(s.CommError);
        tp.prompts.verify();
    }
    // A failed unlock code of port 2: port 1 moved and written, port 2 and
    // the lock code untouched.
    {
        loadFullDat();
        auto& s = store();
        s.NewPortUnlock(1) = "111";
        s.NewPortUnlock(2) = "222";
        s.NewPortUnlockChanged(2) = true;
        s.NewLock = "0D";
        sim.model.clearFaults();
        sim.model.faultOn("2*9000222", Fault::silence());
        tp.prompts.expect("Tarvok Communications Error");
        EXPECT_EQ(upload(true), 8);
        tp.prompts.verify();
        EXPECT_EQ(s.CurrentPortUnlock(1), "111");
        EXPECT_EQ(unlockKey("CurrentPortUnlock(1)", datPath), "111");
        EXPECT_EQ(s.CurrentPortUnlock(2), "ABCD1");
        EXPECT_EQ(s.NewPortUnlock(2), "222");
        EXPECT_TRUE(s.NewPortUnlockChanged(2));
        EXPECT_EQ(unlockKey("CurrentPortUnlock(2)", datPath), "ABCD1");
        EXPECT_EQ(s.Lock, "*");
        EXPECT_EQ(s.NewLock, "0D");
        EXPECT_EQ(unlockKey("Lock", datPath), "*");
    }
    // A failed CW identifier: result 8, its flag kept, nothing after it.
    {
        loadFullDat();
        auto& s = store();
        s.CWID1Changed(2) = true;
        sim.model.clearFaults();
        sim.model.faultOn("2*800291012191", Fault::silence());
        tp.prompts.expect("Tarvok Communications Error");
        EXPECT_EQ(upload(true), 8);
        tp.prompts.verify();
        EXPECT_TRUE(s.CWID1Changed(2));
        EXPECT_EQ(commands().back(), "2*800291012191");
    }
}

TEST_F(CompleteUpload, OptionsDecideTheSectionsThatRun)
{
    auto& s = store();
    s.HasNalto = false;
    s.HasEEPROM = false;
    s.DVRWrite = false;
    s.HasRTC = false;
    s.EnablePatchChanged = true;
    s.ISDSelect = "0";
    ASSERT_EQ(upload(true), 0);
    EXPECT_EQ(steps, 671);
    EXPECT_EQ(countPrefix(commands(), "1*2115"), 0) << "no autodial";
    EXPECT_EQ(countPrefix(commands(), "1*2116"), 0) << "no autopatch ports";
    EXPECT_TRUE(s.EnablePatchChanged);
    EXPECT_EQ(countPrefix(commands(), "1*2050"), 90);
    EXPECT_EQ(countPrefix(commands(), "1*9091"), 0);
    EXPECT_EQ(countPrefix(commands(), "1*2103"), 40);
    EXPECT_EQ(countPrefix(commands(), "1*2105"), 20);

    s.DVRWrite = true;
    ASSERT_EQ(upload(true), 0);
    EXPECT_EQ(countPrefix(commands(), "1*9091"), 64) << "ISDSelect other than \"1\"";
    ASSERT_EQ(upload(false), 0);
    EXPECT_EQ(countPrefix(commands(), "1*9091"), 0) << "rows only in a complete upload";
}

} // namespace
} // namespace pelix::test
