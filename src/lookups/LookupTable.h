#pragma once
// The lookup list pattern: a fixed two-column table of display text and
// controller code, rows numbered from 1, built once at start-up.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelix {

// One entry for a list control: its text and its item data.
struct ListEntry {
    std::string text;
    std::int32_t itemData = 0;
    bool operator==(const ListEntry&) const = default;
};
using ListEntries = std::vector<ListEntry>;

class LookupTable {
public:
    struct Row {
        std::string text;  // column 1
        std::string code;  // column 2
    };

    LookupTable() = default;
    explicit LookupTable(std::vector<Row> rows);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool built() const { return !rows_.empty(); }
    // Row r (from 1); throws on a bad row.
    const Row& row(int r) const { return rows_.at(static_cast<size_t>(r - 1)); }
    const std::string& text(int r) const { return row(r).text; }
    const std::string& code(int r) const { return row(r).code; }

    // Row of the first code equal to the text (exactly), -1 when none or
    // empty (unless the empty code is asked for).
    int findCode(std::string_view code, bool emptyToo = false) const;
    // Row of the first display text equal to the text (exactly), -1 when none or empty.
    int findText(std::string_view text) const;
    // 0 when some row's code equals the text, else 8.
    int check(std::string_view code) const { return findCode(code) == -1 ? 8 : 0; }

    // The entries of rows first..last (inclusive; last -1 means the last
    // row): column 1 with the numeric value of column 2 as item data.
    ListEntries entries(int first = 1, int last = -1) const;

private:
    using Index = std::vector<std::uint32_t>;  // row numbers from 0, sorted by a column; the first of equals in front
    static Index sortedBy(const std::vector<Row>& rows, std::string Row::*column);
    int find(const Index& index, std::string Row::*column, std::string_view value, bool emptyToo) const;

    std::vector<Row> rows_;
    Index byText_;
    Index byCode_;
};

// Entries "lo".."hi" with the number as item data; two digits when asked.
ListEntries numberEntries(int lo, int hi, bool twoDigits = false);

} // namespace pelix
