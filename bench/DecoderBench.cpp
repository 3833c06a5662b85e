// Decoding a full main memory image (4488 lines, the external EEPROM's
// region included) against a bare read of the same file split into lines
// and values, side by side in one run: the decode should stay within three
// times the bare read.

#include "BenchSupport.h"
#include "database/Store.h"
#include "download/LoadEram.h"
#include "lookups/Lookups.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using namespace pelix;

namespace {

// A busy image: every byte 1 to 200 (no erased memory, every list full,
// every token looked up), with counts that fit their fields.
struct Image {
    std::string folder;
    std::string path;
    bench::BenchDesktop* desktop = nullptr;

    Image()
    {
        folder = bench::makeTempFolder("pelix-erambench");
        desktop = new bench::BenchDesktop(folder);
        InitAllLookupTables();
        std::vector<int> bytes(kExtendedImageLines);
        for (int k = 0; k < kExtendedImageLines; ++k) bytes[static_cast<size_t>(k)] = 1 + (k * 37) % 200;
        for (int a = 0; a < 8; ++a) bytes[static_cast<size_t>(285 + 4 * a)] = 66;  // set points near 30
        for (int p = 0; p < 3; ++p) {
            bytes[static_cast<size_t>(3999 + 4 * p)] = 65;  // up-times near 10
            bytes[static_cast<size_t>(4011 + 4 * p)] = 0;   // key-up counts below 2^31
        }
        std::string text;
        for (int k = 0; k < kExtendedImageLines; ++k)
            text += std::to_string(k) + "," + std::to_string(bytes[static_cast<size_t>(k)]) + "\r\n";
        path = folder + "/download.mem";
        std::ofstream(path, std::ios::binary) << text;
    }
    ~Image() { fs::remove_all(folder); }

    void install() { platform().desktop = desktop; }
};

Image& image()
{
    static Image i;
    return i;
}

void BM_LoadEramFullImage(benchmark::State& state)
{
    image().install();
    store().AccessReply = "YES";
    // Every decode writes every item it holds: no clearing between runs.
    ClearAllData();
    for (auto _ : state) {
        if (LoadEram(image().path) != 0) state.SkipWithError("the image did not decode");
    }
}

// The floor: read the same file and split it into lines and values; gives
// the number of values.
size_t readAndSplit(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    size_t pos = 0, values = 0;
    while (pos < text.size()) {
        size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        std::string_view line(text.data() + pos, end - pos);
        std::string_view value = line.substr(line.find(',') + 1);
        benchmark::DoNotOptimize(value);
        values += !value.empty();
        pos = end + 1;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return values;
}

void BM_ReadAndSplitFullImage(benchmark::State& state)
{
    for (auto _ : state)
        if (readAndSplit(image().path) != static_cast<size_t>(kExtendedImageLines))
            state.SkipWithError("the image was not split");
}

// Both side by side, one after the other in every iteration, so that a
// busy machine slows both alike: the counter "ratio" is the decode's time
// over the bare read's.
void BM_LoadEramOverReadAndSplit(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    image().install();
    store().AccessReply = "YES";
    ClearAllData();
    Clock::duration decode{}, split{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(readAndSplit(image().path));
        const auto t1 = Clock::now();
        if (LoadEram(image().path) != 0) state.SkipWithError("the image did not decode");
        const auto t2 = Clock::now();
        split += t1 - t0;
        decode += t2 - t1;
    }
    state.counters["ratio"] = std::chrono::duration<double>(decode) / std::chrono::duration<double>(split);
}

} // namespace

// The machine is shared: compare the fastest of the repetitions too.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_ReadAndSplitFullImage)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_LoadEramFullImage)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
BENCHMARK(BM_LoadEramOverReadAndSplit)->Unit(benchmark::kMicrosecond);
