#pragma once
// The whole in-memory configuration of the controller and the state that
// the subsystems share. Every value lives for the whole run; nothing is
// created or destroyed per load. Reach it by name through store():
//     store().HangTime1(2) = "50";

#include "database/Array1.h"

#include <cstdint>
#include <span>
#include <string>

namespace pelix {

using Text = std::string;

struct Declarations {
    // ---- Program state -------------------------------------------------
    Text DatFilePath;
    Text PreviousDatFilePath;
    bool DataSaved = false;
    bool DataFromDownload = false;
    bool FileLoaded = false;
    Text ErrorLogPath;
    bool LoadErrorsFound = false;
    bool LoadWarningsFound = false;
    Text ProgramVersion;
    Text FirmwareFamily;
    Text FirmwareVersion;
    Text ConvertedVersion;
    bool HasRTC = false;
    bool HasEEPROM = false;
    bool HasNalto = false;
    bool DVRWrite = false;
    std::int16_t ComPort = 0;
    std::int16_t DTMFComPort = 0;
    std::int16_t WhichSend = 0;
    std::int32_t SerialDelay = 0;
    std::int32_t TxTemp = 0;
    std::int32_t DTMFInterDigitDelay = 0;
    bool PortError = false;
    bool CommError = false;
    Text LastCommand;
    std::int16_t UpdateCheckTimer = 0;
    std::int16_t UpdateCheckTimer2 = 0;
    Text AccessReply;
    Text RTCVersion;
    bool UploadInterrupted = false;
    bool DownloadCancelled = false;
    std::int16_t UploadTotalSteps = 0;
    bool LockTerminatorConflict = false;

    // ===== Configuration, grouped by the database file section =========
    // Every value is text; "" is the cleared state.

    // ---- Timers (per port 1 to 3) --------------------------------------
    TextArray<3> HangTime1, HangTime2, HangTime3;
    TextArray<3> TimeOut, TOTReset, TOTResetTimer;
    TextArray<3> IIDTime, PIDTime;
    TextArray<3> InActiveTime, InActivityMacro;
    TextArray<3> DTMFTime, CTCSSTime;
    TextArray<3> KerchunkTime, KerchunkTimeout;
    TextArray<3> IDSpeakTime, AnnounceTime;
    TextArray<3> AuxTime;  // by aux timer 1 to 3, not by port
    Text FanTime, FanSelect, XmtDelay, TimeoutLink;

    // ---- Alarms ----------------------------------------------------------
    TextArray<6> GeneralTimer, GeneralTimerMacro;
    TextArray<5> AlarmLowMacroNum, AlarmHighMacroNum;

    // ---- PortSwitches: tail messages and logic alarms -------------------
    TextArray<3> TailMessageNum, TailCounter;
    // Tail message 1 to 3 of port 1, 2, 3.
    TextArray<3> P1MessageNum, P2MessageNum, P3MessageNum;
    TextArray<5> Alarm;

    // ---- PortSwitches: per-port switches (per port 1 to 3) ---------------
    TextArray<3> TxEnable, RxEnable, FDup, PLAccess;
    TextArray<3> DTMFEnable, DTMFNeedPL, DTMFMute, DTMFCovertone;
    TextArray<3> MonMix, Kerchunk, SpeechOverride, SpeechIDOverride;
    TextArray<3> CTCSSCT, CTCSSID, PLEncodePolarity, COSClose;
    TextArray<3> IDStartSelect, RSSILow, RSSIHigh;
    Text AllowTerminatorSpeech, TxKeySelect;

    // ---- Scheduler (per set point 1 to 40) -------------------------------
    TextArray<40> DOW, MonthToRun, Monthly, Week, Hours, Minutes, MacroToRun;
    Text DSTMonthStart, DSTMonthStop, DSTWeekStart, DSTWeekStop, DSTStartHour, DSTEndHour;
    Text TwentyFour, SayHour, SayYear;
    Text ClockCorrection;  // negative as "A" and the magnitude

