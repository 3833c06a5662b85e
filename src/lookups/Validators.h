#pragma once
// Field checks shared by the loader and the editors. Each answers 0 when the
// value is valid and 8 when it is not; none changes, shows or throws anything.

#include <cstdint>
#include <string_view>

namespace pelix {

// "NONE" exactly, or one or more digits "0".."9" and nothing else whose value
// lies from lo to hi inclusive (leading zeros allowed).
int ValidateNumberOrNone(std::string_view value, std::int16_t lo, std::int16_t hi);
// The same without "NONE"; 32-bit bounds.
int ValidateNumber(std::string_view value, std::int32_t lo, std::int32_t hi);
// "0" or "1" exactly.
int ValidateBoolean(std::string_view value);
// A non-empty text of minLength..maxLength DTMF keys ("0".."9", "*", "#",
// upper-case "A".."D") with nothing between them.
int ValidateDTMFDigits(std::string_view value, std::int16_t minLength, std::int16_t maxLength);

} // namespace pelix
