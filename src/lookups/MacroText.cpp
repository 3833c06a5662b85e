/*
 * Works on stored macro texts, which are function codes one blank apart or the empty-slot words.
 * It uses the macro function list for checks and descriptions, and plain number parsing for slot
 * counts. NormalizeMacroString makes the form the other routines expect. CheckMacroString and
 * MacroByteCount compare with the upper-case empty-slot text exactly, which the normalised form
 * gives them. Splitting is at every single blank, so doubled blanks give empty parts, and each
 * routine treats those in its own way.
 */
#include "lookups/MacroText.h"

#include "lookups/Init_IDs.h"
#include "lookups/Init_Macros.h"
#include "lookups/Validators.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>

namespace pelix {

namespace {

constexpr std::string_view kNoneStored = "NONE STORED";

// The value of a part that reads as a number (sign and fraction allowed),
// independent of the locale.
double numberValue(std::string_view part)
{
    // std::from_chars takes a leading minus but no plus, so a plus is dropped first; a text it
    // cannot read leaves the value at 0.
    const std::string t = trimBlanks(part);
    std::string_view v = t;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    double value = 0;
    std::from_chars(v.data(), v.data() + v.size(), value);
    return value;
}

int slotsOf(double v)
{
    // For 300 the first range fails and the second holds, so 2 slots; zero and negatives fall
    // through every range to 5.
    if (v > 0 && v < 256) return 1;
    if (v >= 256 && v < 511) return 2;
    if (v >= 511 && v < 766) return 3;
    if (v >= 766 && v < 1021) return 4;
    return 5;
}

bool isEmptySlotText(std::string_view trimmedUpper) { return trimmedUpper == "NONE" || trimmedUpper == kNoneStored; }

} // namespace

std::string NormalizeMacroString(std::string_view s)
{
    const std::string t = trimBlanks(s);
    if (t.empty() || isEmptySlotText(toUpperAscii(t))) return std::string(kNoneStored);
    return NormalizeWordList(t);
}

int CheckMacroString(std::string_view s)
{
    if (s == kNoneStored) return 0;
    if (s.empty()) return 8;
    for (std::string_view part : splitAtEveryBlank(s))
        if (FindMacroFunction(part) == -1) return 8;
    return 0;
}

int MacroByteCount(std::string_view s)
{
    if (s == kNoneStored || trimBlanks(s).empty()) return 0;
    int slots = 0;
    for (std::string_view part : splitAtEveryBlank(s))
        if (isNumber(part)) slots += slotsOf(numberValue(part));
    return slots;
}

std::string MacroDescription(std::string_view s)
{
    const std::string upper = toUpperAscii(s);
    if (s.empty() || upper == "NONE" || upper == "NONE SELECTED") return {};
    std::string out;
    for (std::string_view part : splitAtEveryBlank(s)) {
        if (trimBlanks(part).empty()) continue;
        const int row = FindMacroFunction(part);
        if (row == -1) {
            out += "***ERROR*** | ";
            continue;
        }
        // The row's text begins with its code, which equals the part.
        const std::string& text = MacroFunctionList().text(row);
        // For part "13", the first two characters of the row text are cut off; the min keeps the
        // cut inside a row text shorter than the part.
        out += text.substr(std::min(part.size(), text.size()));
        out += " | ";
    }
    return out;
}

CaretEdit InsertFunctionAtCursor(const std::string& text, int selStart, int selLength, const std::string& code)
{
    // The empty-slot words give way to the code; the caret then stands at
    // the start of the now empty text.
    if (isEmptySlotText(trimBlanks(text))) return insertTokenAtCaret(std::string(), 0, 0, code);
    return insertTokenAtCaret(text, selStart, selLength, code);
}

int CheckMacroSubset(std::string_view s)
{
    // The halves are fixed three-character fields, so "1040" fails on its length alone.
    if (s.size() != 6) return 8;
    const std::string_view start = s.substr(0, 3);
    const std::string_view end = s.substr(3, 3);
    if (ValidateNumberOrNone(start, 1, 105) != 0 || ValidateNumberOrNone(end, 1, 105) != 0) return 8;
    // For "050020" both halves lie in 1..105, but 50 > 20 gives 8; "001040" gives 0.
    return numericValue(start) > numericValue(end) ? 8 : 0;
}

} // namespace pelix
