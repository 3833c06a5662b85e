/*
 * Runs the per-key load step that every section shares. loadKey reads one key of the database file
 * into the string its KeySpec points at, applies the optional repair, then hands over to checkKey.
 * checkKey puts in the default for an invalid value, writes the report entry through WriteErrorLog
 * and raises the spec's flags. DatWriter is the save side: it puts each key into an IniDocument
 * and throws when a value is refused.
 */
#include "database/KeyLoad.h"

#include "database/Loader.h"
#include "database/Settings.h"
#include "database/Store.h"

#include <charconv>
#include <stdexcept>

namespace pelix {

std::string indexedKey(const std::string& name, int index)
{
    std::string key;
    indexedKey(name, index, key);
    return key;
}

std::string_view indexedKey(std::string_view name, int index, std::string& into)
{
    // Built in place: every key of a load and a save passes here.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    into.assign(name);
    into += '(';
    into.append(digits, static_cast<size_t>(end - digits));
    into += ')';
    // The view points into `into`, so it stays valid only until that string is changed again.
    return into;
}

std::string readDatKey(const std::string& section, const std::string& key)
{
    return ReadSetting(section, key, store().DatFilePath);
}

std::string reportEntry(const KeySpec& keySpec, const std::string& valueRead, const std::string& stored)
{
    // Example with layout A, label "Hang timer", key "HangTime1(2)", value read x and stored 5.
    // The lines are "Hang timer not valid -- DAT item: HangTime1(2)", then "Value received was
    // 'x'", then "Defaulted to 5", and the last line has no CR LF.
    const bool a = keySpec.layout == Layout::A;
    std::string text = keySpec.label;
    text += keySpec.notValid;
    text += keySpec.key + "\r\n";
    const std::string quote = keySpec.quoteValue ? "'" : "";
    text += (a ? "Value received was " : "Value received is ") + quote + valueRead + quote + "\r\n";
    if (!keySpec.lastLine.empty())
        text += keySpec.lastLine;
    else
        text += (keySpec.defaultedPrefix.empty() ? (a ? "Defaulted to " : "Value has been defaulted to ")
                                              : keySpec.defaultedPrefix) +
                stored;
    return text;
}

bool checkKey(const KeySpec& keySpec)
{
    std::string& value = *keySpec.slot;
    // Copied before the default overwrites the slot, so the report quotes what was read.
    const std::string valueRead = value;
    bool defaulted = false;
    if (keySpec.check && keySpec.check(value) != 0) {
        value = keySpec.defaultValue;
        WriteErrorLog(reportEntry(keySpec, valueRead, value), keySpec.level);
        if (keySpec.dirty) *keySpec.dirty = true;
        if (keySpec.changed) *keySpec.changed = true;
        defaulted = true;
    }
    if (keySpec.after) keySpec.after(value, defaulted);
    return defaulted;
}

bool loadKey(const KeySpec& keySpec)
{
    std::string& value = *keySpec.slot;
    value = readDatKey(keySpec.section, keySpec.key);
    // The repair runs before checkKey copies the value, so a silent repair is never quoted in the
    // report.
    if (keySpec.before) keySpec.before(value);
    return checkKey(keySpec);
}

void DatWriter::put(std::string_view section, std::string_view key, std::string_view value)
{
    if (!doc_.set(section, key, value))
        throw std::runtime_error("the value of " + std::string(section) + "/" + std::string(key) +
                                 " cannot be written to a file");
}

void DatWriter::put(std::string_view section, std::string_view name, int index, std::string_view value)
{
    put(section, indexedKey(name, index, key_), value);
}

} // namespace pelix
