// Section Remote: the remote-base setup and its memories (10, or 40 with
// the real-time clock). A memory value goes through several repair steps,
// each with an entry of its own wording; later steps see the value as the
// earlier ones left it.
#include "database/Sections.h"
#include "database/Store.h"
#include "database/sections/FactoryCodes.h"
#include "lookups/Init_Alarms_Remote.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace pelix {

namespace {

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

std::string readMemoryKey(const char* name, int m) { return toUpperAscii(readDatKey(kSection, indexedKey(name, m))); }

void loadFrequency(int m)
{
    std::string& v = store().FreqString(m);
    const std::string key = indexedKey("FreqString", m);
    v = readDatKey(kSection, key);
    v.erase(std::remove(v.begin(), v.end(), ' '), v.end());
    v = toUpperAscii(v);
    repair(v, {v == "NONE" || (m > 10 && v.empty()), {ramHead(m, "Ram_Freqstring"), kNotValid, v}, kDefaultFrequency});
    // A warning, although the value is replaced like the others.
    repair(v, {!v.empty() && v != "NONE" && v.size() < 7,
               {memoriesHead(m, "Frequency"), " less than required number of digits -- DAT item: ", key},
               kDefaultFrequency, 0, "Value has been padded to "});
    repair(v, {CheckFrequencyDigits(v, m) == 8, {memoriesHead(m, "Frequency"), kNotValid, key}, kDefaultFrequency});
    // The last digit is the offset; only it is replaced, and the entry
    // quotes it alone.
    std::string offset = v.substr(v.size() - 1);
    if (repair(offset, {ValidateNumberOrNone(offset, 1, 3) != 0, {memoriesHead(m, "Offset"), kNotValid, key}, "2"}))
        v.back() = offset[0];
}

void loadCTCSS(int m)
{
    std::string& v = store().CTCSS(m);
    v = readMemoryKey("CTCSS", m);
    repair(v, {v.empty() || v == "NONE", {ramHead(m, "Ram_CTCSS"), kNotValid, v}, "10"});
    if (v.size() == 1) v = "0" + v;
    repair(v, {CheckCTCSSCode(v, m) == 8, {memoriesHead(m, "CTCSS Code"), " valid", ""}, "10"});
}

// CTCSSMode and RadioMode: empty fails everywhere, "NONE" above memory 10.
bool missingMode(const std::string& v, int m) { return v.empty() || (m > 10 && v == "NONE"); }

void loadCTCSSMode(int m)
{
    std::string& v = store().CTCSSMode(m);
    v = readMemoryKey("CTCSSMode", m);
    repair(v, {missingMode(v, m), {ramHead(m, "Ram_CTCSSMode"), kNotValid, v}, "0"});
    repair(v, {CheckCTCSSMode(v, m) == 8, {memoriesHead(m, "CTCSS Off/En/Dec"), kNotValid, v}, "0"});
}

void loadRadioMode(int m)
{
    std::string& v = store().RadioMode(m);
    v = readMemoryKey("RadioMode", m);
    repair(v, {missingMode(v, m), {ramHead(m, "Ram_RadioMode"), kNotValid, v}, "4"});
    if (v == "0") v = "4";
    repair(v, {CheckRadioMode(v, m) == 8,
               {"Logic Alarms/R Base: Memory Number " + std::to_string(m) + ": Ram_RadioMode(", kNotValid,
                indexedKey("RadioMode", m)},
               "4"});
}

KeySpec setupSpec(const char* key, std::string& slot, const char* what, std::string defaultValue)
{
    KeySpec keySpec;
    keySpec.section = kSection;
    keySpec.key = key;
    keySpec.slot = &slot;
    keySpec.defaultValue = std::move(defaultValue);
    keySpec.label = std::string("Logic Alarms/R Base: Remote Base Setup: ") + what;
    keySpec.layout = Layout::B;
    keySpec.dirty = &store().RemoteDirty;
    return keySpec;
}

} // namespace

void LoadRemoteKeys()
{
    Declarations& s = store();

    KeySpec radio = setupSpec("RadioType", s.RadioType, "Radio Type", "2");
    radio.check = [](const std::string& v) { return FindRadioType(v) == -1 ? 8 : 0; };
    loadKey(radio);

    // The Yaesu model matters only for the Yaesu interface.
    if (s.RadioType == "3") {
        KeySpec yaesu = setupSpec("YaesuType", s.YaesuType, "Yaesu Type", "1");
        yaesu.check = [](const std::string& v) { return FindYaesuType(v) == -1 ? 8 : 0; };
        yaesu.after = [](std::string& v, bool defaulted) {
            if (!defaulted) v = numericText(v);
        };
        loadKey(yaesu);
    } else {
        s.YaesuType = "0";
    }

    KeySpec prefix = setupSpec("RemoteBasePrefix", s.RemoteBasePrefix, "Remote Base Prefix",
                               std::string(factory::kRemoteBasePrefix));
    prefix.before = [](std::string& v) { v = toUpperAscii(v); };
    prefix.check = [](const std::string& v) { return ValidateDTMFDigits(v, 1, 5); };
    loadKey(prefix);

    for (int m = 1; m <= memoryCount(); ++m) {
        loadFrequency(m);
        loadCTCSS(m);
        loadCTCSSMode(m);
        loadRadioMode(m);
    }
}

void WriteRemoteKeys(DatWriter& w)
{
    const Declarations& s = store();
    w.put(kSection, "RadioType", s.RadioType);
    w.put(kSection, "YaesuType", s.YaesuType);
    w.put(kSection, "RemoteBasePrefix", s.RemoteBasePrefix);
    // Without the clock the file's memories 11 to 40 stay as they are.
    for (int m = 1; m <= memoryCount(); ++m) {
        w.put(kSection, "FreqString", m, s.FreqString(m));
        w.put(kSection, "CTCSS", m, s.CTCSS(m));
        w.put(kSection, "CTCSSMode", m, s.CTCSSMode(m));
        w.put(kSection, "RadioMode", m, s.RadioMode(m));
    }
}

} // namespace pelix
