#pragma once
// The catalogue of the controller's macro functions: 881 functions with
// codes from 1 to 1005 in groups separated by spacer rows, the working copy
// that every load makes of it, and its finder and filler.

#include "lookups/LookupTable.h"

#include <string_view>
#include <vector>

namespace pelix {

// The literal rows of the catalogue, row 1 first: a function row holds its
// text ("7 Port 1 DTMF Covertone ON") and its code ("7"); a spacer row a
// blank text and the empty code.
std::vector<LookupTable::Row> macroFunctionRows();

// Rows 1 to 955 reach "990 Call Macro 90"; rows 956 to 970 call the
// extended macros 91 to 105, which need the external EEPROM.
constexpr int kMacroFunctionRows = 970;
constexpr int kMacroFunctionRowsWithoutEEPROM = 955;

const LookupTable& MacroFunctions();
void InitMacroFunctions();

// The working copy that the finder and the filler read. Empty until the
// first CopyMacroFunctions; every load rebuilds it from the table.
const LookupTable& MacroFunctionList();
void CopyMacroFunctions();

// The row (1..970) of the first row of the copy whose code equals the text
// exactly; the empty text finds the first spacer row (7). -1 when none.
int FindMacroFunction(std::string_view code);

// Rows 1 to 970 of the copy when the controller has the external EEPROM,
// else 1 to 955; item data the code (0 for spacer rows).
ListEntries FillFunctionList(bool hasEEPROM);

} // namespace pelix
