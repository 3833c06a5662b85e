// Section Timers with the keys read beside it: the per-port timers and tail
// message items (PortSwitches), the three tail-message macros of every
// port, the aux audio timers, the general timers (Alarms), the fan and
// transmit-delay values, and the logic alarm keys (Alarms, PortSwitches).
#include "database/Sections.h"
#include "database/sections/KeyRows.h"
#include "lookups/Init_Timers.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <stdexcept>

namespace pelix {

namespace {

using D = Declarations;

KeyRow timer(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string labelHead,
             std::string labelTail = "")
{
    return keyRow("Timers", Layout::A, &D::TimersDirty, std::move(name), slot, std::move(check), std::move(def),
                  std::move(labelHead), std::move(labelTail));
}

KeyRow portTimer(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string labelTail)
{
    return timer(std::move(name), slot, std::move(check), std::move(def), "Timers: Port ", std::move(labelTail));
}

KeyRow withSection(KeyRow r, std::string section, Layout layout, bool D::*dirty)
{
    r.section = std::move(section);
    r.layout = layout;
    r.dirty = dirty;
    return r;
}

KeyRow adjusted(KeyRow r, KeyAdjust adjust)
{
    r.adjust = std::move(adjust);
    return r;
}

// A time-out below 15 seconds, other than 0, is refused; anything whose
// numeric value is 0 or 15 and above (an empty or "NONE" text, a number
// beyond the controller's range) is taken as it stands.
int checkTimeOut(const std::string& v)
{
    const auto n = numericValue(v);
    return (n == 0 || n >= 15) ? 0 : 8;
}

// The pending-ID speech timer is checked against the same port's pending-ID
// timer, read just before it; its default is that timer in seconds. With a
// pending-ID timer of "NONE" every speech timer fails and is stored as "0"
// (the numeric value of "NONE" is 0), with the same report entry.
void speechTimerRule(KeySpec& keySpec, int port)
{
    const std::string pid = store().PIDTime(port);
    keySpec.check = [pid](const std::string& v) { return CheckPendingIDSpeechTimer(v, pid); };
    keySpec.defaultValue = decimalText(60 * numericValue(pid));
    keySpec.defaultedPrefix = "Defaulted to value of Pending ID Timer (in SECONDS) = ";
}

// Before its check a logic alarm macro "0" stands for the default macro.
void alarmMacroRule(KeySpec& keySpec, int index)
{
    twoDigitAfter(keySpec, index);
    keySpec.before = [](std::string& v) {
        if (v == "0") v = "90";
    };
}

// An aux timer that passes keeps only its numeric value; a default stays.
void auxTimerRule(KeySpec& keySpec, int index)
{
    keySpec.defaultedPrefix = "Defaulted to '";
    numericAfter(keySpec, index);
}

// In reading order; the writer puts TailMessageNum before AnnounceTime.
const std::vector<KeyRow>& portRows()
{
    static const std::vector<KeyRow> rows = [] {
        auto tailKey = [](KeyRow r) { return withSection(std::move(r), "PortSwitches", Layout::B, &D::PortSwitchesDirty); };
        return std::vector<KeyRow>{
            portTimer("HangTime1", &storeSlot<&D::HangTime1>, numberCheck(0, 255), "50", ": Hang Timer 1"),
            portTimer("HangTime2", &storeSlot<&D::HangTime2>, numberCheck(0, 255), "50", ": Hang Timer 2"),
            portTimer("HangTime3", &storeSlot<&D::HangTime3>, numberCheck(0, 255), "50", ": Hang Timer 3"),
            portTimer("TimeOut", &storeSlot<&D::TimeOut>, checkTimeOut, "180", ": Timeout Timer"),
            portTimer("TOTReset", &storeSlot<&D::TOTReset>, numberCheck(0, 4), "0", ": TOT Reset Point"),
            portTimer("TOTResetTimer", &storeSlot<&D::TOTResetTimer>, numberCheck(10, 200), "10", ": TOT Reset Timer"),
            portTimer("IIDTime", &storeSlot<&D::IIDTime>, numberCheck(0, 255), "10", ": Initial ID Timer"),
            portTimer("PIDTime", &storeSlot<&D::PIDTime>, numberCheck(0, 255), "10", ": Pending ID Timer"),
            portTimer("InActiveTime", &storeSlot<&D::InActiveTime>, numberCheck(0, 255), "20", ": Inactivity Timer"),
            adjusted(portTimer("InActivityMacro", &storeSlot<&D::InActivityMacro>, numberCheck(1, 105), "90",
                               ": Inactivity Timer Macro"),
                     twoDigitAfter),
            portTimer("DTMFTime", &storeSlot<&D::DTMFTime>, numberCheck(0, 99), "7", ": DTMF Mute Timer"),
            portTimer("CTCSSTime", &storeSlot<&D::CTCSSTime>, numberCheck(0, 255), "50", ": Encode Timer"),
            portTimer("KerchunkTime", &storeSlot<&D::KerchunkTime>, numberCheck(0, 32000), "1000", ": Kerchunk Timer"),
            portTimer("KerchunkTimeout", &storeSlot<&D::KerchunkTimeout>, numberCheck(0, 255), "60",
                      ": Kerchunk Timeout"),
            adjusted(portTimer("IDSpeakTime", &storeSlot<&D::IDSpeakTime>, {}, "", ": Pending ID Speech Timer"),
                     speechTimerRule),
            portTimer("AnnounceTime", &storeSlot<&D::AnnounceTime>, numberCheck(0, 3600), "0", ": TailMessage Timer"),
            tailKey(timer("TailMessageNum", &storeSlot<&D::TailMessageNum>,
                          foundCheck(FindTailMessageNum), "0", "Port Switches: Port ",
                          ": Tail Message: Msg Nbr")),
            tailKey(timer("TailCounter", &storeSlot<&D::TailCounter>, numberCheck(0, 254), "0",
                          "Port Switches: Port ", ": Tail Message: Tail Counter:")),
        };
    }();
    return rows;
}

const std::vector<KeyRow>& portWriteRows()
{
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> r = portRows();
        auto at = [&r](const char* name) {
            auto it = std::find_if(r.begin(), r.end(), [name](const KeyRow& k) { return k.name == name; });
            if (it == r.end()) throw std::logic_error(std::string("no timer key ") + name);
            return it;
        };
        std::iter_swap(at("AnnounceTime"), at("TailMessageNum"));
        return r;
    }();
    return rows;
}

// The tail-message macros; a "0" is saved, and kept, as "90".
KeyRow messageNum(int port, KeySlot slot)
{
    const std::string p = std::to_string(port);
    KeyRow r = withSection(timer("P" + p + "MessageNum", slot, numberCheck(1, 105), "90",
                                 "Port Switches: Port " + p + ": Tail Message: Msg Nbr: ", ": Macro To Use"),
                           "PortSwitches", Layout::B, &D::PortSwitchesDirty);
    r.adjust = twoDigitAfter;
    r.written = [](std::string& stored) {
        if (stored == "0") stored = "90";
        return stored;
    };
    return r;
}

// Every key after the per-port ones, in reading (and writing) order.
const std::vector<KeyGroup>& otherGroups()
{
    static const std::vector<KeyGroup> groups = [] {
        KeyRow alarmLow = withSection(
            timer("AlarmLowMacroNum", &storeSlot<&D::AlarmLowMacroNum>, numberCheck(1, 105), "90",
                  "LgcAlrms/RBase/AuxAudio: Logic Alarm Setup: Alarm Number ", " Low-to-High Macro To Use"),
            "Alarms", Layout::A, &D::AlarmsDirty);
        alarmLow.adjust = alarmMacroRule;
        KeyRow alarmHigh = alarmLow;
        alarmHigh.name = "AlarmHighMacroNum";
        alarmHigh.slot = &storeSlot<&D::AlarmHighMacroNum>;
        alarmHigh.labelTail = " Alarm High-to-Low Macro";
        KeyRow alarm = withSection(timer("Alarm", &storeSlot<&D::Alarm>, switchCheck(), "1",
                                         "LgcAlrms/RBase/AuxAudio: Logic Alarm Setup"),
                                   "PortSwitches", Layout::B, &D::AlarmsDirty);
        alarm.labelIndex = false;
        KeyRow general = timer("GeneralTimer", &storeSlot<&D::GeneralTimer>, numberCheck(0, 32767), "0",
                               "Timers: public: General Timers: Timer ");
        general.section = "Alarms";
        KeyRow generalMacro = timer("GeneralTimerMacro", &storeSlot<&D::GeneralTimerMacro>, numberCheck(1, 105),
                                    "90", "Timers: public: General Timers ", ": Macro To Use");
        generalMacro.section = "Alarms";
        generalMacro.adjust = twoDigitAfter;
        return std::vector<KeyGroup>{
            {{messageNum(1, &storeSlot<&D::P1MessageNum>), messageNum(2, &storeSlot<&D::P2MessageNum>),
              messageNum(3, &storeSlot<&D::P3MessageNum>)},
             3},
            {{adjusted(timer("AuxTime", &storeSlot<&D::AuxTime>, numberCheck(0, 32767), "50",
                             "Timers: public: Aux Audio Timers "),
                       auxTimerRule)},
             3},
            {{general, generalMacro}, 6},
            {{timer("FanTime", &storeSlot<&D::FanTime>, numberCheck(0, 255), "1", "Timers: public: Fan"),
              timer("FanSelect", &storeSlot<&D::FanSelect>, switchCheck(), "0",
                    "Timers: public: Fan: All Xmt Activity"),
              timer("XmtDelay", &storeSlot<&D::XmtDelay>, numberCheck(0, 32767), "1000",
                    "Timers: public: Speech/CW Delay Before Transmit"),
              timer("TimeoutLink", &storeSlot<&D::TimeoutLink>, switchCheck(), "0",
                    "Timers: public: Timeout Timer Control: Enable Linking Control")},
             0},
            {{alarmLow, alarmHigh, alarm}, 5},
        };
    }();
    return groups;
}

} // namespace

void LoadTimerKeys()
{
    loadRows(portRows(), 3);
    loadGroups(otherGroups());
}

void WriteTimerKeys(DatWriter& w)
{
    writeRows(w, portWriteRows(), 3);
    writeGroups(w, otherGroups());
}

} // namespace pelix
