// Section PortSwitches: the per-port switches, access modes and RSSI
// thresholds, and the two switches for all ports. (The tail message and
// logic alarm keys of the same section load with the timers.)
#include "database/Sections.h"
#include "database/Store.h"
#include "database/sections/KeyRows.h"
#include "lookups/Init_PortSwitches.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using D = Declarations;

KeyRow switchKey(std::string name, KeySlot slot, std::string def, std::string labelHead, std::string labelTail = "",
                 KeyAdjust adjust = {})
{
    return keyRow("PortSwitches", Layout::B, &D::PortSwitchesDirty, std::move(name), slot, switchCheck(),
                  std::move(def), std::move(labelHead), std::move(labelTail), std::move(adjust));
}

// A per-port switch: the index is the port.
KeyRow portSwitch(std::string name, KeySlot slot, std::string def, std::string labelTail, KeyAdjust adjust = {})
{
    return switchKey(std::move(name), slot, std::move(def), "Port Switches: Port ", std::move(labelTail),
                     std::move(adjust));
}

void emptyIsOne(KeySpec& keySpec, int)
{
    emptyBecomes(keySpec, "1", false);
}

void emptyIsZero(KeySpec& keySpec, int)
{
    emptyBecomes(keySpec, "0", false);
}

// The older code 208 reads as "1" and marks the area changed.
void code208Rule(KeySpec& keySpec, int)
{
    keySpec.before = [](std::string& v) {
        if (v == "208") {
            v = "1";
            store().PortSwitchesDirty = true;
        }
    };
}

KeyRow accessMode()
{
    KeyRow r = portSwitch("PLAccess", &storeSlot<&D::PLAccess>, "0", ": Access Mode");
    r.check = foundCheck(FindPLAccessMode);
    return r;
}

// In reading order, which is also the writer's order.
const std::vector<KeyRow>& switchRows()
{
    static const std::vector<KeyRow> rows = {
        portSwitch("TxEnable", &storeSlot<&D::TxEnable>, "1", ": Transmitter Enable"),
        portSwitch("RxEnable", &storeSlot<&D::RxEnable>, "1", ": Receiver Enable", emptyIsOne),
        portSwitch("FDup", &storeSlot<&D::FDup>, "1", ": Repeater Mode"),
        portSwitch("SpeechOverride", &storeSlot<&D::SpeechOverride>, "1", ": Speech Override", code208Rule),
        portSwitch("SpeechIDOverride", &storeSlot<&D::SpeechIDOverride>, "1", ": Speech ID Override"),
        accessMode(),
        portSwitch("DTMFEnable", &storeSlot<&D::DTMFEnable>, "1", ": DTMF Enable"),
        portSwitch("DTMFNeedPL", &storeSlot<&D::DTMFNeedPL>, "1", ": DTMF Require Tone"),
        portSwitch("DTMFMute", &storeSlot<&D::DTMFMute>, "1", ": DTMF Mute"),
        portSwitch("DTMFCovertone", &storeSlot<&D::DTMFCovertone>, "1", ": DTMF Covertone", emptyIsOne),
        portSwitch("MonMix", &storeSlot<&D::MonMix>, "1", ": Monitor Mix"),
        portSwitch("Kerchunk", &storeSlot<&D::Kerchunk>, "1", ": Kerchunk Filter"),
        portSwitch("CTCSSID", &storeSlot<&D::CTCSSID>, "0", ": Tone Encode Control: ON During ID/Speech"),
        portSwitch("CTCSSCT", &storeSlot<&D::CTCSSCT>, "1", ": Tone Encode Control: Timer Starts After"),
        switchKey("PLEncodePolarity", &storeSlot<&D::PLEncodePolarity>, "0",
                  "Port Switches: Tone Encode Polarity: Port "),
        switchKey("COSClose", &storeSlot<&D::COSClose>, "0", "Port Switches: DTMF Evaluate On Closure: Port ", "",
                  emptyIsZero),
        switchKey("IDStartSelect", &storeSlot<&D::IDStartSelect>, "0", "Port Switches: ID Start Select:  Port "),
    };
    return rows;
}

// A threshold sets the port's change flag, not the Dirty flag, and its
// entry words the default in a line of its own.
void rssiRule(KeySpec& keySpec, int index)
{
    keySpec.notValid = " not valid ";
    keySpec.lastLine = "Value has been defaulted to '50'";
    numericAfter(keySpec, index);
}

KeyRow rssiKey(std::string name, KeySlot slot)
{
    KeyRow r = keyRow("PortSwitches", Layout::B, nullptr, std::move(name), slot, numberCheck(0, 100), "50",
                      "RSSI Threshold Port: ", "", rssiRule);
    r.changed = &storeSlot<&D::RSSIChanged>;
    return r;
}

const std::vector<KeyRow>& rssiRows()
{
    static const std::vector<KeyRow> rows = {
        rssiKey("RSSILow", &storeSlot<&D::RSSILow>),
        rssiKey("RSSIHigh", &storeSlot<&D::RSSIHigh>),
    };
    return rows;
}

// The writer puts each port's thresholds after its switches.
const std::vector<KeyRow>& portWriteRows()
{
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> r = switchRows();
        r.insert(r.end(), rssiRows().begin(), rssiRows().end());
        return r;
    }();
    return rows;
}

const std::vector<KeyRow>& allPortRows()
{
    static const std::vector<KeyRow> rows = {
        switchKey("AllowTerminatorSpeech", &storeSlot<&D::AllowTerminatorSpeech>, "0",
                  "Port Switches: Allow Speech w/ Terminator"),
        switchKey("TxKeySelect", &storeSlot<&D::TxKeySelect>, "0", "Port Switches: Select Tx Timer"),
    };
    return rows;
}

} // namespace

void LoadRSSIKeys()
{
    loadRows(rssiRows(), 3);
}

void LoadPortSwitchKeys()
{
    loadRows(switchRows(), 3);
    loadRows(allPortRows(), 0);
}

void WritePortSwitchKeys(DatWriter& w)
{
    writeRows(w, portWriteRows(), 3);
    writeRows(w, allPortRows(), 0);
}

} // namespace pelix
