#pragma once
// The whole in-memory configuration of the controller and the state that
// the subsystems share. Every value lives for the whole run; nothing is
// created or destroyed per load. Reach it by name through store():
//     store().HangTime1(2) = "50";

#include "database/Array1.h"

#include <cstdint>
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

    // ---- Configuration arrays and values, change flags, Dirty flags and
    //      edit states follow below, grouped by section. ----------------
};

Declarations& store();

// Puts the store into the state in which no configuration is loaded.
void ClearAllData();

} // namespace pelix
