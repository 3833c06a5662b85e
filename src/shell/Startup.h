#pragma once
// Program identity and the start-up procedure that runs before the main
// window loads anything: the version strings and every lookup table.

#include <string>

namespace pelix {

inline constexpr int ProgramMajor = 8;
inline constexpr int ProgramMinor = 0;
inline constexpr int ProgramRevision = 0;
inline constexpr const char* ProgramTitle = "Pelix";

// "8.0.0": major, minor and revision each separated by a point (splash and
// About window).
std::string programVersionDotted();

// Sets store().ProgramVersion ("8.00") and store().FirmwareFamily ("80"),
// then builds the nineteen lookup tables in their fixed order.
void ProgramStartup();

} // namespace pelix
