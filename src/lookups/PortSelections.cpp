/*
 * Keeps one table of port sets, built at start-up or on first read, and answers lookups and list
 * fills. The mode decides which of the two "None" rows, if any, joins the seven port-set rows.
 */
#include "lookups/PortSelections.h"

#include "lookups/StartupTable.h"

namespace pelix {

namespace {

// Rows 8 and 9 both read "None" and differ only in code, so the mode, not the text, picks between
// them.
StartupTable portSelections([] {
    return std::vector<LookupTable::Row>{
        {"Port 1", "1"},       {"Port 2", "2"},       {"Port 3", "3"},
        {"Ports 1 & 2", "12"}, {"Ports 1 & 3", "13"}, {"Ports 2 & 3", "23"},
        {"All Ports", "123"},  {"None", "0"},         {"None", "99"},
    };
});

constexpr int kPortSetRows = 7;

// The "None" row that the mode adds, 0 when it adds none.
int noneRow(int mode)
{
    switch (mode) {
    case 2: return 8;
    case 3: return 9;
    default: return 0;
    }
}

} // namespace

const LookupTable& PortSelections() { return portSelections.get(); }
void InitPortSelections() { portSelections.build(); }

int FindPortSelection(std::string_view code, int mode)
{
    const LookupTable& t = PortSelections();
    const int row = t.findCode(code);
    // A code found beyond row 7 falls through to the mode check: "99" gives 9 in mode 3 but -1 in
    // mode 2.
    if (row != -1 && row <= kPortSetRows) return row;
    const int none = noneRow(mode);
    return (none != 0 && code == t.code(none)) ? none : -1;
}

ListEntries FillPortSelectionList(int mode)
{
    const LookupTable& t = PortSelections();
    ListEntries out = t.entries(1, kPortSetRows);
    // noneRow answers 0 for modes that add no row, so nothing is appended.
    if (const int none = noneRow(mode)) {
        ListEntries extra = t.entries(none, none);
        out.insert(out.end(), extra.begin(), extra.end());
    }
    return out;
}

} // namespace pelix
