#include "download/EramDecode.h"

namespace pelix::eram {

namespace {

const FieldRow rows[] = {
    {3515, nullptr, Coding::Skip, 539, nullptr},
};

} // namespace

std::span<const FieldRow> fields3515To4053() { return rows; }

} // namespace pelix::eram
