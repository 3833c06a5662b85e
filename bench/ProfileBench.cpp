// INI file access on a database-sized file: 3,000 keys in 30 sections.
// Reading every key once should cost about one parse of the file; a
// single-key write costs one copy of the document and one atomic write.

#include "platform/ProfileFiles.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pelix;

namespace {

constexpr int sections = 30;
constexpr int keysPerSection = 100;

struct BenchFile {
    std::string folder;
    std::string path;
    std::string bytes;

    BenchFile()
    {
        folder = bench::makeTempFolder("pelix-bench");
        path = folder + "/bench.dat";
        for (int s = 1; s <= sections; ++s) {
            bytes += "[Section" + std::to_string(s) + "]\r\n";
            for (int k = 1; k <= keysPerSection; ++k)
                bytes += "Key" + std::to_string(k) + "(" + std::to_string(s) + ")=" + std::to_string(s * 1000 + k) +
                         " 12 34 56\r\n";
        }
        reset();
    }
    ~BenchFile()
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The file as built, last changed an hour ago (a file opened in the
    // program is usually not seconds old).
    void reset(bool old = true)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        if (old) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
        profile::clearCache();
    }
};

BenchFile& file()
{
    static BenchFile f;
    return f;
}

void readAllKeys(benchmark::State& state, bool oldFile)
{
    BenchFile& f = file();
    f.reset(oldFile);
    for (auto _ : state) {
        profile::clearCache();  // every round starts with the parse
        for (int s = 1; s <= sections; ++s) {
            std::string section = "Section" + std::to_string(s);
            for (int k = 1; k <= keysPerSection; ++k)
                benchmark::DoNotOptimize(
                    profile::read(f.path, section, "Key" + std::to_string(k) + "(" + std::to_string(s) + ")"));
        }
    }
    state.SetItemsProcessed(state.iterations() * sections * keysPerSection);
}

// 3,000 reads of a file last changed long ago: one parse, then lookups.
void BM_Read3000Keys(benchmark::State& state) { readAllKeys(state, true); }
BENCHMARK(BM_Read3000Keys)->Unit(benchmark::kMillisecond);

// The same right after the file was written: for two seconds the file is
// read again at most once a tenth of a second, since file times are too
// coarse to show a change made within the same tick.
void BM_Read3000KeysOfAFreshFile(benchmark::State& state) { readAllKeys(state, false); }
BENCHMARK(BM_Read3000KeysOfAFreshFile)->Unit(benchmark::kMillisecond);

// The parse alone, for comparison.
void BM_ParseOnce(benchmark::State& state)
{
    BenchFile& f = file();
    for (auto _ : state) benchmark::DoNotOptimize(IniDocument::parse(f.bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_ParseOnce)->Unit(benchmark::kMillisecond);

// One key of the full file written (the file kept parsed between rounds).
void BM_WriteOneKey(benchmark::State& state)
{
    BenchFile& f = file();
    f.reset();
    int n = 0;
    for (auto _ : state) {
        if (!profile::write(f.path, "Section15", "Key50(15)", std::to_string(++n))) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMillisecond);

} // namespace

