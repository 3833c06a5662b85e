/*
 * Gives each platform seam a fallback. Each accessor returns the object installed in platform(),
 * or, when that pointer is null, a headless object that answers with defaults, fails every open,
 * makes no sound and uses real time. The pointer is read on every call, so installing or clearing
 * a seam takes effect from the next call on. buttonAnswers maps a button set to its answers in
 * order, and the headless message box uses it to pick the default button's answer.
 */
#include "platform/Platform.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

namespace pelix {

namespace {

// Stand-ins used until a program or a test installs its own seams: no
// window, no sound, real time.
class HeadlessPrompts final : public Prompts {
public:
    Answer messageBox(const MessageBoxSpec& box) override
    {
        // defaultButton is taken as an index into the set's answers, and one past the end falls
        // back to the first, so an OK/Cancel box with default 2 answers OK.
        const auto& buttons = buttonAnswers(box.buttons);
        size_t i = static_cast<size_t>(box.defaultButton);
        return buttons[i < buttons.size() ? i : 0];
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const FileDialogSpec&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileDialogSpec&) override { return std::nullopt; }
    void beep() override {}
    void showNotice(const std::string&, const std::string&) override {}
    void hideNotice() override {}
};

class SystemClock final : public Clock {
public:
    void sleep(int ms) override
    {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    std::int64_t nowMs() override
    {
        using namespace std::chrono;
        // steady_clock is monotonic, so nowMs suits measuring intervals, but its zero point is
        // unspecified and is not the wall-clock time; localTime reads the calendar instead.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    LocalTime localTime() override
    {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        // localtime_r fills the caller's tm, so concurrent calls do not share the C library's
        // static buffer; the year and month are shifted to calendar numbers because tm_year counts
        // from 1900 and tm_mon from 0.
        localtime_r(&t, &tm);
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    void pump() override {}
};

class HeadlessDesktop final : public Desktop {
public:
    std::string programFolder() override
    {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // On Linux, /proc/self/exe links to the running executable; if it cannot be read, the
        // current directory "." is returned instead.
        return ec ? std::string(".") : exe.parent_path().string();
    }
    bool openTextFile(const std::string&) override { return false; }
    bool openHelp(const std::string&) override { return false; }
    void terminate(int code) override { std::exit(code); }
};

class SilentSound final : public Sound {
public:
    bool playFile(const std::string&, bool) override { return false; }
    bool playImage(const std::vector<std::uint8_t>&, bool) override { return false; }
    void stop() override {}
};

class NoOptionMenus final : public OptionMenus {
public:
    void setChecked(const std::string&, bool) override {}
    void setEnabled(const std::string&, bool) override {}
};

// No serial layer: every open fails.
class NoSerialPort final : public SerialPort {
public:
    bool open(int, const std::string& device) override
    {
        error_ = device + ": no serial port layer is installed";
        return false;
    }
    std::string openError() const override { return error_; }
    bool isOpen() const override { return false; }
    bool isLost() const override { return false; }
    int portNumber() const override { return 0; }
    bool write(const std::string&) override { return false; }
    std::string readAll() override { return {}; }
    void setDtr(bool) override {}
    void setRts(bool) override {}
    void close() override {}

private:
    std::string error_;
};

// No window timers: nothing ticks.
class NoTicks final : public Ticks {
public:
    void setEnabled(int timer, bool on) override
    {
        // Only timers 1 and 2 are remembered; other numbers are ignored when set and read as
        // disabled.
        if (timer == 1 || timer == 2) enabled_[timer - 1] = on;
    }
    bool isEnabled(int timer) const override { return (timer == 1 || timer == 2) && enabled_[timer - 1]; }

private:
    bool enabled_[2] = {false, false};
};

template <class Seam, class Fallback>
Seam& seamOr(Seam* installed)
{
    // Each Seam/Fallback pair has its own static, built the first time this function runs for that
    // pair, even if a seam is installed at that moment.
    static Fallback fallback;
    return installed ? *installed : fallback;
}

} // namespace

// Waiting goes through clock(), so an installed test clock controls how long the port waits.
void SerialPort::waitForInput(int ms) { clock().sleep(ms); }

const std::vector<Answer>& buttonAnswers(Buttons buttons)
{
    static const std::vector<std::vector<Answer>> order = {
        {Answer::OK},
        {Answer::OK, Answer::Cancel},
        {Answer::Yes, Answer::No},
        {Answer::Yes, Answer::No, Answer::Cancel},
        {Answer::Retry, Answer::Cancel},
        {Answer::Abort, Answer::Retry, Answer::Ignore},
    };
    size_t i = static_cast<size_t>(buttons);
    // A Buttons value is used as the row index; a value out of range gets the OK-only row.
    return order[i < order.size() ? i : 0];
}

Platform& platform()
{
    static Platform p;
    return p;
}

Prompts& prompts() { return seamOr<Prompts, HeadlessPrompts>(platform().prompts); }
Clock& clock() { return seamOr<Clock, SystemClock>(platform().clock); }
Desktop& desktop() { return seamOr<Desktop, HeadlessDesktop>(platform().desktop); }
Sound& sound() { return seamOr<Sound, SilentSound>(platform().sound); }
OptionMenus& optionMenus() { return seamOr<OptionMenus, NoOptionMenus>(platform().optionMenus); }
SerialPort& serialPort() { return seamOr<SerialPort, NoSerialPort>(platform().serial); }
Ticks& ticks() { return seamOr<Ticks, NoTicks>(platform().ticks); }

} // namespace pelix
