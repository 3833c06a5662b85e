// Sections S29 to S67 of the upload walk.

#include "link/UploadEngine.h"
#include "link/UploadSections.h"

namespace pelix {

void sendS29ReceiverMacros(UploadWalk&) {}
void sendS30LogicInputMacros(UploadWalk&) {}
void sendS31IDExtras(UploadWalk&) {}
void sendS32ConstantID(UploadWalk&) {}
void sendS33MessageMacros(UploadWalk&) {}
void sendS34DTMFMemories(UploadWalk&) {}
void sendS35DTMFDur(UploadWalk&) {}
void sendS36DTMFDelay(UploadWalk&) {}
void sendS37PortUnlockCodes(UploadWalk&) {}
void sendS38LockCode(UploadWalk&) {}
void sendS39DTMFRegen(UploadWalk&) {}
void sendS40MacroCodes(UploadWalk&) {}
void sendS41ShortMacroCodes(UploadWalk&) {}
void sendS42ExtendedMacroCodes(UploadWalk&) {}
void sendS43AutopatchPrefixes(UploadWalk&) {}
void sendS44AnswerCode(UploadWalk&) {}
void sendS45AutoDial(UploadWalk&) {}
void sendS46TollRestrict(UploadWalk&) {}
void sendS47RingNumber(UploadWalk&) {}
void sendS48APTimeOut(UploadWalk&) {}
void sendS49PreAccessPrefix(UploadWalk&) {}
void sendS50EnablePatch(UploadWalk&) {}
void sendS51PatchMute(UploadWalk&) {}
void sendS52DTMFTestPrefix(UploadWalk&) {}
void sendS53PreProgramPrefix(UploadWalk&) {}
void sendS54MacroSubset(UploadWalk&) {}
void sendS55MacroSubsetEnable(UploadWalk&) {}
void sendS56DTMFMuteDigitSelect(UploadWalk&) {}
void sendS57WindDirectionSelect(UploadWalk&) {}
void sendS58ISDSelect(UploadWalk&) {}
void sendS59DR1Select(UploadWalk&) {}
void sendS60VoiceResponse(UploadWalk&) {}
void sendS61PortSwitches(UploadWalk&) {}
void sendS62RSSI(UploadWalk&) {}
void sendS63LogicAlarms(UploadWalk&) {}
void sendS64AllowTerminatorSpeech(UploadWalk&) {}
void sendS65TxKeySelect(UploadWalk&) {}
void sendS66DVRTables(UploadWalk&) {}
void sendS67CWIDs(UploadWalk&) {}

} // namespace pelix
