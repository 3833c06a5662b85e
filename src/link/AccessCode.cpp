/*
 * Reads the stored access code, falls back to the default when the stored code is empty, and
 * builds the handshake command from it.
 */
#include "link/AccessCode.h"

#include "database/Settings.h"
#include "shell/ShellSettings.h"

namespace pelix {

std::string AccessCode()
{
    std::string code = ReadSetting("Main", "AccessCode", pelixIniPath());
    return code.empty() ? DefaultAccessCode : code;
}

std::string accessCommand() { return "1" + AccessCode(); }

} // namespace pelix
