/*
 * Reads numbers out of the database's texts with hand-written scans or std::from_chars, and writes
 * them back with std::to_chars. The text-to-text forms at the end combine numericValue or
 * roundedNumber with zeroPadded. Bad input never throws here; it gives 0 or a clamped value.
 */
#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pelix {

std::int64_t numericValue(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    std::int64_t v = 0;
    // Once v passes the 32-bit maximum it is pinned at cap + 1 for each further digit, so the loop
    // cannot overflow however long the digit run is; "-99999999999" gives -2147483648.
    constexpr std::int64_t cap = std::numeric_limits<std::int32_t>::max();
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        v = v * 10 + (t[i] - '0');
        if (v > cap) v = cap + 1;  // saturate, keep going through the digits
    }
    return negative ? -v : v;
}

bool isNumber(std::string_view t)
{
    // Only blanks are trimmed here, so a tab at either end makes the text not a number.
    size_t b = 0, e = t.size();
    while (b < e && t[b] == ' ') ++b;
    while (e > b && t[e - 1] == ' ') --e;
    t = t.substr(b, e - b);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    // Digits are counted on both sides of the point, so "5.", ".5" and "-.5" pass while ".", "+"
    // and "" fail.
    return digits > 0 && i == t.size();
}

double leadingNumber(std::string_view t)
{
    size_t i = t.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0.0;
    bool negative = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    // Only a digit or a point and a digit start a number ("inf" and "nan" do not).
    auto digit = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    // In general format, from_chars would also accept "inf" and "nan", and this guard returns 0
    // for them. The sign is taken here and applied at the end because from_chars does not accept a
    // leading '+'.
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
    // The bounds are compared as doubles before the cast, so a value such as "1e12" returns hi
    // (999999999) and does not overflow the conversion.
    if (v <= static_cast<double>(lo)) return lo;
    if (v >= static_cast<double>(hi)) return hi;
    return static_cast<std::int64_t>(v);
}

std::string decimalText(std::int64_t n)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

std::string zeroPadded(std::int64_t n, int width)
{
    std::string digits = decimalText(n < 0 ? -n : n);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

std::string numericText(std::string_view text) { return decimalText(numericValue(text)); }

std::string twoDigitForm(std::string_view text) { return zeroPadded(numericValue(text), 2); }

std::string roundedTwoDigits(std::string_view text) { return zeroPadded(roundedNumber(text), 2); }

std::string withLeadingZero(std::string_view text)
{
    return text.size() == 1 ? "0" + std::string(text) : std::string(text);
}

} // namespace pelix
