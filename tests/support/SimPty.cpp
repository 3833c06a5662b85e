#include "support/SimPty.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace pelix::test {

PtyController::PtyController(bool paced)
{
    line_.paced = paced;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0) return;
    termios t{};
    if (::tcgetattr(slave, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
    }
    slaveKeep_ = slave;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    device_ = name;
    thread_ = std::thread([this] { serve(); });
}

PtyController::~PtyController()
{
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (master_ >= 0) ::close(master_);
    if (slaveKeep_ >= 0) ::close(slaveKeep_);
}

void PtyController::withModel(const std::function<void(ControllerModel&)>& f)
{
    std::lock_guard lock(mutex_);
    f(model_);
}

std::vector<std::string> PtyController::commands()
{
    std::lock_guard lock(mutex_);
    return model_.commands();
}

std::vector<std::string> PtyController::commandsEndingWith(const std::string& last)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        std::vector<std::string> c = commands();
        if ((!c.empty() && c.back() == last) || std::chrono::steady_clock::now() > until) return c;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string PtyController::receivedText()
{
    std::lock_guard lock(mutex_);
    return received_;
}

int PtyController::count(const std::string& command)
{
    std::lock_guard lock(mutex_);
    return model_.count(command);
}

double PtyController::nowMs() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin_).count();
}

void PtyController::hangUp()
{
    // Back only once the serving thread has closed both sides, so that the
    // program's next write or read meets a device that is already gone, however
    // late the thread gets to run on a busy machine.
    hungUp_ = true;
    if (thread_.joinable()) thread_.join();
}

void PtyController::serve()
{
    char buffer[4096];
    std::string unwritten;  // answer bytes the pty would not take yet
    while (!stop_) {
        if (hungUp_) {
            // Closing both sides we hold makes the program's side fail as an
            // unplugged adapter does.
            std::lock_guard lock(mutex_);
            if (master_ >= 0) ::close(master_);
            if (slaveKeep_ >= 0) ::close(slaveKeep_);
            master_ = slaveKeep_ = -1;
            return;
        }
        // Wake for input, for the next answer byte that falls due, and at
        // least every millisecond to see stop() and hangUp().
        double waitMs = 1.0;
        {
            std::lock_guard lock(mutex_);
            waitMs = std::clamp(line_.nextArrival() - nowMs(), 0.0, waitMs);
        }
        pollfd p{master_, POLLIN, 0};
        const timespec timeout{0, static_cast<long>(waitMs * 1e6)};
        ::ppoll(&p, 1, &timeout, nullptr);
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        std::lock_guard lock(mutex_);
        const double now = nowMs();
        if (n > 0) {
            const std::string bytes(buffer, static_cast<std::size_t>(n));
            received_ += bytes;
            line_.receive(model_, bytes, now);
        }
        unwritten += line_.take(now);
        if (!unwritten.empty()) {
            const ssize_t w = ::write(master_, unwritten.data(), unwritten.size());
            if (w > 0) unwritten.erase(0, static_cast<std::size_t>(w));
        }
    }
}

} // namespace pelix::test
