/*
 * Plays one port's two receiver-macro programming sequences over DTMF, reading both macros and the
 * terminator from the store.
 */
#include "link/SendRcvMacros.h"

#include "database/Store.h"
#include "link/DTMF.h"

namespace pelix {

void SendRcvMacros(std::int16_t port)
{
    // Ports outside 1 to 3 return before the store is read, so nothing at all is played for them.
    if (port < 1 || port > 3) return;
    const Declarations& s = store();
    playCommandKeys("*21131");
    SendDTMFString(s.RcvMacroActive(port));
    SendDTMFDigit(s.Terminator);
    playCommandKeys("*21130");
    SendDTMFString(s.RcvMacroInactive(port));
    SendDTMFDigit(s.Terminator);
}

} // namespace pelix
