#pragma once
// The access code that opens the controller's serial link (the upload's and
// the download's handshake). It is kept in one place: pelix.ini section
// Main, key AccessCode, with the controller's factory code when the key is
// missing or empty.

#include <string>

namespace pelix {

inline constexpr const char* DefaultAccessCode = "706219848";

// The access code in force (digits as stored).
std::string AccessCode();

// The handshake command: the prefix digit "1" and the access code, without
// the carriage return.
std::string accessCommand();

} // namespace pelix
