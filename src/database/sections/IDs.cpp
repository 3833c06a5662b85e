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
#include "lookups/Init_IDs.h"
#include "lookups/Validators.h"
#include "platform/ProfileFiles.h"

namespace pelix {

namespace {

using PortArray = TextArray<3> Declarations::*;

// The controller's model spelled as a voice identifier and as a CW
// identifier; every port and every identifier of a kind takes the same.
const char* const kDefaultVoiceID = "T A R V O K";
const char* const kDefaultCWID = "T A R V O K";

enum class Form { Voice, CW, Speed, Tone, ToneOrZero, Switch, Extras };

struct IDKey {
    const char* name;
    PortArray array;
    Form form;
    const char* defaultValue;  // for the identifiers: the default of the form
    const char* labelEnd;
    bool extras = false;       // section IDExtras (else ID)
};

const IDKey kInitial[] = {
    {"InitialID1", &Declarations::InitialID1, Form::Voice, nullptr, ": Voice ID 1"},
    {"InitialID2", &Declarations::InitialID2, Form::Voice, nullptr, ": Voice ID 2"},
    {"InitialID3", &Declarations::InitialID3, Form::Voice, nullptr, ": Voice ID 3"},
};
// Where the writer keeps the initial identifiers, in the order of kInitial.
const char* const kOlderName[] = {"VoiceID1", "VoiceID2", "VoiceID3"};

const IDKey kPending[] = {
    {"PendingID1", &Declarations::PendingID1, Form::Voice, nullptr, ": Voice ID 1"},
    {"PendingID2", &Declarations::PendingID2, Form::Voice, nullptr, ": Voice ID 2"},
    {"PendingID3", &Declarations::PendingID3, Form::Voice, nullptr, ": Voice ID 3"},
};

const IDKey kOther[] = {
    {"CWID1", &Declarations::CWID1, Form::CW, nullptr, ": CW ID 1"},
    {"CWID2", &Declarations::CWID2, Form::CW, nullptr, ": CW ID 2"},
    {"CWSpeed", &Declarations::CWSpeed, Form::Speed, "20", ": CW Speed"},
    {"CWTone1", &Declarations::CWTone1, Form::Tone, "500", ": CW Tone 1"},
    {"CWTone2", &Declarations::CWTone2, Form::ToneOrZero, "500", ": CW Tone 2"},
    {"SpeechEnable", &Declarations::SpeechEnable, Form::Switch, "1", ": Speech IDs"},
    {"ConstantID", &Declarations::ConstantID, Form::Switch, "0", ": ConstantID"},
    {"ID1Extras", &Declarations::ID1Extras, Form::Extras, "0", ": ID Extras ID1", true},
    {"ID2Extras", &Declarations::ID2Extras, Form::Extras, "0", ": ID Extras ID2", true},
    {"ID3Extras", &Declarations::ID3Extras, Form::Extras, "0", ": ID Extras ID3", true},
};

const char* sectionOf(const IDKey& k) { return k.extras ? "IDExtras" : "ID"; }

// Voice identifiers are read in upper case; both kinds of identifier are
// brought into normal form (single blanks) before their check.
std::string readTransform(Form form, const std::string& value)
{
    if (form == Form::Voice) return NormalizeWordList(toUpperAscii(value));
    if (form == Form::CW) return NormalizeWordList(value);
    return value;
}

int check(Form form, const std::string& v)
{
    switch (form) {
    case Form::Voice: return CheckVoiceID(v);
    case Form::CW: return CheckCWID(v);
    case Form::Speed: return ValidateNumberOrNone(v, 5, 50);
    case Form::Tone: return ValidateNumberOrNone(v, 200, 3500);
    case Form::ToneOrZero:
        return ValidateNumberOrNone(v, 200, 3500) == 0 || ValidateNumberOrNone(v, 0, 0) == 0 ? 0 : 8;
    case Form::Switch: return ValidateBoolean(v);
    case Form::Extras: return FindIDExtras(v) == -1 ? 8 : 0;
    }
    return 8;
}

KeySpec specOf(const IDKey& k, int port)
{
    Declarations& s = store();
    KeySpec keySpec;
    keySpec.section = sectionOf(k);
    keySpec.key = indexedKey(k.name, port);
    keySpec.slot = &(s.*k.array)(port);
    const Form form = k.form;
    keySpec.check = [form](const std::string& v) { return check(form, v); };
    keySpec.defaultValue = form == Form::Voice ? kDefaultVoiceID : form == Form::CW ? kDefaultCWID : k.defaultValue;
    keySpec.label = "IDs: Port " + std::to_string(port) + k.labelEnd;
    keySpec.layout = Layout::B;
    keySpec.dirty = k.extras ? &s.IDExtrasDirty : &s.IDDirty;
    keySpec.before = [form](std::string& v) { v = readTransform(form, v); };
    return keySpec;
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
    slot = readTransform(Form::Voice, readDatKey("ID", older));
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
    for (int p = 1; p <= 3; ++p) {
        for (std::size_t k = 0; k < std::size(kInitial); ++k) {
            const KeySpec keySpec = specOf(kInitial[k], p);
            if (moveOlderKey(kOlderName[k], keySpec, p))
                checkKey(keySpec);  // the moved text, already in normal form
            else
                loadKey(keySpec);
        }
    }
    for (int p = 1; p <= 3; ++p)
        for (const IDKey& k : kPending) loadKey(specOf(k, p));
    for (int p = 1; p <= 3; ++p)
        for (const IDKey& k : kOther) loadKey(specOf(k, p));
}

void WriteIDKeys(DatWriter& w)
{
    const Declarations& s = store();
    for (int p = 1; p <= 3; ++p) {
        for (std::size_t k = 0; k < std::size(kInitial); ++k)
            w.put("ID", kOlderName[k], p, (s.*kInitial[k].array)(p));
        for (const IDKey& k : kPending) w.put("ID", k.name, p, (s.*k.array)(p));
        for (const IDKey& k : kOther) w.put(sectionOf(k), k.name, p, (s.*k.array)(p));
    }
}

} // namespace pelix
