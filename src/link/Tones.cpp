#include "link/Tones.h"

namespace pelix {

bool PlayDualTone(std::int16_t, std::int16_t, double) { return true; }
WaveImage dualToneImage(std::int16_t, std::int16_t, double) { return {}; }
void StopSound() {}
void BuildWaveHeader(WaveImage&, std::int32_t, std::int16_t, std::int16_t, double, double) {}
void SynthesizeTones(WaveImage&, ToneRecord (&)[2], double) {}
bool PlayWaveBuffer(const WaveImage&) { return true; }

} // namespace pelix
