#include "download/EramDecode.h"

namespace pelix::eram {

namespace {

const FieldRow rows[] = {
    {4054, nullptr, Coding::Skip, 434, nullptr},
};

} // namespace

std::span<const FieldRow> fieldsExtended() { return rows; }

} // namespace pelix::eram
