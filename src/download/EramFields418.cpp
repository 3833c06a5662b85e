#include "download/EramDecode.h"

namespace pelix::eram {

namespace {

const FieldRow rows[] = {
    {418, nullptr, Coding::Skip, 1158, nullptr},
};

} // namespace

std::span<const FieldRow> fields418To1575() { return rows; }

} // namespace pelix::eram
