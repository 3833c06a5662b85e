/*
 * Supplies the courtesy-tone editor's tone numbers, one to ten.
 */
#include "lookups/Init_Courtesy.h"

namespace pelix {

ListEntries FillCourtesyToneList() { return numberEntries(1, 10); }

} // namespace pelix
