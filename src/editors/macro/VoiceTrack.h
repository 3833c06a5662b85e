#pragma once
// Recording a WAV file from the PC onto one of the controller's 19 voice
// tracks: the controller is told to record the track, then the file plays
// through the sound output while it records. Over the serial cable or by
// DTMF through the radio; no reply is read.

#include <string>

namespace pelix {

inline constexpr int VoiceTrackCount = 19;

// The serial texts of the two commands for track t (without the carriage
// return): "1*7002" t and "1*7001" t.
std::string voiceTrackCommand(int step, int track);

// Sends the record commands for the track and plays the file. Without a
// file nothing is sent and the user is asked to load one first. Shows the
// notice while it runs and "Success!" only when the commands went out and
// the file played; a failed play still ends the recording ("S" in serial
// mode) and is reported. Nothing happens while another direct command
// runs. Returns true on success.
bool recordVoiceTrack(int track, const std::string& wavPath);

} // namespace pelix
