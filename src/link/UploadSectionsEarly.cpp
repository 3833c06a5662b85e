// Sections S1 to S28 of the upload walk.

#include "link/UploadEngine.h"
#include "link/UploadSections.h"

namespace pelix {

void sendS1RemoteBasePrefix(UploadWalk&) {}
void sendS2RemoteBaseMemories(UploadWalk&) {}
void sendS3TerminatorChange(UploadWalk&) {}
void sendS4PortTimers(UploadWalk&) {}
void sendS5AuxTimers(UploadWalk&) {}
void sendS6GeneralTimers(UploadWalk&) {}
void sendS7FanTime(UploadWalk&) {}
void sendS8FanSelect(UploadWalk&) {}
void sendS9XmtDelay(UploadWalk&) {}
void sendS10TimeoutLink(UploadWalk&) {}
void sendS11CourtesyTones(UploadWalk&) {}
void sendS12ShortMacros(UploadWalk&) {}
void sendS13ExtendedMacros(UploadWalk&) {}
void sendS14Identifiers(UploadWalk&) {}
void sendS15SetPoints(UploadWalk&) {}
void sendS16DSTDates(UploadWalk&) {}
void sendS17DSTHours(UploadWalk&) {}
void sendS18SayYear(UploadWalk&) {}
void sendS19TwentyFour(UploadWalk&) {}
void sendS20SayHour(UploadWalk&) {}
void sendS21ClockCorrection(UploadWalk&) {}
void sendS22AnalogChannels(UploadWalk&) {}
void sendS23Vref(UploadWalk&) {}
void sendS24MeterAlarms(UploadWalk&) {}
void sendS25MeterAlarmEnables(UploadWalk&) {}
void sendS26RadioType(UploadWalk&) {}
void sendS27Macros(UploadWalk&) {}
void sendS28PortToAllow(UploadWalk&) {}

} // namespace pelix
