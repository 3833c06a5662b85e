// The download's memory transfers at the controller's real wire speed: the
// real Qt serial port against the simulated controller over the
// pseudo-terminal rig, both directions paced at 19200 baud 8N1 (1920 bytes a
// second), the controller answering without latency.
//   - MainMemoryDownloadAtTheWirePace: the wall time of the whole transfer
//     (its fixed opening waits of 200 ms included) against the wire time of
//     the image's own bytes coming back: ratio, budget 1.05.
//   - OptionMemoryAtTheWirePace (RTC, autopatch): the wall time against the
//     wire time of every byte both ways plus the waits the transfer
//     prescribes (each sleep, counted as it is taken): ratio.
//
// Run it side by side with the complete serial upload of the full test
// database (CompleteUploadBench.cpp, budget 1.05 of wire time + prescribed
// waits), in one run:
//     pelix_bench --benchmark_filter='AtTheWirePace|CompleteUploadFromTheCommandOverPty'

#include "PtyBench.h"
#include "database/Store.h"
#include "download/Transfers.h"
#include "support/SimController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace pelix;

namespace {

// The pty rig on a counting clock, with the image files in its folder and
// the application the Qt serial port needs.
struct TransferRig {
    TransferRig()
    {
        bench::ensureApplication();
        MemoryImagePaths& paths = memoryImagePaths();
        paths.Memfile = rig.desktop.folder.file("download.mem");
        paths.RTCMemfile = rig.desktop.folder.file("rtcdownload.mem");
        paths.APMemfile = rig.desktop.folder.file("apdownload.mem");
    }
    // One transfer on a fresh store and a controller fresh from power-up:
    // its wall time in milliseconds, the sleeps it took counted in the clock.
    double run(benchmark::State& state, std::int16_t (*transfer)())
    {
        store() = Declarations{};
        store().ComPort = 1;
        store().Lock = "1234";
        store().Terminator = "#";
        rig.pty.withModel([](test::ControllerModel& m) { m.reset(); });
        clock.prescribedMs = 0;
        const auto start = std::chrono::steady_clock::now();
        if (transfer() != 0) state.SkipWithError("the transfer failed");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    // Bytes that crossed the cable each way so far.
    std::size_t toController() { return pty.receivedText().size(); }
    std::size_t fromController() const { return serial.bytesRead; }

    bench::CountingClock clock;
    bench::CountingSerial serial;
    bench::PtyRig rig{clock, serial};
    test::PtyController& pty = rig.pty;
};

// "index,value" lines as the controller sends its memory.
std::vector<std::string> imageLines(int n)
{
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(std::to_string(i) + "," + std::to_string(i * 7 % 256));
    return lines;
}

void MainMemoryDownloadAtTheWirePace(benchmark::State& state)
{
    TransferRig t;
    if (!t.rig.ready(state)) return;
    const std::vector<std::string> image = imageLines(static_cast<int>(state.range(0)));
    std::size_t imageBytes = 0;
    for (const std::string& line : image) imageBytes += line.size() + 2;  // CR LF
    t.pty.withModel([&](test::ControllerModel& m) { m.mainImage = image; });

    for (auto _ : state) {
        const std::size_t toController = t.toController();
        const std::size_t fromController = t.fromController();
        const double wallMs = t.run(state, TarvokDownload);
        const double imageWireMs = test::SimController::ByteMs * static_cast<double>(imageBytes);
        state.counters["wall_ms"] = wallMs;
        state.counters["image_wire_ms"] = imageWireMs;
        state.counters["ratio"] = wallMs / imageWireMs;
        state.counters["acks"] = t.pty.count("OK");
        state.counters["bytes_to_controller"] = static_cast<double>(t.toController() - toController);
        state.counters["bytes_from_controller"] = static_cast<double>(t.fromController() - fromController);
    }
}
BENCHMARK(MainMemoryDownloadAtTheWirePace)->Arg(4054)->Arg(4488)->Iterations(1)->Unit(benchmark::kMillisecond);

// Records of the option boards: 30 remote-base memories of the RTC board,
// or 40 autodial numbers of the autopatch (its 250 ms a record make a full
// board's 300 records a run of over a minute).
std::vector<std::string> optionRecords(bool rtc)
{
    std::vector<std::string> records;
    char text[32];
    for (int i = 1; i <= (rtc ? 30 : 40); ++i) {
        if (rtc)
            std::snprintf(text, sizeof text, "T1%02d146520011", i);
        else
            std::snprintf(text, sizeof text, "RA%03d5551234", i);
        records.emplace_back(text);
    }
    return records;
}

void OptionMemoryAtTheWirePace(benchmark::State& state)
{
    const bool rtc = state.range(0) == 0;
    TransferRig t;
    if (!t.rig.ready(state)) return;
    t.pty.withModel([&](test::ControllerModel& m) { (rtc ? m.rtcRecords : m.apRecords) = optionRecords(rtc); });

    for (auto _ : state) {
        const std::size_t bytesBefore = t.toController() + t.fromController();
        const double wallMs = t.run(state, rtc ? RTCDownload : APDownload);
        const double wireMs = test::SimController::ByteMs *
                              static_cast<double>(t.toController() + t.fromController() - bytesBefore);
        state.counters["wall_ms"] = wallMs;
        state.counters["wire_ms"] = wireMs;
        state.counters["waits_ms"] = t.clock.prescribedMs;
        state.counters["ratio"] = wallMs / (wireMs + t.clock.prescribedMs);
        state.counters["acks"] = t.pty.count(rtc ? "r" : "o");
    }
}
BENCHMARK(OptionMemoryAtTheWirePace)->ArgName("ap")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
