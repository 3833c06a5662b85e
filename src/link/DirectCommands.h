#pragma once
// Commands that go to the controller at once, outside the upload: setting
// its clock and calendar, resetting it, and the two steps of erasing all
// macros by DTMF.

namespace pelix {

// Sets the controller's date and time from one reading of the computer's
// clock ("mmddyyhhnnss"). Nothing when CommError is set on entry.
// Serial mode: "1*5101" + date, then (when acknowledged) "1*5100" + time,
// each awaited; the port is closed at the end. DTMF mode: keys the
// transmitter, plays "*5101", the date and the terminator, "*5100", the
// time and the terminator, the lock sequence, and releases it.
void SendClockSet();

// Plays "*", "2", "1", "9", "9", "9" and the terminator.
void SendControllerReset();

// Step 1 plays "*", "4", "0", "0", "4", "9", "9" and the terminator; step 2
// the same with "6" in place of the second "4".
void SendEraseMacrosStep1();
void SendEraseMacrosStep2();

} // namespace pelix
