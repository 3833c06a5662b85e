#pragma once
// The DTMF sender of a port's two receiver macros.

#include <cstdint>

namespace pelix {

// Plays "*", "2", "1", "1", "3", "1", the port's RcvMacroActive, the
// terminator, then "*", "2", "1", "1", "3", "0", its RcvMacroInactive and the
// terminator. port is 1 to 3; any other port plays nothing.
void SendRcvMacros(std::int16_t port);

} // namespace pelix
