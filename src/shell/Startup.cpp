#include "shell/Startup.h"

#include "database/Store.h"
#include "lookups/Lookups.h"

namespace pelix {

std::string programVersionDotted()
{
    return std::to_string(ProgramMajor) + "." + std::to_string(ProgramMinor) + "." +
           std::to_string(ProgramRevision);
}

void ProgramStartup()
{
    Declarations& s = store();
    s.ProgramVersion = std::to_string(ProgramMajor) + "." + std::to_string(ProgramMinor) +
                       std::to_string(ProgramRevision);
    s.FirmwareFamily = std::to_string(ProgramMajor) + std::to_string(ProgramMinor);

    // The nineteen table builders, in their fixed order: every list exists
    // before any database file is read.
    InitAllLookupTables();
}

} // namespace pelix
