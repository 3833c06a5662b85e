/*
 * Lists the expected upload of each kind of change, for tests run on a loaded full DAT. Each row
 * names the change and sets values and a changed flag in the declarations. It then gives the
 * serial commands a changes-only upload must send, the port whose unlock code leads the played
 * keys, those keys, and a predicate read from the declarations afterwards. unlockOf turns that
 * port number into the fixture's unlock text, so a test can rebuild a row's whole key transcript.
 */
#include "ChangeTable.h"

#include "FullDatUploadFixture.h"

namespace pelix::test {

using S = Declarations;


// Ports 1 to 3 map to Unlock1, Unlock2 and Unlock3. Any other number, including the 0 carried by
// rows that send nothing, gives an empty string.
const char* unlockOf(int port)
{
    switch (port) {
    case 1: return Unlock1;
    case 2: return Unlock2;
    case 3: return Unlock3;
    default: return "";
    }
}

// Builds a new vector on each call. Each row with nothing to send has an empty command list, port
// 0, empty keys, and true after its predicate. Other trailing fields appear on few rows: 1 on the
// three S26 to S28 rows named as one group without a lock sequence, and 2 and true on the
// clock-correction row. The thresholds row gives port 1 while its serial text starts with 2, so
// the port field follows the unlock and not the serial digit.
std::vector<Change> changes()
{
    // Serial text starts with a digit, and on most rows the keys end with "#". Macro code 7 with
    // 345 sends *2050, 007, 345 but plays *2050, 07, 345; macro 45 likewise sends 045 against 45,
    // while macro 100 is the same in both. Logic-input macro "0" sends nothing but "00" sends
    // 1*2102400, so the test is on the text. A blank autodial " " and an empty toll entry each
    // send a trailing 0. Wind direction and DR1 swap *2123 and *2124 between the forms, and radio
    // sub-type 4 sends *20844 but plays *20842.
    return {
        // S1 to S28 (the forms themselves are tested beside the engine).
        {"remote-base prefix", [](S& s) { s.RemoteBasePrefix = "7"; s.RemoteBasePrefixChanged = true; },
         {"1*20607"}, 1, "*20607#", [](const S& s) { return s.RemoteBasePrefixChanged; }},
        {"remote-base memory 3",
         [](S& s) {
             // RemoteMemoryChanged(3) alone sends four commands. Three serial commands carry the
             // prefix 7 after "**", and their keys begin with that 7 without the "**". The last
             // pair is *20863 in both forms, and each group of keys closes with "#".
             s.RemoteBasePrefix = "7"; s.FreqString(3) = "1468001"; s.CTCSS(3) = "12"; s.CTCSSMode(3) = "1";
             // Only one flag is raised; the prefix and all the memory's values go out on it.
             s.RadioMode(3) = "2"; s.RemoteMemoryChanged(3) = true;
         },
         {"1**711468001", "1**72121", "1**732", "1*20863"}, 1, "711468001#72121#732#*20863#",
         [](const S& s) { return s.RemoteMemoryChanged(3); }},
        {"pending terminator (a changes-only upload sends none)",
         [](S& s) { s.NewTerminator = "#"; s.NewTerminatorChanged = true; },
         {}, 0, "", [](const S& s) { return s.NewTerminatorChanged && s.NewTerminator == "#"; }, true},
        {"initial ID timer of port 2", [](S& s) { s.IIDTime(2) = "30"; s.IIDTimeChanged(2) = true; },
         {"2*100230"}, 2, "*100230#", [](const S& s) { return s.IIDTimeChanged(2); }},
        {"auxiliary timer 1", [](S& s) { s.AuxTime(1) = "4"; s.AuxTimeChanged(1) = true; },
         {"1*10134"}, 1, "*10134#", [](const S& s) { return s.AuxTimeChanged(1); }},
        {"general timer 2 with its macro",
         [](S& s) { s.GeneralTimer(2) = "10"; s.GeneralTimerMacro(2) = "55"; s.GeneralTimerChanged(2) = true; },
         {"1*1017210", "1*2092255"}, 1, "*1017210#*2092255#", [](const S& s) { return s.GeneralTimerChanged(2); }},
        {"fan time-out", [](S& s) { s.FanTime = "30"; s.FanTimeChanged = true; },
         {"1*100430"}, 1, "*100430#", [](const S& s) { return s.FanTimeChanged; }},
        {"fan select", [](S& s) { s.FanSelect = "1"; s.FanSelectChanged = true; },
         {"1*21191"}, 1, "*21191#", [](const S& s) { return s.FanSelectChanged; }},
        {"speech transmit delay", [](S& s) { s.XmtDelay = "5"; s.XmtDelayChanged = true; },
         {"1*10225"}, 1, "*10225#", [](const S& s) { return s.XmtDelayChanged; }},
        {"time-out link", [](S& s) { s.TimeoutLink = "3"; s.TimeoutLinkChanged = true; },
         {"1*20513"}, 1, "*20513#", [](const S& s) { return s.TimeoutLinkChanged; }},
        {"courtesy tone 3 segment 2",
         [](S& s) {
             // Delay, duration and both tones follow *3203, each closed by "*", and Tone4's "0" is
             // still sent. The keys add "#" after the last "*". Macro rows such as macro 45 and
             // macro 5 instead end their keys at "*" with no "#".
             s.Delay2(3) = "250"; s.Dur2(3) = "250"; s.Tone3(3) = "1000"; s.Tone4(3) = "0"; s.Segment2Changed(3) = true;
         },
         {"1*3203250*250*1000*0*"}, 1, "*3203250*250*1000*0*#", [](const S& s) { return s.Segment2Changed(3); }},
        {"macro 45", [](S& s) { s.ShortMacro(5) = "101 23"; s.ShortMacroChanged(5) = true; },
         {"1*400245*101*23*"}, 1, "*400245*101*23*", [](const S& s) { return s.ShortMacroChanged(5); }},
        {"macro 100 erased", [](S& s) { s.ExtendedMacro(10) = "NONE STORED"; s.ExtendedMacroChanged(10) = true; },
         {"1*4003100"}, 1, "*4003100#", [](const S& s) { return s.ExtendedMacroChanged(10); }},
        {"voice identifier 2 of port 1", [](S& s) { s.InitialID2(1) = "ZERO FORTY"; s.InitialID2Changed(1) = true; },
         {"1*80051000022"}, 1, "*80051000022#", [](const S& s) { return s.InitialID2Changed(1); }},
        {"set point 7",
         [](S& s) {
             // Neither form contains the Hours text 0A. The serial text is 1*40017*22*00*99*30*45.
             // The keys repeat it without the port digit, except that 00 plays as 0 and a closing
             // "*" follows the 45.
             s.Monthly(7) = "1"; s.Week(7) = "2"; s.DOW(7) = "2"; s.MonthToRun(7) = "0"; s.Hours(7) = "0A";
             // The one flag SetPointChanged(7) carries all seven values.
             s.Minutes(7) = "30"; s.MacroToRun(7) = "45"; s.SetPointChanged(7) = true;
         },
         {"1*40017*22*00*99*30*45"}, 1, "*40017*22*0*99*30*45*", [](const S& s) { return s.SetPointChanged(7); }},
        {"daylight-saving dates and hours",
         [](S& s) {
             // DSTChanged alone sends four commands: *21311032, *21310111, *2132102 and *2132203.
             // The keys use *313 where serial has *213, and play the second date as a bare 0111
             // after the first "#". The hours play as *313212 and *313223, so the serial 0 before
             // each hour digit is not played.
             s.DSTMonthStart = "3"; s.DSTWeekStart = "2"; s.DSTMonthStop = "11"; s.DSTWeekStop = "1";
             s.DSTStartHour = "2"; s.DSTEndHour = "3"; s.DSTChanged = true;
         },
         {"1*21311032", "1*21310111", "1*2132102", "1*2132203"}, 1, "*31311032#0111#*313212#*313223#",
         [](const S& s) { return s.DSTChanged; }},
        {"say year", [](S& s) { s.SayYear = "1"; s.SayYearChanged = true; },
         {"1*51021"}, 1, "*51021#", [](const S& s) { return s.SayYearChanged; }},
        {"24-hour readback", [](S& s) { s.TwentyFour = "1"; s.TwentyFourChanged = true; },
         {"1*51031"}, 1, "*51031#", [](const S& s) { return s.TwentyFourChanged; }},
        {"say hours", [](S& s) { s.SayHour = "1"; s.SayHourChanged = true; },
         {"1*51041"}, 1, "*51041#", [](const S& s) { return s.SayHourChanged; }},
        {"clock correction with the clock board: never sent, flag kept",
         [](S& s) { s.ClockCorrection = "5"; s.ClockCorrectionChanged = true; },
         {}, 0, "", [](const S& s) { return s.ClockCorrectionChanged; }, true, 2, true},
        {"analog channel 3",
         [](S& s) {
             // The five values follow *2064 and index 3 in the order set here, each closed by "*",
             // and the keys add "#" after them.
             s.Meter(3) = "1"; s.RealLow(3) = "0"; s.MeterLow(3) = "0"; s.RealHigh(3) = "500"; s.MeterHigh(3) = "1000";
             // MeterChanged is indexed by channel here. The reference-voltage row below raises
             // MeterChanged(9) for Vref, which carries no channel index.
             s.MeterChanged(3) = true;
         },
         {"1*20643*1*0*0*500*1000*"}, 1, "*20643*1*0*0*500*1000*#", [](const S& s) { return s.MeterChanged(3); }},
        {"reference voltage", [](S& s) { s.Vref = "495"; s.MeterChanged(9) = true; },
         {"1*2065495"}, 1, "*2065495#", [](const S& s) { return s.MeterChanged(9); }},
        {"meter alarm 4 and its enable",
         [](S& s) {
             // One flag sends two commands. The first is the alarm's values after *2066 and index
             // 4, with A5 kept as text. The second is 1160041, which has no "*" and plays as
             // 160041#. The keys run both together with a "#" after each.
             s.MeterNum(4) = "1"; s.MeterAlarmType(4) = "2"; s.MeterSetPoint(4) = "A5"; s.MeterMacro(4) = "12";
             // The predicate reads only the alarm's flag; the second command needs no flag of its
             // own.
             s.MeterAlarmChanged(4) = true;
         },
         {"1*20664*1*2*A5*12*", "1160041"}, 1, "*20664*1*2*A5*12*#160041#",
         [](const S& s) { return s.MeterAlarmChanged(4); }},
        // S26 to S28 form one group that ends without a lock sequence.
        {"radio type and sub-type",
         [](S& s) { s.RadioType = "1"; s.YaesuType = "4"; s.RadioTypeChanged = true; },
         {"1*20831", "1*20844"}, 1, "*20831#*20842#", [](const S& s) { return s.RadioTypeChanged; }, false, 1},
        {"macro 5", [](S& s) { s.Macro(5) = "200 13 7"; s.MacroChanged(5) = true; },
         {"1*40025*200*13*7**"}, 1, "*40025*200*13*7*", [](const S& s) { return s.MacroChanged(5); }, false, 1},
        {"port restriction of macro 7", [](S& s) { s.PortToAllow(7) = "13"; s.PortToAllowChanged(7) = true; },
         {"1*400500713"}, 1, "*40050713#", [](const S& s) { return s.PortToAllowChanged(7); }, false, 1},
        // S29: either flag sends both macros of the port.
        {"receiver macros, inactive flag of port 2 alone",
         [](S& s) { s.RcvMacroActive(2) = "42"; s.RcvMacroInactive(2) = "105"; s.RcvMacroInactiveChanged(2) = true; },
         {"2*2113142", "2*21130105"}, 2, "*2113142#*21130105#",
         [](const S& s) { return s.RcvMacroInactiveChanged(2) || s.RcvMacroActiveChanged(2); }},
        // S30
        {"logic-input low macro",
         [](S& s) { s.AlarmLowMacroNum(3) = "17"; s.AlarmLowMacroNumChanged(3) = true; },
         {"1*2101317"}, 1, "*2101317#", [](const S& s) { return s.AlarmLowMacroNumChanged(3); }},
        {"logic-input macro \"0\" is not sent and keeps its flag",
         [](S& s) { s.AlarmHighMacroNum(4) = "0"; s.AlarmHighMacroNumChanged(4) = true; },
         {}, 0, "", [](const S& s) { return s.AlarmHighMacroNumChanged(4); }, true},
        {"logic-input macro \"00\" is sent",
         [](S& s) { s.AlarmHighMacroNum(4) = "00"; s.AlarmHighMacroNumChanged(4) = true; },
         {"1*2102400"}, 1, "*2102400#", [](const S& s) { return s.AlarmHighMacroNumChanged(4); }},
        // S31/S32: the DTMF digit after *8007 carries port and extra.
        {"second ID extra of port 2",
         [](S& s) { s.ID2Extras(2) = "5"; s.ID2ExtrasChanged(2) = true; },
         {"2*800725"}, 2, "*800755#", [](const S& s) { return s.ID2ExtrasChanged(2); }},
        {"third ID extra of port 3",
         [](S& s) { s.ID3Extras(3) = "11"; s.ID3ExtrasChanged(3) = true; },
         {"3*8007311"}, 3, "*8007911#", [](const S& s) { return s.ID3ExtrasChanged(3); }},
        {"speech IDs of port 3",
         [](S& s) { s.SpeechEnable(3) = "0"; s.SpeechEnableChanged(3) = true; },
         {"3*80080"}, 3, "*80080#", [](const S& s) { return s.SpeechEnableChanged(3); }},
        {"constant ID of port 2",
         [](S& s) { s.ConstantID(2) = "1"; s.ConstantIDChanged(2) = true; },
         {"2*80091"}, 2, "*80091#", [](const S& s) { return s.ConstantIDChanged(2); }},
        // S33: empty and worded message macros, below and on the clock board.
        {"empty message macro",
         [](S& s) { s.MessageMacro(5) = "NONE STORED"; s.MessageMacroChanged(5) = true; },
         {"1*210305"}, 1, "*210305#", [](const S& s) { return s.MessageMacroChanged(5); }},
        {"message macro 45 on the clock board",
         [](S& s) { s.MessageMacro(45) = "ONE TWO"; s.MessageMacroChanged(45) = true; },
         {"1*210345001002"}, 1, "*210345001002#", [](const S& s) { return s.MessageMacroChanged(45); }},
        // S34
        {"DTMF memory with blanks",
         [](S& s) { s.DTMFMemory(7) = "1 2 #"; s.DTMFMemoryChanged(7) = true; },
         {"1*21050712#"}, 1, "*21050712##", [](const S& s) { return s.DTMFMemoryChanged(7); }},
        {"empty DTMF memory 30 on the clock board",
         [](S& s) { s.DTMFMemory(30) = "NONE STORED"; s.DTMFMemoryChanged(30) = true; },
         {"1*210530"}, 1, "*210530#", [](const S& s) { return s.DTMFMemoryChanged(30); }},
        // S35, S36
        {"DTMF tone duration", [](S& s) { s.DTMFDur = "90"; s.DTMFDurChanged = true; },
         {"1*210690"}, 1, "*210690#", [](const S& s) { return s.DTMFDurChanged; }},
        {"DTMF pause", [](S& s) { s.DTMFDelay = "70"; s.DTMFDelayChanged = true; },
         {"1*210770"}, 1, "*210770#", [](const S& s) { return s.DTMFDelayChanged; }},
        // S37, S38: a changes-only upload sends no access code.
        {"pending unlock code of port 1",
         [](S& s) { s.NewPortUnlock(1) = "777"; s.NewPortUnlockChanged(1) = true; },
         {}, 0, "", [](const S& s) { return s.NewPortUnlockChanged(1) && s.NewPortUnlock(1) == "777"; }, true},
        {"pending lock code",
         [](S& s) { s.NewLock = "0D"; s.NewLockChanged = true; },
         {}, 0, "", [](const S& s) { return s.NewLockChanged && s.NewLock == "0D" && s.Lock == "*"; }, true},
        // S39
        {"DTMF regeneration entry 2",
         [](S& s) {
             // DTMFRegenChanged(2) sends three commands, each with index 2 right after its code:
             // prefix 12 after *2104, port 3 after *2117 and speech 1 after *2118. The keys are
             // the same three joined by "#".
             s.DTMFRegenPrefix(2) = "12"; s.DTMFPort(2) = "3"; s.DTMFSpeech(2) = "1"; s.DTMFRegenChanged(2) = true;
         },
         {"1*2104212", "1*211723", "1*211821"}, 1, "*2104212#*211723#*211821#",
         [](const S& s) { return s.DTMFRegenChanged(2); }},
        // S40 to S42: three digits in serial, two in DTMF below macro 91.
        {"code of macro 7", [](S& s) { s.MacroCode(7) = "345"; s.MacroCodeChanged(7) = true; },
         {"1*2050007345"}, 1, "*205007345#", [](const S& s) { return s.MacroCodeChanged(7); }},
        {"code of macro 45", [](S& s) { s.ShortMacroCode(5) = "88"; s.ShortMacroCodeChanged(5) = true; },
         {"1*205004588"}, 1, "*20504588#", [](const S& s) { return s.ShortMacroCodeChanged(5); }},
        {"code of macro 100", [](S& s) { s.ExtendedMacroCode(10) = "99"; s.ExtendedMacroCodeChanged(10) = true; },
         {"1*205010099"}, 1, "*205010099#", [](const S& s) { return s.ExtendedMacroCodeChanged(10); }},
        // S43 to S48
        {"autopatch off-hook prefix", [](S& s) { s.APOffHookPrefix = "55"; s.APOffHookPrefixChanged = true; },
         {"1*205355"}, 1, "*205355#", [](const S& s) { return s.APOffHookPrefixChanged; }},
        {"autopatch timer-extend prefix",
         [](S& s) { s.APTimerExtendPrefix = "D9"; s.APTimerExtendPrefixChanged = true; },
         {"1*2055D9"}, 1, "*2055D9#", [](const S& s) { return s.APTimerExtendPrefixChanged; }},
        {"answer code", [](S& s) { s.AnswerCode = "123"; s.AnswerCodeChanged = true; },
         {"1*2057123"}, 1, "*2057123#", [](const S& s) { return s.AnswerCodeChanged; }},
        {"empty autodial memory 7", [](S& s) { s.AutoDial(7) = " "; s.AutoDialChanged(7) = true; },
         {"1*21150070"}, 1, "*21150070#", [](const S& s) { return s.AutoDialChanged(7); }},
        {"toll entry 100", [](S& s) { s.TollRestrict(100) = "976"; s.TollRestrictChanged(100) = true; },
         {"1*2056100976"}, 1, "*2056100976#", [](const S& s) { return s.TollRestrictChanged(100); }},
        {"empty toll entry 1", [](S& s) { s.TollRestrict(1) = ""; s.TollRestrictChanged(1) = true; },
         {"1*20560010"}, 1, "*20560010#", [](const S& s) { return s.TollRestrictChanged(1); }},
        {"rings before answering", [](S& s) { s.RingNumber = "4"; s.RingNumberChanged = true; },
         {"1*10254"}, 1, "*10254#", [](const S& s) { return s.RingNumberChanged; }},
        {"autopatch time-out", [](S& s) { s.APTimeOut = "180"; s.APTimeOutChanged = true; },
         {"1*1024180"}, 1, "*1024180#", [](const S& s) { return s.APTimeOutChanged; }},
        // S49 to S60
        {"pre-access prefix", [](S& s) { s.PreAccessPrefix = "0"; s.PreAccessPrefixChanged = true; },
         {"1*21080"}, 1, "*21080#", [](const S& s) { return s.PreAccessPrefixChanged; }},
        {"ports allowed to use the autopatch", [](S& s) { s.EnablePatch = "12"; s.EnablePatchChanged = true; },
         {"1*211612"}, 1, "*211612#", [](const S& s) { return s.EnablePatchChanged; }},
        {"patch muting has no *", [](S& s) { s.PatchMute = "1"; s.PatchMuteChanged = true; },
         {"12701"}, 1, "2701#", [](const S& s) { return s.PatchMuteChanged; }},
        {"pad-test prefix", [](S& s) { s.DTMFTestPrefix = "D1"; s.DTMFTestPrefixChanged = true; },
         {"1*2093D1"}, 1, "*2093D1#", [](const S& s) { return s.DTMFTestPrefixChanged; }},
        {"pre-program prefix", [](S& s) { s.PreProgramPrefix = "0"; s.PreProgramPrefixChanged = true; },
         {"1*21090"}, 1, "*21090#", [](const S& s) { return s.PreProgramPrefixChanged; }},
        {"macro subset range", [](S& s) { s.MacroSubset = "041090"; s.MacroSubsetChanged = true; },
         {"1*4009041090"}, 1, "*4009041090#", [](const S& s) { return s.MacroSubsetChanged; }},
        {"macro subset enable has no *", [](S& s) { s.MacroSubsetEnable = "1"; s.MacroSubsetEnableChanged = true; },
         {"12801"}, 1, "2801#", [](const S& s) { return s.MacroSubsetEnableChanged; }},
        {"DTMF mute digit", [](S& s) { s.DTMFMuteDigitSelect = "2"; s.DTMFMuteDigitSelectChanged = true; },
         {"1*20902"}, 1, "*20902#", [](const S& s) { return s.DTMFMuteDigitSelectChanged; }},
        {"wind-direction format: *2123 serial, *2124 keys",
         [](S& s) { s.WindDirectionSelect = "1"; s.WindDirectionSelectChanged = true; },
         {"1*21231"}, 1, "*21241#", [](const S& s) { return s.WindDirectionSelectChanged; }},
        {"DVR chip type", [](S& s) { s.ISDSelect = "0"; s.ISDSelectChanged = true; },
         {"1*70070"}, 1, "*70070#", [](const S& s) { return s.ISDSelectChanged; }},
        {"DR1 mode: *2124 serial, *2123 keys", [](S& s) { s.DR1Select = "0"; s.DR1SelectChanged = true; },
         {"1*21240"}, 1, "*21230#", [](const S& s) { return s.DR1SelectChanged; }},
        {"voice responses", [](S& s) { s.VoiceResponse = "1"; s.VoiceResponseChanged = true; },
         {"1*21351"}, 1, "*21351#", [](const S& s) { return s.VoiceResponseChanged; }},
        // S61: the three serial forms and the tail messages.
        {"kerchunk time of port 2 alone", [](S& s) { s.KerchunkTime(2) = "50"; s.KerchunkTimeChanged(2) = true; },
         {"2*101850"}, 2, "*101850#", [](const S& s) { return s.KerchunkTimeChanged(2); }},
        {"transmitter enable of port 2: port digit twice",
         [](S& s) { s.TxEnable(2) = "1"; s.TxEnableChanged(2) = true; },
         {"22111"}, 2, "2111#", [](const S& s) { return s.TxEnableChanged(2); }},
        {"receiver enable of port 2: prefix 1", [](S& s) { s.RxEnable(2) = "1"; s.RxEnableChanged(2) = true; },
         {"12101"}, 2, "2101#", [](const S& s) { return s.RxEnableChanged(2); }},
        {"tone access of port 3: prefix 1", [](S& s) { s.PLAccess(3) = "2"; s.PLAccessChanged(3) = true; },
         {"13122"}, 3, "3122#", [](const S& s) { return s.PLAccessChanged(3); }},
        {"speech override of port 1", [](S& s) { s.SpeechOverride(1) = "0"; s.SpeechOverrideChanged(1) = true; },
         {"11200"}, 1, "1200#", [](const S& s) { return s.SpeechOverrideChanged(1); }},
        {"encoder timer start of port 3", [](S& s) { s.CTCSSCT(3) = "1"; s.CTCSSCTChanged(3) = true; },
         {"3*20881"}, 3, "*20881#", [](const S& s) { return s.CTCSSCTChanged(3); }},
        {"tail message selection of port 1",
         [](S& s) { s.TailMessageNum(1) = "2"; s.TailMessageNumChanged(1) = true; },
         {"1*21112"}, 1, "*21112#", [](const S& s) { return s.TailMessageNumChanged(1); }},
        {"tail messages of port 2: third twice; keys take entry 2 of every port",
         [](S& s) { s.MessageNumChanged(2) = true; },
         {"2*2110144", "2*2110245", "2*2110346", "2*2110346"}, 2, "*21102424548#",
         [](const S& s) { return s.MessageNumChanged(2); }},
        {"tail counter of port 1", [](S& s) { s.TailCounter(1) = "15"; s.TailCounterChanged(1) = true; },
         {"1*211215"}, 1, "*211215#", [](const S& s) { return s.TailCounterChanged(1); }},
        {"encode polarity of port 3", [](S& s) { s.PLEncodePolarity(3) = "1"; s.PLEncodePolarityChanged(3) = true; },
         {"3*10211"}, 3, "*10211#", [](const S& s) { return s.PLEncodePolarityChanged(3); }},
        {"DTMF on COS of port 2", [](S& s) { s.COSClose(2) = "1"; s.COSCloseChanged(2) = true; },
         {"22221"}, 2, "2221#", [](const S& s) { return s.COSCloseChanged(2); }},
        {"ID timer start of port 1", [](S& s) { s.IDStartSelect(1) = "1"; s.IDStartSelectChanged(1) = true; },
         {"1*21211"}, 1, "*21211#", [](const S& s) { return s.IDStartSelectChanged(1); }},
        // S62: under port 1's unlock, each threshold key by key.
        {"thresholds of port 2, low 75",
         [](S& s) { s.RSSILow(2) = "75"; s.RSSIHigh(2) = "90"; s.RSSIChanged(2) = true; },
         {"2*2130175", "2*2130290"}, 1, "*2728175#*2728290#", [](const S& s) { return s.RSSIChanged(2); }},
        // S63 to S65
        {"enable of logic alarm 3", [](S& s) { s.Alarm(3) = "1"; s.AlarmChanged(3) = true; },
         {"13911"}, 1, "1931#", [](const S& s) { return s.AlarmChanged(3); }},
        {"speech with the terminator",
         [](S& s) { s.AllowTerminatorSpeech = "1"; s.AllowTerminatorSpeechChanged = true; },
         {"1*20911"}, 1, "*20911#", [](const S& s) { return s.AllowTerminatorSpeechChanged; }},
        {"transmitter-timer units", [](S& s) { s.TxKeySelect = "1"; s.TxKeySelectChanged = true; },
         {"1*21251"}, 1, "*21251#", [](const S& s) { return s.TxKeySelectChanged; }},
        // S67
        {"second CW identifier of port 3", [](S& s) { s.CWID2(3) = "W 1"; s.CWID2Changed(3) = true; },
         {"3*80039101"}, 3, "*80039101#", [](const S& s) { return s.CWID2Changed(3); }},
        {"first CW identifier of port 1", [](S& s) { s.CWID1(1) = "A / R"; s.CWID1Changed(1) = true; },
         {"1*8002211272"}, 1, "*8002211272#", [](const S& s) { return s.CWID1Changed(1); }},
    };
}


} // namespace pelix::test
