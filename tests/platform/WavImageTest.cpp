// The WAV header reader that the sound seam relies on.

#include "platform/WavImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace pelix;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian writers, as RIFF stores its numbers: put16(0x1234) pushes 0x34 then 0x12.
void put16(Bytes& b, unsigned v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); }
void put32(Bytes& b, std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF); }
void tag(Bytes& b, const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i])); }

// Defaults describe a valid 16-bit mono 8000 Hz PCM file with 8 data bytes; each table case
// changes one or two fields.
struct WavShape {
    unsigned format = 1, channels = 1, rate = 8000, bits = 16;
    int blockAlign = -1;          // -1: the right one
    std::uint32_t dataLength = 8;
    // dataLength is what the header claims and dataBytes what actually follows, so the two can
    // disagree.
    size_t dataBytes = 8;         // bytes that follow
    bool extensible = false;
    Bytes before;                 // chunks between "fmt " and "data"
};

// Lays out the RIFF and WAVE tags, a fmt chunk, any extra chunks, then the data chunk.
Bytes wav(const WavShape& s)
{
    Bytes b;
    tag(b, "RIFF");
    put32(b, 0);  // the RIFF length is not trusted anyway
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, s.extensible ? 40 : 16);
    put16(b, s.extensible ? 0xFFFE : s.format);
    put16(b, s.channels);
    put32(b, s.rate);
    // Byte rate, e.g. 8000 * 1 * 16 / 8 = 16000.
    put32(b, s.rate * s.channels * s.bits / 8);
    put16(b, s.blockAlign < 0 ? s.channels * s.bits / 8 : unsigned(s.blockAlign));
    put16(b, s.bits);
    // The extensible form keeps the real format in the first two bytes of the 16-byte sub-format
    // GUID, after the extension size, valid bits and channel mask.
    if (s.extensible) {
        put16(b, 22);
        put16(b, s.bits);
        put32(b, 0);
        put16(b, s.format);
        b.insert(b.end(), 14, 0);
    }
    b.insert(b.end(), s.before.begin(), s.before.end());
    tag(b, "data");
    put32(b, s.dataLength);
    // Data bytes are 0x80 so the test can check that dataOffset lands on data.
    b.insert(b.end(), s.dataBytes, 0x80);
    return b;
}

// A chunk of odd length 3 followed by its pad byte, so a reader that ignores RIFF word padding
// loses its place.
Bytes oddChunk()
{
    Bytes b;
    tag(b, "LIST");
    put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // padded to even
    return b;
}

// change mutates a default WavShape; sample and dataSize are only checked for cases expected to
// parse.
struct WavCase {
    const char* name;
    void (*change)(WavShape&);
    bool valid;
    WavInfo::Sample sample = WavInfo::Sample::Int16;
    size_t dataSize = 0;
};

TEST(WavImage, HeadersTable)
{
    // Data sizes are clipped to the bytes present (6 and 4) and cut to whole frames: stereo 16-bit
    // frames are 4 bytes, so 7 becomes 4. A block align of 3 against the computed 2 is rejected.
    const WavCase cases[] = {
        {"16-bit mono", [](WavShape&) {}, true, WavInfo::Sample::Int16, 8},
        {"8-bit stereo", [](WavShape& s) { s.channels = 2; s.bits = 8; }, true, WavInfo::Sample::UInt8, 8},
        {"32-bit", [](WavShape& s) { s.bits = 32; }, true, WavInfo::Sample::Int32, 8},
        {"float", [](WavShape& s) { s.format = 3; s.bits = 32; }, true, WavInfo::Sample::Float32, 8},
        {"extensible PCM", [](WavShape& s) { s.extensible = true; }, true, WavInfo::Sample::Int16, 8},
        {"odd chunk before data", [](WavShape& s) { s.before = oddChunk(); }, true, WavInfo::Sample::Int16, 8},
        {"data shorter than its length", [](WavShape& s) { s.dataLength = 1000; s.dataBytes = 6; }, true, WavInfo::Sample::Int16, 6},
        {"huge data length", [](WavShape& s) { s.dataLength = 0xFFFFFFFF; s.dataBytes = 4; }, true, WavInfo::Sample::Int16, 4},
        {"half a frame dropped", [](WavShape& s) { s.channels = 2; s.dataLength = 7; s.dataBytes = 7; }, true, WavInfo::Sample::Int16, 4},
        {"24-bit", [](WavShape& s) { s.bits = 24; }, false},
        {"compressed", [](WavShape& s) { s.format = 2; }, false},
        {"no channels", [](WavShape& s) { s.channels = 0; }, false},
        {"nine channels", [](WavShape& s) { s.channels = 9; }, false},
        {"rate 0", [](WavShape& s) { s.rate = 0; }, false},
        {"block align wrong", [](WavShape& s) { s.blockAlign = 3; }, false},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        WavShape shape;
        c.change(shape);
        Bytes b = wav(shape);
        auto info = parseWav(b.data(), b.size());
        // ASSERT, so a case of the wrong validity is not read any further.
        ASSERT_EQ(info.has_value(), c.valid);
        if (!info) continue;
        EXPECT_EQ(info->sample, c.sample);
        EXPECT_EQ(info->dataSize, c.dataSize);
        // The reported data must lie inside the buffer and start on the first 0x80 byte.
        EXPECT_LE(info->dataOffset + info->dataSize, b.size());
        EXPECT_EQ(b[info->dataOffset], 0x80);
    }
}

// Every input must either be rejected or report data wholly within the bytes given.
TEST(WavImage, GarbageNeverReadsOutside)
{
    EXPECT_FALSE(parseWav(nullptr, 0));
    WavShape withOdd;
    withOdd.before = oddChunk();
    Bytes good = wav(withOdd);
    // Every truncation of a good image.
    for (size_t n = 0; n < good.size(); ++n) {
        auto info = parseWav(good.data(), n);
        if (info) {
            EXPECT_LE(info->dataOffset + info->dataSize, n);
        }
    }
    // A chunk length that runs past the end, and random bytes behind a good RIFF head.
    Bytes runaway = wav(WavShape{});
    // Bytes 16 to 19 hold the fmt chunk length (after "RIFF", its length, "WAVE" and "fmt ");
    // 0x7FFFFFFF runs far past the end.
    runaway[16] = 0xFF, runaway[17] = 0xFF, runaway[18] = 0xFF, runaway[19] = 0x7F;
    EXPECT_FALSE(parseWav(runaway.data(), runaway.size()));
    // A fixed seed keeps the random inputs the same on every run.
    std::mt19937 rng(3);
    for (int round = 0; round < 2000; ++round) {
        Bytes b(good.begin(), good.begin() + 12);
        b.resize(12 + rng() % 200);
        for (size_t i = 12; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(rng());
        // On odd rounds a real "fmt " tag is written after the RIFF head so the random bytes reach
        // the fmt parsing, not just the chunk search.
        if (round % 2 && b.size() >= 16) std::copy_n("fmt ", 4, b.begin() + 12);
        auto info = parseWav(b.data(), b.size());
        if (info) {
            EXPECT_LE(info->dataOffset + info->dataSize, b.size());
        }
    }
}

} // namespace
