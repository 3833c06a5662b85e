#include "link/AccessCode.h"

#include "database/Settings.h"
#include "shell/ShellSettings.h"

#include <algorithm>

namespace pelix {

std::string controllerAccessCode()
{
    const std::string code = ReadSetting("Main", "AccessCode", pelixIniPath());
    const bool digits = code.size() == 9 && std::all_of(code.begin(), code.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    return digits ? code : FactoryAccessCode;
}

std::string accessCodeCommand() { return "1" + controllerAccessCode() + "\r"; }

} // namespace pelix
