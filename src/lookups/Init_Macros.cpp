#include "lookups/Init_Macros.h"

#include "lookups/StartupTable.h"

#include <string>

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
    macroFunctionList = MacroFunctions();
}

int FindMacroFunction(std::string_view code)
{
    // Unlike the other finders the empty text is searched too: it equals the
    // empty code of the first spacer row.
    return MacroFunctionList().findCode(code, true);
}

ListEntries FillFunctionList(bool hasEEPROM)
{
    const int last = hasEEPROM ? kMacroFunctionRows : kMacroFunctionRowsWithoutEEPROM;
    return MacroFunctionList().entries(1, last);
}

} // namespace pelix
