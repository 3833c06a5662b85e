/*
 * Provides the seams and helpers for tests: a temporary folder removed on destruction, an inotify
 * counter of opens and renames in a folder, a virtual clock whose sleeps advance time at once,
 * timers whose ticks come due on that clock, and fakes that record desktop and sound calls.
 * TestPlatform swaps these into platform() and puts back the saved seams when destroyed. The
 * constructor sets deliverTicks, so each pump delivers due ticks before onPump runs. Both sleep
 * and pump end with a runaway check that throws RunawayLoop.
 */
#include "support/TestPlatform.h"

#include "database/Store.h"
#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pelix::test {

TempDir::TempDir()
{
    // mkdtemp rewrites the trailing six X's in place, so the template is copied into a writable,
    // null-terminated buffer.
    std::string tmpl = (fs::temp_directory_path() / "pelix-test-XXXXXX").string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = name.data();
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const
{
    return (fs::path(path_) / name).string();
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const
{
    std::string p = file(name);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed write only records a test failure; the path is still returned and the test goes on.
    if (!out) ADD_FAILURE() << "cannot write " << p;
    return p;
}

void rewriteKeepingTime(const std::string& path, const std::string& bytes)
{
    const auto time = fs::last_write_time(path);
    // Opening with in and out together keeps the same file and does not truncate it; the write
    // time read before is restored afterwards.
    std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out) << bytes;
    fs::last_write_time(path, time);
}

FolderEvents::FolderEvents(const std::string& folder)
{
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Close events are watched too, though not counted: the kernel merges
    // an event with an identical one right before it, and a close between
    // two opens keeps them apart.
    if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + folder);
}

FolderEvents::~FolderEvents()
{
    if (fd_ >= 0) ::close(fd_);
}

void FolderEvents::drain()
{
    // Aligned for inotify_event so each record can be read through a cast.
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        // The descriptor is non-blocking, so read fails once the queue is empty, which ends the
        // drain.
        if (n <= 0) return;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events with no name concern the watched folder itself and are skipped; close events
            // arrive here but match neither mask.
            if (e->len > 0) {
                const std::string name = e->name;
                if (e->mask & IN_OPEN) ++opened_[name];
                if (e->mask & IN_MOVED_TO) ++replaced_[name];
            }
            // Each record is the fixed header followed by len name bytes, so the next record
            // starts there.
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

int FolderEvents::opened(const std::string& name)
{
    drain();
    // operator[] inserts a zero for a name never seen, so an untouched file reads 0.
    return opened_[name];
}

int FolderEvents::replaced(const std::string& name)
{
    drain();
    return replaced_[name];
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::move(ss).str();
}

void VirtualClock::checkRunaway()
{
    // Either limit trips it: by default 5,000,000 pumps or more than 24 hours of virtual time.
    if (pumps > maxPumps || now_ > maxVirtualMs) {
        ADD_FAILURE() << "a loop ran away: " << pumps << " pumps, " << now_ << " ms of virtual time";
        throw RunawayLoop{};
    }
}

void VirtualClock::sleep(int ms)
{
    // Every call counts as a sleep, but only a positive ms moves time, so time never goes back.
    ++sleeps;
    if (ms > 0) {
        now_ += ms;
        sleptMs += ms;
    }
    if (onSleep) onSleep(ms);
    checkRunaway();
}

void VirtualClock::pump()
{
    ++pumps;
    // Ticks come first, so onPump already sees the counters for the time reached.
    if (deliverTicks) deliverTicks();
    if (onPump) onPump();
    checkRunaway();
}

std::string FakeDesktop::shippedFile(const std::string& name)
{
    std::error_code ec;
    const std::string path = folder.file(name);
    // An error from the check counts as absent and gives "".
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

void TestTicks::setEnabled(int timer, bool on)
{
    // Only timers 1 and 2 exist; other numbers are ignored and log nothing.
    if (timer != 1 && timer != 2) return;
    bool& enabled = enabled_[timer - 1];
    // Enabling an enabled timer keeps its phase and logs no event.
    if (on == enabled) return;
    enabled = on;
    // The first tick is due 1000 ms after enabling: enabled at 2500 ms, ticks fall at 3500, 4500,
    // and so on.
    if (on) next_[timer - 1] = pelix::clock().nowMs() + 1000;
    events.push_back({pelix::clock().nowMs(), std::to_string(timer) + (on ? " on" : " off")});
}

bool TestTicks::isEnabled(int timer) const { return (timer == 1 || timer == 2) && enabled_[timer - 1]; }

void TestTicks::deliver()
{
    for (int i = 0; i < 2; ++i) {
        // The loop catches up on every missed tick: with next at 3500 and the clock at 6200, three
        // ticks land and next becomes 6500.
        while (enabled_[i] && pelix::clock().nowMs() >= next_[i]) {
            next_[i] += 1000;
            ++(i == 0 ? store().UpdateCheckTimer : store().UpdateCheckTimer2);
        }
    }
}

void FakeDesktop::terminate(int code)
{
    terminateCodes.push_back(code);
    // The code is recorded before the throw, so it is kept even when a test catches the exception.
    throw TerminateCalled{code};
}

bool FakeSound::playFile(const std::string& path, bool synchronous)
{
    // Recorded before onPlay, so the callback gets its own entry as the last one.
    plays.push_back({path, {}, synchronous});
    if (onPlay) onPlay(plays.back());
    return result;
}

bool FakeSound::playImage(const std::vector<std::uint8_t>& wav, bool synchronous)
{
    plays.push_back({{}, wav, synchronous});
    if (onPlay) onPlay(plays.back());
    return result;
}

// saved_ copies the current seams before any is replaced.
TestPlatform::TestPlatform() : saved_(platform())
{
    Platform& p = platform();
    p.prompts = &prompts;
    p.clock = &clock;
    p.desktop = &desktop;
    p.sound = &sound;
    p.optionMenus = &menus;
    p.ticks = &ticks;
    clock.deliverTicks = [this] { ticks.deliver(); };
    // Clearing the profile cache keeps INI contents read by an earlier test from leaking in.
    profile::clearCache();
}

TestPlatform::~TestPlatform()
{
    // The previous seams come back first; then any prompt still queued fails the test.
    platform() = saved_;
    prompts.verify();
    profile::clearCache();
}

} // namespace pelix::test
