// The download's memory transfers against the simulated controller, paced
// at 19200 baud 8N1 (10 bits a byte, 1920 bytes a second each way) in real
// time. The controller runs in a thread on the far end of a socket pair;
// the transfer reads its end through a serial port of this file that waits
// with poll(), as the Qt port waits in waitForReadyRead.
//
// Reported per run:
//   wall_ratio  wall time / (wire time + the fixed waits of the transfer +
//               SerialDelay per write); the fixed waits are 200 ms for the
//               main memory, the per-record waits for the options
//   cpu_ratio   CPU time of the transferring thread / wall time
// BM_MainMemoryFloor runs a PC side that does nothing but acknowledge: its
// wall_ratio, beside the main transfer's in the same run, shows how much of
// the excess is the line and the scheduler's rather than the transfer's.

#include "BenchSupport.h"
#include "database/Store.h"
#include "download/Transfers.h"
#include "platform/Platform.h"
#include "support/SimController.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace pelix;
using Memory = test::ControllerModel::Memory;
using Clk = std::chrono::steady_clock;

namespace {

constexpr double kByteSeconds = 10.0 / 19200.0;

// When the PC last handed bytes to the line: a UART starts sending them at
// once, so the controller counts their wire time from here, not from when
// its thread woke up.
std::atomic<Clk::rep> lastWrite{0};

// The PC's end of the line.
class SocketPort final : public SerialPort {
public:
    explicit SocketPort(int fd) : fd_(fd) {}
    bool open(int port, const std::string&) override
    {
        number_ = port;
        open_ = true;
        return true;
    }
    std::string openError() const override { return {}; }
    bool isOpen() const override { return open_; }
    bool isLost() const override { return false; }
    int portNumber() const override { return number_; }
    bool write(const std::string& bytes) override
    {
        sent += bytes.size();
        ++writes;
        lastWrite = Clk::now().time_since_epoch().count();
        return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    std::string readAll() override
    {
        std::string out;
        char buf[4096];
        while (waitForInputRaw(0)) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        received += out.size();
        return out;
    }
    void waitForInput(int ms) override { waitForInputRaw(ms); }
    void setDtr(bool) override {}
    void setRts(bool) override {}
    void close() override { open_ = false; }

    std::size_t sent = 0;
    std::size_t received = 0;
    std::size_t writes = 0;

private:
    bool waitForInputRaw(int ms)
    {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0 && (p.revents & POLLIN);
    }
    int fd_;
    int number_ = 0;
    bool open_ = false;
};

// The controller's end: the model's answers, each sent once the command and
// the answer itself would have crossed the paced line.
class PacedController {
public:
    explicit PacedController(int fd) : fd_(fd) { model.latencyMs = 0; }
    ~PacedController() { stop(); }
    void start() { thread_ = std::thread([this] { run(); }); }
    void stop()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    test::ControllerModel model;

private:
    void run()
    {
        // The controller answers on time, to the microsecond: what the run
        // measures beyond the ideal is the PC side's.
        ::prctl(PR_SET_TIMERSLACK, 1UL);
        auto lineFree = Clk::now();
        char buf[4096];
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0) continue;
            const auto arrived = Clk::time_point(Clk::duration(lastWrite.load()));
            // The command's bytes crossing to the controller.
            lineFree = std::max(lineFree, arrived) + bytesTime(static_cast<std::size_t>(n));
            for (const auto& reply : model.receive(std::string(buf, static_cast<std::size_t>(n))).replies) {
                lineFree += bytesTime(reply.text.size());
                std::this_thread::sleep_until(lineFree);
                if (::write(fd_, reply.text.data(), reply.text.size()) < 0) return;
            }
        }
    }
    static Clk::duration bytesTime(std::size_t n)
    {
        return std::chrono::duration_cast<Clk::duration>(std::chrono::duration<double>(kByteSeconds * n));
    }
    int fd_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

std::vector<std::string> mainLines(int n)
{
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(std::to_string(i) + "," + std::to_string(i * 7 % 256));
    return lines;
}

std::vector<std::string> apRecords(int n)
{
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i) {
        char slot[16];
        std::snprintf(slot, sizeof slot, "%03d", (i - 1) % 200 + 1);
        r.push_back(std::string(i <= 200 ? "RA" : "RT") + slot + "5551234");
    }
    return r;
}

