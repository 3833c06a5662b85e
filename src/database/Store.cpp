#include "database/Store.h"

#include <memory>

namespace pelix {

Declarations& store()
{
    static Declarations s;
    return s;
}

namespace {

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
    // Every value starts again from its initial state (empty texts, lowered
    // flags, no edit pending); those of kKept carry over.
    auto cleared = std::make_unique<Declarations>();
    for (const KeptValue& kept : kKept) kept.carry(s, *cleared);

    // No configuration loaded (no firmware version, FileLoaded lowered),
    // nothing to save.
    cleared->DataSaved = true;
    s = std::move(*cleared);
}

} // namespace pelix
