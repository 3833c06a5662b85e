#pragma once
// The rules that read numbers from the database's texts and write numbers
// as texts, one name per meaning. None of them throws.

#include <cstdint>
#include <string>
#include <string_view>

namespace pelix {

// ---- Text to number -------------------------------------------------------

// The decimal whole number that a text begins with (leading blanks and tabs
// skipped, an optional sign), 0 when it begins with none: "007" 7, "5.9" 5,
// "NONE" 0. Saturates at the 32-bit bounds.
std::int64_t numericValue(std::string_view text);
// True when the whole text, blanks at either end aside, is one decimal
// number (an optional sign, digits, an optional fraction).
bool isNumber(std::string_view text);
// The value of the leading numeric part of a text (blanks and tabs
// skipped, a sign, digits, a fraction, an exponent); 0 when there is none.
double leadingNumber(std::string_view text);
// leadingNumber taken to the nearest whole number, a half to the even
// neighbour ("5.6" 6, "2.5" 2), and held within lo..hi; by default within
// nine digits either side, as a command carries it.
std::int64_t roundedNumber(std::string_view text, std::int64_t lo = -999999999, std::int64_t hi = 999999999);

// ---- Number to text -------------------------------------------------------

// The number in decimal: "-5", "0", "250".
std::string decimalText(std::int64_t n);
// The number with at least `width` digits, the sign before them:
// (5, 2) "05", (105, 2) "105", (-5, 2) "-05", (7, 3) "007".
std::string zeroPadded(std::int64_t n, int width);

// ---- Text to text ---------------------------------------------------------

// The text's numericValue in decimal: "007" "7", "5.9" "5", "NONE" "0".
std::string numericText(std::string_view text);
// The text's numericValue with at least two digits, as the loader stores a
// macro number: "5" "05", "105" "105", "5.9" "05", "NONE" "00".
std::string twoDigitForm(std::string_view text);
// The text's roundedNumber with at least two digits, as the upload sends a
// month or an hour: "5" "05", "5.6" "06", "" "00".
std::string roundedTwoDigits(std::string_view text);
// A text of one character with a "0" before it, any other text as it
// stands, as the decoder writes a set point's byte: "7" "07", "12" "12", "" "".
std::string withLeadingZero(std::string_view text);

} // namespace pelix
