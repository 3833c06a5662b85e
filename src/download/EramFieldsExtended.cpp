// Offsets 4054 to 4487, present with the external EEPROM only: 44 unused
// bytes, then macros 91 to 105 and their DTMF codes.

#include "download/EramDecode.h"

namespace pelix::eram {

namespace {

using D = Declarations;

// Columns: offset, step text, coding, lines per entry, slot, first and last entry, rule, length item, own decoder.
const FieldRow rows[] = {
    // No step of their own: the last step of the main region stands.
    {4054, nullptr, Coding::Skip, 44, nullptr},
    {4098, "ExtendedMacros 91 - 105", Coding::MacroList, 21, at<&D::ExtendedMacro>, 1, 15},
    {4413, "Extended Macro 91-105 Code (External)", Coding::PackedCode, 5, at<&D::ExtendedMacroCode>, 1, 15},
};

} // namespace

std::span<const FieldRow> fieldsExtended() { return rows; }

} // namespace pelix::eram
