#pragma once
// Tone synthesis: two sine tones played together from a WAV image built in
// memory (8000 samples a second, 16 bits, two equal channels), played
// synchronously through the sound seam.

#include <cstdint>
#include <vector>

namespace pelix {

// One of the two tones mixed.
struct ToneRecord {
    double frequency = 0;        // Hz
    double phaseStep = 0;        // radians per sample, set by SynthesizeTones
    double leftAmplitude = 0;
    double rightAmplitude = 0;
};

using WaveImage = std::vector<std::uint8_t>;

// Plays frequency1 and frequency2 (Hz; 0 is played as 1 Hz) together for
// the given seconds and returns when the sound has ended. Stops a sound
// still playing first. False when the sound output refused the tone; a
// tone of no samples plays nothing and gives true.
bool PlayDualTone(std::int16_t frequency1, std::int16_t frequency2, double seconds);

// The image PlayDualTone plays, built without playing it.
WaveImage dualToneImage(std::int16_t frequency1, std::int16_t frequency2, double seconds);

// Stops any sound still playing.
void StopSound();

// Stores the synthesis settings (channel mode 1: two channels carrying the
// same signal; any other mode: one channel) and makes the image its 44-byte
// header; the two size fields are filled by SynthesizeTones.
void BuildWaveHeader(WaveImage& image, std::int32_t sampleRate, std::int16_t bits, std::int16_t channelMode,
                     double leftVolume, double rightVolume);

// Appends seconds x sample rate sample frames (halves rounded to even; a
// negative or not-a-number duration gives none, at most 60 s) of the sum of
// the tones, and fills the size fields. Sets each tone's phase step.
void SynthesizeTones(WaveImage& image, ToneRecord (&tones)[2], double seconds);

// Plays the image synchronously; true when the sound output accepted it.
bool PlayWaveBuffer(const WaveImage& image);

} // namespace pelix
