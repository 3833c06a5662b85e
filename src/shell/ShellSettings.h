#pragma once
// The programmer's own settings in pelix.ini (section Main: link settings,
// window geometry, recent files; section Ports: the device of each COM
// port) and the small text rules the shell applies to them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelix {

// pelix.ini in the program's folder.
std::string pelixIniPath();

// The delay limits, in milliseconds. A negative delay or one above its
// limit never reaches a wait.
inline constexpr std::int32_t MaxSerialDelay = 1;
inline constexpr std::int32_t MaxDTMFDelay = 10000;  // inter-digit and key-up delays

// Reads DTMFDelay, TxTemp, WhichSend, ComPort, DTMFComPort and SerialDelay
// from section Main into the store's link settings. Missing keys read as 0;
// the delays are held within 0 and their limits.
void LoadLinkSettings();

// The window geometry keys of section Main as numbers; a key that is
// missing or not a number is left empty.
struct StoredGeometry {
    std::optional<double> width, height, top, left;  // twips
    std::optional<int> state;                        // 0 normal, 1 minimised, 2 maximised
};
StoredGeometry ReadStoredGeometry();

// The recent-files keys LastTarvokFile(1) to (10), entry 1 first, as stored
// (empty entries included).
std::string recentFileKey(int i);

// The device that port COMn (1 to 8) stands for: key COMn of section Ports
// of pelix.ini, "/dev/ttyS<n-1>" when the key is missing or empty.
std::string comDevice(int n);

// The caption of the main window once a file is open or saved.
std::string fGetCaption();

// Checks the answer to a delay input box: empty (or cancelled) is 0, any
// other answer must be a number from 0 to max once rounded. Gives the
// refusal text, or nothing when the answer is acceptable.
std::optional<std::string> delayAnswerRefusal(const std::string& answer, std::int32_t max);

} // namespace pelix
