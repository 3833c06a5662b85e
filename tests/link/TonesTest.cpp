// Tone images: the header, the samples to the bit, the sixteen keys.

#include "link/DTMF.h"
#include "link/Tones.h"

#include "LinkFixture.h"

#include <algorithm>
#include <cmath>

using namespace pelix;
using namespace pelix::test;

namespace {

// Bytes are read least significant first. The top byte is widened to uint32 before the shift by
// 24, so that shift is done unsigned.
std::uint32_t le32(const WaveImage& w, size_t at)
{
    return w[at] | w[at + 1] << 8 | w[at + 2] << 16 | std::uint32_t(w[at + 3]) << 24;
}
int le16(const WaveImage& w, size_t at) { return w[at] | w[at + 1] << 8; }
// Frames start after the 44-byte header and take 4 bytes each, left channel then right. The int16
// cast restores the sign.
int sample(const WaveImage& w, size_t frame, int channel)
{
    return static_cast<std::int16_t>(le16(w, 44 + 4 * frame + 2 * channel));
}
std::string text4(const WaveImage& w, size_t at) { return std::string(w.begin() + at, w.begin() + at + 4); }

TEST(Tones, KeyImageHeaderAndSamples)
{
    // 0.1 s at 8000 Hz is 800 frames of 4 bytes, 3200 data bytes. With the header that is 3244,
    // and the RIFF size is 3244 − 8 = 3236.
    WaveImage w = dualToneImage(697, 1209, 0.1);
    ASSERT_EQ(w.size(), 3244u);
    EXPECT_EQ(text4(w, 0), "RIFF");
    EXPECT_EQ(le32(w, 4), 3236u);
    EXPECT_EQ(text4(w, 8), "WAVE");
    EXPECT_EQ(text4(w, 12), "fmt ");
    EXPECT_EQ(le32(w, 16), 16u);
    EXPECT_EQ(le16(w, 20), 1);      // PCM
    EXPECT_EQ(le16(w, 22), 2);      // channels
    EXPECT_EQ(le32(w, 24), 8000u);  // sample rate
    EXPECT_EQ(le32(w, 28), 32000u); // byte rate
    EXPECT_EQ(le16(w, 32), 4);      // block align
    EXPECT_EQ(le16(w, 34), 16);     // bits
    EXPECT_EQ(text4(w, 36), "data");
    EXPECT_EQ(le32(w, 40), 3200u);

    // floor(0.5 x (0.25 sin(i a) + 0.25 sin(i b)) x 32767), worked out apart
    // from this code.
    const std::pair<size_t, int> expected[] = {{0, 0}, {1, 5462}, {2, 7517}, {3, 5268},
                                               {100, -1323}, {400, -2048}, {799, -6764}};
    for (auto [i, v] : expected) EXPECT_EQ(sample(w, i, 0), v) << "sample " << i;

    // The bounds are a quarter of full scale: 0.5 × (0.25 + 0.25) × 32767 ≈ 8191.75 at most.
    int lo = 0, hi = 0;
    for (size_t i = 0; i < 800; ++i) {
        ASSERT_EQ(sample(w, i, 0), sample(w, i, 1)) << "left and right differ at " << i;
        lo = std::min(lo, sample(w, i, 0));
        hi = std::max(hi, sample(w, i, 0));
    }
    EXPECT_GE(lo, -8192);
    EXPECT_LE(hi, 8191);
}

TEST(Tones, EveryKeyCarriesItsTwoFrequencies)
{
    struct Row { const char* key; int low, high; };
    const Row rows[] = {{"1", 697, 1209}, {"2", 697, 1336}, {"3", 697, 1477}, {"A", 697, 1633},
                        {"4", 770, 1209}, {"5", 770, 1336}, {"6", 770, 1477}, {"B", 770, 1633},
                        {"7", 852, 1209}, {"8", 852, 1336}, {"9", 852, 1477}, {"C", 852, 1633},
                        {"*", 941, 1209}, {"0", 941, 1336}, {"#", 941, 1477}, {"D", 941, 1633}};
    // These are the four row and four column frequencies, so each key is tested against the six it
    // must not contain.
    const double all[] = {697, 770, 852, 941, 1209, 1336, 1477, 1633};
    for (const Row& r : rows) {
        DTMFTonePair pair;
        ASSERT_TRUE(dtmfTonePair(r.key, pair)) << r.key;
        WaveImage w = dualToneImage(static_cast<std::int16_t>(pair.low), static_cast<std::int16_t>(pair.high), 0.1);
        std::vector<double> samples = leftSamples(w);
        // The two frequencies of the key stand far above the other six.
        double weakestOwn = std::min(goertzelPower(samples, r.low), goertzelPower(samples, r.high));
        // The weaker of the key's own powers must beat every other frequency's power by more than
        // 20 times.
        for (double f : all) {
            if (f == r.low || f == r.high) continue;
            EXPECT_GT(weakestOwn, 20 * goertzelPower(samples, f)) << r.key << " at " << f << " Hz";
        }
        EXPECT_EQ(decodeDtmfKey(w), r.key[0]);
    }
}

TEST(Tones, ZeroHertzAndZeroSecondsAndRounding)
{
    // A frequency of 0 yields the same image as 1 Hz.
    EXPECT_EQ(dualToneImage(0, 0, 0.1), dualToneImage(1, 1, 0.1));
    EXPECT_EQ(dualToneImage(0, 1336, 0.05), dualToneImage(1, 1336, 0.05));

    // Zero seconds gives a bare header: data size 0 and RIFF size 36.
    WaveImage none = dualToneImage(697, 1209, 0);
    ASSERT_EQ(none.size(), 44u);
    EXPECT_EQ(le32(none, 40), 0u);
    EXPECT_EQ(le32(none, 4), 36u);

    // n = seconds x 8000 with halves to even: 0.5 frames give none, 1.5 give two.
    EXPECT_EQ(dualToneImage(697, 1209, 0.5 / 8000).size(), 44u);
    // 1.5 frames round to 2, 8 bytes, and 2.5 frames also round to 2.
    EXPECT_EQ(dualToneImage(697, 1209, 1.5 / 8000).size(), 44u + 8);
    EXPECT_EQ(dualToneImage(697, 1209, 2.5 / 8000).size(), 44u + 8);
    // Nonsense durations give no samples rather than a huge or negative image.
    EXPECT_EQ(dualToneImage(697, 1209, -1).size(), 44u);
    // A NaN duration gives only the header, like the negative duration just above.
    EXPECT_EQ(dualToneImage(697, 1209, std::nan("")).size(), 44u);
}

TEST(Tones, PlayingStopsTheLastSoundAndReportsARefusal)
{
    TestPlatform tp;
    // Playing first stops the previous sound once, then plays this image synchronously.
    EXPECT_TRUE(PlayDualTone(697, 1209, 0.1));
    ASSERT_EQ(tp.sound.plays.size(), 1u);
    EXPECT_TRUE(tp.sound.plays[0].synchronous);
    EXPECT_EQ(tp.sound.plays[0].image, dualToneImage(697, 1209, 0.1));
    EXPECT_EQ(tp.sound.stops, 1);

    // Nothing to play is no failure.
    EXPECT_TRUE(PlayDualTone(697, 1209, 0));
    // A zero-length tone returns true without starting a play.
    EXPECT_EQ(tp.sound.plays.size(), 1u);

    // When the platform refuses the sound, PlayDualTone reports false.
    tp.sound.result = false;
    EXPECT_FALSE(PlayDualTone(697, 1209, 0.1));
}

} // namespace
