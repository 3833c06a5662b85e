#pragma once
// The header of a WAV image (RIFF "WAVE" with a "fmt " and a "data" chunk),
// read without trusting a single length field: a truncated or garbled image
// gives nullopt or a data range clipped to the bytes that are there.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace pelix {

struct WavInfo {
    enum class Sample { UInt8, Int16, Int32, Float32 };
    Sample sample = Sample::Int16;
    int channels = 0;
    int sampleRate = 0;
    int bytesPerFrame = 0;
    std::size_t dataOffset = 0;  // first byte of the samples within the image
    std::size_t dataSize = 0;    // whole frames only
};

// PCM with 8, 16 or 32 bits, or 32-bit float; 1 to 8 channels; 1 Hz to
// 384 kHz. Anything else is nullopt.
std::optional<WavInfo> parseWav(const std::uint8_t* bytes, std::size_t size);

} // namespace pelix
