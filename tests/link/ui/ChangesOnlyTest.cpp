// An upload of the changes only sends exactly the item that was changed,
// in both transports, clears its flag, and leaves nothing behind for the
// next one. One row per section, and per item form of S29 to S67 with the
// edge cases of each section.

#include "ChangeTable.h"
#include "FullDatUploadFixture.h"

#include "link/UploadItems.h"
#include "link/UploadEngine.h"

#include <algorithm>

#include <functional>

namespace pelix::test {
namespace {

class ChangesOnly : public FullDatUploadTest {};

TEST_F(ChangesOnly, ExactlyTheChangedItemInBothTransports)
{
    for (const Change& c : changes()) {
        for (bool serial : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (serial ? " (serial)" : " (DTMF)"));
            loadFullDat();
            serial ? serialMode() : dtmfMode();
            c.apply(store());
            updateChangesOnly();
            if (serial) {
                EXPECT_EQ(commands(), c.serial);
            } else {
                std::string expected = c.unlockPort ? unlockOf(c.unlockPort) + c.keys : "";
                for (int i = 0; i < (c.unlockPort ? c.locks : 1); ++i) expected += LockSeq;
                EXPECT_EQ(tones.keys(), expected);
                EXPECT_TRUE(commands().empty());
            }
            EXPECT_EQ(c.flag(store()), c.flagKept);
            EXPECT_TRUE(store().DataSaved);

            // Nothing is left for the next upload of the changes.
            if (!c.flagKept) {
                ASSERT_EQ(upload(false), 0);
                EXPECT_TRUE(commands().empty());
                if (!serial) EXPECT_EQ(tones.keys(), LockSeq);
            }
        }
    }
}

TEST_F(ChangesOnly, OnlyTheMessageMacrosSentMakeProgressSteps)
{
    // Full.dat with every option: 1100 steps less the 70 message macros.
    ASSERT_EQ(upload(false), 0);
    EXPECT_EQ(steps, 1030);
    store().MessageMacroChanged(70) = true;
    store().DTMFMemoryChanged(50) = true;
    ASSERT_EQ(upload(false), 0);
    EXPECT_EQ(steps, 1031);
    EXPECT_EQ(commands(), (std::vector<std::string>{"1*2103" "70" + messageMacroCodes(70), "1*2105" "50" + dtmfMemoryDigits(50)}));
}

TEST_F(ChangesOnly, SectionsOfAMissingOptionSendNothingAndKeepTheirFlags)
{
    for (bool serial : {true, false}) {
        SCOPED_TRACE(serial ? "serial" : "DTMF");
        loadFullDat();
        serial ? serialMode() : dtmfMode();
        auto& s = store();
        s.HasEEPROM = s.HasNalto = s.HasRTC = s.DVRWrite = false;
        bool* const flags[] = {&s.ExtendedMacroCodeChanged(1), &s.APHangUpPrefixChanged, &s.AnswerCodeChanged,
                               &s.AutoDialChanged(200), &s.TollRestrictChanged(1), &s.RingNumberChanged,
                               &s.APTimeOutChanged, &s.EnablePatchChanged, &s.MessageMacroChanged(41),
                               &s.DTMFMemoryChanged(21)};
        for (bool* flag : flags) *flag = true;
        ASSERT_EQ(upload(false), 0);
        EXPECT_TRUE(commands().empty());
        EXPECT_EQ(tones.keys(), serial ? "" : LockSeq);
        for (bool* flag : flags) EXPECT_TRUE(*flag);
        // 671 without options, less the 40 message macros; S50 makes its
        // step without the autopatch.
        EXPECT_EQ(steps, 631);
    }
}

TEST_F(ChangesOnly, SerialItemsMakeThePrescribedWaits)
{
    // How much longer an upload of one changed item takes than one of none,
    // on virtual time; the controller answers sim.model.latencyMs (2 ms)
    // after a command, which a message macro's 10 ms pause has covered.
    struct Case {
        const char* name;
        std::function<void(Declarations&)> flag;
        std::int64_t extraMs;
    };
    const Case cases[] = {
        {"message macro 5: 150 ms before, 10 ms pause", [](Declarations& s) { s.MessageMacroChanged(5) = true; }, 160},
        {"message macro 45: and 100 ms after the board's reply",
         [](Declarations& s) { s.MessageMacroChanged(45) = true; }, 260},
        {"DTMF memory 25: 100 ms after the board's reply", [](Declarations& s) { s.DTMFMemoryChanged(25) = true; },
         2 + 100},
        {"toll entry: 100 ms after the reply", [](Declarations& s) { s.TollRestrictChanged(5) = true; }, 2 + 100},
        {"autodial memory: no wait of its own", [](Declarations& s) { s.AutoDialChanged(5) = true; }, 2},
    };
    const auto duration = [this](const std::function<void(Declarations&)>& flag) {
        loadFullDat();
        store().SerialDelay = 0;
        flag(store());
        const std::int64_t start = tp.clock.nowMs();
        EXPECT_EQ(upload(false), 0);
        return tp.clock.nowMs() - start;
    };
    const std::int64_t none = duration([](Declarations&) {});
    for (const Case& c : cases) EXPECT_EQ(duration(c.flag) - none, c.extraMs) << c.name;
}

TEST_F(ChangesOnly, ClockBoardItemsAwaitTheBoardOnlyWithItsVersion)
{
    // The board answers "G", which only its own wait takes: message macro
    // 41 and DTMF memory 21 go through that wait, 40 and 20 do not.
    const std::vector<std::string> onBoard = {"1*210341", "1*210521"};
    sim.model.clockBoardCommand = [&](const std::string& c) {
        return std::find(onBoard.begin(), onBoard.end(), c) != onBoard.end();
    };
    for (const char* version : {"5.1", "5.0"}) {
        SCOPED_TRACE(version);
        loadFullDat();
        auto& s = store();
        s.RTCVersion = version;
        for (int n : {40, 41}) {
            s.MessageMacro(n) = NoneStored;
            s.MessageMacroChanged(n) = true;
        }
        for (int n : {20, 21}) {
            s.DTMFMemory(n) = NoneStored;
            s.DTMFMemoryChanged(n) = true;
        }
        const bool board = std::string(version) == "5.1";
        if (!board) tp.prompts.expect("Tarvok Communications Error");
        EXPECT_EQ(upload(false), board ? 0 : 8);
        tp.prompts.verify();
        const std::vector<std::string> sent = commands();
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent[0], "1*210340");
        EXPECT_EQ(sent[1], "1*210341");
        if (board) EXPECT_EQ(sent, (std::vector<std::string>{"1*210340", "1*210341", "1*210520", "1*210521"}));
        EXPECT_EQ(s.MessageMacroChanged(41), !board);
    }
}

} // namespace
} // namespace pelix::test
