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
#include "support/SimPty.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>

namespace pelix::bench {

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
