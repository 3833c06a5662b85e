#include "lookups/LookupTable.h"

#include <cstdio>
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
    constexpr std::int64_t cap = std::numeric_limits<std::int32_t>::max();
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        v = v * 10 + (t[i] - '0');
        if (v > cap) v = cap + 1;  // saturate, keep going through the digits
    }
    return negative ? -v : v;
}

bool isNumber(std::string_view t)
{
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
    return digits > 0 && i == t.size();
}

int LookupTable::findCode(std::string_view code) const
{
    if (code.empty()) return -1;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].code == code) return static_cast<int>(r + 1);
    return -1;
}

int LookupTable::findText(std::string_view text) const
{
    if (text.empty()) return -1;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].text == text) return static_cast<int>(r + 1);
    return -1;
}

ListEntries LookupTable::entries(int first, int last) const
{
    if (last < 0) last = rowCount();
    ListEntries out;
    for (int r = first; r <= last && r <= rowCount(); ++r)
        out.push_back({text(r), static_cast<std::int32_t>(numericValue(code(r)))});
    return out;
}

ListEntries numberEntries(int lo, int hi, bool twoDigits)
{
    ListEntries out;
    for (int n = lo; n <= hi; ++n) {
        char buf[16];
        std::snprintf(buf, sizeof buf, twoDigits ? "%02d" : "%d", n);
        out.push_back({buf, n});
    }
    return out;
}

} // namespace pelix
