#include "link/SendRcvMacros.h"

namespace pelix {

void SendRcvMacros(std::int16_t) {}

} // namespace pelix
