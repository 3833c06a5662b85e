#include "link/DirectCommands.h"

namespace pelix {

void SendClockSet() {}
void SendControllerReset() {}
void SendEraseMacrosStep1() {}
void SendEraseMacrosStep2() {}

} // namespace pelix
