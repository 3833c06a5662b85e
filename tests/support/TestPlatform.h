#pragma once
// Test implementations of the platform seams and the RAII that installs
// them. A test writes
//
//     pelix::test::TestPlatform tp;                 // seams installed
//     tp.prompts.expect("Save Database", Answer::No);
//     ... run the code ...
//
// and on leaving the scope the previous seams are back and every queued
// box that was not shown has failed the test. GUI-free: no Qt here.

#include "platform/Platform.h"
#include "support/ScriptedPrompts.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pelix::test {

// A unique folder under /tmp, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path()/name
    std::string file(const std::string& name) const;
    // Writes the bytes to path()/name and returns the full path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

// The whole content of a file ("" when it cannot be read).
std::string readFile(const std::string& path);

// Rewrites a file in place (same inode) and puts its old time back, as a
// program that keeps file times does.
void rewriteKeepingTime(const std::string& path, const std::string& bytes);

// What happens to the files of one folder, as the kernel reports it
// (inotify): how often a file was opened and how often a file was renamed
// into its name (an atomic replacement). Counts run from construction.
class FolderEvents {
public:
    explicit FolderEvents(const std::string& folder);
    ~FolderEvents();
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    int opened(const std::string& name);
    int replaced(const std::string& name);

private:
    void drain();
    int fd_ = -1;
    std::map<std::string, int> opened_;
    std::map<std::string, int> replaced_;
};

// Virtual time: sleep() advances the time at once, so a 10-second time-out
// costs no real second. pump() calls onPump (if set) so that a test can
// inject events (a reply arriving, a button pressed) in the middle of a
// polling loop.
//
// A loop that pumps forever without its exit condition ever coming true
// would hang the test: after maxPumps pumps (or when the virtual time passes
// maxVirtualMs) the clock fails the test and throws RunawayLoop.
class VirtualClock final : public Clock {
public:
    struct RunawayLoop {};

    void sleep(int ms) override;
    std::int64_t nowMs() override { return now_; }
    LocalTime localTime() override { return local_; }
    void pump() override;

    void advance(std::int64_t ms) { now_ += ms; }
    void setLocalTime(const LocalTime& t) { local_ = t; }

    std::function<void()> onPump;
    std::function<void(int ms)> onSleep;  // called after the time advanced
    // Called on every pump before onPump; TestPlatform delivers the timer
    // ticks through it.
    std::function<void()> deliverTicks;
    long pumps = 0;
    long sleeps = 0;
    std::int64_t sleptMs = 0;
    long maxPumps = 5'000'000;
    std::int64_t maxVirtualMs = 24LL * 3600 * 1000;

private:
    void checkRunaway();
    std::int64_t now_ = 0;
    LocalTime local_{2024, 3, 9, 14, 5, 7};
};

// The main window's two one-second timers on the clock seam's time (the
// virtual clock): an enabled timer ticks every 1000 ms from the moment it
// was enabled, and the ticks that are due are delivered by deliver(), which
// the virtual clock calls on every pump, each adding 1 to UpdateCheckTimer
// (timer 1) or UpdateCheckTimer2 (timer 2).
class TestTicks final : public Ticks {
public:
    void setEnabled(int timer, bool on) override;
    bool isEnabled(int timer) const override;
    void deliver();

    // "1 on", "1 off", "2 on", ... in order, with the virtual time of each.
    struct Event {
        std::int64_t ms;
        std::string what;
    };
    std::vector<Event> events;

private:
    bool enabled_[2] = {false, false};
    std::int64_t next_[2] = {0, 0};
};

class RecordingOptionMenus final : public OptionMenus {
public:
    void setChecked(const std::string& name, bool on) override { checked[name] = on; calls.push_back("check " + name + (on ? " 1" : " 0")); }
    void setEnabled(const std::string& name, bool on) override { enabled[name] = on; calls.push_back("enable " + name + (on ? " 1" : " 0")); }

    std::map<std::string, bool> checked;
    std::map<std::string, bool> enabled;
    std::vector<std::string> calls;  // "check mnuRTCyes 1", "enable mnuRTC 0", in order
};

// Thrown by FakeDesktop::terminate(). The real terminate() never returns;
// throwing keeps the code after the call from running, as it would in the
// program. It is not a std::exception, so handlers that catch
// std::exception do not stop it (a catch (...) would: avoid those around
// terminate()). Tests catch it with EXPECT_THROW(..., TerminateCalled).
struct TerminateCalled {
    int code;
};

class FakeDesktop final : public Desktop {
public:
    // The program folder is a fresh temporary folder.
    std::string programFolder() override { return folder.path(); }
    std::string programFolderProblem() override { return folderProblem; }
    // Shipped files are looked up in the program folder.
    std::string shippedFile(const std::string& name) override;
    bool openTextFile(const std::string& path) override { openedTextFiles.push_back(path); return openResult; }
    bool openHelp(const std::string& path) override { openedHelpFiles.push_back(path); return openResult; }
    [[noreturn]] void terminate(int code) override;

    TempDir folder;
    std::string folderProblem;
    bool openResult = true;
    std::vector<std::string> openedTextFiles;
    std::vector<std::string> openedHelpFiles;
    std::vector<int> terminateCodes;
};

class FakeSound final : public Sound {
public:
    struct Play {
        std::string path;                // empty for an image
        std::vector<std::uint8_t> image; // empty for a file
        bool synchronous;
    };
    bool playFile(const std::string& path, bool synchronous) override;
    bool playImage(const std::vector<std::uint8_t>& wav, bool synchronous) override;
    void stop() override { ++stops; }

    bool result = true;
    std::vector<Play> plays;
    int stops = 0;
    // Called on every play (after it was recorded), e.g. to advance a VirtualClock.
    std::function<void(const Play&)> onPlay;
};

// Installs all the test seams into platform() and puts back the previous
// ones when destroyed; also forgets the INI file cache so that every test
// reads its files anew.
class TestPlatform {
public:
    TestPlatform();
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    ScriptedPrompts prompts;
    VirtualClock clock;
    FakeDesktop desktop;
    FakeSound sound;
    RecordingOptionMenus menus;
    TestTicks ticks;

private:
    Platform saved_;
};

} // namespace pelix::test
