/*
 * Supplies the carrier and tone-and-carrier access modes as a lookup table built on demand, with
 * its list filler and code finder.
 */
#include "lookups/Init_PortSwitches.h"

#include "lookups/StartupTable.h"

namespace pelix {

namespace {
StartupTable plAccessModes([] {
    return std::vector<LookupTable::Row>{{"Carrier", "0"}, {"Tone & Carrier", "1"}};
});
} // namespace

const LookupTable& PLAccessModes() { return plAccessModes.get(); }
void InitPLAccessModes() { plAccessModes.build(); }
ListEntries FillPLAccessModeList() { return PLAccessModes().entries(); }
int FindPLAccessMode(std::string_view code) { return PLAccessModes().findCode(code); }

} // namespace pelix