    // ---- Analog (per channel 1 to 8, per meter alarm 1 to 8) -------------
    TextArray<8> Meter, RealLow, MeterLow, RealHigh, MeterHigh;
    TextArray<8> MeterAlarmType, MeterNum, MeterSetPoint, MeterMacro;
    Text Vref;

    // ---- Remote (per memory 1 to 40; 11 to 40 only with HasRTC) ----------
    TextArray<40> FreqString, CTCSS, CTCSSMode, RadioMode;
    Text RadioType, YaesuType, RemoteBasePrefix;

    // ---- ID (per port 1 to 3) ---------------------------------------------
    // InitialID1..3 are written under the keys VoiceID1..3.
    TextArray<3> InitialID1, InitialID2, InitialID3;
    TextArray<3> PendingID1, PendingID2, PendingID3;
    TextArray<3> CWID1, CWID2, CWSpeed, CWTone1, CWTone2;
    TextArray<3> SpeechEnable, ConstantID;

    // ---- IDExtras (per port 1 to 3) --------------------------------------
    TextArray<3> ID1Extras, ID2Extras, ID3Extras;

    // ---- Unlock -----------------------------------------------------------
    TextArray<3> CurrentPortUnlock, NewPortUnlock;
    Text Lock, NewLock, Terminator, NewTerminator;
    // Per regeneration entry 1 to 3.
    TextArray<3> DTMFRegenPrefix, DTMFPort, DTMFSpeech;

    // ---- Autopatch ----------------------------------------------------------
    Text APHangUpPrefix, APOffHookPrefix, APAutoDialPrefix, APTimerExtendPrefix;
    Text AnswerCode, RingNumber, APTimeOut, EnablePatch, PatchMute;
    TextArray<200> AutoDial;
    TextArray<100> TollRestrict;

    // ---- PadTest, PreAccess, PreProgram, MacroSubset, single-key sections
    Text DTMFTestPrefix, PreAccessPrefix, PreProgramPrefix;
    Text MacroSubset, MacroSubsetEnable;
    Text DTMFMuteDigitSelect, WindDirectionSelect, ISDSelect, DR1Select, VoiceResponse;

    // ---- Macros -----------------------------------------------------------
    TextArray<40> Macro, MacroCode;                   // macros 1 to 40
    TextArray<50> ShortMacro, ShortMacroCode;         // macros 41 to 90
    TextArray<15> ExtendedMacro, ExtendedMacroCode;   // macros 91 to 105
    TextArray<105> PortToAllow;                       // by macro number
    TextArray<3> RcvMacroActive, RcvMacroInactive;

    // ---- MessageMacros (41 to 70 only with HasRTC) -----------------------
    TextArray<70> MessageMacro;

    // ---- Courtesy (per courtesy tone 1 to 10; keys prefixed "P1") --------
    TextArray<10> Delay1, Delay2, Delay3, Delay4;
    TextArray<10> Dur1, Dur2, Dur3, Dur4;
    TextArray<10> Tone1, Tone2, Tone3, Tone4, Tone5, Tone6, Tone7, Tone8;

    // ---- DTMF (key DTMF; 21 to 50 only with HasRTC) ----------------------
    TextArray<50> DTMFMemory;
    Text DTMFDur, DTMFDelay;

    // ---- DVR (64 seconds entries used, 128 when ISDSelect is "1") --------
    TextArray<128> DVRSeconds;
    TextArray<20> DVRTracks, DVRRowsUsed;

    // ---- Held in no section (per port 1 to 3, never written) -------------
    TextArray<3> NumberOfKeyUps, TotalTxUptime;  // transmitter statistics
    // Word and character counts read from a memory image.
    TextArray<3> VoiceID1Length, VoiceID2Length, VoiceID3Length;
    TextArray<3> PendingID1Length, PendingID2Length, PendingID3Length;
    TextArray<3> CWID1Length, CWID2Length;

    // ===== Change flags: true while the item waits for the next upload of
    //       the changes only. Flags marked "kept" survive ClearAllData. ====

