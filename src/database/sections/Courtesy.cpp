// Section Courtesy: the pool of ten courtesy tones, four segments each.
#include "database/Sections.h"
#include "database/Store.h"
#include "database/sections/KeyRows.h"
#include "lookups/Validators.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using D = Declarations;

// The keys carry the prefix "P1", whatever port later uses the tone; the
// index is the tone's number.
KeyRow segmentKey(std::string name, KeySlot slot, int highest, std::string def, std::string labelTail,
                  KeyAdjust adjust = numericAfter)
{
    // Every segment row is in section "Courtesy" and sets CourtesyDirty. Its key is "P1" plus the
    // name, so Delay1 is written as "P1Delay1" for each tone. Values must be numbers from 0 to
    // highest. Unless a caller passes another rule, numericAfter is the adjust step.
    return keyRow("Courtesy", Layout::B, &D::CourtesyDirty, "P1" + name, slot, numberCheck(0, highest),
                  std::move(def), "Courtesy Tones: Port 1: Courtesy Tone ", std::move(labelTail), std::move(adjust));
}

// The tones of segments 3 and 4 quote their default.
void quotedDefaultRule(KeySpec& keySpec, int index)
{
    // This keeps the numericAfter step of the other rows and only adds the last report line.
    numericAfter(keySpec, index);
    // Segments 3 and 4 default their tones to "0", and this line tells the user so.
    keySpec.lastLine = "Value has been defaulted to '0'";
}

const std::vector<KeyRow>& courtesyRows()
{
    // Tones 2k-1 and 2k are the two tones of segment k: Tone5 and Tone6 belong to segment 3.
    // Delays accept 0 to 2000 and durations 0 to 1000, both defaulting to "250"; tones accept 0 to
    // 3500 and default to "0".
    static const std::vector<KeyRow> rows = {
        segmentKey("Delay1", &storeSlot<&D::Delay1>, 2000, "250", ": Segment 1: Delay to This Segment"),
        segmentKey("Delay2", &storeSlot<&D::Delay2>, 2000, "250", ": Segment 2: Delay to This Segment"),
        segmentKey("Delay3", &storeSlot<&D::Delay3>, 2000, "250", ": Segment 3: Delay to This Segment"),
        segmentKey("Delay4", &storeSlot<&D::Delay4>, 2000, "250", ": Segment 4: Delay to This Segment"),
        segmentKey("Dur1", &storeSlot<&D::Dur1>, 1000, "250", ": Segment 1: Duration"),
        segmentKey("Dur2", &storeSlot<&D::Dur2>, 1000, "250", ": Segment 2: Duration"),
        segmentKey("Dur3", &storeSlot<&D::Dur3>, 1000, "250", ": Segment 3: Duration"),
        segmentKey("Dur4", &storeSlot<&D::Dur4>, 1000, "250", ": Segment 4: Duration"),
        segmentKey("Tone1", &storeSlot<&D::Tone1>, 3500, "0", ": Segment 1: Tone 1"),
        segmentKey("Tone2", &storeSlot<&D::Tone2>, 3500, "0", ": Segment 1: Tone 2"),
        segmentKey("Tone3", &storeSlot<&D::Tone3>, 3500, "0", ": Segment 2: Tone 1"),
        segmentKey("Tone4", &storeSlot<&D::Tone4>, 3500, "0", ": Segment 2: Tone 2"),
        segmentKey("Tone5", &storeSlot<&D::Tone5>, 3500, "0", ": Segment 3: Tone 1", quotedDefaultRule),
        segmentKey("Tone6", &storeSlot<&D::Tone6>, 3500, "0", ": Segment 3: Tone 2", quotedDefaultRule),
        segmentKey("Tone7", &storeSlot<&D::Tone7>, 3500, "0", ": Segment 4: Tone 1", quotedDefaultRule),
        segmentKey("Tone8", &storeSlot<&D::Tone8>, 3500, "0", ": Segment 4: Tone 2", quotedDefaultRule),
    };
    return rows;
}

} // namespace

void LoadCourtesyKeys()
{
    // The count of 10 reads each row once for each courtesy tone in the pool.
    loadRows(courtesyRows(), 10);
}

void WriteCourtesyKeys(DatWriter& w)
{
    // Writes the same rows and count as LoadCourtesyKeys, so each key read is also written.
    writeRows(w, courtesyRows(), 10);
}

} // namespace pelix
