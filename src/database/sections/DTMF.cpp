// Sections DTMF (the DTMF memories and their timing) and DVR (the voice
// recorder tables, kept but not checked).
#include "database/Sections.h"
#include "database/Store.h"
#include "database/sections/KeyRows.h"
#include "lookups/Init_DTMF.h"
#include "lookups/Validators.h"

namespace pelix {

namespace {

using D = Declarations;

const char* const kNoneStored = "NONE STORED";

int memoryCount() { return store().HasRTC ? 50 : 20; }
int secondsCount() { return store().ISDSelect == "1" ? 128 : 64; }

KeyRow dtmfKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string labelHead,
               KeyAdjust adjust)
{
    return keyRow("DTMF", Layout::B, &D::DTMFDirty, std::move(name), slot, std::move(check), std::move(def),
                  std::move(labelHead), "", std::move(adjust));
}

// An empty memory is stored as "NONE STORED" and marks the area changed;
// every memory is read with its keys spaced.
void memoryRule(KeySpec& keySpec, int)
{
    keySpec.before = [](std::string& v) {
        if (v.empty()) {
            v = kNoneStored;
            store().DTMFDirty = true;
        }
        v = SpaceDTMFString(v);
    };
}

void emptyIsOne(KeySpec& keySpec, int)
{
    emptyBecomes(keySpec, "1", false);
}

const std::vector<KeyRow>& memoryRows()
{
    static const std::vector<KeyRow> rows = {
        dtmfKey("DTMF", &storeSlot<&D::DTMFMemory>, codeCheck(CheckDTMFString), kNoneStored, "DTMF: Message ",
                memoryRule),
    };
    return rows;
}

const std::vector<KeyRow>& timingRows()
{
    static const std::vector<KeyRow> rows = {
        dtmfKey("DTMFDur", &storeSlot<&D::DTMFDur>, numberCheck(1, 255), "100", "DTMF: DTMF Parameters: Duration",
                emptyIsOne),
        dtmfKey("DTMFDelay", &storeSlot<&D::DTMFDelay>, numberCheck(1, 255), "100", "DTMF: DTMF Parameters: Delay",
                emptyIsOne),
    };
    return rows;
}

// A recorder table: no check, an empty value read as "0".
std::vector<KeyRow> dvrRows(const char* name, KeySlot slot)
{
    KeyRow r;
    r.name = name;
    r.section = "DVR";
    r.slot = slot;
    r.adjust = [](KeySpec& keySpec, int) { emptyBecomes(keySpec, "0", false); };
    return {r};
}

// The recorder's tables, each with its number of entries.
std::vector<KeyGroup> dvrGroups()
{
    return {
        {dvrRows("DVRSeconds", &storeSlot<&D::DVRSeconds>), secondsCount()},
        {dvrRows("DVRTracks", &storeSlot<&D::DVRTracks>), 20},
        {dvrRows("DVRRowsUsed", &storeSlot<&D::DVRRowsUsed>), 20},
    };
}

} // namespace

void LoadDTMFKeys()
{
    loadRows(memoryRows(), memoryCount());
    loadRows(timingRows(), 0);
}

void LoadDVRKeys()
{
    loadGroups(dvrGroups());
}

void WriteDTMFKeys(DatWriter& w)
{
    writeRows(w, memoryRows(), memoryCount());
    writeRows(w, timingRows(), 0);
}

void WriteDVRKeys(DatWriter& w)
{
    writeGroups(w, dvrGroups());
}

} // namespace pelix
