#pragma once
// The rig of the benchmarks that run the real Qt serial port against the
// simulated controller over a pseudo-terminal, paced at 19200 baud 8N1:
// COM1 mapped to the pty in a pelix.ini of a folder of its own, the given
// clock, serial port and prompts in the platform, a controller that answers
// without latency. On its end the port is closed and the platform and the
// store are as they were before.

#include "database/Store.h"
#include "link/SerialLink.h"
#include "platform/Platform.h"
#include "platform/QtClock.h"
#include "platform/QtSerial.h"
#include "support/SimPty.h"
#include "support/TestPlatform.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace pelix::bench {

// The one application of the benchmark run (offscreen), made by the first
// benchmark that needs one.
inline QApplication& ensureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "pelix_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return *new QApplication(argc, argv);
}

// Real time, with the waits the code prescribes added up: every sleep but
// those that `isPoll` calls the steps of a polling loop.
class CountingClock final : public Clock {
public:
    void sleep(int ms) override
    {
        if (!isPoll || !isPoll(ms)) prescribedMs += ms;
        inner_.sleep(ms);
    }
    std::int64_t nowMs() override { return inner_.nowMs(); }
    LocalTime localTime() override { return inner_.localTime(); }
    void pump() override { inner_.pump(); }

    std::function<bool(int ms)> isPoll;
    double prescribedMs = 0;

private:
    QtClock inner_;
};

// The Qt serial port, with the bytes read counted: the controller's side
// of the wire (what it received is the pty's receivedText()).
class CountingSerial final : public SerialPort {
public:
    bool open(int port, const std::string& device) override { return inner_.open(port, device); }
    std::string openError() const override { return inner_.openError(); }
    bool isOpen() const override { return inner_.isOpen(); }
    bool isLost() const override { return inner_.isLost(); }
    int portNumber() const override { return inner_.portNumber(); }
    bool write(const std::string& bytes) override { return inner_.write(bytes); }
    std::string readAll() override
    {
        std::string bytes = inner_.readAll();
        bytesRead += bytes.size();
        return bytes;
    }
    void waitForInput(int ms) override { inner_.waitForInput(ms); }
    void setDtr(bool on) override { inner_.setDtr(on); }
    void setRts(bool on) override { inner_.setRts(on); }
    void close() override { inner_.close(); }

    std::size_t bytesRead = 0;

private:
    QtSerial inner_;
};

class PtyRig {
public:
    PtyRig(Clock& clock, SerialPort& serial, Prompts* prompts = nullptr)
    {
        desktop.folder.write("pelix.ini", "[Ports]\r\nCOM1=" + pty.device() + "\r\n");
        platform().desktop = &desktop;
        platform().clock = &clock;
        platform().serial = &serial;
        if (prompts) platform().prompts = prompts;
        pty.withModel([](test::ControllerModel& m) { m.latencyMs = 0; });
    }
    ~PtyRig()
    {
        closeSerialPort();
        platform() = saved_;
        store() = Declarations{};
    }
    PtyRig(const PtyRig&) = delete;
    PtyRig& operator=(const PtyRig&) = delete;

    // False, with the run marked skipped, where no pty could be made.
    bool ready(benchmark::State& state)
    {
        if (!pty.device().empty()) return true;
        state.SkipWithError("no pseudo-terminal");
        return false;
    }

    test::PtyController pty{/*paced=*/true};
    test::FakeDesktop desktop;

private:
    Platform saved_ = platform();
};

} // namespace pelix::bench
