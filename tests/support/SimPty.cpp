#include "support/SimPty.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace pelix::test {

namespace {

std::chrono::microseconds wireTime(std::size_t bytes)
{
    return std::chrono::microseconds(static_cast<long long>(SimController::ByteMs * 1000.0 * static_cast<double>(bytes)));
}

} // namespace

PtyController::PtyController(bool paced) : paced_(paced)
{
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
    using Clock = std::chrono::steady_clock;
    char buffer[4096];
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
        // Wake for input, for the next answer that falls due, and at least
        // every millisecond to see stop() and hangUp().
        auto wait = std::chrono::nanoseconds(std::chrono::milliseconds(1));
        {
            std::lock_guard lock(mutex_);
            if (!outgoing_.empty())
                wait = std::clamp(std::chrono::nanoseconds(outgoing_.front().at - Clock::now()),
                                  std::chrono::nanoseconds(0), wait);
        }
        pollfd p{master_, POLLIN, 0};
        const timespec timeout{0, static_cast<long>(wait.count())};
        ::ppoll(&p, 1, &timeout, nullptr);
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        const TimePoint now = Clock::now();
        std::lock_guard lock(mutex_);
        if (n > 0) {
            const std::string bytes(buffer, static_cast<std::size_t>(n));
            received_ += bytes;
            TimePoint end = now;
            if (paced_) {
                lineFree_ = std::max(lineFree_, now) + wireTime(bytes.size());
                end = lineFree_;
            }
            for (const auto& r : model_.receive(bytes).replies) {
                TimePoint at = end + std::chrono::milliseconds(r.delayMs);
                if (paced_) at += wireTime(r.text.size());
                outgoing_.push_back({at, r.text});
            }
        }
        std::stable_sort(outgoing_.begin(), outgoing_.end(),
                         [](const Outgoing& a, const Outgoing& b) { return a.at < b.at; });
        while (!outgoing_.empty() && outgoing_.front().at <= now) {
            const std::string& out = outgoing_.front().bytes;
            if (::write(master_, out.data(), out.size()) < 0 && errno != EAGAIN) break;
            outgoing_.erase(outgoing_.begin());
        }
    }
}

} // namespace pelix::test
