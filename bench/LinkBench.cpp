// The serial link against the simulated controller over a pseudo-terminal,
// paced at 19200 baud 8N1: 1,000 acknowledged 12-character commands through
// the reply wait, against the time the wire, SerialDelay and one 10 ms poll
// per command take (ratio, budget 1.05). And building one DTMF key image,
// against the 100 ms it plays (ratio, budget 0.01).

#include "PtyBench.h"
#include "database/Store.h"
#include "link/SerialLink.h"
#include "link/Tones.h"
#include "platform/Platform.h"
#include "platform/QtClock.h"
#include "platform/QtSerial.h"
#include "support/SimPty.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

using namespace pelix;

namespace {

void AcknowledgedCommandsOverPty(benchmark::State& state)
{
    constexpr int Commands = 1000;
    const std::string command = "1*2060123456";  // 12 characters
    QtClock clock;
    QtSerial serial;
    bench::PtyRig rig(clock, serial);
    if (!rig.ready(state)) return;
    store().ComPort = 1;
    store().SerialDelay = 1;

    OpenSerialPort();
    for (auto _ : state) {
        int failures = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Commands; ++i) {
            sendAndWait(command);
            failures += store().CommError;
        }
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double wireMs = (command.size() + 1 + 3) * test::SimController::ByteMs;  // command CR out, "+" CR LF back
        const double budgetMs = Commands * (wireMs + store().SerialDelay + 10.0);
        state.counters["wall_ms"] = wallMs;
        state.counters["wire_delay_poll_ms"] = budgetMs;
        state.counters["ratio"] = wallMs / budgetMs;
        state.counters["failures"] = failures;
    }
}
BENCHMARK(AcknowledgedCommandsOverPty)->Iterations(1)->Unit(benchmark::kMillisecond);

void KeyImage(benchmark::State& state)
{
    std::size_t bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        WaveImage image = dualToneImage(941, 1477, 0.1);
        bytes += image.size();
        benchmark::DoNotOptimize(image.data());
    }
    const double perImageMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["ms_per_image"] = perImageMs;
    state.counters["ratio_to_100ms"] = perImageMs / 100.0;
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(KeyImage)->Unit(benchmark::kMicrosecond);

} // namespace
