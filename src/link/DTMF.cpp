#include "link/DTMF.h"

namespace pelix {

bool dtmfTonePair(const std::string&, DTMFTonePair&) { return false; }
void KeyTransmitter(bool) {}
void SendDTMFDigit(const std::string&) {}
void SendDTMFString(const std::string&) {}
void SendUnlockDTMF(const std::string&) {}
void SendLockCode() {}
void resetToneWarning() {}

} // namespace pelix
