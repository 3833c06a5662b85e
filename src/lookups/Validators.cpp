#include "lookups/Validators.h"

#include "lookups/Init_DTMF.h"

namespace pelix {

namespace {

// 0 when the value is one or more decimal digits whose value lies from lo to
// hi; the value saturates, so no length of digits can overflow.
int checkDigits(std::string_view value, std::int64_t lo, std::int64_t hi)
{
    if (value.empty()) return 8;
    constexpr std::int64_t cap = std::int64_t{1} << 40;  // far above any bound
    std::int64_t v = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return 8;
        v = v * 10 + (c - '0');
        if (v > cap) v = cap;
    }
    return (v < lo || v > hi) ? 8 : 0;
}

} // namespace

int ValidateNumberOrNone(std::string_view value, std::int16_t lo, std::int16_t hi)
{
    if (value == "NONE") return 0;
    return checkDigits(value, lo, hi);
}

int ValidateNumber(std::string_view value, std::int32_t lo, std::int32_t hi)
{
    return checkDigits(value, lo, hi);
}

int ValidateBoolean(std::string_view value)
{
    return (value == "0" || value == "1") ? 0 : 8;
}

int ValidateDTMFDigits(std::string_view value, std::int16_t minLength, std::int16_t maxLength)
{
    if (value.empty()) return 8;
    const auto len = static_cast<std::int64_t>(value.size());
    if (len < minLength || len > maxLength) return 8;
    for (char c : value)
        if (FindDTMFDigit(std::string_view(&c, 1)) == -1) return 8;
    return 0;
}

} // namespace pelix
