#pragma once
// What the link benchmarks share: the least time a sequence of writes,
// pauses and awaited commands can take at 19200 baud against the
// in-process simulated controller, a run timed on the virtual clock (the
// link's time) and the real one (the computer's), and the report with the
// counter "ratio" = (link time + computer time) / least time.

#include "database/Store.h"
#include "support/SimController.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace pelix::bench {

using pelix::test::SimController;
using pelix::test::TestPlatform;

inline constexpr int SerialDelayMs = 1;
inline constexpr int ReplyBytes = 3;  // "+" CR LF

// The least time of a sequence of writes, pauses and awaited commands.
struct LeastTime {
    double ms = 0;
    int latencyMs = 2;  // the simulated controller's answer time
    static double wire(std::size_t bytes) { return SimController::ByteMs * static_cast<double>(bytes); }
    void pause(double p) { ms += p; }
    // A write returns at once and sleeps SerialDelay while the bytes leave.
    void write(const std::string& bytes) { ms += std::max(wire(bytes.size()), double(SerialDelayMs)); }
    // The command and its CR leave while the write sleeps SerialDelay; the
    // reply wait takes the reply as soon as it has arrived.
    void awaited(const std::string& command)
    {
        const double arrived = std::ceil(wire(command.size() + 1) + latencyMs + wire(ReplyBytes));
        ms += std::max(arrived, double(SerialDelayMs));
    }
};

struct Run {
    double linkMs = 0;
    double computerMs = 0;
};

template <class Fn>
Run timed(TestPlatform& tp, Fn&& fn)
{
    const std::int64_t v0 = tp.clock.nowMs();
    const auto r0 = std::chrono::steady_clock::now();
    fn();
    const auto r1 = std::chrono::steady_clock::now();
    return {static_cast<double>(tp.clock.nowMs() - v0), std::chrono::duration<double, std::milli>(r1 - r0).count()};
}

inline void prepare(TestPlatform& tp, SimController& sim)
{
    store() = Declarations{};
    store().ComPort = 1;
    store().SerialDelay = SerialDelayMs;
    sim.paced = true;
    tp.prompts.setLenient(true, Answer::OK);
}

// One run a benchmark iteration, each on a fresh platform and simulated
// controller: `setup(tp)` fills the store, then `transfer()` is timed.
template <class Setup, class Transfer>
std::vector<Run> serialRuns(benchmark::State& state, Setup&& setup, Transfer&& transfer)
{
    std::vector<Run> runs;
    for (auto _ : state) {
        TestPlatform tp;
        SimController sim;
        prepare(tp, sim);
        setup(tp);
        runs.push_back(timed(tp, transfer));
    }
    return runs;
}

inline void report(benchmark::State& state, const std::vector<Run>& runs, double least)
{
    double link = 0, computer = 0;
    for (const Run& r : runs) {
        link += r.linkMs;
        computer += r.computerMs;
    }
    const double n = static_cast<double>(runs.size());
    state.counters["link_ms"] = link / n;
    state.counters["computer_ms"] = computer / n;
    state.counters["least_ms"] = least;
    state.counters["ratio"] = (link + computer) / n / least;
}

} // namespace pelix::bench
