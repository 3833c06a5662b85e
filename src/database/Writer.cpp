#include "database/Writer.h"

#include "database/Sections.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "platform/Platform.h"
#include "platform/ProfileFiles.h"

#include <new>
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

// The save replaces the file atomically: whatever failed, the file on disk
// is as it was.
void reportWriteFailure(const std::string& reason)
{
    const char* CRLF = "\r\n";
    std::string text = std::string("An error occurred while writing data to dat file:") + CRLF + CRLF +
                       store().DatFilePath + CRLF + CRLF + "Reason: " + reason + CRLF + CRLF +
                       "The dat file on disk is unchanged; your changes are still in memory and have not been "
                       "saved." + CRLF + "Use File|Save As to store them in another file.";
    prompts().messageBox({"***** Pelix SYSTEM ERROR *****", text, Buttons::OK, Icon::Critical, 0});
}

std::string currentReason()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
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
        // Every key goes into the file as it is on disk now (a change that
        // another program made since the load is kept, as any unknown key
        // is); the file is replaced once at the end, so a failure leaves it
        // as it was.
        std::string reason;
        const bool saved = profile::update(
            s.DatFilePath,
            [](IniDocument& doc) {
                DatWriter w(doc);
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
            },
            &reason);
        if (!saved) throw std::runtime_error(reason);
        s.DataSaved = true;
        written = true;
    } catch (...) {
        const std::string reason = currentReason();
        s = before;
        reportWriteFailure(reason);
    }
    prompts().hideNotice();
    return written;
}

} // namespace pelix
