#pragma once
// The simulated controller behind a pseudo-terminal, for end-to-end runs of
// the real serial port layer (QSerialPort). A thread of its own serves the
// master side in real time; the program opens the slave device:
//     PtyController pty;                       // pty.device(): "/dev/pts/7"
//     pty.withModel([](ControllerModel& m) { m.faultOn("1*2060", Fault::silence()); });
//     ... map COM1 to pty.device() in pelix.ini and run the code ...
// A pty has no modem lines: push-to-talk keying is tested on SimController.
// With `paced` every byte takes the wire time of 19200 baud 8N1 in either
// direction (ControllerLine): the controller acts on a command once its
// last byte has crossed, and its answers come out byte by byte.

#include "support/SimController.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelix::test {

class PtyController {
public:
    explicit PtyController(bool paced = false);
    ~PtyController();
    PtyController(const PtyController&) = delete;
    PtyController& operator=(const PtyController&) = delete;

    // The slave device to open, "" when no pty could be made.
    const std::string& device() const { return device_; }

    // Runs f on the model under the controller's lock (to set faults, read
    // the commands received).
    void withModel(const std::function<void(ControllerModel&)>& f);
    std::vector<std::string> commands();
    // The commands once `last` has come in (at most two seconds later): what
    // the program wrote without waiting for an answer may still be on its way.
    std::vector<std::string> commandsEndingWith(const std::string& last);
    // Everything received so far.
    std::string receivedText();
    // How many times this exact command arrived.
    int count(const std::string& command);

    // The device vanishes: the master side is closed for good before this
    // returns.
    void hangUp();

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    void serve();
    double nowMs() const;

    std::string device_;
    int master_ = -1;
    int slaveKeep_ = -1;  // keeps the pty usable while the program has it closed
    std::mutex mutex_;
    ControllerModel model_;
    ControllerLine line_;
    std::string received_;
    const TimePoint origin_ = std::chrono::steady_clock::now();
    std::atomic<bool> stop_{false};
    std::atomic<bool> hungUp_{false};
    std::thread thread_;
};

} // namespace pelix::test
