// Loading and saving whole databases: the full test database as the writer
// saves it (initial identifiers under their older names, so that the load
// moves them and writes the file once) and as a load leaves it, the same
// with ten and a hundred times as many keys that the program does not know,
// and 5 MB of empty lines beside 5 MB of ordinary keys. bench/compare.py
// runs this and a standard INI parser on the same files and prints the
// ratios (see bench/README.md).
//
//   pelix_bench                          the timings
//   pelix_bench --peak-memory FILE       one load of a copy of FILE in this
//                                        process: its peak memory above the
//                                        program's baseline, and the file's size
//
// The loader's 100 ms wait runs on a counting clock here: it is counted,
// not slept.

#include "BenchSupport.h"
#include "database/Loader.h"
#include "database/Store.h"
#include "database/Writer.h"
#include "lookups/Lookups.h"
#include "platform/Platform.h"
#include "platform/ProfileFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pelix;

namespace {

using bench::BenchDesktop;

class CountingClock final : public Clock {
public:
    void sleep(int ms) override { sleptMs += ms; }
    std::int64_t nowMs() override { return sleptMs; }
    LocalTime localTime() override { return {2026, 1, 1, 12, 0, 0}; }
    void pump() override {}
    std::int64_t sleptMs = 0;
};

CountingClock benchClock;

void installPlatform(const std::string& folder)
{
    static BenchDesktop* desktop = nullptr;
    desktop = new BenchDesktop(folder);
    platform().desktop = desktop;
    platform().clock = &benchClock;
    InitAllLookupTables();
    store().ProgramVersion = "8.00";
    store().FirmwareFamily = "80";
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    if (!profile::writeFileAtomically(path, bytes)) std::abort();
}

std::string bytesOf(const std::string& path)
{
    auto bytes = profile::readFileBytes(path);
    if (!bytes) std::abort();
    return *bytes;
}

bool loadFile(const std::string& path)
{
    store().DatFilePath = path;
    FileLoad();
    return store().FileLoaded;
}

// Keys that no part of the program reads, kept by every save.
std::string unknownKeys(size_t count, size_t minBytes = 0)
{
    std::string block = "[Notes]\r\n";
    for (size_t i = 0; i < count || block.size() < minBytes; ++i)
        block += "Unknown" + std::to_string(i) + "=kept by every save " + std::to_string(i) + "\r\n";
    return block;
}

// A database file of the benchmark, made when a benchmark first needs it.
struct Variant {
    std::string name;
    std::string path;
    std::string saved;  // the bytes as the writer saves them
    bool moved = false; // loaded once before the timing: the identifiers moved
    std::string restore;  // written back before each load (outside the timing); empty: none

    void prepare()
    {
        if (!moved) restore = saved;
        if (fs::exists(path)) return;
        writeBytes(path, saved);
        if (moved) {
            if (!loadFile(path)) std::abort();
        } else {
            writeBytes(path + ".orig", saved);  // for the memory measure and the other parser
        }
        profile::clearCache();
    }
    std::int64_t size() const { return static_cast<std::int64_t>(fs::file_size(path)); }
};

struct Files {
    std::string folder;
    std::vector<Variant> loads;
    std::vector<Variant> writes;

    Files()
    {
        if (const char* dir = std::getenv("PELIX_BENCH_DIR")) {
            folder = dir;  // kept, for the other parser and later runs
            fs::create_directories(folder);
        } else {
            folder = bench::makeTempFolder("pelix-dbbench");
        }
        installPlatform(folder);

        const std::string full = bytesOf(PELIX_FULL_DAT);
        size_t keys = 0;
        for (char c : full) keys += c == '=';
        const std::string blankLines(5u << 20, '\r');
        const std::pair<const char*, std::string> saved[] = {
            {"full", full},
            {"tenfold", full + unknownKeys(keys * 10)},
            {"hundredfold", full + unknownKeys(keys * 100)},
            {"blank5mb", full + blankLines},
            {"keys5mb", full + unknownKeys(0, 5u << 20)},
        };
        for (const auto& [name, bytes] : saved) {
            const std::string base = folder + "/" + name;
            loads.push_back({std::string(name) + "/saved", base + "-saved.dat", bytes, false, {}});
            loads.push_back({std::string(name) + "/moved", base + "-moved.dat", bytes, true, {}});
            if (std::string(name).find("5mb") == std::string::npos)
                writes.push_back({name, base + "-write.dat", bytes, true, {}});
        }
    }
};

Files& files()
{
    static Files f;
    return f;
}

void load(benchmark::State& state, Variant* v)
{
    v->prepare();
    const std::int64_t size = v->restore.empty() ? v->size() : static_cast<std::int64_t>(v->restore.size());
    const std::int64_t sleptBefore = benchClock.sleptMs;
    for (auto _ : state) {
        state.PauseTiming();
        if (!v->restore.empty()) writeBytes(v->path, v->restore);
        profile::clearCache();  // a file being opened is not parsed yet
        state.ResumeTiming();
        if (!loadFile(v->path)) state.SkipWithError("the database did not load");
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["waited_ms"] =
        static_cast<double>(benchClock.sleptMs - sleptBefore) / static_cast<double>(state.iterations());
}

void save(benchmark::State& state, Variant* v)
{
    v->prepare();
    if (!loadFile(v->path)) state.SkipWithError("the database did not load");
    for (auto _ : state) {
        store().DataSaved = false;
        FileWrite();
        if (!store().DataSaved) state.SkipWithError("the database was not saved");
    }
    state.counters["bytes"] = static_cast<double>(v->size());
}

// Peak memory of one load, above what the program holds before it (all
// tables built, one small database loaded). The kernel's high-water mark is
// reset right before the load.
long statusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

int peakMemory(const std::string& source)
{
    const std::string folder = bench::makeTempFolder("pelix-membench");
    installPlatform(folder);
    const std::string path = folder + "/load.dat";
    {
        const std::string bytes = bytesOf(PELIX_FULL_DAT);
        writeBytes(path, bytes);
        if (!loadFile(path)) return 1;  // the baseline: one small load done
        fs::copy_file(source, path, fs::copy_options::overwrite_existing);
    }
    profile::clearCache();
    const auto size = fs::file_size(path);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long baseline = statusKb("VmRSS:");
    if (!loadFile(path)) return 1;
    const long peak = statusKb("VmHWM:");
    std::printf("{\"file_bytes\": %llu, \"baseline_kb\": %ld, \"peak_kb\": %ld}\n",
                static_cast<unsigned long long>(size), baseline, peak);
    fs::remove_all(folder);
    return 0;
}

void registerAll()
{
    for (Variant& v : files().loads)
        benchmark::RegisterBenchmark(("FileLoad/" + v.name).c_str(), load, &v)->Unit(benchmark::kMillisecond);
    for (Variant& v : files().writes)
        benchmark::RegisterBenchmark(("FileWrite/" + v.name).c_str(), save, &v)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--peak-memory") return peakMemory(argv[2]);
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