std::vector<std::string> rtcRecords(int n)
{
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i) {
        char index[16];
        std::snprintf(index, sizeof index, "%02d", i);
        r.push_back(std::string("T1") + index + "14652008" + "11");
    }
    return r;
}

// The least a PC can do with the main memory on this line: ask, and answer
// every chunk with "OK" the moment it arrives, until "Complete". Its ratio
// is what the line and the two threads cost, the floor of the transfer's.
int floorTransfer()
{
    SerialPort& port = serialPort();
    port.write("1SendEram\r");
    std::string seen;
    while (seen.find("Complete") == std::string::npos) {
        port.waitForInput(10);
        const std::string chunk = port.readAll();
        if (chunk.empty()) continue;
        seen = seen.substr(seen.size() < 8 ? 0 : seen.size() - 8) + chunk;
        port.write("OK\r");
    }
    return 0;
}

// One transfer over the paced line (the floor instead when asked).
void runTransfer(benchmark::State& state, Memory memory, int count, bool floor = false)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
        state.SkipWithError("no socket pair");
        return;
    }
    const std::string folder = bench::makeTempFolder("pelix-transferbench");
    MemoryImagePaths& paths = memoryImagePaths();
    paths.Memfile = folder + "/download.mem";
    paths.RTCMemfile = folder + "/rtcdownload.mem";
    paths.APMemfile = folder + "/apdownload.mem";

    for (auto _ : state) {
        store() = Declarations{};
        store().ComPort = 1;
        store().Lock = "1234";
        store().Terminator = "#";
        SocketPort port(fds[0]);
        SerialPort* previous = platform().serial;
        platform().serial = &port;
        PacedController controller(fds[1]);
        if (memory == Memory::Main) controller.model.mainImage = mainLines(count);
        if (memory == Memory::RTC) controller.model.rtcRecords = rtcRecords(count);
        if (memory == Memory::AP) controller.model.apRecords = apRecords(count);
        controller.start();

        const auto start = Clk::now();
        const double cpuStart = threadCpuSeconds();
        const int result = floor                    ? floorTransfer()
                           : memory == Memory::Main ? TarvokDownload()
                           : memory == Memory::RTC ? RTCDownload()
                                                   : APDownload();
        const double cpu = threadCpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(Clk::now() - start).count();
        controller.stop();
        platform().serial = previous;
        if (result != 0) state.SkipWithError("the transfer failed");

        // The Part's waits: 50 + 50 + 100 ms for the main memory; per
        // record 100 + 100 ms (RTC) or 250 ms (autopatch), and 100 ms
        // before "Complete" (RTC).
        double fixed = floor ? 0.0 : 0.2;
        if (memory == Memory::RTC) fixed = count * 0.2 + 0.1;
        if (memory == Memory::AP) fixed = count * 0.25;
        const double wire = (port.sent + port.received) * kByteSeconds;
        const double ideal = wire + fixed + port.writes * store().SerialDelay / 1000.0;
        state.SetIterationTime(wall);
        state.counters["wall_ratio"] = wall / ideal;
        state.counters["cpu_ratio"] = cpu / wall;
        state.counters["ideal_s"] = ideal;
    }
    ::close(fds[0]);
    ::close(fds[1]);
    std::filesystem::remove_all(folder);
}

void BM_MainMemory(benchmark::State& state) { runTransfer(state, Memory::Main, static_cast<int>(state.range(0))); }
void BM_MainMemoryFloor(benchmark::State& state)
{
    runTransfer(state, Memory::Main, static_cast<int>(state.range(0)), true);
}
void BM_RTCMemory(benchmark::State& state) { runTransfer(state, Memory::RTC, static_cast<int>(state.range(0))); }
void BM_APMemory(benchmark::State& state) { runTransfer(state, Memory::AP, static_cast<int>(state.range(0))); }

} // namespace

BENCHMARK(BM_MainMemoryFloor)->Arg(4054)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_MainMemory)->Arg(4054)->Arg(4488)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RTCMemory)->Arg(30)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_APMemory)->Arg(300)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
