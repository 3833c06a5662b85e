#include "lookups/LookupTable.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>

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

LookupTable::LookupTable(std::vector<Row> rows)
    : rows_(std::move(rows)), byText_(sortedBy(rows_, &Row::text)), byCode_(sortedBy(rows_, &Row::code))
{
}

LookupTable::Index LookupTable::sortedBy(const std::vector<Row>& rows, std::string Row::*column)
{
    Index index(rows.size());
    std::iota(index.begin(), index.end(), 0u);
    std::stable_sort(index.begin(), index.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return rows[a].*column < rows[b].*column; });
    return index;
}

int LookupTable::find(const Index& index, std::string Row::*column, std::string_view value, bool emptyToo) const
{
    if (value.empty() && !emptyToo) return -1;
    auto it = std::lower_bound(index.begin(), index.end(), value, [&](std::uint32_t r, std::string_view v) {
        return std::string_view(rows_[r].*column) < v;
    });
    if (it == index.end() || rows_[*it].*column != value) return -1;
    return static_cast<int>(*it + 1);
}

int LookupTable::findCode(std::string_view code, bool emptyToo) const
{
    return find(byCode_, &Row::code, code, emptyToo);
}

int LookupTable::findText(std::string_view text) const
{
    return find(byText_, &Row::text, text, false);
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
