// Converting a database file against the plain cost of its bytes: one read,
// one parse, one serialize and one atomic write of the same file. The
// conversion reads and writes 108 keys on top of that and must stay within
// 1.2 times the plain cost. Both run side by side in every round, on the
// full test database and on one with ten times as many unknown keys; the
// counter "ratio" is conversion time over plain time. The five-second pause
// of the dialogue runs on a clock that does not wait.

#include "BenchSupport.h"
#include "converter/Converter.h"
#include "platform/Platform.h"
#include "platform/ProfileFiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pelix;

namespace {

// Chooses the file once, answers Yes to go on and No to another file.
class BenchPrompts final : public Prompts {
public:
    std::string chosen;
    bool offered = false;
    Answer messageBox(const MessageBoxSpec& box) override
    {
        return box.buttons == Buttons::YesNo && box.title != "Conversion Complete!" ? Answer::Yes : Answer::No;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const FileDialogSpec&) override
    {
        if (offered) return std::nullopt;
        offered = true;
        return chosen;
    }
    std::optional<std::string> saveFile(const FileDialogSpec&) override { return std::nullopt; }
    void beep() override {}
    void showNotice(const std::string&, const std::string&) override {}
    void hideNotice() override {}
};

class BenchClock final : public Clock {
public:
    void sleep(int) override {}
    std::int64_t nowMs() override { return 0; }
    LocalTime localTime() override { return {2024, 1, 1, 0, 0, 0}; }
    void pump() override {}
};

struct Files {
    std::string folder;
    std::string plain;   // the full database, marked as a file of the previous firmware
    std::string padded;  // the same with ten times as many unknown keys

    Files()
    {
        folder = bench::makeTempFolder("pelix-convbench");
        auto bytes = profile::readFileBytes(PELIX_FULL_DAT);
        if (!bytes) std::abort();
        const size_t at = bytes->find("Converted=800");
        if (at == std::string::npos) std::abort();
        bytes->replace(at, 13, "Converted=737");
        plain = folder + "/full.dat";
        profile::writeFileAtomically(plain, *bytes);

        padded = folder + "/padded.dat";
        profile::writeFileAtomically(padded, bench::withTenfoldUnknownKeys(*bytes, "kept by every conversion"));
    }
    ~Files()
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

Files& files()
{
    static Files f;
    return f;
}

double secondsOf(const std::chrono::steady_clock::duration& d)
{
    return std::chrono::duration<double>(d).count();
}

void convertAgainstPlainCost(benchmark::State& state, const std::string& chosen)
{
    BenchPrompts prompts;
    BenchClock clock;
    Platform saved = platform();
    platform().prompts = &prompts;
    platform().clock = &clock;
    prompts.chosen = chosen;
    const std::string copy = converter::ConvertedCopyPath(chosen);
    converter::ConverterState converterState;

    using Steady = std::chrono::steady_clock;
    Steady::duration plainTime{}, conversionTime{};
    for (auto _ : state) {
        auto t0 = Steady::now();
        {  // the document is freed within the time, as the conversion frees its own
            auto bytes = profile::readFileBytes(chosen);
            IniDocument doc = IniDocument::parse(*bytes);
            if (!profile::writeFileAtomically(copy, doc.serialize())) state.SkipWithError("plain write failed");
        }
        auto t1 = Steady::now();
        prompts.offered = false;
        converter::ConversionDialogue(converterState);
        auto t2 = Steady::now();
        plainTime += t1 - t0;
        conversionTime += t2 - t1;
    }
    if (!profile::readFileBytes(copy) || converterState.Macro(1).empty()) state.SkipWithError("no conversion");
    state.counters["plain_ms"] = 1000 * secondsOf(plainTime) / static_cast<double>(state.iterations());
    state.counters["convert_ms"] = 1000 * secondsOf(conversionTime) / static_cast<double>(state.iterations());
    state.counters["ratio"] = secondsOf(conversionTime) / secondsOf(plainTime);
    platform() = saved;
}

void BM_ConvertFull(benchmark::State& state) { convertAgainstPlainCost(state, files().plain); }
void BM_ConvertTenfoldUnknownKeys(benchmark::State& state) { convertAgainstPlainCost(state, files().padded); }

} // namespace

BENCHMARK(BM_ConvertFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertTenfoldUnknownKeys)->Unit(benchmark::kMillisecond);
