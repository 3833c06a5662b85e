/*
 * Builds a 16-bit PCM WAV image in memory from two summed sine tones and plays it through the
 * sound seam. BuildWaveHeader must run first: it stores the rate, sample size, channel count and
 * volumes in the file-level settings and writes the fixed header fields. SynthesizeTones reads
 * those settings to derive the phase steps, the frame count and both size fields before writing
 * samples. dualToneImage fixes 8000 Hz, 16 bits, channel mode 1 and half volume; PlayDualTone
 * stops any sound first and plays that image.
 */
#include "link/Tones.h"

#include "platform/Platform.h"

#include <cmath>

namespace pelix {

namespace {

constexpr std::size_t HeaderBytes = 44;
// Longer or not-a-number durations are cut before any buffer is sized.
constexpr double MaxSeconds = 60.0;

// The settings BuildWaveHeader stores and SynthesizeTones reads.
struct WaveSettings {
    double pi = 0;
    std::int32_t sampleRate = 8000;
    std::int16_t bits = 16;
    std::int16_t channelMode = 1;
    std::int16_t bytesPerSample = 2;
    std::int16_t channels = 2;
    double leftVolume = 0.5;
    double rightVolume = 0.5;
};
// Shared by both functions, so SynthesizeTones uses whatever the latest BuildWaveHeader stored;
// before any call pi is 0 and every phase step comes out 0.
WaveSettings settings;

void put32(WaveImage& image, std::size_t at, std::uint32_t v)
{
    // Little-endian, as RIFF requires: byte i holds bits 8i to 8i+7.
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void put16(WaveImage& image, std::size_t at, std::uint16_t v)
{
    image[at] = static_cast<std::uint8_t>(v);
    image[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void putText(WaveImage& image, std::size_t at, const char (&text)[5])
{
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<std::uint8_t>(text[i]);
}

// Whole count of a non-negative amount, halves to the even neighbour.
std::size_t roundedCount(double v)
{
    // Also returns 0 for NaN and negative amounts, which fail the test.
    if (!(v > 0)) return 0;
    return static_cast<std::size_t>(std::nearbyint(v));
}

} // namespace

void StopSound() { sound().stop(); }

void BuildWaveHeader(WaveImage& image, std::int32_t sampleRate, std::int16_t bits, std::int16_t channelMode,
                     double leftVolume, double rightVolume)
{
    WaveSettings& w = settings;
    w.pi = 4.0 * std::atan(1.0);
    w.sampleRate = sampleRate;
    w.bits = bits;
    w.channelMode = channelMode;
    w.bytesPerSample = static_cast<std::int16_t>(bits / 8);
    w.channels = channelMode == 1 ? 2 : 1;
    w.leftVolume = leftVolume;
    w.rightVolume = rightVolume;

    image.assign(HeaderBytes, 0);
    putText(image, 0, "RIFF");
    putText(image, 8, "WAVE");
    putText(image, 12, "fmt ");
    put32(image, 16, 16);
    put16(image, 20, 1);
    put16(image, 22, static_cast<std::uint16_t>(w.channels));
    put32(image, 24, static_cast<std::uint32_t>(w.sampleRate));
    // Byte rate: for example 2 bytes × 2 channels × 8000 Hz = 32000 bytes a second.
    put32(image, 28, static_cast<std::uint32_t>(w.bytesPerSample * w.channels * w.sampleRate));
    put16(image, 32, static_cast<std::uint16_t>(w.bytesPerSample * w.channels));
    put16(image, 34, static_cast<std::uint16_t>(w.bits));
    putText(image, 36, "data");
}

void SynthesizeTones(WaveImage& image, ToneRecord (&tones)[2], double seconds)
{
    const WaveSettings& w = settings;
    // For example, 1000 Hz at 8000 Hz gives 2π × 1000 / 8000 ≈ 0.785 radians per sample.
    for (ToneRecord& t : tones) t.phaseStep = 2.0 * w.pi * t.frequency / w.sampleRate;

    // Values above 60 s become 60, NaN becomes 0; negatives pass here and give 0 frames below.
    if (!(seconds <= MaxSeconds)) seconds = std::isnan(seconds) ? 0.0 : MaxSeconds;
    const std::size_t n = roundedCount(seconds * w.sampleRate);
    // For example, 0.5 s gives n = 4000 frames and d = 4000 × 2 × 16 / 8 = 16000 bytes.
    const std::size_t d = roundedCount(static_cast<double>(n) * w.channels * w.bits / 8.0);
    // Cutting back to the header first drops samples from an earlier call, so the new data starts
    // zeroed.
    image.resize(HeaderBytes);
    image.resize(HeaderBytes + d, 0);
    put32(image, 40, static_cast<std::uint32_t>(d));
    put32(image, 4, static_cast<std::uint32_t>(d + 36));

    // Two bytes per channel are written whatever bits says; the loop guard stops before any frame
    // that would pass the end of the image.
    const std::size_t frameBytes = static_cast<std::size_t>(w.channels) * 2;
    for (std::size_t i = 0; i < n && HeaderBytes + (i + 1) * frameBytes <= image.size(); ++i) {
        double sum = 0;
        // Both channels use leftAmplitude. With two tones at 0.25 the sum peaks at 0.5, and at
        // volume 0.5 the sample peaks near 0.25 × 32767 ≈ 8191.
        for (const ToneRecord& t : tones) sum += std::sin(static_cast<double>(i) * t.phaseStep) * t.leftAmplitude;
        const auto left = static_cast<std::int16_t>(std::floor(w.leftVolume * sum * 32767));
        const std::size_t at = HeaderBytes + i * frameBytes;
        put16(image, at, static_cast<std::uint16_t>(left));
        if (w.channels == 2) {
            const auto right = static_cast<std::int16_t>(std::floor(w.rightVolume * sum * 32767));
            put16(image, at + 2, static_cast<std::uint16_t>(right));
        }
    }
}

bool PlayWaveBuffer(const WaveImage& image)
{
    // An image without samples has nothing to play.
    if (image.size() <= HeaderBytes) return true;
    return sound().playImage(image, true);
}

WaveImage dualToneImage(std::int16_t frequency1, std::int16_t frequency2, double seconds)
{
    // A zero frequency is played as 1 Hz.
    if (frequency1 == 0) frequency1 = 1;
    if (frequency2 == 0) frequency2 = 1;
    ToneRecord tones[2] = {{static_cast<double>(frequency1), 0, 0.25, 0.25},
                           {static_cast<double>(frequency2), 0, 0.25, 0.25}};
    WaveImage image;
    BuildWaveHeader(image, 8000, 16, 1, 0.5, 0.5);
    SynthesizeTones(image, tones, seconds);
    return image;
}

bool PlayDualTone(std::int16_t frequency1, std::int16_t frequency2, double seconds)
{
    StopSound();
    return PlayWaveBuffer(dualToneImage(frequency1, frequency2, seconds));
}

} // namespace pelix
