// Section Remote: the remote-base setup and its memories (10, or 40 with
// the real-time clock). A memory value goes through several repair steps,
// each with an entry of its own wording; later steps see the value as the
// earlier ones left it.
#include "database/Sections.h"
#include "database/Store.h"
#include "database/sections/FactoryCodes.h"
#include "database/sections/KeyRows.h"
#include "lookups/Init_Alarms_Remote.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace pelix {

namespace {

using D = Declarations;

const char* const kSection = "Remote";
const char* const kNotValid = " not valid -- DAT item: ";
const char* const kDefaultFrequency = "1465202";

int memoryCount() { return store().HasRTC ? 40 : 10; }

// "Logic Alarms/R Base: Memory Number 4: Ram_CTCSS(4)"
std::string ramHead(int m, const char* ram)
{
    const std::string n = std::to_string(m);
    return "Logic Alarms/R Base: Memory Number " + n + ": " + ram + "(" + n + ")";
}

// "Logic Alarms/R Base: Remote Base Memories: Memory Number 4: Frequency"
std::string memoriesHead(int m, const char* what)
{
    return "Logic Alarms/R Base: Remote Base Memories: Memory Number " + std::to_string(m) + ": " + what;
}

// The first line of a memory entry: head, words, then the item it quotes
// (the key name, the value as it stood, or nothing).
struct FirstLine {
    std::string head;
    std::string words;
    std::string item;
};

struct Step {
    bool invalid;
    FirstLine line;
    const char* defaultValue;
    int level = 1;
    const char* defaultedPrefix = "";
};

// One repair step on a memory value: when invalid, the entry and the default.
bool repair(std::string& value, const Step& step)
{
    KeySpec keySpec;
    keySpec.section = kSection;
    keySpec.key = step.line.item;  // what the first line quotes
    keySpec.slot = &value;
    keySpec.check = [invalid = step.invalid](const std::string&) { return invalid ? 8 : 0; };
    keySpec.defaultValue = step.defaultValue;
    keySpec.label = step.line.head;
    keySpec.notValid = step.line.words;
    keySpec.layout = Layout::B;
    keySpec.defaultedPrefix = step.defaultedPrefix;
    keySpec.level = step.level;
    keySpec.dirty = &store().RemoteDirty;
    return checkKey(keySpec);
}

// The memory keys: a key's rule reads the value through its repair steps,
// which report on their own; the index is the memory's number.
void frequencyRule(KeySpec& keySpec, int m)
{
    keySpec.before = [m, key = keySpec.key](std::string& v) {
        v.erase(std::remove(v.begin(), v.end(), ' '), v.end());
        v = toUpperAscii(v);
        repair(v, {v == "NONE" || (m > 10 && v.empty()), {ramHead(m, "Ram_Freqstring"), kNotValid, v},
                   kDefaultFrequency});
        // A warning, although the value is replaced like the others.
        repair(v, {!v.empty() && v != "NONE" && v.size() < 7,
                   {memoriesHead(m, "Frequency"), " less than required number of digits -- DAT item: ", key},
                   kDefaultFrequency, 0, "Value has been padded to "});
        repair(v, {CheckFrequencyDigits(v, m) == 8, {memoriesHead(m, "Frequency"), kNotValid, key},
                   kDefaultFrequency});
        // The last digit is the offset; only it is replaced, and the entry
        // quotes it alone.
        std::string offset = v.substr(v.size() - 1);
        if (repair(offset,
                   {ValidateNumberOrNone(offset, 1, 3) != 0, {memoriesHead(m, "Offset"), kNotValid, key}, "2"}))
            v.back() = offset[0];
    };
}

void ctcssRule(KeySpec& keySpec, int m)
{
    keySpec.before = [m](std::string& v) {
        v = toUpperAscii(v);
        repair(v, {v.empty() || v == "NONE", {ramHead(m, "Ram_CTCSS"), kNotValid, v}, "10"});
        if (v.size() == 1) v = "0" + v;
        repair(v, {CheckCTCSSCode(v, m) == 8, {memoriesHead(m, "CTCSS Code"), " valid", ""}, "10"});
    };
}

// CTCSSMode and RadioMode: empty fails everywhere, "NONE" above memory 10.
bool missingMode(const std::string& v, int m) { return v.empty() || (m > 10 && v == "NONE"); }

void ctcssModeRule(KeySpec& keySpec, int m)
{
    keySpec.before = [m](std::string& v) {
        v = toUpperAscii(v);
        repair(v, {missingMode(v, m), {ramHead(m, "Ram_CTCSSMode"), kNotValid, v}, "0"});
        repair(v, {CheckCTCSSMode(v, m) == 8, {memoriesHead(m, "CTCSS Off/En/Dec"), kNotValid, v}, "0"});
    };
}

void radioModeRule(KeySpec& keySpec, int m)
{
    keySpec.before = [m, key = keySpec.key](std::string& v) {
        v = toUpperAscii(v);
        repair(v, {missingMode(v, m), {ramHead(m, "Ram_RadioMode"), kNotValid, v}, "4"});
        if (v == "0") v = "4";
        repair(v, {CheckRadioMode(v, m) == 8,
                   {"Logic Alarms/R Base: Memory Number " + std::to_string(m) + ": Ram_RadioMode(", kNotValid, key},
                   "4"});
    };
}

KeyRow memoryKey(std::string name, KeySlot slot, KeyAdjust rule)
{
    KeyRow r;
    r.name = std::move(name);
    r.section = kSection;
    r.slot = slot;
    r.adjust = std::move(rule);
    return r;
}

// Without the clock the file's memories 11 to 40 stay as they are.
const std::vector<KeyRow>& memoryRows()
{
    static const std::vector<KeyRow> rows = {
        memoryKey("FreqString", &storeSlot<&D::FreqString>, frequencyRule),
        memoryKey("CTCSS", &storeSlot<&D::CTCSS>, ctcssRule),
        memoryKey("CTCSSMode", &storeSlot<&D::CTCSSMode>, ctcssModeRule),
        memoryKey("RadioMode", &storeSlot<&D::RadioMode>, radioModeRule),
    };
    return rows;
}

KeyRow setupKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string what,
                KeyAdjust adjust = {})
{
    return keyRow(kSection, Layout::B, &D::RemoteDirty, std::move(name), slot, std::move(check), std::move(def),
                  "Logic Alarms/R Base: Remote Base Setup: " + what, "", std::move(adjust));
}

