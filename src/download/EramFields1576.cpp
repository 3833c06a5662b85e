#include "download/EramDecode.h"

namespace pelix::eram {

namespace {

const FieldRow rows[] = {
    {1576, nullptr, Coding::Skip, 1939, nullptr},
};

} // namespace

std::span<const FieldRow> fields1576To3514() { return rows; }

} // namespace pelix::eram
