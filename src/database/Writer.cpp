#include "database/Writer.h"

#include "database/Sections.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "platform/Platform.h"
#include "platform/ProfileFiles.h"

#include <stdexcept>

namespace pelix {

namespace {

void writeVersionKeys(DatWriter& w)
{
    const Declarations& s = store();
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    w.put("Version", "PelixVersion", s.ProgramVersion);
    w.put("Version", "FirmwareVersion", s.FirmwareVersion);
    w.put("Version", "Converted", "800");
    w.put("Version", "HasRTC", flag(s.HasRTC));
    w.put("Version", "HasEEPROM", flag(s.HasEEPROM));
    w.put("Version", "HasNalto", flag(s.HasNalto));
}

void reportWriteFailure()
{
    ShowSystemError("Declarations", "FileWrite", "", "");
    const char* CRLF = "\r\n";
    std::string text = std::string("An error occurred while writing data to dat file:") + CRLF + CRLF +
                       store().DatFilePath + CRLF + CRLF +
                       "THE DATA IN THE dat FILE IS INCOMPLETE OR ERRONEOUS.  DO NOT USE IT!!!" + CRLF +
                       "Please close the program, check your data, and the run the program again." + CRLF +
                       "If the error continues, please notify Zelvane and make sure you give them the information "
                       "above.";
    prompts().messageBox({"***** Pelix SYSTEM ERROR *****", text, Buttons::OK, Icon::Critical, 0});
}

} // namespace

bool FileWrite()
{
    bool written = false;
    Declarations& s = store();
    prompts().showNotice("Saving Database", "Please wait while your database is saved");
    // The blocks tidy a few values in the store as they write them (empty
    // message macros, spent new codes); a failed save puts them back.
    const Declarations before = s;
    try {
        // Every key goes into a copy of the file in memory; the file is
        // replaced once at the end, so a failure leaves it as it was.
        DatWriter w(profile::load(s.DatFilePath));
        writeVersionKeys(w);
        WriteTimerKeys(w);
        WriteSchedulerKeys(w);
        WriteAnalogKeys(w);
        WriteRemoteKeys(w);
        WriteIDKeys(w);
        WriteRegenKeys(w);
        WriteAutopatchKeys(w);
        WriteMacroKeys(w);
        WriteCourtesyKeys(w);
        WriteDTMFKeys(w);
        WritePortSwitchKeys(w);
        WriteDVRKeys(w);
        WriteUnlockKeys(w);
        std::string reason;
        if (!profile::save(s.DatFilePath, w.document(), &reason)) throw std::runtime_error(reason);
        s.DataSaved = true;
        written = true;
    } catch (...) {
        s = before;
        reportWriteFailure();
    }
    prompts().hideNotice();
    return written;
}

} // namespace pelix
