#pragma once
// The checks of the Upload command before its dialog opens: a file is
// loaded, the editors hold nothing unapplied, the file's firmware version
// suits the program and, over the serial cable, the access handshake, the
// external-EEPROM reconciliation and the controller's firmware and clock
// board versions.

#include <cstdint>
#include <functional>
#include <string>

namespace pelix {

// Runs the checks in order; true when the upload dialog may open.
// `checkUnappliedChanges` is the main window's guard (0: go on).
// A step that fails at run time is passed over, the handler going on with
// the next.
bool uploadChecks(const std::function<std::int16_t()>& checkUnappliedChanges);

// The firmware version as the controller's answer gives it: the first five
// characters without line breaks, cut to their leading digits (the
// acknowledgement "+" that follows them is no part of the version).
std::string firmwareVersionOf(const std::string& answer);
// True when the controller's firmware is too old for this program: the
// number of its first three digits is below 761.
bool firmwareTooOld(const std::string& firmwareVersion);

} // namespace pelix
