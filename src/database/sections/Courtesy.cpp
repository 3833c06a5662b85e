// Section Courtesy: the pool of ten courtesy tones, four segments each.
#include "database/Sections.h"
#include "database/Store.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

struct CourtesyKey {
    const char* name;
    TextArray<10> Declarations::*array;
    int highest;
    const char* defaultValue;
    const char* labelEnd;
};

const CourtesyKey kKeys[] = {
    {"Delay1", &Declarations::Delay1, 2000, "250", ": Segment 1: Delay to This Segment"},
    {"Delay2", &Declarations::Delay2, 2000, "250", ": Segment 2: Delay to This Segment"},
    {"Delay3", &Declarations::Delay3, 2000, "250", ": Segment 3: Delay to This Segment"},
    {"Delay4", &Declarations::Delay4, 2000, "250", ": Segment 4: Delay to This Segment"},
    {"Dur1", &Declarations::Dur1, 1000, "250", ": Segment 1: Duration"},
    {"Dur2", &Declarations::Dur2, 1000, "250", ": Segment 2: Duration"},
    {"Dur3", &Declarations::Dur3, 1000, "250", ": Segment 3: Duration"},
    {"Dur4", &Declarations::Dur4, 1000, "250", ": Segment 4: Duration"},
    {"Tone1", &Declarations::Tone1, 3500, "0", ": Segment 1: Tone 1"},
    {"Tone2", &Declarations::Tone2, 3500, "0", ": Segment 1: Tone 2"},
    {"Tone3", &Declarations::Tone3, 3500, "0", ": Segment 2: Tone 1"},
    {"Tone4", &Declarations::Tone4, 3500, "0", ": Segment 2: Tone 2"},
    {"Tone5", &Declarations::Tone5, 3500, "0", ": Segment 3: Tone 1"},
    {"Tone6", &Declarations::Tone6, 3500, "0", ": Segment 3: Tone 2"},
    {"Tone7", &Declarations::Tone7, 3500, "0", ": Segment 4: Tone 1"},
    {"Tone8", &Declarations::Tone8, 3500, "0", ": Segment 4: Tone 2"},
};

// The keys carry the prefix "P1", whatever port later uses the tone.
std::string fileKey(const CourtesyKey& k, int tone)
{
    return indexedKey(std::string("P1") + k.name, tone);
}

} // namespace

void LoadCourtesyKeys()
{
    Declarations& s = store();
    for (int n = 1; n <= 10; ++n) {
        for (const CourtesyKey& k : kKeys) {
            KeySpec keySpec;
            keySpec.section = "Courtesy";
            keySpec.key = fileKey(k, n);
            keySpec.slot = &(s.*k.array)(n);
            const int hi = k.highest;
            keySpec.check = [hi](const std::string& v) { return ValidateNumberOrNone(v, 0, hi); };
            keySpec.defaultValue = k.defaultValue;
            keySpec.label = "Courtesy Tones: Port 1: Courtesy Tone " + std::to_string(n) + k.labelEnd;
            keySpec.layout = Layout::B;
            keySpec.dirty = &s.CourtesyDirty;
            // The second tones of segments 3 and 4 quote their default.
            if (k.array == &Declarations::Tone5 || k.array == &Declarations::Tone6 ||
                k.array == &Declarations::Tone7 || k.array == &Declarations::Tone8)
                keySpec.lastLine = "Value has been defaulted to '0'";
            keySpec.after = [](std::string& v, bool defaulted) {
                if (!defaulted) v = numericText(v);
            };
            loadKey(keySpec);
        }
    }
}

void WriteCourtesyKeys(DatWriter& w)
{
    const Declarations& s = store();
    for (int n = 1; n <= 10; ++n)
        for (const CourtesyKey& k : kKeys) w.put("Courtesy", fileKey(k, n), (s.*k.array)(n));
}

} // namespace pelix
