#include "lookups/Init_Macros.h"

#include "database/Store.h"
#include "lookups/StartupTable.h"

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

int FindMacroFunction(std::string_view code)
{
    // Unlike the other finders the empty text is searched too: it equals the
    // empty code of the first spacer row.
    const LookupTable& list = MacroFunctionList();
    for (int r = 1; r <= list.rowCount(); ++r)
        if (list.code(r) == code) return r;
    return -1;
}

ListEntries FillFunctionList()
{
    const int last = store().HasEEPROM ? kMacroFunctionRows : kMacroFunctionRowsWithoutEEPROM;
    return MacroFunctionList().entries(1, last);
}

} // namespace pelix
