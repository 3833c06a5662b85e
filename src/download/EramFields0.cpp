#include "download/EramDecode.h"

namespace pelix::eram {

namespace {

const FieldRow rows[] = {
    {0, nullptr, Coding::Skip, 418, nullptr},
};

} // namespace

std::span<const FieldRow> fields0To417() { return rows; }

} // namespace pelix::eram
