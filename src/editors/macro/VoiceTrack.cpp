/*
 * Records a WAV file into a voice track of the controller: it sends the track's record commands
 * and then plays the file, over the serial port or by DTMF through the radio. recordVoiceTrack
 * refuses to start while another direct command runs or when no file is given, and marks itself as
 * running for its lifetime. It shows a notice during playback, then sends the closing serial
 * character, or the lock code and unkeys, and releases the port. Success needs both a started link
 * and a played file; PortError and CommError are cleared before it returns.
 */
#include "editors/macro/VoiceTrack.h"

#include "database/Store.h"
#include "editors/macro/ControllerCommands.h"
#include "link/DTMF.h"
#include "link/SerialLink.h"
#include "platform/Platform.h"

namespace pelix {

namespace {

constexpr int OpenWaitMs = 100;
constexpr int SerialStepWaitMs = 250;
constexpr int DtmfWaitMs = 500;

// Plays "*700s", the digits of the track and D (key code "16").
void playTrackCommand(int step, int track)
{
    // Example: step 2 and track 5 play the command keys "*7002", then "5", then key code "16".
    playCommandKeys("*700" + std::to_string(step));
    SendDTMFString(std::to_string(track));
    SendDTMFDigit("16");
}

void sendTrackCommand(int step, int track)
{
    // LastCommand keeps the text without the carriage return. Example: step 1 and track 12 give
    // "1*700112".
    const std::string command = voiceTrackCommand(step, track);
    store().LastCommand = command;
    SendStr(command + "\r");
}

} // namespace

std::string voiceTrackCommand(int step, int track) { return "1*700" + std::to_string(step) + std::to_string(track); }

bool recordVoiceTrack(int track, const std::string& wavPath)
{
    if (directCommandRunning()) return false;
    if (wavPath.empty()) {
        // Without a file the controller would be left recording.
        prompts().messageBox({"DVR Wave Record", "Please choose a Wav file first with Load Wav", Buttons::OK,
                              Icon::Exclamation, 0});
        return false;
    }
    DirectCommandScope running;
    Declarations& s = store();
    const bool serial = s.ComPort != 0;
    prompts().showNotice("Upload In Progress", " Please Wait While Your Wav File Is Uploaded");
    bool sent = false;
    if (serial) {
        OpenSerialPort();
        sent = serialPortOpen() && !s.PortError;
        if (sent) {
            clock().sleep(OpenWaitMs);
            // Step 2 goes first, then step 1, 250 ms apart; "G" is sent right after step 1, just
            // before playback.
            sendTrackCommand(2, track);
            clock().sleep(SerialStepWaitMs);
            sendTrackCommand(1, track);
            SendStr("G");
        }
    } else {
        KeyTransmitter(true);
        // In DTMF mode, sent depends only on whether the transmitter could be keyed.
        sent = !s.PortError;
        clock().sleep(DtmfWaitMs);
        SendUnlockDTMF("1");
        playTrackCommand(2, track);
        clock().sleep(DtmfWaitMs);
        playTrackCommand(1, track);
    }
    // The notice stays up until playback returns.
    const bool played = sound().playFile(wavPath, true);
    prompts().hideNotice();
    // "S" goes only over a serial link that was opened; DTMF mode instead ends with the lock code
    // and unkeys.
    if (serial && sent) SendStr("S");
    if (!serial) {
        SendLockCode();
        KeyTransmitter(false);
    }
    // Called in both modes.
    closeSerialPort();
    const bool success = sent && played;
    // An opened link with a file that did not play gets its own box; a link that never started
    // shows no box here.
    if (success) {
        prompts().messageBox(
            {"Success!",
             "DVR recordings are stored in the ISD chip on your controller. In order to ensure that tracks are "
             "recoverable it is important that the positioning data is saved. To achieve this it is imperative that "
             "a DOWNLOAD from the controller is done after you are finished either making over the air recordings or "
             "using Pelix.",
             Buttons::OK, Icon::Exclamation, 0});
    } else if (sent && !played) {
        prompts().messageBox({"DVR Wave Record",
                              "The Wav file could not be played: the track was not recorded (" + wavPath + ")",
                              Buttons::OK, Icon::Exclamation, 0});
    }
    s.CommError = false;
    s.PortError = false;
    return success;
}

} // namespace pelix
