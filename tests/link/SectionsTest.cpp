// Sections S1 to S28, each case an upload of the changes only with the
// item's flag set: the serial commands and the DTMF keys side by side. A DTMF
// transcript ends with the exit block's lock sequence "999#".

#include "UploadFixture.h"

#include <functional>

using namespace pelix;
using namespace pelix::test;

namespace {

// One case is run twice, first over the serial port and then by DTMF. setup is applied to a fresh
// copy of the store before each run, so it must give the same declarations both times. serial is
// the exact command list and dtmf the exact key string expected.
struct SectionCase {
    const char* name;
    std::function<void(Declarations&)> setup;
    CommandList serial;
    std::string dtmf;
    // Checked after both runs (optional).
    std::function<void(const Declarations&)> after = {};
};

class Sections : public UploadTest {
protected:
    // Both transports start from the same snapshot of the store. Each run clears the simulator and
    // the tone log, does a changes-only upload, and compares only the transcript of the transport
    // in use.
    void run(const SectionCase& c)
    {
        // Taken by value before any case data is applied. Each pass and the next case start from
        // this copy.
        const Declarations base = store();
        for (bool serial : {true, false}) {
            // This restore is needed because a serial upload clears the change flags it sends, as
            // several after checks show. Without it the DTMF pass would find nothing to send.
            store() = base;
            // The serial pass keeps the store's transport as the fixture set it. Only the second
            // pass switches to DTMF.
            if (!serial) dtmfMode();
            c.setup(store());
            // Resetting the model and the tone log here means commands() and tones.keys() hold
            // this run's traffic only, not the earlier pass's.
            sim.model.reset();
            tones.clear();
            EXPECT_EQ(upload(false), 0) << c.name;
            if (serial) {
                EXPECT_EQ(commands(), c.serial) << c.name;
            } else {
                EXPECT_EQ(tones.keys(), c.dtmf) << c.name;
            }
            // after sees the store as this upload left it, before the restore, and runs once per
            // transport. That is why the set point case below can tell the passes apart by
            // ComPort.
            if (c.after) c.after(store());
        }
        // Leaves the fixture's store as it was, so the next case is not affected by this case's
        // setup.
        store() = base;
    }
};

TEST_F(Sections, RemoteBaseAndTerminator)
{
    const SectionCase cases[] = {
        // The group of port 1 runs on from S1 into S4, whose first port pass ends it.
        {"prefix: blanks kept in the serial form only",
         [](Declarations& s) {
             // The surrounding blanks survive in "1*2060 12 " but vanish from the keys "*206012#".
             // 101# opens port 1's group, one 999# ends it and the last 999# is the exit lock.
             s.RemoteBasePrefix = " 12 ";
             s.RemoteBasePrefixChanged = true;
         },
         {"1*2060 12 "}, "101#*206012#999#999#",
         [](const Declarations& s) { EXPECT_FALSE(s.RemoteBasePrefixChanged); }},
        {"memory 3",
         [](Declarations& s) {
             s.RemoteBasePrefix = "7";
             // The prefix "7" set here heads each of the memory's three serial commands. The S4
             // command follows in the same DTMF group.
             s.FreqString(3) = "1468001";
             s.CTCSS(3) = "12";
             s.CTCSSMode(3) = "1";
             s.RadioMode(3) = "2";
             s.RemoteMemoryChanged(3) = true;
         },
         {"1**711468001", "1**72121", "1**732", "1*20863"}, "101#711468001#72121#732#*20863#999#999#",
         [](const Declarations& s) { EXPECT_FALSE(s.RemoteMemoryChanged(3)); }},
        {"memory with CTCSS NONE: nothing sent but the DTMF unlock, flag cleared",
         [](Declarations& s) {
             s.FreqString(4) = "1468001";
             // With CTCSS "NONE" no serial command is sent. The DTMF run still opens and closes
             // port 1's group around nothing, and the flag is cleared anyway.
             s.CTCSS(4) = "NONE";
             s.CTCSSMode(4) = "1";
             s.RadioMode(4) = "2";
             s.RemoteMemoryChanged(4) = true;
         },
         {}, "101#999#999#", [](const Declarations& s) { EXPECT_FALSE(s.RemoteMemoryChanged(4)); }},
        {"memories above 10 are not walked without the clock board",
         [](Declarations& s) {
             // Memory 11 without HasRTC is skipped. DTMF carries only the exit lock and the change
             // flag stays set, so a later upload would still see it.
             s.FreqString(11) = "1468001";
             s.RemoteMemoryChanged(11) = true;
         },
         {}, "999#", [](const Declarations& s) { EXPECT_TRUE(s.RemoteMemoryChanged(11)); }},
        {"a changes-only upload never sends the terminator",
         [](Declarations& s) {
             // Neither Terminator nor NewTerminator is touched. The keys therefore still end
             // commands with "#".
             s.NewTerminator = "D";
             s.NewTerminatorChanged = true;
         },
         {}, "999#",
         [](const Declarations& s) {
             EXPECT_EQ(s.Terminator, "#");
             EXPECT_EQ(s.NewTerminator, "D");
         }},
    };
    for (const SectionCase& c : cases) run(c);
}

TEST_F(Sections, Timers)
{
    const SectionCase cases[] = {
        {"initial ID timer of port 2 alone",
         [](Declarations& s) {
             // Port 2 shows in the serial prefix "2" and in the DTMF unlock "202#", rather than
             // port 1's.
             s.IIDTime(2) = "30";
             s.IIDTimeChanged(2) = true;
         },
         {"2*100230"}, "202#*100230#999#999#"},
        {"hang timer 2 of port 3 carries the port digit",
         [](Declarations& s) {
             // Port 3's command carries the digit 3 both as the prefix and inside the body.
             s.HangTime2(3) = "15";
             s.HangTime2Changed(3) = true;
         },
         {"3*1000215"}, "303#*1000215#999#999#"},
        {"auxiliary timers 1 and 3, each under its own unlock and lock",
         [](Declarations& s) {
             // Serially these are just two commands. By DTMF each timer sits between its own
             // "101#" and "999#", followed by the one exit lock.
             s.AuxTime(1) = "4";
             s.AuxTime(3) = "6";
             s.AuxTimeChanged(1) = s.AuxTimeChanged(3) = true;
         },
         {"1*10134", "1*10156"}, "101#*10134#999#101#*10156#999#999#"},
        {"general timer with its macro; S6 to S10 share one group",
         [](Declarations& s) {
             // The general timer sends two commands and the timeout link one. All three share a
             // single DTMF unlock and lock because S6 to S10 form one group.
             s.GeneralTimer(2) = "10";
             s.GeneralTimerMacro(2) = "55";
             s.GeneralTimerChanged(2) = true;
             s.TimeoutLink = "3";
             s.TimeoutLinkChanged = true;
         },
         {"1*1017210", "1*2092255", "1*20513"}, "101#*1017210#*2092255#*20513#999#999#",
         [](const Declarations& s) { EXPECT_FALSE(s.GeneralTimerChanged(2) || s.TimeoutLinkChanged); }},
        {"fan select",
         [](Declarations& s) {
             s.FanSelect = "1";
             s.FanSelectChanged = true;
         },
         {"1*21191"}, "101#*21191#999#999#"},
    };
    for (const SectionCase& c : cases) run(c);
}

TEST_F(Sections, CourtesyTonesAndMacros41To105)
{
    const SectionCase cases[] = {
        {"tone 3 segment 2",
         [](Declarations& s) {
             // The segment body is the same in both forms and ends in "*". Only the DTMF form adds
             // the "#".
             s.Delay2(3) = "250";
             s.Dur2(3) = "250";
             s.Tone3(3) = "1000";
             s.Tone4(3) = "0";
             s.Segment2Changed(3) = true;
         },
         {"1*3203250*250*1000*0*"}, "101#*3203250*250*1000*0*#999#999#"},
        {"macro 45 stores its functions; the DTMF form has no terminator",
         [](Declarations& s) {
             // ShortMacro(5) is macro 45. The functions "101 23" split at the blank into
             // "*101*23*", and no "#" follows in either form.
             s.ShortMacro(5) = "101 23";
             s.ShortMacroChanged(5) = true;
         },
         {"1*400245*101*23*"}, "101#*400245*101*23*999#999#"},
        {"macro 41 erased: three digits serially, two by DTMF",
         [](Declarations& s) {
             // ShortMacro(1) is macro 41. Its erase command carries "041" serially but "41" by
             // DTMF.
             s.ShortMacro(1) = "NONE STORED";
             s.ShortMacroChanged(1) = true;
         },
         {"1*4003041"}, "101#*400341#999#999#"},
        {"macro 100 erased with three digits in both forms",
         [](Declarations& s) {
             // HasEEPROM is what lets ExtendedMacro(10), macro 100, be sent. Its number has three
             // digits in both forms.
             s.HasEEPROM = true;
             s.ExtendedMacro(10) = "NONE STORED";
             s.ExtendedMacroChanged(10) = true;
         },
         {"1*4003100"}, "101#*4003100#999#999#"},
        {"macros 91 to 105 stay unsent without the EEPROM",
         [](Declarations& s) {
             // Without HasEEPROM, ExtendedMacro(1), macro 91, is left out and keeps its flag.
             s.ExtendedMacro(1) = "5";
             s.ExtendedMacroChanged(1) = true;
         },
         {}, "999#", [](const Declarations& s) { EXPECT_TRUE(s.ExtendedMacroChanged(1)); }},
    };
    for (const SectionCase& c : cases) run(c);
}

TEST_F(Sections, IdentifiersAndCWSettings)
{
    const SectionCase cases[] = {
        {"voice identifier 2 of port 1 as vocabulary codes; unknown words vanish",
         [](Declarations& s) {
             // The double blank yields no extra code and NOWORD has none. Only the two known words
             // become vocabulary codes.
             s.InitialID2(1) = "ZERO  FORTY NOWORD";
             s.InitialID2Changed(1) = true;
         },
         {"1*80051000022"}, "101#*80051000022#999#999#"},
        {"a change of the second CW tone sends both tones and clears both flags",
         [](Declarations& s) {
             // Only the second tone's flag is set, yet both tones go out in one command and both
             // flags end clear.
             s.CWTone1(2) = "600";
             s.CWTone2(2) = "1200";
             s.CWTone2Changed(2) = true;
         },
         {"2*800106001200"}, "202#*800106001200#999#999#",
         [](const Declarations& s) { EXPECT_FALSE(s.CWTone1Changed(2) || s.CWTone2Changed(2)); }},
        {"one CW tone: the second tone 0 is left out",
         [](Declarations& s) {
             // A second tone of "0" is dropped, so only "0600" follows the command code.
             s.CWTone1(3) = "600";
             s.CWTone2(3) = "0";
             s.CWTone1Changed(3) = true;
         },
         {"3*80010600"}, "303#*80010600#999#999#"},
        {"CW speed",
         [](Declarations& s) {
             s.CWSpeed(1) = "20";
             s.CWSpeedChanged(1) = true;
         },
         {"1*800020"}, "101#*800020#999#999#"},
    };
    for (const SectionCase& c : cases) run(c);
}

TEST_F(Sections, SchedulerAndClock)
{
    const SectionCase cases[] = {
        {"set point 7 on the second Tuesday, every month and hour",
         [](Declarations& s) {
             // Hours "0A" is sent as "99" in both forms. The month is sent as "00" serially but
             // "0". The DTMF form ends with "*" and no "#", while the serial command has no
             // trailing star.
             s.Monthly(7) = "1";
             s.Week(7) = "2";
             s.DOW(7) = "2";
             s.MonthToRun(7) = "0";
             s.Hours(7) = "0A";
             s.Minutes(7) = "30";
             s.MacroToRun(7) = "45";
             s.SetPointChanged(7) = true;
         },
         {"1*40017*22*00*99*30*45"}, "101#*40017*22*0*99*30*45*999#999#",
         [](const Declarations& s) {
             // Serially the month is rewritten as "00"; by DTMF it stays.
             EXPECT_EQ(s.MonthToRun(7), s.ComPort != 0 ? "00" : "0");
         }},
        {"daylight saving: dates and hours, then the flag is clear",
         [](Declarations& s) {
             // The DTMF codes and splits differ from the four serial commands: the stop date
             // follows the start date's "#" as a bare continuation.
             s.DSTMonthStart = "3";
             s.DSTWeekStart = "2";
             s.DSTMonthStop = "11";
             s.DSTWeekStop = "1";
             s.DSTStartHour = "2";
             s.DSTEndHour = "3";
             s.DSTChanged = true;
         },
         {"1*21311032", "1*21310111", "1*2132102", "1*2132203"}, "101#*31311032#0111#*313212#*313223#999#999#",
         [](const Declarations& s) { EXPECT_FALSE(s.DSTChanged); }},
        {"say year as one key",
         [](Declarations& s) {
             s.SayYear = "1";
             s.SayYearChanged = true;
         },
         {"1*51021"}, "101#*51021#999#999#"},
        {"clock correction without the clock board",
         [](Declarations& s) {
             // "A12" is passed through unchanged in both forms.
             s.ClockCorrection = "A12";
             s.ClockCorrectionChanged = true;
         },
         {"1*5105A12"}, "101#*5105A12#999#999#"},
        {"with the clock board the correction is never sent and keeps its flag",
         [](Declarations& s) {
             // HasRTC suppresses the correction entirely, and the change stays flagged.
             s.HasRTC = true;
             s.ClockCorrection = "5";
             s.ClockCorrectionChanged = true;
         },
         {}, "999#", [](const Declarations& s) { EXPECT_TRUE(s.ClockCorrectionChanged); }},
    };
    for (const SectionCase& c : cases) run(c);
}

TEST_F(Sections, AnalogMeterAlarmsAndRadioType)
{
    const SectionCase cases[] = {
        {"channel 3",
         [](Declarations& s) {
             // The channel's five fields are joined with "*" and end with "*" in both forms.
             s.Meter(3) = "1";
             s.RealLow(3) = "0";
             s.MeterLow(3) = "0";
             s.RealHigh(3) = "500";
             s.MeterHigh(3) = "1000";
             s.MeterChanged(3) = true;
         },
         {"1*20643*1*0*0*500*1000*"}, "101#*20643*1*0*0*500*1000*#999#999#"},
        {"reference voltage clears element 9",
         [](Declarations& s) {
             // Vref's change is tracked by MeterChanged(9), which the upload clears after sending
             // it.
             s.Vref = "495";
             s.MeterChanged(9) = true;
         },
         {"1*2065495"}, "101#*2065495#999#999#",
         [](const Declarations& s) { EXPECT_FALSE(s.MeterChanged(9)); }},
        {"a disabled alarm goes out in S24 and its enable 0 in S25",
         [](Declarations& s) {
             // Type 0 sends the S24 alarm and then an S25 enable ending in 0. By DTMF that enable
             // carries no leading "*".
             s.MeterNum(2) = "1";
             s.MeterAlarmType(2) = "0";
             s.MeterSetPoint(2) = "A5";
             s.MeterMacro(2) = "12";
             s.MeterAlarmChanged(2) = true;
         },
         {"1*20662*1*0*A5*12*", "1160020"}, "101#*20662*1*0*A5*12*#160020#999#999#",
         [](const Declarations& s) { EXPECT_FALSE(s.MeterAlarmChanged(2)); }},
        {"an alarm of type 2 is enabled",
         [](Declarations& s) {
             // The unset fields leave empty slots, hence "**2***". Type 2 gives an enable ending
             // in 1.
             s.MeterAlarmType(4) = "2";
             s.MeterAlarmChanged(4) = true;
         },
         {"1*20664**2***", "1160041"}, "101#*20664**2***#160041#999#999#"},
        {"sub-type 4: stored serially, played as 2",
         [](Declarations& s) {
             // YaesuType 4 goes out as "4" serially but "2" by DTMF. Only one 999# closes the
             // keys, because S28 ends the group without its own lock.
             s.RadioType = "1";
             s.YaesuType = "4";
             s.RadioTypeChanged = true;
         },
         // S26 opens the group that S28 ends without a lock sequence.
         {"1*20831", "1*20844"}, "101#*20831#*20842#999#"},
    };
    for (const SectionCase& c : cases) run(c);
}

TEST_F(Sections, MacrosOneTo40AndPortRestrictions)
{
    const SectionCase cases[] = {
        {"macro 5 ends with two stars serially, one by DTMF",
         [](Declarations& s) {
             // The DTMF transcripts of this test end with a single "999#", unlike the double lock
             // of the other groups. The serial macro ends with two stars, the DTMF macro with one.
             s.Macro(5) = "200 13 7";
             s.MacroChanged(5) = true;
         },
         {"1*40025*200*13*7**"}, "101#*40025*200*13*7*999#"},
        {"macro 12 erased",
         [](Declarations& s) {
             s.Macro(12) = "NONE STORED";
             s.MacroChanged(12) = true;
         },
         {"1*4003012"}, "101#*4003012#999#"},
        {"macro 7 for ports 1 and 3, macro 103 for port 2",
         [](Declarations& s) {
             // Macro 7 is sent as "007" serially but "07" by DTMF, while 103 is the same in both.
             // Both restrictions share one DTMF group.
             s.PortToAllow(7) = "13";
             s.PortToAllow(103) = "2";
             s.PortToAllowChanged(7) = s.PortToAllowChanged(103) = true;
         },
         {"1*400500713", "1*40051032"}, "101#*40050713#*40051032#999#"},
        {"an empty restriction is no port selection: not sent, flag kept",
         [](Declarations& s) { s.PortToAllowChanged(95) = true; },
         {}, "999#", [](const Declarations& s) { EXPECT_TRUE(s.PortToAllowChanged(95)); }},
    };
    for (const SectionCase& c : cases) run(c);
}

} // namespace
