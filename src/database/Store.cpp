#include "database/Store.h"

namespace pelix {

Declarations& store()
{
    static Declarations s;
    return s;
}

namespace {

// Blanks every element of each text array, or the single text.
void blank(Text& t) { t.clear(); }
template <std::size_t N>
void blank(TextArray<N>& a) { a.fill(Text{}); }

// Lowers every element of each flag array, or the single flag.
void lower(bool& f) { f = false; }
template <std::size_t N>
void lower(FlagArray<N>& a) { a.fill(false); }

template <class... T>
void blankAll(T&... v) { (blank(v), ...); }
template <class... T>
void lowerAll(T&... v) { (lower(v), ...); }

template <auto Member>
void carryWhole(const Declarations& from, Declarations& to)
{
    to.*Member = from.*Member;
}

// Elements first to last of an array.
template <auto Member, int First, int Last>
void carryElements(const Declarations& from, Declarations& to)
{
    for (int i = First; i <= Last; ++i) (to.*Member)(i) = (from.*Member)(i);
}

#define KEPT(name) KeptValue{#name, carryWhole<&Declarations::name>}

// What ClearAllData leaves as it is; it clears every other stored value.
const KeptValue kKept[] = {
    // Configuration values that keep the previous file's value until the
    // loader reads their keys again.
    KEPT(DSTMonthStart), KEPT(DSTMonthStop), KEPT(DSTWeekStart), KEPT(DSTWeekStop), KEPT(DSTStartHour),
    KEPT(DSTEndHour), KEPT(TOTReset), KEPT(TOTResetTimer), KEPT(KerchunkTimeout), KEPT(DVRSeconds),
    KEPT(DVRTracks), KEPT(DVRRowsUsed), KEPT(RSSILow), KEPT(RSSIHigh), KEPT(TxKeySelect), KEPT(PendingID1),
    KEPT(PendingID2), KEPT(PendingID3), KEPT(IDStartSelect), KEPT(ISDSelect), KEPT(DR1Select),
    KEPT(VoiceResponse), KEPT(ConvertedVersion),
    // Held in no section: the transmitter statistics and the pending
    // identifiers' word counts of the last memory image.
    KEPT(NumberOfKeyUps), KEPT(TotalTxUptime), KEPT(PendingID1Length), KEPT(PendingID2Length),
    KEPT(PendingID3Length),
    // Change flags whose items still go with the next upload of the changes.
    KEPT(KerchunkTimeoutChanged), KEPT(PendingID1Changed), KEPT(PendingID2Changed), KEPT(PendingID3Changed),
    KEPT(IDStartSelectChanged), KEPT(RSSIChanged), KEPT(TxKeySelectChanged), KEPT(DSTChanged),
    KEPT(DTMFTestPrefixChanged), KEPT(PreAccessPrefixChanged), KEPT(PreProgramPrefixChanged),
    KEPT(MacroSubsetChanged), KEPT(MacroSubsetEnableChanged), KEPT(ISDSelectChanged), KEPT(DR1SelectChanged),
    KEPT(VoiceResponseChanged),
    // Past the fifteen extended macros in use: never set, cleared or read.
    {"ExtendedMacroChanged(16 to 50)", carryElements<&Declarations::ExtendedMacroChanged, 16, 50>},
    {"ExtendedMacroCodeChanged(16 to 50)", carryElements<&Declarations::ExtendedMacroCodeChanged, 16, 50>},
    // Dirty flags: no routine clears them.
    KEPT(TimersDirty), KEPT(MacrosDirty), KEPT(IDDirty), KEPT(IDExtrasDirty), KEPT(MessageMacrosDirty),
    KEPT(AnalogDirty), KEPT(AlarmsDirty), KEPT(CourtesyDirty), KEPT(SchedulerDirty), KEPT(RemoteDirty),
    KEPT(SpecialCodesDirty), KEPT(DTMFDirty), KEPT(MacroSubsetDirty), KEPT(PortSwitchesDirty),
    KEPT(PortToAllowDirty),
    // The regeneration entry the special-codes editor edited last.
    KEPT(SpecialCodesEditIndex),
    // Program state: the file, the versions, the option flags, the link
    // settings and the link state.
    KEPT(DatFilePath), KEPT(PreviousDatFilePath), KEPT(DataFromDownload), KEPT(ErrorLogPath),
    KEPT(LoadErrorsFound), KEPT(LoadWarningsFound), KEPT(ProgramVersion), KEPT(FirmwareFamily), KEPT(HasRTC),
    KEPT(HasEEPROM), KEPT(HasNalto), KEPT(DVRWrite), KEPT(ComPort), KEPT(DTMFComPort), KEPT(WhichSend),
    KEPT(SerialDelay), KEPT(TxTemp), KEPT(DTMFInterDigitDelay), KEPT(PortError), KEPT(CommError),
    KEPT(LastCommand), KEPT(UpdateCheckTimer), KEPT(UpdateCheckTimer2), KEPT(AccessReply), KEPT(RTCVersion),
    KEPT(UploadInterrupted), KEPT(DownloadCancelled), KEPT(UploadTotalSteps), KEPT(LockTerminatorConflict),
};

#undef KEPT

} // namespace

std::span<const KeptValue> keptByClearAllData() { return kKept; }

void ClearAllData()
{
    Declarations& s = store();

    // Edit states: nothing pending in any editor.
    for (std::int16_t* state : {&s.TimersEditState, &s.CourtesyEditState, &s.MacrosEditState,
                                &s.AnalogEditState, &s.IDEditState, &s.MessageMacrosEditState,
                                &s.SchedulerEditState, &s.DTMFEditState, &s.AlarmsRemoteEditState,
                                &s.SpecialCodesEditState, &s.PortSwitchesEditState})
        *state = -1;

    // Configuration values; those of kKept stay.
    blankAll(s.DOW, s.MonthToRun, s.Monthly, s.Week, s.Hours, s.Minutes, s.MacroToRun,
             s.SayYear, s.TwentyFour, s.SayHour, s.ClockCorrection);
    blankAll(s.HangTime1, s.HangTime2, s.HangTime3, s.TimeOut, s.IIDTime, s.PIDTime,
             s.InActiveTime, s.InActivityMacro, s.DTMFTime, s.CTCSSTime, s.KerchunkTime,
             s.IDSpeakTime, s.AnnounceTime, s.FanTime, s.FanSelect, s.XmtDelay, s.TimeoutLink,
             s.AuxTime, s.GeneralTimer, s.GeneralTimerMacro);
    blankAll(s.FreqString, s.CTCSS, s.CTCSSMode, s.RadioMode, s.RadioType, s.YaesuType,
             s.RemoteBasePrefix);
    blankAll(s.Meter, s.RealLow, s.MeterLow, s.RealHigh, s.MeterHigh, s.MeterAlarmType, s.MeterNum,
             s.MeterSetPoint, s.MeterMacro, s.Vref);
    blankAll(s.Delay1, s.Delay2, s.Delay3, s.Delay4, s.Dur1, s.Dur2, s.Dur3, s.Dur4, s.Tone1,
             s.Tone2, s.Tone3, s.Tone4, s.Tone5, s.Tone6, s.Tone7, s.Tone8);
    blankAll(s.VoiceID1Length, s.VoiceID2Length, s.VoiceID3Length, s.InitialID1, s.InitialID2,
             s.InitialID3, s.CWID1Length, s.CWID2Length, s.CWID1, s.CWID2, s.CWSpeed, s.CWTone1,
             s.CWTone2, s.SpeechEnable, s.ConstantID, s.ID1Extras, s.ID2Extras, s.ID3Extras);
    blankAll(s.Macro, s.MacroCode, s.ShortMacro, s.ShortMacroCode, s.ExtendedMacro,
             s.ExtendedMacroCode, s.PortToAllow, s.RcvMacroActive, s.RcvMacroInactive);
    blankAll(s.CurrentPortUnlock, s.NewPortUnlock, s.Lock, s.NewLock, s.Terminator, s.NewTerminator,
             s.DTMFRegenPrefix, s.DTMFPort, s.DTMFSpeech);
    blankAll(s.APHangUpPrefix, s.APOffHookPrefix, s.APAutoDialPrefix, s.APTimerExtendPrefix,
             s.AnswerCode, s.RingNumber, s.APTimeOut, s.EnablePatch, s.PatchMute, s.AutoDial,
             s.TollRestrict);
    blankAll(s.DTMFTestPrefix, s.PreAccessPrefix, s.PreProgramPrefix, s.MacroSubset,
             s.MacroSubsetEnable, s.DTMFMuteDigitSelect, s.WindDirectionSelect);
    blankAll(s.AllowTerminatorSpeech, s.Alarm, s.AlarmLowMacroNum, s.AlarmHighMacroNum,
             s.MessageMacro, s.DTMFMemory, s.DTMFDur, s.DTMFDelay);
    blankAll(s.TxEnable, s.RxEnable, s.FDup, s.PLAccess, s.DTMFEnable, s.DTMFNeedPL, s.DTMFMute,
             s.DTMFCovertone, s.MonMix, s.Kerchunk, s.SpeechOverride, s.SpeechIDOverride,
             s.CTCSSCT, s.CTCSSID, s.PLEncodePolarity, s.COSClose);
    blankAll(s.TailMessageNum, s.TailCounter, s.P1MessageNum, s.P2MessageNum, s.P3MessageNum);

    // Change flags, all but those of kKept.
    lowerAll(s.HangTime1Changed, s.HangTime2Changed, s.HangTime3Changed, s.TimeOutChanged,
             s.TOTResetChanged, s.TOTResetTimerChanged, s.IIDTimeChanged, s.PIDTimeChanged,
             s.InActiveTimeChanged, s.InActivityMacroChanged, s.DTMFTimeChanged,
             s.CTCSSTimeChanged, s.KerchunkTimeChanged, s.IDSpeakTimeChanged,
             s.AnnounceTimeChanged, s.TailMessageNumChanged, s.TailCounterChanged,
             s.MessageNumChanged, s.AuxTimeChanged, s.GeneralTimerChanged, s.FanTimeChanged,
             s.FanSelectChanged, s.XmtDelayChanged, s.TimeoutLinkChanged);
    lowerAll(s.Segment1Changed, s.Segment2Changed, s.Segment3Changed, s.Segment4Changed);
    lowerAll(s.InitialID1Changed, s.InitialID2Changed, s.InitialID3Changed, s.CWID1Changed,
             s.CWID2Changed, s.CWSpeedChanged, s.CWTone1Changed, s.CWTone2Changed,
             s.SpeechEnableChanged, s.ConstantIDChanged, s.ID1ExtrasChanged, s.ID2ExtrasChanged,
             s.ID3ExtrasChanged);
    lowerAll(s.TxEnableChanged, s.RxEnableChanged, s.FDupChanged, s.PLAccessChanged,
             s.DTMFEnableChanged, s.DTMFNeedPLChanged, s.DTMFMuteChanged, s.DTMFCovertoneChanged,
             s.MonMixChanged, s.KerchunkChanged, s.SpeechOverrideChanged,
             s.SpeechIDOverrideChanged, s.CTCSSCTChanged, s.CTCSSIDChanged,
             s.PLEncodePolarityChanged, s.COSCloseChanged, s.AllowTerminatorSpeechChanged);
    lowerAll(s.SetPointChanged, s.SayYearChanged, s.TwentyFourChanged, s.SayHourChanged,
             s.ClockCorrectionChanged, s.MeterChanged, s.MeterAlarmChanged);
    lowerAll(s.RadioTypeChanged, s.RemoteBasePrefixChanged, s.RemoteMemoryChanged, s.AlarmChanged,
             s.AlarmLowMacroNumChanged, s.AlarmHighMacroNumChanged);
    lowerAll(s.MacroChanged, s.MacroCodeChanged, s.ShortMacroChanged, s.ShortMacroCodeChanged,
             s.PortToAllowChanged, s.RcvMacroActiveChanged, s.RcvMacroInactiveChanged,
             s.MessageMacroChanged, s.DTMFMemoryChanged, s.DTMFDurChanged, s.DTMFDelayChanged);
    // Only the fifteen extended macros in use are touched.
    s.ExtendedMacroChanged.fill(false, 1, 15);
    s.ExtendedMacroCodeChanged.fill(false, 1, 15);
    lowerAll(s.DTMFRegenChanged, s.APHangUpPrefixChanged, s.APOffHookPrefixChanged,
             s.APAutoDialPrefixChanged, s.APTimerExtendPrefixChanged, s.AnswerCodeChanged,
             s.RingNumberChanged, s.APTimeOutChanged, s.EnablePatchChanged, s.PatchMuteChanged,
             s.AutoDialChanged, s.TollRestrictChanged, s.DTMFMuteDigitSelectChanged,
             s.WindDirectionSelectChanged);
    lowerAll(s.NewPortUnlockChanged, s.NewLockChanged, s.NewTerminatorChanged);

    // No configuration loaded, nothing to save.
    s.FirmwareVersion.clear();
    s.DataSaved = true;
    s.FileLoaded = false;
}

} // namespace pelix
