#pragma once
// Listens to the tones played through the test sound seam: each played WAV
// image is decoded back into its DTMF key (Goertzel on the eight keypad
// frequencies), the virtual clock advances by the image's length (as a
// synchronous play would take), and whether the push-to-talk line of the
// simulated controller was up is noted.
//     TestPlatform tp;
//     SimController sim;
//     ToneListener tones(tp);
//     ... SendDTMFString("*2060") ...
//     EXPECT_EQ(tones.keys(), "*2060");

#include "support/TestPlatform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelix::test {

class SimController;

// The 16-bit left-channel samples of a 16-bit stereo PCM image (after its
// 44-byte header).
std::vector<double> leftSamples(const std::vector<std::uint8_t>& wav);

// The signal power at one frequency (Goertzel), per sample.
double goertzelPower(const std::vector<double>& samples, double frequency, double sampleRate = 8000);

// The DTMF key of a tone image ('?' when no clear pair is in it).
char decodeDtmfKey(const std::vector<std::uint8_t>& wav);

class ToneListener {
public:
    explicit ToneListener(TestPlatform& tp, SimController* sim = nullptr);
    ~ToneListener();

    struct Tone {
        std::int64_t ms;   // virtual time the tone started
        char key;          // '?' for no DTMF pair
        int samples;
        bool keyed;        // the simulated port was open with DTR or RTS up
    };
    const std::vector<Tone>& tones() const { return tones_; }
    // The decoded keys, in order.
    std::string keys() const;
    // The keys played while the transmitter was keyed / not keyed.
    std::string keyedKeys() const;
    void clear() { tones_.clear(); }

private:
    TestPlatform& tp_;
    SimController* sim_;
    std::vector<Tone> tones_;
};

} // namespace pelix::test
