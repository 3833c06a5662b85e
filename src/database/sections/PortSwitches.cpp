// Section PortSwitches: the per-port switches, access modes and RSSI
// thresholds, and the two switches for all ports. (The tail message and
// logic alarm keys of the same section load with the timers.)
#include "database/Sections.h"
#include "database/Store.h"
#include "lookups/Init_PortSwitches.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using PortArray = TextArray<3> Declarations::*;

enum class Repair { None, EmptyIsOne, EmptyIsZero, Code208IsOne };

struct SwitchKey {
    const char* name;
    PortArray array;
    const char* defaultValue;
    const char* labelHead;  // before the port number
    const char* labelTail;  // after the port number
    Repair repair = Repair::None;
    bool accessMode = false;
};

// In reading order, which is also the writer's order.
const SwitchKey kSwitches[] = {
    {"TxEnable", &Declarations::TxEnable, "1", "Port Switches: Port ", ": Transmitter Enable"},
    {"RxEnable", &Declarations::RxEnable, "1", "Port Switches: Port ", ": Receiver Enable", Repair::EmptyIsOne},
    {"FDup", &Declarations::FDup, "1", "Port Switches: Port ", ": Repeater Mode"},
    {"SpeechOverride", &Declarations::SpeechOverride, "1", "Port Switches: Port ", ": Speech Override",
     Repair::Code208IsOne},
    {"SpeechIDOverride", &Declarations::SpeechIDOverride, "1", "Port Switches: Port ", ": Speech ID Override"},
    {"PLAccess", &Declarations::PLAccess, "0", "Port Switches: Port ", ": Access Mode", Repair::None, true},
    {"DTMFEnable", &Declarations::DTMFEnable, "1", "Port Switches: Port ", ": DTMF Enable"},
    {"DTMFNeedPL", &Declarations::DTMFNeedPL, "1", "Port Switches: Port ", ": DTMF Require Tone"},
    {"DTMFMute", &Declarations::DTMFMute, "1", "Port Switches: Port ", ": DTMF Mute"},
    {"DTMFCovertone", &Declarations::DTMFCovertone, "1", "Port Switches: Port ", ": DTMF Covertone",
     Repair::EmptyIsOne},
    {"MonMix", &Declarations::MonMix, "1", "Port Switches: Port ", ": Monitor Mix"},
    {"Kerchunk", &Declarations::Kerchunk, "1", "Port Switches: Port ", ": Kerchunk Filter"},
    {"CTCSSID", &Declarations::CTCSSID, "0", "Port Switches: Port ", ": Tone Encode Control: ON During ID/Speech"},
    {"CTCSSCT", &Declarations::CTCSSCT, "1", "Port Switches: Port ", ": Tone Encode Control: Timer Starts After"},
    {"PLEncodePolarity", &Declarations::PLEncodePolarity, "0", "Port Switches: Tone Encode Polarity: Port ", ""},
    {"COSClose", &Declarations::COSClose, "0", "Port Switches: DTMF Evaluate On Closure: Port ", "",
     Repair::EmptyIsZero},
    {"IDStartSelect", &Declarations::IDStartSelect, "0", "Port Switches: ID Start Select:  Port ", ""},
};

KeySpec switchSpec(const std::string& key, std::string& slot, const std::string& def, const std::string& label)
{
    KeySpec keySpec;
    keySpec.section = "PortSwitches";
    keySpec.key = key;
    keySpec.slot = &slot;
    keySpec.check = [](const std::string& v) { return ValidateBoolean(v); };
    keySpec.defaultValue = def;
    keySpec.label = label;
    keySpec.layout = Layout::B;
    keySpec.dirty = &store().PortSwitchesDirty;
    return keySpec;
}

} // namespace

void LoadRSSIKeys()
{
    Declarations& s = store();
    for (int p = 1; p <= 3; ++p) {
        for (auto [name, array] : {std::pair{"RSSILow", &s.RSSILow}, std::pair{"RSSIHigh", &s.RSSIHigh}}) {
            KeySpec keySpec;
            keySpec.section = "PortSwitches";
            keySpec.key = indexedKey(name, p);
            keySpec.slot = &(*array)(p);
            keySpec.check = [](const std::string& v) { return ValidateNumberOrNone(v, 0, 100); };
            keySpec.defaultValue = "50";
            keySpec.label = "RSSI Threshold Port: " + std::to_string(p);
            keySpec.notValid = " not valid ";
            keySpec.layout = Layout::B;
            keySpec.lastLine = "Value has been defaulted to '50'";
            keySpec.changed = &s.RSSIChanged(p);
            keySpec.after = [](std::string& v, bool defaulted) {
                if (!defaulted) v = numericText(v);
            };
            loadKey(keySpec);
        }
    }
}

void LoadPortSwitchKeys()
{
    Declarations& s = store();
    for (int p = 1; p <= 3; ++p) {
        for (const SwitchKey& k : kSwitches) {
            KeySpec keySpec = switchSpec(indexedKey(k.name, p), (s.*k.array)(p), k.defaultValue,
                                      k.labelHead + std::to_string(p) + k.labelTail);
            if (k.accessMode) keySpec.check = [](const std::string& v) { return FindPLAccessMode(v) == -1 ? 8 : 0; };
            switch (k.repair) {
            case Repair::None: break;
            case Repair::EmptyIsOne: keySpec.before = [](std::string& v) { if (v.empty()) v = "1"; }; break;
            case Repair::EmptyIsZero: keySpec.before = [](std::string& v) { if (v.empty()) v = "0"; }; break;
            case Repair::Code208IsOne:
                keySpec.before = [&s](std::string& v) {
                    if (v == "208") {
                        v = "1";
                        s.PortSwitchesDirty = true;
                    }
                };
                break;
            }
            loadKey(keySpec);
        }
    }
    loadKey(switchSpec("AllowTerminatorSpeech", s.AllowTerminatorSpeech, "0",
                       "Port Switches: Allow Speech w/ Terminator"));
    loadKey(switchSpec("TxKeySelect", s.TxKeySelect, "0", "Port Switches: Select Tx Timer"));
}

void WritePortSwitchKeys(DatWriter& w)
{
    const Declarations& s = store();
    for (int p = 1; p <= 3; ++p) {
        for (const SwitchKey& k : kSwitches) w.put("PortSwitches", k.name, p, (s.*k.array)(p));
        w.put("PortSwitches", "RSSILow", p, s.RSSILow(p));
        w.put("PortSwitches", "RSSIHigh", p, s.RSSIHigh(p));
    }
    w.put("PortSwitches", "AllowTerminatorSpeech", s.AllowTerminatorSpeech);
    w.put("PortSwitches", "TxKeySelect", s.TxKeySelect);
}

} // namespace pelix