const KeyRow& radioTypeKey()
{
    static const KeyRow row = setupKey("RadioType", &storeSlot<&D::RadioType>, foundCheck(FindRadioType), "2",
                                       "Radio Type");
    return row;
}

const KeyRow& yaesuTypeKey()
{
    static const KeyRow row = setupKey("YaesuType", &storeSlot<&D::YaesuType>, foundCheck(FindYaesuType), "1",
                                       "Yaesu Type", numericAfter);
    return row;
}

const KeyRow& prefixKey()
{
    static const KeyRow row =
        setupKey("RemoteBasePrefix", &storeSlot<&D::RemoteBasePrefix>, dtmfCheck(5),
                 std::string(factory::kRemoteBasePrefix), "Remote Base Prefix", upperBefore);
    return row;
}

const std::vector<KeyRow>& setupRows()
{
    static const std::vector<KeyRow> rows = {radioTypeKey(), yaesuTypeKey(), prefixKey()};
    return rows;
}

} // namespace

void LoadRemoteKeys()
{
    loadKey(keyOfRow(radioTypeKey(), 0));
    // The Yaesu model matters only for the Yaesu interface.
    if (store().RadioType == "3")
        loadKey(keyOfRow(yaesuTypeKey(), 0));
    else
        store().YaesuType = "0";
    loadKey(keyOfRow(prefixKey(), 0));
    loadRows(memoryRows(), memoryCount());
}

void WriteRemoteKeys(DatWriter& w)
{
    writeRows(w, setupRows(), 0);
    writeRows(w, memoryRows(), memoryCount());
}

} // namespace pelix
