// A complete serial upload of sections S1 to S28 of the full test database
// against the simulated controller over a pseudo-terminal, paced at 19200
// baud 8N1. The wall time is set against what the wire, the upload's own
// waits and one 10 ms reply poll per command take at the least (ratio,
// budget 1.05).

#include "PtyBench.h"
#include "database/Loader.h"
#include "database/Store.h"
#include "link/SerialLink.h"
#include "link/UploadEngine.h"
#include "platform/Platform.h"
#include "platform/QtClock.h"
#include "platform/QtSerial.h"
#include "support/ScriptedPrompts.h"
#include "support/SimPty.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

using namespace pelix;

namespace {

constexpr int LastSection = 28;
constexpr int ReplyBytes = 3;  // "+" CR LF
constexpr double PollMs = 10.0;

// The waits that sections S1 to S28 and the start of the walk make in a
// complete serial upload, from the commands that went out.
double uploadWaitsMs(const std::vector<std::string>& commands)
{
    double ms = 50;   // between the two returns of the start
    ms += 200;        // before the terminator change
    const int memories = store().HasRTC ? 40 : 10;
    for (int n = 1; n <= memories; ++n) {
        ms += n > 10 ? 300 : 100;  // after every memory of a complete upload
        for (const std::string& c : commands) {
            if (c != "1*2086" + std::to_string(n)) continue;
            ms += 10;                 // after the store command
            if (n > 10) ms += 500;    // before it, on the clock board
        }
    }
    for (const std::string& c : commands)
        if (c.rfind("1*3", 0) == 0) ms += 50;  // after every courtesy-tone segment
    return ms;
}

void CompleteUploadS1ToS28OverPty(benchmark::State& state)
{
    test::ScriptedPrompts prompts;
    prompts.setLenient(true);
    QtClock clock;
    QtSerial serial;
    bench::PtyRig rig(clock, serial, &prompts);
    if (!rig.ready(state)) return;
    test::PtyController& pty = rig.pty;
    const std::string dat = rig.desktop.folder.write("full.dat", test::readFile(PELIX_FULL_DAT));

    store() = Declarations{};
    store().DatFilePath = dat;
    FileLoad();
    store().ComPort = 1;
    store().SerialDelay = 0;
    store().RTCVersion = "";

    for (auto _ : state) {
        pty.withModel([](test::ControllerModel& m) { m.reset(); });
        const auto start = std::chrono::steady_clock::now();
        const int result = fSendUpdate(true, {}, LastSection);
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        const std::vector<std::string> commands = pty.commands();
        const std::string received = pty.receivedText();
        const double wireMs = (static_cast<double>(received.size()) + ReplyBytes * commands.size()) *
                              test::SimController::ByteMs;
        const double waitsMs = uploadWaitsMs(commands);
        const double budgetMs = wireMs + waitsMs + PollMs * static_cast<double>(commands.size());
        state.counters["result"] = result;
        state.counters["commands"] = static_cast<double>(commands.size());
        state.counters["wall_ms"] = wallMs;
        state.counters["wire_ms"] = wireMs;
        state.counters["waits_ms"] = waitsMs;
        state.counters["budget_ms"] = budgetMs;
        state.counters["ratio"] = wallMs / budgetMs;
    }
}
BENCHMARK(CompleteUploadS1ToS28OverPty)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
