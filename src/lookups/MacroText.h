#pragma once
// Macro texts: the stored form of a command macro, function codes one blank
// apart ("1 13 901") or the empty-slot text "NONE STORED". Bringing a typed
// or stored text into that form, checking it against the macro function
// list, counting the controller memory slots it takes, describing it for a
// tooltip, inserting a function at the caret, and checking the macro subset
// range ("SSSEEE").

#include "lookups/TokenString.h"

#include <string>
#include <string_view>

namespace pelix {

// Slot limits of the three macro kinds.
constexpr int kMacroSlotsMacros1To40 = 15;
constexpr int kMacroSlotsMacros41To90 = 6;
constexpr int kMacroSlotsMacros91To105 = 20;

// Tokens joined by single blanks; blank, "NONE" and "NONE STORED" (any
// case) give "NONE STORED". Nothing is tested against the function list.
std::string NormalizeMacroString(std::string_view s);
// 0 for "NONE STORED" or when every blank-separated part is a function
// code of the list (an empty part passes); 8 otherwise and for "".
int CheckMacroString(std::string_view s);
// Slots: 1 for a code 1..255, 2 up to 510, 3 up to 765, 4 up to 1020 and
// 5 for any other number; parts that are no numbers count nothing.
int MacroByteCount(std::string_view s);
// The row texts of the functions without their codes, each followed by
// " | "; "***ERROR*** | " for a part that is no function.
std::string MacroDescription(std::string_view s);
// Inserts the code at the caret; a box showing "NONE" or "NONE STORED"
// counts as empty, so the code replaces the empty-slot words.
CaretEdit InsertFunctionAtCursor(const std::string& text, int selStart, int selLength, const std::string& code);
// 0 for six digits SSSEEE with 1 <= SSS <= EEE <= 105, else 8.
int CheckMacroSubset(std::string_view s);

} // namespace pelix
