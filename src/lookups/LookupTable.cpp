/*
 * Keeps the rows in their given order and builds two indexes of row numbers, one sorted by text
 * and one by code, so both finders binary-search instead of scanning.
 */
#include "lookups/LookupTable.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <numeric>

namespace pelix {

// rows_ is declared before byText_ and byCode_, so it is filled before either index is sorted from
// it; reordering those declarations would sort rows_ before it holds the rows.
LookupTable::LookupTable(std::vector<Row> rows)
    : rows_(std::move(rows)), byText_(sortedBy(rows_, &Row::text)), byCode_(sortedBy(rows_, &Row::code))
{
}

LookupTable::Index LookupTable::sortedBy(const std::vector<Row>& rows, std::string Row::*column)
{
    Index index(rows.size());
    std::iota(index.begin(), index.end(), 0u);
    // The stable sort keeps equal values in row order, so lower_bound lands on the lowest row
    // among duplicates.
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
    // lower_bound only finds the first value not below the one sought, so the exact test rejects
    // near misses, such as "1" when only "10" exists.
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
    // The default -1 means through the final row; a last beyond the table is cut off by the loop's
    // bound.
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
        out.push_back({twoDigits ? zeroPadded(n, 2) : decimalText(n), n});
    }
    return out;
}

} // namespace pelix
