#pragma once
// A section's keys as rows of a table. The loader and the writer run over
// the same rows, so each key's name, store element and order are stated
// once; the rules beyond check-and-default are the row's adjust hook.

#include "database/KeyLoad.h"
#include "database/Store.h"
#include "lookups/Validators.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace pelix {

// The store element of a key, and of a change flag; index 0 for a key
// without index. &storeSlot<&Declarations::Member> gives either, for a
// single element or an array with index base 1.
using KeySlot = std::string& (*)(int index);
using FlagSlot = bool& (*)(int index);

template <auto Member>
auto& storeSlot(int index)
{
    auto& value = store().*Member;
    using Element = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<Element, std::string> || std::is_same_v<Element, bool>)
        return value;
    else
        return value(index);
}

using KeyAdjust = std::function<void(KeySpec&, int index)>;

struct KeyRow {
    std::string name;
    std::string section;
    KeySlot slot = nullptr;
    KeyCheck check;
    std::string defaultValue;
    // The report label: head, the index as decimal text (unless
    // labelIndex is false or the key has no index), tail.
    std::string labelHead;
    std::string labelTail;
    Layout layout = Layout::B;
    bool Declarations::*dirty = nullptr;
    FlagSlot changed = nullptr;  // a change flag the loader also sets, if any
    bool labelIndex = true;
    // Rules beyond check-and-default, applied to the key's description just
    // before the key is read (so it sees the keys read before it).
    KeyAdjust adjust;
    // The text written for the key; may change the store first. None: the
    // stored value unchanged.
    std::function<std::string(std::string& stored)> written;
};

// One row with the fields that every row fills.
inline KeyRow keyRow(std::string section, Layout layout, bool Declarations::*dirty, std::string name, KeySlot slot,
                     KeyCheck check, std::string def, std::string labelHead, std::string labelTail = "",
                     KeyAdjust adjust = {})
{
    KeyRow r;
    r.name = std::move(name);
    r.section = std::move(section);
    r.slot = slot;
    r.check = std::move(check);
    r.defaultValue = std::move(def);
    r.labelHead = std::move(labelHead);
    r.labelTail = std::move(labelTail);
    r.layout = layout;
    r.dirty = dirty;
    r.adjust = std::move(adjust);
    return r;
}

// "NONE" or digits worth lo..hi.
inline KeyCheck numberCheck(int lo, int hi)
{
    return [lo, hi](const std::string& v) {
        return ValidateNumberOrNone(v, static_cast<std::int16_t>(lo), static_cast<std::int16_t>(hi));
    };
}

// Digits worth lo..hi, "NONE" refused.
inline KeyCheck digitsCheck(int lo, int hi)
{
    return [lo, hi](const std::string& v) { return ValidateNumber(v, lo, hi); };
}

// 1 to maxLength DTMF keys.
inline KeyCheck dtmfCheck(int maxLength)
{
    return [maxLength](const std::string& v) { return ValidateDTMFDigits(v, 1, static_cast<std::int16_t>(maxLength)); };
}

inline KeyCheck switchCheck()
{
    return [](const std::string& v) { return ValidateBoolean(v); };
}

// Valid when the finder finds a row (not -1).
template <class Find>
KeyCheck foundCheck(Find find)
{
    return [find](const std::string& v) { return find(v) == -1 ? 8 : 0; };
}

// A check routine that answers 0 or 8 itself.
template <class Check>
KeyCheck codeCheck(Check check)
{
    return [check](const std::string& v) { return check(v); };
}

// Before the check: a value that is empty (after trimming blanks, when
// asked) becomes the given value, silently.
inline void emptyBecomes(KeySpec& keySpec, std::string value, bool trimmed)
{
    keySpec.before = [value = std::move(value), trimmed](std::string& v) {
        if ((trimmed ? trimBlanks(v) : v).empty()) v = value;
    };
}

// After the check (and any default): the macro number in two-digit form.
inline void twoDigitAfter(KeySpec& keySpec, int)
{
    keySpec.after = [](std::string& v, bool) { v = twoDigitForm(v); };
}

// After the check: a value that passed keeps only its numeric value
// ("007" -> "7"); a default stays as it is.
inline void numericAfter(KeySpec& keySpec, int)
{
    keySpec.after = [](std::string& v, bool defaulted) {
        if (!defaulted) v = numericText(v);
    };
}

// Before the check: the value read in upper case.
inline void upperBefore(KeySpec& keySpec, int)
{
    keySpec.before = [](std::string& v) { v = toUpperAscii(v); };
}

inline KeySpec keyOfRow(const KeyRow& row, int index)
{
    Declarations& s = store();
    KeySpec out;
    out.section = row.section;
    out.key = index > 0 ? indexedKey(row.name, index) : row.name;
    out.slot = &row.slot(index);
    out.check = row.check;
    out.defaultValue = row.defaultValue;
    out.label = row.labelHead + (index > 0 && row.labelIndex ? std::to_string(index) : "") + row.labelTail;
    out.layout = row.layout;
    if (row.dirty) out.dirty = &(s.*row.dirty);
    if (row.changed) out.changed = &row.changed(index);
    if (row.adjust) row.adjust(out, index);
    return out;
}

// For each index from 1 to count (once with index 0 when count is 0), every
// row in turn: all keys of index 1 come before those of index 2.
template <class Visit>
void forEachKey(const std::vector<KeyRow>& rows, int count, Visit visit)
{
    for (int i = count > 0 ? 1 : 0; i <= count; ++i)
        for (const KeyRow& row : rows) visit(row, i);
}

inline void loadRows(const std::vector<KeyRow>& rows, int count)
{
    forEachKey(rows, count, [](const KeyRow& row, int i) { loadKey(keyOfRow(row, i)); });
}

inline void writeRows(DatWriter& w, const std::vector<KeyRow>& rows, int count)
{
    forEachKey(rows, count, [&w](const KeyRow& row, int i) {
        std::string& stored = row.slot(i);
        auto put = [&](const std::string& value) {
            if (i > 0)
                w.put(row.section, row.name, i, value);
            else
                w.put(row.section, row.name, value);
        };
        if (row.written)
            put(row.written(stored));
        else
            put(stored);
    });
}

// Rows that share an index range; a section's groups run one after another.
struct KeyGroup {
    std::vector<KeyRow> rows;
    int count;  // as for forEachKey
};

inline void loadGroups(const std::vector<KeyGroup>& groups)
{
    for (const KeyGroup& g : groups) loadRows(g.rows, g.count);
}

inline void writeGroups(DatWriter& w, const std::vector<KeyGroup>& groups)
{
    for (const KeyGroup& g : groups) writeRows(w, g.rows, g.count);
}

} // namespace pelix