    // ---- Timers editor (per port 1 to 3 unless noted) --------------------
    FlagArray<3> HangTime1Changed, HangTime2Changed, HangTime3Changed;
    FlagArray<3> TimeOutChanged, TOTResetChanged, TOTResetTimerChanged;
    FlagArray<3> IIDTimeChanged, PIDTimeChanged;
    FlagArray<3> InActiveTimeChanged, InActivityMacroChanged;
    FlagArray<3> DTMFTimeChanged, CTCSSTimeChanged;
    FlagArray<3> KerchunkTimeChanged;
    FlagArray<3> KerchunkTimeoutChanged;  // kept
    FlagArray<3> IDSpeakTimeChanged, AnnounceTimeChanged;
    FlagArray<3> TailMessageNumChanged, TailCounterChanged;
    FlagArray<3> MessageNumChanged;    // the three tail messages of port p together
    FlagArray<3> AuxTimeChanged;       // by aux timer
    FlagArray<6> GeneralTimerChanged;  // GeneralTimer and GeneralTimerMacro together
    bool FanTimeChanged = false;
    bool FanSelectChanged = false;
    bool XmtDelayChanged = false;
    bool TimeoutLinkChanged = false;

    // ---- Courtesy tones editor: segment n of tone i ------------------------
    FlagArray<10> Segment1Changed, Segment2Changed, Segment3Changed, Segment4Changed;

    // ---- Identifiers editor (per port 1 to 3) ------------------------------
    FlagArray<3> InitialID1Changed, InitialID2Changed, InitialID3Changed;
    FlagArray<3> PendingID1Changed, PendingID2Changed, PendingID3Changed;  // kept
    FlagArray<3> CWID1Changed, CWID2Changed, CWSpeedChanged, CWTone1Changed, CWTone2Changed;
    FlagArray<3> SpeechEnableChanged, ConstantIDChanged;
    FlagArray<3> ID1ExtrasChanged, ID2ExtrasChanged, ID3ExtrasChanged;

    // ---- Port switches editor (per port 1 to 3) ----------------------------
    FlagArray<3> TxEnableChanged, RxEnableChanged, FDupChanged, PLAccessChanged;
    FlagArray<3> DTMFEnableChanged, DTMFNeedPLChanged, DTMFMuteChanged, DTMFCovertoneChanged;
    FlagArray<3> MonMixChanged, KerchunkChanged, SpeechOverrideChanged, SpeechIDOverrideChanged;
    FlagArray<3> CTCSSCTChanged, CTCSSIDChanged, PLEncodePolarityChanged, COSCloseChanged;
    FlagArray<3> IDStartSelectChanged;  // kept
    FlagArray<3> RSSIChanged;           // kept; RSSILow and RSSIHigh together
    bool AllowTerminatorSpeechChanged = false;
    bool TxKeySelectChanged = false;    // kept

    // ---- Scheduler editor --------------------------------------------------
    FlagArray<40> SetPointChanged;  // the seven values of set point n together
    bool DSTChanged = false;        // kept; the six daylight-saving values together
    bool SayYearChanged = false;
    bool TwentyFourChanged = false;
    bool SayHourChanged = false;
    bool ClockCorrectionChanged = false;

    // ---- Analog editor -----------------------------------------------------
    FlagArray<9> MeterChanged;       // channel n together; element 9 is Vref
    FlagArray<8> MeterAlarmChanged;  // meter alarm n together

    // ---- Alarms and remote base editor -------------------------------------
    bool RadioTypeChanged = false;  // RadioType and YaesuType together
    bool RemoteBasePrefixChanged = false;
    FlagArray<40> RemoteMemoryChanged;  // the four values of memory n together
    FlagArray<5> AlarmChanged, AlarmLowMacroNumChanged, AlarmHighMacroNumChanged;

    // ---- Macros editor -------------------------------------------------------
    FlagArray<40> MacroChanged, MacroCodeChanged;
    FlagArray<50> ShortMacroChanged, ShortMacroCodeChanged;
    FlagArray<50> ExtendedMacroChanged, ExtendedMacroCodeChanged;  // 1 to 15 used
    FlagArray<105> PortToAllowChanged;
    FlagArray<3> RcvMacroActiveChanged, RcvMacroInactiveChanged;

