// Sections DTMF (the DTMF memories and their timing) and DVR (the voice
// recorder tables, kept but not checked).
#include "database/Sections.h"
#include "database/Store.h"
#include "lookups/Init_DTMF.h"
#include "lookups/Validators.h"

namespace pelix {

namespace {

int memoryCount() { return store().HasRTC ? 50 : 20; }
int secondsCount() { return store().ISDSelect == "1" ? 128 : 64; }

void loadTiming(const char* key, std::string& slot, const char* label)
{
    KeySpec keySpec;
    keySpec.section = "DTMF";
    keySpec.key = key;
    keySpec.slot = &slot;
    keySpec.check = [](const std::string& v) { return ValidateNumberOrNone(v, 1, 255); };
    keySpec.defaultValue = "100";
    keySpec.label = label;
    keySpec.layout = Layout::B;
    keySpec.dirty = &store().DTMFDirty;
    keySpec.before = [](std::string& v) {
        if (v.empty()) v = "1";
    };
    loadKey(keySpec);
}

template <std::size_t N>
void loadTable(const char* key, TextArray<N>& table, int count)
{
    for (int n = 1; n <= count; ++n) {
        std::string& v = table(n);
        v = readDatKey("DVR", indexedKey(key, n));
        if (v.empty()) v = "0";
    }
}

} // namespace

void LoadDTMFKeys()
{
    Declarations& s = store();
    for (int n = 1; n <= memoryCount(); ++n) {
        KeySpec keySpec;
        keySpec.section = "DTMF";
        keySpec.key = indexedKey("DTMF", n);
        keySpec.slot = &s.DTMFMemory(n);
        keySpec.check = [](const std::string& v) { return CheckDTMFString(v); };
        keySpec.defaultValue = "NONE STORED";
        keySpec.label = "DTMF: Message " + std::to_string(n);
        keySpec.layout = Layout::B;
        keySpec.dirty = &s.DTMFDirty;
        keySpec.before = [&s](std::string& v) {
            if (v.empty()) {
                v = "NONE STORED";
                s.DTMFDirty = true;
            }
            v = SpaceDTMFString(v);
        };
        loadKey(keySpec);
    }
    loadTiming("DTMFDur", s.DTMFDur, "DTMF: DTMF Parameters: Duration");
    loadTiming("DTMFDelay", s.DTMFDelay, "DTMF: DTMF Parameters: Delay");
}

void LoadDVRKeys()
{
    Declarations& s = store();
    loadTable("DVRSeconds", s.DVRSeconds, secondsCount());
    loadTable("DVRTracks", s.DVRTracks, 20);
    loadTable("DVRRowsUsed", s.DVRRowsUsed, 20);
}

void WriteDTMFKeys(DatWriter& w)
{
    const Declarations& s = store();
    for (int n = 1; n <= memoryCount(); ++n) w.put("DTMF", "DTMF", n, s.DTMFMemory(n));
    w.put("DTMF", "DTMFDur", s.DTMFDur);
    w.put("DTMF", "DTMFDelay", s.DTMFDelay);
}

void WriteDVRKeys(DatWriter& w)
{
    const Declarations& s = store();
    for (int n = 1; n <= secondsCount(); ++n) w.put("DVR", "DVRSeconds", n, s.DVRSeconds(n));
    for (int n = 1; n <= 20; ++n) w.put("DVR", "DVRTracks", n, s.DVRTracks(n));
    for (int n = 1; n <= 20; ++n) w.put("DVR", "DVRRowsUsed", n, s.DVRRowsUsed(n));
}

} // namespace pelix
