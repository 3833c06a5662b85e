// Sections ID and IDExtras: per port the voice identifiers (initial and
// pending), the CW identifiers with their speed and tones, the two switches
// and the extra that goes with each voice identifier.
//
// The writer stores the initial identifiers under the older key names
// VoiceID1..VoiceID3; the loader moves such a key to InitialID1..InitialID3
// in the file before it reads the identifier.
#include "database/Sections.h"
#include "database/Settings.h"
#include "database/Store.h"
#include "database/sections/KeyRows.h"
#include "lookups/Init_IDs.h"
#include "lookups/Validators.h"
#include "platform/ProfileFiles.h"

namespace pelix {

namespace {

using D = Declarations;

// The controller's model spelled as a voice identifier and as a CW
// identifier; every port and every identifier of a kind takes the same.
const char* const kDefaultVoiceID = "T A R V O K";
const char* const kDefaultCWID = "T A R V O K";

// Where the writer keeps the initial identifiers, in the order of
// initialRows().
const char* const kOlderName[] = {"VoiceID1", "VoiceID2", "VoiceID3"};

// The index of every key is the port.
KeyRow idKey(std::string name, KeySlot slot, KeyCheck check, std::string def, std::string labelTail,
             KeyAdjust adjust = {})
{
    return keyRow("ID", Layout::B, &D::IDDirty, std::move(name), slot, std::move(check), std::move(def),
                  "IDs: Port ", std::move(labelTail), std::move(adjust));
}

// Voice identifiers are read in upper case; both kinds of identifier are
// brought into normal form (single blanks) before their check.
std::string voiceForm(const std::string& v)
{
    return NormalizeWordList(toUpperAscii(v));
}

void voiceRule(KeySpec& keySpec, int)
{
    keySpec.before = [](std::string& v) { v = voiceForm(v); };
}

void cwRule(KeySpec& keySpec, int)
{
    keySpec.before = [](std::string& v) { v = NormalizeWordList(v); };
}

KeyRow voiceKey(std::string name, KeySlot slot, std::string labelTail)
{
    return idKey(std::move(name), slot, codeCheck(CheckVoiceID), kDefaultVoiceID, std::move(labelTail), voiceRule);
}

// The second CW tone may also be 0 (none).
int checkToneOrZero(const std::string& v)
{
    return ValidateNumberOrNone(v, 200, 3500) == 0 || ValidateNumberOrNone(v, 0, 0) == 0 ? 0 : 8;
}

KeyRow extrasKey(std::string name, KeySlot slot, std::string labelTail)
{
    KeyRow r = idKey(std::move(name), slot, foundCheck(FindIDExtras), "0", std::move(labelTail));
    r.section = "IDExtras";
    r.dirty = &D::IDExtrasDirty;
    return r;
}

const std::vector<KeyRow>& initialRows()
{
    static const std::vector<KeyRow> rows = {
        voiceKey("InitialID1", &storeSlot<&D::InitialID1>, ": Voice ID 1"),
        voiceKey("InitialID2", &storeSlot<&D::InitialID2>, ": Voice ID 2"),
        voiceKey("InitialID3", &storeSlot<&D::InitialID3>, ": Voice ID 3"),
    };
    return rows;
}

const std::vector<KeyRow>& pendingRows()
{
    static const std::vector<KeyRow> rows = {
        voiceKey("PendingID1", &storeSlot<&D::PendingID1>, ": Voice ID 1"),
        voiceKey("PendingID2", &storeSlot<&D::PendingID2>, ": Voice ID 2"),
        voiceKey("PendingID3", &storeSlot<&D::PendingID3>, ": Voice ID 3"),
    };
    return rows;
}

const std::vector<KeyRow>& otherRows()
{
    static const std::vector<KeyRow> rows = {
        idKey("CWID1", &storeSlot<&D::CWID1>, codeCheck(CheckCWID), kDefaultCWID, ": CW ID 1", cwRule),
        idKey("CWID2", &storeSlot<&D::CWID2>, codeCheck(CheckCWID), kDefaultCWID, ": CW ID 2", cwRule),
        idKey("CWSpeed", &storeSlot<&D::CWSpeed>, numberCheck(5, 50), "20", ": CW Speed"),
        idKey("CWTone1", &storeSlot<&D::CWTone1>, numberCheck(200, 3500), "500", ": CW Tone 1"),
        idKey("CWTone2", &storeSlot<&D::CWTone2>, checkToneOrZero, "500", ": CW Tone 2"),
        idKey("SpeechEnable", &storeSlot<&D::SpeechEnable>, switchCheck(), "1", ": Speech IDs"),
        idKey("ConstantID", &storeSlot<&D::ConstantID>, switchCheck(), "0", ": ConstantID"),
        extrasKey("ID1Extras", &storeSlot<&D::ID1Extras>, ": ID Extras ID1"),
        extrasKey("ID2Extras", &storeSlot<&D::ID2Extras>, ": ID Extras ID2"),
        extrasKey("ID3Extras", &storeSlot<&D::ID3Extras>, ": ID Extras ID3"),
    };
    return rows;
}

// What the writer saves, port by port: the initial identifiers under their
// older names, then the pending identifiers and the other keys.
const std::vector<KeyRow>& writtenRows()
{
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> r = initialRows();
        for (std::size_t k = 0; k < r.size(); ++k) r[k].name = kOlderName[k];
        r.insert(r.end(), pendingRows().begin(), pendingRows().end());
        r.insert(r.end(), otherRows().begin(), otherRows().end());
        return r;
    }();
    return rows;
}

// Moves the initial identifier of a file that holds it under its older
// name to the current name, and leaves the moved text in the slot. The
// test asks the file layer itself whether section ID has the key, so the
// key is found whatever its letter case and the file's line ends, exactly
// when the reader could read it. The current key is written before the
// older one is removed, both into the load's copy of the file, which
// reaches the disk in one replacement after this step: a failed write
// never loses the identifier.
bool moveOlderKey(const char* olderName, const KeySpec& current, int port)
{
    const std::string& path = store().DatFilePath;
    const std::string older = indexedKey(olderName, port);
    std::optional<std::string> found;
    try {
        found = profile::read(path, "ID", older);
    } catch (...) {
        return false;  // an unreadable file has no older key
    }
    if (!found) return false;
    std::string& slot = *current.slot;
    slot = voiceForm(readDatKey("ID", older));
    if (WriteSetting("ID", current.key, slot, path)) {
        try {
            profile::remove(path, "ID", older);
        } catch (...) {
            // The key stays; the next load moves it again.
        }
    }
    return true;
}

} // namespace

void LoadIDKeys()
{
    const std::vector<KeyRow>& initial = initialRows();
    forEachKey(initial, 3, [&initial](const KeyRow& row, int port) {
        const KeySpec keySpec = keyOfRow(row, port);
        if (moveOlderKey(kOlderName[&row - initial.data()], keySpec, port))
            checkKey(keySpec);  // the moved text, already in normal form
        else
            loadKey(keySpec);
    });
    loadRows(pendingRows(), 3);
    loadRows(otherRows(), 3);
}

void WriteIDKeys(DatWriter& w)
{
    writeRows(w, writtenRows(), 3);
}

} // namespace pelix
