/*
 * Reads and interprets the program's own keys in pelix.ini in the program folder: link settings
 * copied into the store, window geometry returned as optional numbers, recent-file key names and
 * COM port devices. It also builds the main window caption and checks typed delay answers.
 */
#include "shell/ShellSettings.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace pelix {

std::string pelixIniPath()
{
    return desktop().programFolder() + "/pelix.ini";
}

void LoadLinkSettings()
{
    const std::string ini = pelixIniPath();
    Declarations& s = store();
    // Each key is rounded into the bounds given; the int16 keys are bounded by the int16 range, so
    // the casts below keep the value.
    auto read = [&](const char* key, std::int64_t lo, std::int64_t hi) {
        return roundedNumber(ReadSetting("Main", key, ini), lo, hi);
    };
    constexpr std::int64_t int16Min = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t int16Max = std::numeric_limits<std::int16_t>::max();
    s.DTMFInterDigitDelay = static_cast<std::int32_t>(read("DTMFDelay", 0, MaxDTMFDelay));
    s.TxTemp = static_cast<std::int32_t>(read("TxTemp", 0, MaxDTMFDelay));
    s.WhichSend = static_cast<std::int16_t>(read("WhichSend", int16Min, int16Max));
    s.ComPort = static_cast<std::int16_t>(read("ComPort", int16Min, int16Max));
    s.DTMFComPort = static_cast<std::int16_t>(read("DTMFComPort", int16Min, int16Max));
    s.SerialDelay = static_cast<std::int32_t>(read("SerialDelay", 0, MaxSerialDelay));
}

StoredGeometry ReadStoredGeometry()
{
    const std::string ini = pelixIniPath();
    auto number = [&](const char* key) -> std::optional<double> {
        std::string text = ReadSetting("Main", key, ini);
        if (!isNumber(text)) return std::nullopt;
        double v = leadingNumber(text);
        // A value that is not finite is left empty, as a missing key is.
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    };
    StoredGeometry g;
    g.width = number("Window Width");
    g.height = number("Window Height");
    g.top = number("Window Top");
    g.left = number("Window Left");
    // The state must lie in 0 to 2 before rounding: 1.6 gives 2, while 2.4 is dropped.
    if (auto state = number("Window State"); state && *state >= 0 && *state <= 2)
        g.state = static_cast<int>(std::nearbyint(*state));
    return g;
}

std::string recentFileKey(int i)
{
    return "LastTarvokFile(" + std::to_string(i) + ")";
}

std::string comDevice(int n)
{
    std::string device = ReadSetting("Ports", "COM" + std::to_string(n), pelixIniPath());
    if (!device.empty()) return device;
    // COM1 maps to /dev/ttyS0, COM3 to /dev/ttyS2.
    return "/dev/ttyS" + std::to_string(n - 1);
}

std::string fGetCaption()
{
    const Declarations& s = store();
    std::string caption = "Zelvane Pelix Programmer  " + s.ProgramVersion + "  ";
    // Paths up to 40 characters appear whole; a longer one shows only its file name.
    if (s.DatFilePath.size() <= 40)
        caption += s.DatFilePath;
    else
        caption += FileNameOf(s.DatFilePath);
    return caption;
}

std::optional<std::string> delayAnswerRefusal(const std::string& answer, std::int32_t max)
{
    // An empty answer (or Cancel) means no delay. Anything else must be a
    // number: text that is not one is refused rather than quietly taken as
    // 0, and so is a negative number, so that neither reaches a wait.
    const std::string refusal = "Enter the delay as a number of milliseconds from 0 to " + std::to_string(max);
    if (!trimBlanks(answer).empty() && !isNumber(answer)) return refusal;
    // For max 10000: "12.6" rounds to 13 and passes, "-3" is refused, and "20000" gets the
    // greater-than message.
    double v = std::nearbyint(leadingNumber(answer));
    if (v < 0) return refusal;
    if (v > max) return "Value may be no greater than " + std::to_string(max);
    return std::nullopt;
}

} // namespace pelix
