// A complete serial upload of the full test database (every option, 168
// DVR rows) from the Upload command through the controller's reset, with
// the upload window offscreen, against the simulated controller over a
// pseudo-terminal paced at 19200 baud 8N1. The wall time is set against
// what it must take at the least (ratio, budget 1.05):
//   - the wire: every byte to the controller and every byte back;
//   - the waits the upload prescribes: every sleep outside a reply poll
//     (sleeps while the reply-wait timer runs are polls when they are the
//     10 ms or 50 ms steps of a poll);
//   - one 10 ms poll per awaited command.

#include "PtyBench.h"
#include "database/Loader.h"
#include "database/Store.h"
#include "link/SerialLink.h"
#include "link/ui/UpdateDialog.h"
#include "link/ui/UploadCommandQt.h"
#include "platform/Platform.h"
#include "support/ScriptedPrompts.h"
#include "support/SimPty.h"
#include "support/TestPlatform.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pelix;

namespace {

constexpr double PollMs = 10.0;

// The reply-wait timer's state, and nothing else: no main window ticks here.
class TimerState final : public Ticks {
public:
    void setEnabled(int timer, bool on) override { enabled_[timer == 2 ? 1 : 0] = on; }
    bool isEnabled(int timer) const override { return enabled_[timer == 2 ? 1 : 0]; }

private:
    bool enabled_[2] = {false, false};
};

void CompleteUploadFromTheCommandOverPty(benchmark::State& state)
{
    bench::ensureApplication();
    test::ScriptedPrompts prompts;
    prompts.setLenient(true, Answer::Yes);  // Send Complete Configuration: Yes
    TimerState ticks;
    bench::CountingClock clock;
    // Sleeps while the reply-wait timer runs are polls when they are the
    // 10 ms or 50 ms steps of a poll.
    clock.isPoll = [&ticks](int ms) { return ticks.isEnabled(1) && (ms == 10 || ms == 50); };
    bench::CountingSerial serial;
    bench::PtyRig rig(clock, serial, &prompts);
    if (!rig.ready(state)) return;
    platform().ticks = &ticks;
    test::PtyController& pty = rig.pty;
    const std::string dat = rig.desktop.folder.write("full.dat", test::readFile(PELIX_FULL_DAT));

    store() = Declarations{};
    store().ProgramVersion = "8.00";
    store().FirmwareFamily = "80";
    store().DatFilePath = dat;
    FileLoad();
    store().ComPort = 1;
    store().SerialDelay = 0;

    for (auto _ : state) {
        pty.withModel([](test::ControllerModel& m) { m.reset(); });
        clock.prescribedMs = 0;
        serial.bytesRead = 0;
        // The window opens after the handshake: its button is pressed once
        // it is up (the handshake's own pumps run this timer before that).
        QTimer presser;
        QObject::connect(&presser, &QTimer::timeout, [&presser] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<UpdateDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                presser.stop();
                dialog->findChild<QPushButton*>("Complete")->click();
                return;
            }
        });
        presser.start(20);
        const auto start = std::chrono::steady_clock::now();
        mnuTarvokUpload_Click();
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

        const std::vector<std::string> commands = pty.commands();
        const auto unawaited = std::count_if(commands.begin(), commands.end(), [](const std::string& c) {
            return c == "1*20990" || c == "1*2*195055" || c == ResetCommand;
        });
        const double awaited = static_cast<double>(commands.size()) - static_cast<double>(unawaited);
        const double wireMs =
            static_cast<double>(pty.receivedText().size() + serial.bytesRead) * test::SimController::ByteMs;
        const double budgetMs = wireMs + clock.prescribedMs + PollMs * awaited;
        const bool reset = !commands.empty() && commands.back() == ResetCommand;
        state.counters["reset_sent"] = reset ? 1 : 0;
        state.counters["commands"] = static_cast<double>(commands.size());
        state.counters["wall_ms"] = wallMs;
        state.counters["wire_ms"] = wireMs;
        state.counters["waits_ms"] = clock.prescribedMs;
        state.counters["polls_ms"] = PollMs * awaited;
        state.counters["budget_ms"] = budgetMs;
        state.counters["ratio"] = wallMs / budgetMs;
    }
}
BENCHMARK(CompleteUploadFromTheCommandOverPty)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
