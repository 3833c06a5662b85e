// Loading and saving a whole database: the full test database (every
// option on, every key present), and the same with ten times as many keys
// that the program does not know. Both must grow linearly with the file.

#include "BenchSupport.h"
#include "database/Loader.h"
#include "database/Store.h"
#include "database/Writer.h"
#include "lookups/Lookups.h"
#include "platform/Platform.h"
#include "platform/ProfileFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pelix;

namespace {

using bench::BenchDesktop;

struct Database {
    std::string folder;
    std::string plain;    // the full database
    std::string padded;   // the same with ten times as many unknown keys
    BenchDesktop* desktop = nullptr;

    Database()
    {
        // The load report goes into a folder of our own.
        folder = bench::makeTempFolder("pelix-dbbench");
        desktop = new BenchDesktop(folder);
        platform().desktop = desktop;
        InitAllLookupTables();
        store().ProgramVersion = "8.00";
        store().FirmwareFamily = "80";

        auto bytes = profile::readFileBytes(PELIX_FULL_DAT);
        if (!bytes) std::abort();
        plain = folder + "/full.dat";
        profile::writeFileAtomically(plain, *bytes);

        size_t keys = 0;
        for (char c : *bytes) keys += c == '=';
        std::string extra = "[Notes]\r\n";
        for (size_t i = 0; i < keys * 10; ++i)
            extra += "Unknown" + std::to_string(i) + "=kept by every save " + std::to_string(i) + "\r\n";
        padded = folder + "/padded.dat";
        profile::writeFileAtomically(padded, *bytes + extra);
    }
};

Database& database()
{
    static Database db;
    return db;
}

void load(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        store().DatFilePath = path;
        FileLoad();
        if (!store().FileLoaded) state.SkipWithError("the database did not load");
    }
}

void save(benchmark::State& state, const std::string& path)
{
    store().DatFilePath = path;
    FileLoad();
    for (auto _ : state) {
        store().DataSaved = false;
        FileWrite();
        if (!store().DataSaved) state.SkipWithError("the database was not saved");
    }
}

void BM_FileLoadFull(benchmark::State& state) { load(state, database().plain); }
void BM_FileLoadTenfoldUnknownKeys(benchmark::State& state) { load(state, database().padded); }
void BM_FileWriteFull(benchmark::State& state) { save(state, database().plain); }
void BM_FileWriteTenfoldUnknownKeys(benchmark::State& state) { save(state, database().padded); }

} // namespace

BENCHMARK(BM_FileLoadFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileLoadTenfoldUnknownKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileWriteFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileWriteTenfoldUnknownKeys)->Unit(benchmark::kMillisecond);
