/*
 * Holds the DTMF keypad table, built on demand, and works on DTMF strings of blank-separated keys:
 * finding, counting, checking and spacing them, and inserting a key at a caret.
 */
#include "lookups/Init_DTMF.h"

#include "lookups/StartupTable.h"

#include <vector>

namespace pelix {

namespace {

constexpr std::string_view kNoneStored = "NONE STORED";
constexpr int kMaxKeys = 10;

StartupTable dtmfDigits([] {
    std::vector<LookupTable::Row> rows;
    const char keys[] = "1234567890*#ABCD";
    // Each code is the key's position plus one, so "0" is 10, "*" 11 and "D" 16.
    for (int i = 0; keys[i] != '\0'; ++i)
        rows.push_back({std::string(1, keys[i]), std::to_string(i + 1)});
    return rows;
});

} // namespace

const LookupTable& DTMFDigits() { return dtmfDigits.get(); }
void InitDTMFDigits() { dtmfDigits.build(); }

ListEntries FillDTMFList() { return DTMFDigits().entries(); }

int FindDTMFDigit(std::string_view key) { return DTMFDigits().findText(key); }

std::string DTMFDigitFromCode(std::string_view code)
{
    const int row = DTMFDigits().findCode(code);
    return row == -1 ? std::string() : DTMFDigits().text(row);
}

int CountDTMFDigits(std::string_view s)
{
    if (s.empty() || s == kNoneStored) return 0;
    int count = 0;
    for (std::string_view part : splitAtEveryBlank(s))
        if (FindDTMFDigit(part) != -1) ++count;
    return count;
}

int CheckDTMFString(std::string_view s)
{
    // The placeholder is matched before the empty test, so it passes though it holds no keys.
    if (s == kNoneStored) return 0;
    if (s.empty()) return 8;
    for (std::string_view part : splitAtEveryBlank(s))
        if (FindDTMFDigit(part) == -1) return 8;
    // Every part is a key by now, so the count equals the part count; "1 2 3" gives 3.
    return CountDTMFDigits(s) <= kMaxKeys ? 0 : 8;
}

std::string SpaceDTMFString(std::string_view s)
{
    if (s == kNoneStored) return std::string(s);
    std::string out;
    for (char c : s) {
        if (c == ' ') continue;
        out += c;
        out += ' ';
    }
    // Drops the blank after the last character, so "12 3" becomes "1 2 3"; an empty result stays
    // empty.
    if (!out.empty()) out.pop_back();
    return out;
}

CaretEdit InsertDTMFDigit(const std::string& text, int selStart, int selLength, const std::string& key)
{
    return insertTokenAtCaret(text, selStart, selLength, key);
}

} // namespace pelix
