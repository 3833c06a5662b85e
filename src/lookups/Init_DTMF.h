#pragma once
// The sixteen keys of the controller's DTMF keypad and the routines on
// single keys and on DTMF strings (keys one blank apart, at most ten, or
// "NONE STORED").

#include "lookups/LookupTable.h"
#include "lookups/TokenString.h"

#include <string>
#include <string_view>

namespace pelix {

// Column 1 the key ("1".."9", "0", "*", "#", "A".."D"), column 2 its code,
// which equals the row number, as decimal text ("1".."16").
const LookupTable& DTMFDigits();

void InitDTMFDigits();
// The 16 keys, item data the key's code.
ListEntries FillDTMFList();
// The key's code 1..16 (exact, case-sensitive), -1 for anything else.
int FindDTMFDigit(std::string_view key);
// The key whose code, as decimal text, equals the text; "" when none.
std::string DTMFDigitFromCode(std::string_view code);
// Number of blank-separated parts that are keys; 0 for "" and "NONE STORED".
int CountDTMFDigits(std::string_view s);
// 0 for "NONE STORED" or 1..10 keys one blank apart, else 8.
int CheckDTMFString(std::string_view s);
// Every non-blank character followed by one blank, the last blank dropped;
// "NONE STORED" is returned unchanged.
std::string SpaceDTMFString(std::string_view s);
// Inserts the key at the caret of a text box holding text with the given
// selection; returns the new text and caret.
CaretEdit InsertDTMFDigit(const std::string& text, int selStart, int selLength, const std::string& key);

} // namespace pelix
