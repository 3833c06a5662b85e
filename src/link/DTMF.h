#pragma once
// The DTMF transport: keying the transmitter through the DTR or RTS line
// of the push-to-talk port, and playing keys as DTMF tone pairs.
//
// A DTMF transfer is framed by its caller:
//     KeyTransmitter(true);                // PortError set: stop
//     clock().sleep(store().TxTemp);
//     SendUnlockDTMF("1");
//     SendDTMFString("*2060"); SendDTMFDigit(store().Terminator);
//     SendLockCode();
//     KeyTransmitter(false);
// A tone that the sound output refuses warns once per transfer (from keying
// to release) and sets CommError, so a caller stops as after a failed
// command.

#include <string>

namespace pelix {

// The tone pair of one key: low and high frequency in Hz.
struct DTMFTonePair {
    int low = 0;
    int high = 0;
};

// The pair of a key name ("0"-"9", "*", "#", "A"-"D") or of a key code
// "11"-"16" (for "*", "#", "A", "B", "C", "D"), compared exactly; false for
// any other text ("a", "10", "").
bool dtmfTonePair(const std::string& key, DTMFTonePair& pair);

// True keys the transmitter: opens the push-to-talk port DTMFComPort when
// it is closed and asserts DTR (WhichSend 1) or RTS (any other value),
// de-asserting the other line at once. False releases it: drops the line
// and closes the port. Clears PortError; a port that cannot be opened shows
// the "Com Port for PTT Port Error" box and sets PortError.
void KeyTransmitter(bool key);

// Sleeps DTMFInterDigitDelay ms, plays the key's tone pair for 0.1 s (a
// text that is no key plays nothing) and pumps the messages once.
void SendDTMFDigit(const std::string& key);

// Plays every character of the text, upper-cased, with SendDTMFDigit.
void SendDTMFString(const std::string& text);

// In DTMF mode (ComPort 0) plays the trimmed unlock code of the port ("1",
// "2" or "3") key by key and then the terminator; in serial mode nothing.
// Pumps the messages once.
void SendUnlockDTMF(const std::string& port);

// Plays the lock code key by key and then the terminator.
void SendLockCode();

// Plays the fixed keys of a command one by one, a "*" passed to
// SendDTMFDigit as its code "11" (without the terminator).
void playCommandKeys(const std::string& keys);

// Forgets that a refused tone has been reported, so that the next refusal
// warns again. Keying and releasing the transmitter do this.
void resetToneWarning();

} // namespace pelix
