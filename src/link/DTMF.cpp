#include "link/DTMF.h"

#include "database/Store.h"
#include "link/SerialLink.h"
#include "link/Tones.h"
#include "lookups/Init_DTMF.h"
#include "platform/IniDocument.h"
#include "platform/Platform.h"

namespace pelix {

namespace {

constexpr double KeySeconds = 0.1;

// The standard keypad pairs by key code: 1-9, 10 for "0", 11 "*", 12 "#",
// 13-16 "A"-"D". Columns: low and high frequency in Hz.
constexpr DTMFTonePair PairsByCode[17] = {
    {0, 0},
    {697, 1209}, {697, 1336}, {697, 1477},  // 1 2 3
    {770, 1209}, {770, 1336}, {770, 1477},  // 4 5 6
    {852, 1209}, {852, 1336}, {852, 1477},  // 7 8 9
    {941, 1336},                            // 0
    {941, 1209}, {941, 1477},               // * #
    {697, 1633}, {770, 1633}, {852, 1633}, {941, 1633},  // A B C D
};

bool toneWarningShown = false;

// A tone the sound output refused: the transfer has sent nothing that the
// controller could hear. Told once per transfer; CommError stops the caller.
void toneRefused()
{
    store().CommError = true;
    if (toneWarningShown) return;
    toneWarningShown = true;
    prompts().messageBox({"DTMF Tone Error",
                          "Pelix could not play the DTMF tones: the computer's sound output did not accept them.\r\n"
                          "\r\nNothing was sent to the Tarvok. Please check the sound output and try again.",
                          Buttons::OK, Icon::Exclamation, 0});
}

void playKeys(const std::string& keys)
{
    for (char c : keys) SendDTMFDigit(std::string(1, c));
}

} // namespace

bool dtmfTonePair(const std::string& key, DTMFTonePair& pair)
{
    int code = FindDTMFDigit(key);
    if (code == -1 && key.size() == 2 && key[0] == '1' && key[1] >= '1' && key[1] <= '6') code = 10 + (key[1] - '0');
    if (code < 1 || code > 16) return false;
    pair = PairsByCode[code];
    return true;
}

void resetToneWarning() { toneWarningShown = false; }

void playCommandKeys(const std::string& keys)
{
    for (char c : keys) SendDTMFDigit(c == '*' ? std::string("11") : std::string(1, c));
}

void KeyTransmitter(bool key)
{
    Declarations& s = store();
    SerialPort& port = serialPort();
    resetToneWarning();
    if (!key) {
        // Drop the keying line first, then close the port.
        if (port.isOpen()) {
            port.setDtr(false);
            port.setRts(false);
            port.close();
        }
        s.PortError = false;
        return;
    }
    if (!port.isOpen() && !openPushToTalkPort()) {
        s.PortError = true;
        return;
    }
    // Opening raised both lines: keep only the chosen one up.
    const bool dtr = s.WhichSend == 1;
    port.setDtr(dtr);
    port.setRts(!dtr);
    s.PortError = false;
}

void SendDTMFDigit(const std::string& key)
{
    clock().sleep(store().DTMFInterDigitDelay);
    DTMFTonePair pair;
    if (dtmfTonePair(key, pair) &&
        !PlayDualTone(static_cast<std::int16_t>(pair.low), static_cast<std::int16_t>(pair.high), KeySeconds))
        toneRefused();
    clock().pump();
}

void SendDTMFString(const std::string& text) { playKeys(toUpperAscii(text)); }

void SendUnlockDTMF(const std::string& port)
{
    const Declarations& s = store();
    if (s.ComPort == 0 && (port == "1" || port == "2" || port == "3")) {
        playKeys(trimBlanks(s.CurrentPortUnlock(port[0] - '0')));
        SendDTMFDigit(s.Terminator);
    }
    clock().pump();
}

void SendLockCode()
{
    playKeys(store().Lock);
    SendDTMFDigit(store().Terminator);
}

} // namespace pelix
