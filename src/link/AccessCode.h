#pragma once
// The controller's access code: the nine digits that the download's and the
// upload's handshakes send after the prefix digit "1". It is kept in one
// place, pelix.ini section Main, key AccessCode, so that a controller with
// another code needs no new program; a missing key, or one that is not nine
// decimal digits, gives the factory code.

#include <string>

namespace pelix {

inline constexpr const char* FactoryAccessCode = "706219848";

// The access code in force.
std::string controllerAccessCode();

// The handshake's command line: "1" + the access code + CR.
std::string accessCodeCommand();

} // namespace pelix
