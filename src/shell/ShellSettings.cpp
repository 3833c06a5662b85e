#include "shell/ShellSettings.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "lookups/LookupTable.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace pelix {

std::string pelixIniPath()
{
    return desktop().programFolder() + "/pelix.ini";
}

double leadingNumber(std::string_view t)
{
    size_t i = t.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0.0;
    bool negative = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    // Only a digit or a point and a digit start a number ("inf" and "nan" do not).
    auto digit = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    if (!digit(i) && !(i < t.size() && t[i] == '.' && digit(i + 1))) return 0.0;
    double v = 0.0;
    auto [end, ec] = std::from_chars(t.data() + i, t.data() + t.size(), v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) v = std::numeric_limits<double>::max();
    else if (ec != std::errc()) return 0.0;
    return negative ? -v : v;
}

std::int64_t roundedNumber(std::string_view text, std::int64_t lo, std::int64_t hi)
{
    double v = std::nearbyint(leadingNumber(text));  // default rounding: half to even
    if (v <= static_cast<double>(lo)) return lo;
    if (v >= static_cast<double>(hi)) return hi;
    return static_cast<std::int64_t>(v);
}

void LoadLinkSettings()
{
    const std::string ini = pelixIniPath();
    Declarations& s = store();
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
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    };
    StoredGeometry g;
    g.width = number("Window Width");
    g.height = number("Window Height");
    g.top = number("Window Top");
    g.left = number("Window Left");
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
    return "/dev/ttyS" + std::to_string(n - 1);
}

std::string fGetCaption()
{
    const Declarations& s = store();
    std::string caption = "Zelvane Pelix Programmer  " + s.ProgramVersion + "  ";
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
    double v = std::nearbyint(leadingNumber(answer));
    if (v < 0) return refusal;
    if (v > max) return "Value may be no greater than " + std::to_string(max);
    return std::nullopt;
}

} // namespace pelix
