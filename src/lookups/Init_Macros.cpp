#include "lookups/Init_Macros.h"

#include "database/Store.h"
#include "lookups/StartupTable.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pelix {

namespace {

StartupTable macroFunctions(macroFunctionRows);
LookupTable macroFunctionList;

} // namespace

const LookupTable& MacroFunctions() { return macroFunctions.get(); }
void InitMacroFunctions() { macroFunctions.build(); }

const LookupTable& MacroFunctionList() { return macroFunctionList; }

void CopyMacroFunctions()
{
    const LookupTable& table = MacroFunctions();
    std::vector<LookupTable::Row> rows;
    rows.reserve(static_cast<size_t>(table.rowCount()));
    for (int r = 1; r <= table.rowCount(); ++r) rows.push_back(table.row(r));
    macroFunctionList = LookupTable(std::move(rows));
}

namespace {

// The first row of each code, sorted by code. The catalogue's rows are
// literals, so the index built once serves every copy made of it.
using CodeIndex = std::vector<std::pair<std::string, int>>;

const CodeIndex& codeIndex()
{
    static const CodeIndex index = [] {
        const LookupTable& table = MacroFunctions();
        CodeIndex rows;
        rows.reserve(static_cast<size_t>(table.rowCount()));
        for (int r = 1; r <= table.rowCount(); ++r) rows.emplace_back(table.code(r), r);
        // Stable: of equal codes the first row stays in front.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return rows;
    }();
    return index;
}

} // namespace

int FindMacroFunction(std::string_view code)
{
    // Unlike the other finders the empty text is searched too: it equals the
    // empty code of the first spacer row.
    const int copied = MacroFunctionList().rowCount();
    const CodeIndex& index = codeIndex();
    auto it = std::lower_bound(index.begin(), index.end(), code,
                               [](const auto& row, std::string_view c) { return std::string_view(row.first) < c; });
    if (it == index.end() || it->first != code || it->second > copied) return -1;
    return it->second;
}

ListEntries FillFunctionList()
{
    const int last = store().HasEEPROM ? kMacroFunctionRows : kMacroFunctionRowsWithoutEEPROM;
    return MacroFunctionList().entries(1, last);
}

} // namespace pelix
