/*
 * Turns played tone images back into DTMF keys: the left channel is taken from each WAV image,
 * Goertzel power is measured at the four row and four column frequencies, and the strongest row
 * and column, when clearly ahead, pick a keypad key. ToneListener hooks the fake sound's onPlay to
 * log each image play with its virtual time, key, length and keyed state, then advances the
 * virtual clock by the image's length.
 */
#include "support/ToneListener.h"

#include "support/SimController.h"

#include <cmath>

namespace pelix::test {

namespace {

// Row and column frequencies in Hz; row i and column j select Keypad[i][j].
constexpr double Low[4] = {697, 770, 852, 941};
constexpr double High[4] = {1209, 1336, 1477, 1633};
constexpr const char* Keypad[4] = {"123A", "456B", "789C", "*0#D"};

// Returns the index of the strongest frequency with its power and the runner-up's; -1 when no
// power is above 0.
int strongest(const std::vector<double>& samples, const double (&freqs)[4], double& power, double& second)
{
    int best = -1;
    power = second = 0;
    for (int i = 0; i < 4; ++i) {
        double p = goertzelPower(samples, freqs[i]);
        if (p > power) {
            second = power;
            power = p;
            best = i;
        } else if (p > second) {
            second = p;
        }
    }
    return best;
}

} // namespace

std::vector<double> leftSamples(const std::vector<std::uint8_t>& wav)
{
    std::vector<double> out;
    // Each 4-byte frame starts with the left sample, little-endian; the int16 cast restores the
    // sign, and a trailing partial frame is dropped.
    for (std::size_t at = 44; at + 4 <= wav.size(); at += 4)
        out.push_back(static_cast<std::int16_t>(wav[at] | wav[at + 1] << 8));
    return out;
}

double goertzelPower(const std::vector<double>& samples, double frequency, double sampleRate)
{
    if (samples.empty()) return 0;
    // w is the frequency in radians per sample: 697 Hz at 8000 samples a second gives about 0.547.
    const double w = 2.0 * M_PI * frequency / sampleRate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (double x : samples) {
        double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The squared magnitude from the last two filter states, divided by the sample count.
    return (s1 * s1 + s2 * s2 - coeff * s1 * s2) / static_cast<double>(samples.size());
}

char decodeDtmfKey(const std::vector<std::uint8_t>& wav)
{
    const std::vector<double> samples = leftSamples(wav);
    double lowPower, lowSecond, highPower, highSecond;
    int row = strongest(samples, Low, lowPower, lowSecond);
    int column = strongest(samples, High, highPower, highSecond);
    // A clear pair stands well above the other frequencies of its group.
    if (row < 0 || column < 0 || lowPower < 10 * lowSecond || highPower < 10 * highSecond || lowPower < 1000)
        return '?';
    return Keypad[row][column];
}

ToneListener::ToneListener(TestPlatform& tp, SimController* sim) : tp_(tp), sim_(sim)
{
    tp_.sound.onPlay = [this](const FakeSound::Play& play) {
        // File plays carry no image, so only images are decoded.
        if (!play.path.empty()) return;
        Tone t;
        t.ms = tp_.clock.nowMs();
        t.key = decodeDtmfKey(play.image);
        t.samples = static_cast<int>(leftSamples(play.image).size());
        t.keyed = sim_ && sim_->isOpen() && (sim_->dtr() || sim_->rts());
        tones_.push_back(t);
        // At 8 samples per ms, an 800-sample tone advances the clock by 100 ms.
        tp_.clock.advance(t.samples / 8);  // 8000 samples a second
    };
}

// Clearing onPlay keeps the sound seam from calling into a destroyed listener.
ToneListener::~ToneListener() { tp_.sound.onPlay = nullptr; }

std::string ToneListener::keys() const
{
    std::string out;
    for (const Tone& t : tones_) out += t.key;
    return out;
}

std::string ToneListener::keyedKeys() const
{
    std::string out;
    for (const Tone& t : tones_)
        if (t.keyed) out += t.key;
    return out;
}

} // namespace pelix::test
