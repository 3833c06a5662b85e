#include "database/KeyLoad.h"

#include "database/Loader.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "lookups/LookupTable.h"

#include <stdexcept>

namespace pelix {

std::string indexedKey(const std::string& name, int index)
{
    return name + "(" + std::to_string(index) + ")";
}

std::string readDatKey(const std::string& section, const std::string& key)
{
    return ReadSetting(section, key, store().DatFilePath);
}

std::string reportEntry(const KeySpec& spec, const std::string& valueRead, const std::string& stored)
{
    const bool a = spec.layout == Layout::A;
    std::string text = spec.label + spec.notValid + spec.key + "\r\n";
    const std::string quote = spec.quoteValue ? "'" : "";
    text += (a ? "Value received was " : "Value received is ") + quote + valueRead + quote + "\r\n";
    if (!spec.lastLine.empty())
        text += spec.lastLine;
    else
        text += (spec.defaultedPrefix.empty() ? (a ? "Defaulted to " : "Value has been defaulted to ")
                                              : spec.defaultedPrefix) +
                stored;
    return text;
}

bool checkKey(const KeySpec& spec)
{
    std::string& value = *spec.slot;
    const std::string valueRead = value;
    bool defaulted = false;
    if (spec.check && spec.check(value) != 0) {
        value = spec.defaultValue;
        WriteErrorLog(reportEntry(spec, valueRead, value), spec.level);
        if (spec.dirty) *spec.dirty = true;
        if (spec.changed) *spec.changed = true;
        defaulted = true;
    }
    if (spec.after) spec.after(value, defaulted);
    return defaulted;
}

bool loadKey(const KeySpec& spec)
{
    std::string& value = *spec.slot;
    value = readDatKey(spec.section, spec.key);
    if (spec.before) spec.before(value);
    return checkKey(spec);
}

std::string decimalText(long long v)
{
    return std::to_string(v);
}

std::string numericText(const std::string& v)
{
    return decimalText(numericValue(v));
}

std::string twoDigitForm(const std::string& v)
{
    long long n = numericValue(v);
    std::string s = decimalText(n < 0 ? -n : n);
    if (s.size() < 2) s = "0" + s;
    return n < 0 ? "-" + s : s;
}

void DatWriter::put(const std::string& section, const std::string& key, const std::string& value)
{
    if (!doc_.set(section, key, value))
        throw std::runtime_error("the value of " + section + "/" + key + " cannot be written to a file");
}

} // namespace pelix