    // ---- Message macros editor ---------------------------------------------
    FlagArray<70> MessageMacroChanged;

    // ---- DTMF memories editor ----------------------------------------------
    FlagArray<50> DTMFMemoryChanged;
    bool DTMFDurChanged = false;
    bool DTMFDelayChanged = false;

    // ---- Special codes and autopatch editor ----------------------------------
    FlagArray<3> DTMFRegenChanged;  // the three values of entry i together
    bool APHangUpPrefixChanged = false;
    bool APOffHookPrefixChanged = false;
    bool APAutoDialPrefixChanged = false;
    bool APTimerExtendPrefixChanged = false;
    bool AnswerCodeChanged = false;
    bool RingNumberChanged = false;
    bool APTimeOutChanged = false;
    bool EnablePatchChanged = false;
    bool PatchMuteChanged = false;
    FlagArray<200> AutoDialChanged;
    FlagArray<100> TollRestrictChanged;
    bool DTMFTestPrefixChanged = false;     // kept
    bool PreAccessPrefixChanged = false;    // kept
    bool PreProgramPrefixChanged = false;   // kept
    bool MacroSubsetChanged = false;        // kept
    bool MacroSubsetEnableChanged = false;  // kept
    bool DTMFMuteDigitSelectChanged = false;
    bool WindDirectionSelectChanged = false;
    bool ISDSelectChanged = false;          // kept
    bool DR1SelectChanged = false;          // kept
    bool VoiceResponseChanged = false;      // kept

    // ---- Unlock-code window: a new code waits to be sent at once -----------
    FlagArray<3> NewPortUnlockChanged;
    bool NewLockChanged = false;
    bool NewTerminatorChanged = false;

    // ===== Dirty flags: one per editing area; no routine clears them ======
    bool TimersDirty = false;
    bool MacrosDirty = false;
    bool IDDirty = false;
    bool IDExtrasDirty = false;
    bool MessageMacrosDirty = false;
    bool AnalogDirty = false;
    bool AlarmsDirty = false;
    bool CourtesyDirty = false;
    bool SchedulerDirty = false;
    bool RemoteDirty = false;
    bool SpecialCodesDirty = false;
    bool DTMFDirty = false;
    bool MacroSubsetDirty = false;
    bool PortSwitchesDirty = false;
    bool PortToAllowDirty = false;

    // ===== Edit states: -1 when nothing is pending, 0 for a change that needs
    //       no re-check, otherwise the field that Apply must check again.
    //       Each starts at -1, so a cleared store has nothing pending; the
    //       tab rows (src/shell/EditorTabs.h) name the state of each tab ===
    std::int16_t TimersEditState = -1;
    std::int16_t CourtesyEditState = -1;
    std::int16_t MacrosEditState = -1;
    std::int16_t AnalogEditState = -1;
    std::int16_t IDEditState = -1;
    std::int16_t MessageMacrosEditState = -1;
    std::int16_t SchedulerEditState = -1;
    std::int16_t DTMFEditState = -1;
    std::int16_t AlarmsRemoteEditState = -1;
    std::int16_t SpecialCodesEditState = -1;
    std::int16_t PortSwitchesEditState = -1;
    // The regeneration entry (1 to 3) the special-codes editor edited last.
    std::int16_t SpecialCodesEditIndex = 0;

    bool operator==(const Declarations&) const = default;
};

Declarations& store();

// Puts the store into the state in which no configuration is loaded:
// every stored value cleared but those of keptByClearAllData().
void ClearAllData();

// A stored value that ClearAllData leaves as it is: its name, and how to
// carry it (or its kept elements) from one store into another.
struct KeptValue {
    const char* name;
    void (*carry)(const Declarations& from, Declarations& to);
};
// What a load keeps until it reads the value again, or for the whole run.
std::span<const KeptValue> keptByClearAllData();

} // namespace pelix
