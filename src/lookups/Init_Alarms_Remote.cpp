/*
 * Builds the remote-base lookup tables for radio interface types and Yaesu models on demand and
 * checks the text fields of a remote-base memory, each check answering 0 for valid and 8 for
 * invalid.
 */
#include "lookups/Init_Alarms_Remote.h"

#include "lookups/StartupTable.h"
#include "lookups/Validators.h"

namespace pelix {

namespace {

// Code "6" has no row, so FindRadioType("6") gives -1.
StartupTable radioTypes([] {
    return std::vector<LookupTable::Row>{
        {"Kenwood Serial", "1"}, {"Icom", "2"},         {"Yaesu", "3"},
        {"Kenwood V7A", "4"},    {"Vossick", "5"},      {"Kenwood G707", "7"},
        {"Kenwood TM-271/281", "8"}, {"Kenwood TM-V71/D710", "9"},
    };
});
StartupTable yaesuTypes([] {
    return std::vector<LookupTable::Row>{{"Non-Yaesu", "0"}, {"FT-100D", "1"}, {"FT-817", "2"},
                                         {"FT-847", "3"},    {"FT-857", "4"},  {"FT-897", "5"}};
});

// Empty: 8; "NONE": 0; otherwise digits worth lo..hi.
int checkMemoryCode(std::string_view text, std::int16_t lo, std::int16_t hi)
{
    // The empty case is settled here, before the shared validator sees the text.
    if (text.empty()) return 8;
    return ValidateNumberOrNone(text, lo, hi);
}

} // namespace

const LookupTable& RadioTypes() { return radioTypes.get(); }
const LookupTable& YaesuTypes() { return yaesuTypes.get(); }

void InitRadioTypes()
{
    radioTypes.build();
    yaesuTypes.build();
}

ListEntries FillRadioTypeList() { return RadioTypes().entries(); }
ListEntries FillYaesuTypeList() { return YaesuTypes().entries(); }
int FindRadioType(std::string_view code) { return RadioTypes().findCode(code); }
int FindYaesuType(std::string_view code) { return YaesuTypes().findCode(code); }

int CheckFrequencyDigits(std::string_view frequency, int /*memory*/)
{
    // Any character outside '0'..'9', including a sign, point or blank, gives 8; "14520" gives 0,
    // and the length is not limited.
    if (frequency.empty()) return 8;
    for (char c : frequency)
        if (c < '0' || c > '9') return 8;
    return 0;
}

int CheckCTCSSCode(std::string_view code, int /*memory*/) { return checkMemoryCode(code, 0, 49); }
int CheckCTCSSMode(std::string_view mode, int /*memory*/) { return checkMemoryCode(mode, 0, 2); }
int CheckRadioMode(std::string_view mode, int /*memory*/) { return checkMemoryCode(mode, 1, 5); }

} // namespace pelix
