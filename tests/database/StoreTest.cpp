/*
 * Checks ClearAllData against the shared Declarations store returned by store(): which text and
 * flag fields it blanks, which it leaves for the next load to reread, that every element of an
 * array is treated alike, that a second call changes nothing, and the fixed array bounds. The
 * tables pair each field's source text with an accessor, so one loop can set every listed field
 * and a later loop can check it with the field's name in any failure message. SetUp and TearDown
 * both reset the store, so values planted here do not reach other tests.
 */
#include "database/Store.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pelix {
namespace {

// name is the field expression as text; get returns a reference into whichever Declarations it is
// handed, so the same entry both sets the field before ClearAllData and checks it afterwards.
struct TextRef {
    const char* name;
    std::function<Text&(Declarations&)> get;
};
struct FlagRef {
    const char* name;
    std::function<bool&(Declarations&)> get;
};

// #expr turns the expression, such as DOW(40), into the name while the lambda evaluates s.DOW(40);
// the field or 1-based array element must yield an lvalue for the lambda to return Text&.
#define TEXT(expr) TextRef{#expr, [](Declarations& s) -> Text& { return s.expr; }}
#define FLAG(expr) FlagRef{#expr, [](Declarations& s) -> bool& { return s.expr; }}

// A sample from every section, taking the last element of each long array.
const std::vector<TextRef> clearedTexts = {
    TEXT(DOW(40)), TEXT(MacroToRun(1)), TEXT(SayYear), TEXT(TwentyFour), TEXT(SayHour),
    TEXT(ClockCorrection), TEXT(HangTime1(3)), TEXT(TimeOut(2)), TEXT(InActivityMacro(1)),
    TEXT(KerchunkTime(3)), TEXT(AnnounceTime(3)), TEXT(FanTime), TEXT(TimeoutLink), TEXT(AuxTime(3)),
    TEXT(GeneralTimer(6)), TEXT(GeneralTimerMacro(6)), TEXT(FreqString(40)), TEXT(RadioMode(40)),
    TEXT(RadioType), TEXT(YaesuType), TEXT(RemoteBasePrefix), TEXT(Meter(8)), TEXT(MeterMacro(8)),
    TEXT(MeterSetPoint(1)), TEXT(Vref), TEXT(Delay4(10)), TEXT(Dur1(1)), TEXT(Tone8(10)),
    TEXT(VoiceID3Length(3)), TEXT(InitialID2(1)), TEXT(CWID1Length(1)), TEXT(CWID2(3)),
    TEXT(ConstantID(3)), TEXT(ID3Extras(3)), TEXT(Macro(40)), TEXT(MacroCode(1)),
    TEXT(ShortMacro(50)), TEXT(ExtendedMacroCode(15)), TEXT(PortToAllow(105)),
    TEXT(RcvMacroInactive(3)), TEXT(CurrentPortUnlock(3)), TEXT(NewPortUnlock(1)), TEXT(Lock),
    TEXT(NewTerminator), TEXT(DTMFRegenPrefix(3)), TEXT(DTMFSpeech(1)), TEXT(APHangUpPrefix),
    TEXT(PatchMute), TEXT(AutoDial(200)), TEXT(TollRestrict(100)), TEXT(DTMFTestPrefix),
    TEXT(MacroSubsetEnable), TEXT(DTMFMuteDigitSelect), TEXT(WindDirectionSelect),
    TEXT(AllowTerminatorSpeech), TEXT(Alarm(5)), TEXT(AlarmHighMacroNum(5)),
    TEXT(MessageMacro(70)), TEXT(DTMFMemory(50)), TEXT(DTMFDur), TEXT(DTMFDelay),
    TEXT(TxEnable(1)), TEXT(COSClose(3)), TEXT(TailCounter(3)), TEXT(P3MessageNum(3)),
    TEXT(FirmwareVersion),
};

// Everything that keeps the previous file's value.
const std::vector<TextRef> keptTexts = {
    TEXT(DSTMonthStart), TEXT(DSTMonthStop), TEXT(DSTWeekStart), TEXT(DSTWeekStop),
    TEXT(DSTStartHour), TEXT(DSTEndHour), TEXT(TOTReset(1)), TEXT(TOTResetTimer(3)),
    TEXT(KerchunkTimeout(2)), TEXT(DVRSeconds(128)), TEXT(DVRTracks(20)), TEXT(DVRRowsUsed(20)),
    TEXT(RSSILow(1)), TEXT(RSSIHigh(3)), TEXT(TxKeySelect), TEXT(PendingID1(1)),
    TEXT(PendingID3(3)), TEXT(IDStartSelect(2)), TEXT(ISDSelect), TEXT(DR1Select),
    TEXT(VoiceResponse), TEXT(ConvertedVersion), TEXT(NumberOfKeyUps(3)), TEXT(TotalTxUptime(1)),
    TEXT(PendingID1Length(1)), TEXT(PendingID3Length(3)), TEXT(DatFilePath), TEXT(ProgramVersion),
    TEXT(LastCommand),
};

// ExtendedMacroChanged(15) is the last cleared element of its array; element 16 appears among the
// kept flags.
const std::vector<FlagRef> clearedFlags = {
    FLAG(HangTime1Changed(3)), FLAG(TOTResetChanged(1)), FLAG(TOTResetTimerChanged(2)),
    FLAG(KerchunkTimeChanged(3)), FLAG(MessageNumChanged(3)), FLAG(AuxTimeChanged(3)),
    FLAG(GeneralTimerChanged(6)), FLAG(FanTimeChanged), FLAG(TimeoutLinkChanged),
    FLAG(Segment4Changed(10)), FLAG(InitialID3Changed(3)), FLAG(ID1ExtrasChanged(1)),
    FLAG(TxEnableChanged(1)), FLAG(COSCloseChanged(3)), FLAG(AllowTerminatorSpeechChanged),
    FLAG(SetPointChanged(40)), FLAG(ClockCorrectionChanged), FLAG(MeterChanged(9)),
    FLAG(MeterAlarmChanged(8)), FLAG(RadioTypeChanged), FLAG(RemoteMemoryChanged(40)),
    FLAG(AlarmHighMacroNumChanged(5)), FLAG(MacroChanged(40)), FLAG(ShortMacroCodeChanged(50)),
    FLAG(ExtendedMacroChanged(15)), FLAG(ExtendedMacroCodeChanged(1)),
    FLAG(PortToAllowChanged(105)), FLAG(RcvMacroActiveChanged(3)), FLAG(MessageMacroChanged(70)),
    FLAG(DTMFMemoryChanged(50)), FLAG(DTMFDelayChanged), FLAG(DTMFRegenChanged(3)),
    FLAG(PatchMuteChanged), FLAG(AutoDialChanged(200)), FLAG(TollRestrictChanged(100)),
    FLAG(DTMFMuteDigitSelectChanged), FLAG(WindDirectionSelectChanged),
    FLAG(NewPortUnlockChanged(3)), FLAG(NewLockChanged), FLAG(NewTerminatorChanged),
    FLAG(FileLoaded),
};

const std::vector<FlagRef> keptFlags = {
    FLAG(KerchunkTimeoutChanged(3)), FLAG(PendingID1Changed(1)), FLAG(PendingID3Changed(3)),
    FLAG(IDStartSelectChanged(2)), FLAG(RSSIChanged(3)), FLAG(TxKeySelectChanged),
    FLAG(DSTChanged), FLAG(DTMFTestPrefixChanged), FLAG(PreAccessPrefixChanged),
    FLAG(PreProgramPrefixChanged), FLAG(MacroSubsetChanged), FLAG(MacroSubsetEnableChanged),
    FLAG(ISDSelectChanged), FLAG(DR1SelectChanged), FLAG(VoiceResponseChanged),
    // Elements past the fifteen extended macros in use are never touched.
    FLAG(ExtendedMacroChanged(16)), FLAG(ExtendedMacroCodeChanged(50)),
    FLAG(HasRTC), FLAG(HasEEPROM), FLAG(HasNalto), FLAG(DVRWrite), FLAG(DataFromDownload),
    FLAG(TimersDirty), FLAG(MacroSubsetDirty), FLAG(PortToAllowDirty), FLAG(SpecialCodesDirty),
};

class StoreTest : public ::testing::Test {
protected:
    // Assigning a default-built Declarations resets the whole shared store before and after each
    // test.
    void SetUp() override { store() = Declarations{}; }
    void TearDown() override { store() = Declarations{}; }
};

TEST_F(StoreTest, ClearAllDataEmptiesTheConfigurationAndKeepsWhatTheNextLoadRereads)
{
    Declarations& s = store();
    for (auto& t : clearedTexts) t.get(s) = "x";
    for (auto& t : keptTexts) t.get(s) = "k";
    for (auto& f : clearedFlags) f.get(s) = true;
    for (auto& f : keptFlags) f.get(s) = true;
    // Starts false so the check below shows that ClearAllData sets it; the edit index, port and
    // delay get values that must come through unchanged.
    s.DataSaved = false;
    s.SpecialCodesEditIndex = 2;
    s.ComPort = 3;
    s.SerialDelay = 1;

    ClearAllData();

    for (auto& t : clearedTexts) EXPECT_EQ(t.get(s), "") << t.name;
    for (auto& t : keptTexts) EXPECT_EQ(t.get(s), "k") << t.name;
    for (auto& f : clearedFlags) EXPECT_FALSE(f.get(s)) << f.name;
    for (auto& f : keptFlags) EXPECT_TRUE(f.get(s)) << f.name;
    EXPECT_TRUE(s.DataSaved);
    EXPECT_EQ(s.SpecialCodesEditIndex, 2);
    EXPECT_EQ(s.ComPort, 3);
    EXPECT_EQ(s.SerialDelay, 1);
}

TEST_F(StoreTest, ClearAllDataClearsEveryElementOfAnArray)
{
    Declarations& s = store();
    // The tables sample one element per array, so here whole arrays are filled: the two cleared
    // ones must be empty at every index and DVRSeconds must keep 12 at every index.
    s.AutoDial.fill("5551212");
    s.MessageMacro.fill("NONE STORED");
    s.DVRSeconds.fill("12");
    ClearAllData();
    for (const Text& t : s.AutoDial) EXPECT_EQ(t, "");
    for (const Text& t : s.MessageMacro) EXPECT_EQ(t, "");
    for (const Text& t : s.DVRSeconds) EXPECT_EQ(t, "12");
}

TEST_F(StoreTest, ClearAllDataTwiceEqualsOnce)
{
    Declarations& s = store();
    for (auto& t : clearedTexts) t.get(s) = "x";
    for (auto& t : keptTexts) t.get(s) = "k";
    for (auto& f : clearedFlags) f.get(s) = true;
    for (auto& f : keptFlags) f.get(s) = true;
    ClearAllData();
    // Copy taken after the first call; after the second the whole store is compared with it using
    // ==.
    const Declarations once = s;
    ClearAllData();
    EXPECT_TRUE(s == once);
}

TEST_F(StoreTest, ArraysHaveTheSystemsBounds)
{
    Declarations& s = store();
    EXPECT_EQ(s.DVRSeconds.size(), 128);
    EXPECT_EQ(s.ExtendedMacro.size(), 15);
    // ExtendedMacroChanged has 50 elements though ExtendedMacro has 15, and MeterChanged has 9
    // though Meter is sampled only up to 8.
    EXPECT_EQ(s.ExtendedMacroChanged.size(), 50);
    EXPECT_EQ(s.MeterChanged.size(), 9);
    EXPECT_EQ(s.AutoDial.size(), 200);
    EXPECT_EQ(s.PortToAllow.size(), 105);
    // Element access is 1-based and checked: for the three-element HangTime1, indexes 0 and 4 both
    // throw std::out_of_range.
    EXPECT_THROW(s.HangTime1(0), std::out_of_range);
    EXPECT_THROW(s.HangTime1(4), std::out_of_range);
}

} // namespace
} // namespace pelix
