// Setting the controller's clock and a Send NOW of all five access codes
// over the serial cable, against the in-process simulated controller paced
// at 19200 baud, side by side with the least time the link allows: every
// byte on the wire both ways, the sleeps the commands and the link
// prescribe (SerialDelay after each write, the commands' own pauses), and
// each reply taken as soon as it has fully arrived.
// The link's time runs on the virtual clock; the computer's own time (real
// elapsed) is added to it. Counter "ratio" = (link time + computer time) /
// least time (target: at most 1.05). The code command writes ten keys of
// the database file, each made durable on the disk before the next: run
// with the file on the disk and on a RAM disk to see that part apart.

#include "database/Store.h"
#include "editors/macro/ControllerCommands.h"
#include "lookups/Lookups.h"
#include "LinkTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace pelix;
using namespace pelix::test;
using namespace pelix::bench;

namespace {

void BM_SetClockSerial(benchmark::State& state)
{
    InitAllLookupTables();
    const std::vector<Run> runs = serialRuns(
        state, [](TestPlatform& tp) { tp.clock.setLocalTime({2025, 11, 9, 8, 4, 3}); }, [] { setControllerClock(); });
    LeastTime least;
    least.write("\r");  // the opener's
    least.pause(50);
    least.awaited("1*5101110925");
    least.write("\r");
    least.pause(100);
    least.awaited("1*5100080403");
    least.pause(100);
    report(state, runs, least.ms);
}

// range(0): 0 the database file in a folder on the disk (each key write is
// made durable before the next), 1 on a RAM disk (the link's part alone).
void BM_SendAllFiveCodesSerial(benchmark::State& state)
{
    InitAllLookupTables();
    TempDir dir;
    const std::string folder = state.range(0) == 1 ? "/dev/shm" : dir.path();
    const std::string datFile = folder + "/pelix_bench_codes.dat";
    const auto setup = [&](TestPlatform&) {
        Declarations& s = store();
        s.DatFilePath = datFile;
        std::remove(datFile.c_str());
        for (int p = 1; p <= 3; ++p) {
            s.NewPortUnlock(p) = "12345678";
            s.NewPortUnlockChanged(p) = true;
        }
        s.NewLock = "1234";
        s.NewTerminator = "C";
        s.NewLockChanged = s.NewTerminatorChanged = true;
    };
    const std::vector<Run> runs = serialRuns(state, setup, [&] {
        SendCodeChanges();
        if (store().Terminator != "C") state.SkipWithError("the codes were not all taken");
    });
    LeastTime least;
    least.write("\r");  // the opener's
    least.write("\r");
    least.pause(100);
    for (const char* c : {"1*900012345678", "2*900012345678", "3*900012345678", "1*90101234", "1*9020C"})
        least.awaited(c);
    report(state, runs, least.ms);
    std::remove(datFile.c_str());
}

} // namespace

BENCHMARK(BM_SetClockSerial)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendAllFiveCodesSerial)->Arg(0)->Arg(1)->Iterations(50)->Unit(benchmark::kMillisecond);
