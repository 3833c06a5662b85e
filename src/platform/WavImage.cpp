/*
 * Walks the RIFF chunks of a WAV image from byte 12, keeping the format fields of the latest "fmt
 * " chunk, and at the first "data" chunk checks them and returns the sample layout with the data
 * range. Every length is measured against the bytes remaining, so a chunk that runs past the end
 * either fails or is clipped; no "data" chunk, or one before any "fmt ", gives nullopt.
 */
#include "platform/WavImage.h"

#include <cstring>

namespace pelix {

namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;

} // namespace

std::optional<WavInfo> parseWav(const std::uint8_t* bytes, std::size_t size)
{
    // Twelve bytes hold the RIFF tag, the overall length, which is not used, and the WAVE tag.
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return std::nullopt;

    bool haveFormat = false;
    std::uint16_t tag = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    std::size_t pos = 12;
    // pos never passes size, because each skip is checked against what remains, so this
    // subtraction cannot wrap.
    while (size - pos >= 8) {
        const std::uint8_t* chunk = bytes + pos;
        std::uint32_t length = le32(chunk + 4);
        std::size_t body = pos + 8;
        std::size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || available < 16) return std::nullopt;
            tag = le16(bytes + body);
            channels = le16(bytes + body + 2);
            rate = le32(bytes + body + 4);
            blockAlign = le16(bytes + body + 12);
            bits = le16(bytes + body + 14);
            if (tag == formatExtensible) {
                // The sub-format's first two bytes hold the real tag.
                if (length < 40 || available < 40) return std::nullopt;
                tag = le16(bytes + body + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            WavInfo info;
            if (tag == formatPcm && bits == 8) info.sample = WavInfo::Sample::UInt8;
            else if (tag == formatPcm && bits == 16) info.sample = WavInfo::Sample::Int16;
            else if (tag == formatPcm && bits == 32) info.sample = WavInfo::Sample::Int32;
            else if (tag == formatFloat && bits == 32) info.sample = WavInfo::Sample::Float32;
            else return std::nullopt;
            if (channels < 1 || channels > 8 || rate < 1 || rate > 384000) return std::nullopt;
            info.channels = channels;
            info.sampleRate = static_cast<int>(rate);
            // For example 2 channels of 16 bits give 4 bytes a frame; a declared block alignment
            // that disagrees rejects the image.
            info.bytesPerFrame = channels * (bits / 8);
            if (blockAlign != 0 && blockAlign != info.bytesPerFrame) return std::nullopt;
            info.dataOffset = body;
            // A declared length of 1003 at 4 bytes a frame becomes 1000, after first being cut to
            // the bytes actually present.
            std::size_t data = length < available ? length : available;
            info.dataSize = data - data % static_cast<std::size_t>(info.bytesPerFrame);
            return info;
        }
        // Chunks are padded to an even length.
        std::size_t skip = std::size_t(length) + (length & 1u);
        if (skip > available) return std::nullopt;
        pos = body + skip;
    }
    return std::nullopt;
}

} // namespace pelix
