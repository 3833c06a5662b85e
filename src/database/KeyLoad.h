#pragma once
// The key load step that every section of the database file goes through,
// and the writer's key sink. A section describes its keys as KeyRow rows
// (sections/KeyRows.h), each of which gives one KeySpec per index; the
// rules that go beyond check-and-default are small named functions beside
// the rows.

#include "platform/IniDocument.h"

#include <functional>
#include <string>
#include <string_view>

namespace pelix {

// The two wordings of a report entry's later lines.
enum class Layout {
    A,  // "Value received was '...'" / "Defaulted to ..."
    B,  // "Value received is '...'"  / "Value has been defaulted to ..."
};

using KeyCheck = std::function<int(const std::string&)>;

struct KeySpec {
    std::string section;
    std::string key;          // as looked up, with its index: "HangTime1(2)"
    std::string* slot = nullptr;
    KeyCheck check;           // 0 valid, 8 invalid; none: always valid
    std::string defaultValue;
    std::string label;
    Layout layout = Layout::B;
    bool* dirty = nullptr;    // the area's Dirty flag, set when defaulted
    bool* changed = nullptr;  // a change flag the loader also sets, if any

    // Deviations of single keys.
    // Literal texts (or text that outlives the key's load): no copy per key.
    std::string_view notValid = " not valid -- DAT item: ";
    std::string defaultedPrefix;  // replaces the layout's third-line prefix when not empty
    std::string lastLine;         // replaces the whole third line when not empty
    bool quoteValue = true;       // false: the received value stands without quotes
    int level = 1;                // report level of the entry: 1 an error, 0 a warning
    // Applied to the value read, before the check (silent repairs).
    std::function<void(std::string&)> before;
    // Applied after the check, with whether the value was defaulted.
    std::function<void(std::string&, bool defaulted)> after;
};

// "Name(i)".
std::string indexedKey(const std::string& name, int index);
// The same, built in `into` (which keeps its memory from key to key).
std::string_view indexedKey(std::string_view name, int index, std::string& into);

// Reads a key of the open database file (store().DatFilePath).
std::string readDatKey(const std::string& section, const std::string& key);

// Reads the key into its slot, runs before, the check, the default with
// its report entry and flags, then after. True when the value was defaulted.
bool loadKey(const KeySpec& keySpec);
// The same without the read and without before: checks what the slot
// holds now (the report quotes that value).
bool checkKey(const KeySpec& keySpec);

// The report entry of a defaulted key, as loadKey writes it.
std::string reportEntry(const KeySpec& keySpec, const std::string& valueRead, const std::string& stored);

// Collects every key of a save in memory; FileWrite writes the file once.
class DatWriter {
public:
    explicit DatWriter(IniDocument& doc) : doc_(doc) {}
    // Throws std::runtime_error for a value that cannot be written (a line
    // break), so that the save fails as a whole instead of losing the key.
    void put(std::string_view section, std::string_view key, std::string_view value);
    // The key "name(index)".
    void put(std::string_view section, std::string_view name, int index, std::string_view value);

private:
    IniDocument& doc_;
    std::string key_;  // the last key of the form name(index)
};

} // namespace pelix
