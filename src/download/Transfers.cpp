#include "download/Transfers.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "download/ImageText.h"
#include "download/Progress.h"
#include "link/SerialLink.h"
#include "platform/Platform.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace pelix {

MemoryImagePaths& memoryImagePaths()
{
    static MemoryImagePaths paths;
    return paths;
}

namespace {

constexpr const char* kModule = "PelixMain";
constexpr const char* kCancelText = "Download Canceled. Click OK to return to Pelix";
// The longest wait for input in one pass of a receive loop, so that the
// loops sleep while the line is quiet and still see a byte at once.
constexpr int kInputWaitMs = 10;
constexpr std::string_view kComplete = "Complete";

bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

void box(const std::string& title, const std::string& text)
{
    prompts().messageBox({title, text, Buttons::OK, Icon::None, 0});
}

// An image file, created or truncated; written as received.
class ImageFile {
public:
    explicit ImageFile(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) { check(); }
    void write(std::string_view text)
    {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        check();
    }
    // Hands everything to the file; a transfer succeeds only after this.
    void finish()
    {
        out_.flush();
        check();
    }

private:
    void check()
    {
        if (!out_) throw SystemError(imageerror::kFileAccess, "Path/File access error");
    }

    std::ofstream out_;
};

// What the four transfers share: the step text and the system error box,
// the port, the tick timers, the progress window, the time-out and cancel
// tests, and the closing steps.
class Frame {
public:
    Frame(const char* procedure, const char* extra) : procedure_(procedure), extra_(extra) {}

    std::string step;
    std::int16_t result = 8;

    // Opens the port when it is closed; false when it cannot be used.
    bool openPort()
    {
        Declarations& s = store();
        s.PortError = false;
        if (!serialPortOpen()) OpenSerialPort();
        return !s.PortError && serialPortOpen();
    }

    void showProgress(const char* caption, int maximum)
    {
        ProgressWindow& p = progressWindow();
        p.show(caption, ProgressLabel::Downloading, true);
        p.setMaximum(maximum);
        p.setValue(0);
        shown_ = true;
        clock().pump();
    }

    // Starts the idle timer, and the total timer too when asked.
    void startTimers(bool total)
    {
        setSerialTimer(1, true);
        if (total) setSerialTimer(2, true);
        timers_ = total ? 2 : 1;
        store().UpdateCheckTimer = 0;
        store().UpdateCheckTimer2 = 0;
    }

    // The idle limit of 5 s and the total limit; true after the box.
    bool timedOut(const std::string& text, int totalLimit)
    {
        const Declarations& s = store();
        if (s.UpdateCheckTimer >= 5) {
            box("Serial Timeout", text);
            return true;
        }
        if (s.UpdateCheckTimer2 > totalLimit) {
            box("Serial 2 Timeout", text);
            return true;
        }
        return false;
    }

    // Escape pressed in the progress window: true after the cancel box.
    bool cancelled()
    {
        Declarations& s = store();
        if (!s.DownloadCancelled) return false;
        clock().sleep(100);
        box("Pelix", kCancelText);
        s.DownloadCancelled = false;
        return true;
    }

    void succeed()
    {
        store().UpdateCheckTimer = 0;
        store().UpdateCheckTimer2 = 0;
        result = 0;
    }

    void fail() { ShowSystemError(kModule, procedure_, step, extra_); }

    // The closing steps, each carried out whatever happened before. The
    // option transfers and the version query leave the controller locked.
    void close(bool sendLock)
    {
        Declarations& s = store();
        auto attempt = [](auto&& action) {
            try {
                action();
            } catch (...) {
            }
        };
        if (sendLock) attempt([&] { SendStr(s.Lock + s.Terminator + "\r"); });
        attempt([] { closeSerialPort(); });
        if (shown_) attempt([] { progressWindow().hide(); });
        s.UpdateCheckTimer = 0;
        s.UpdateCheckTimer2 = 0;
        for (int t = 1; t <= timers_; ++t) attempt([t] { setSerialTimer(t, false); });
        s.PortError = false;
    }

private:
    const char* procedure_;
    const char* extra_;
    bool shown_ = false;
    int timers_ = 0;
};

// The lines (or records) that begin in what arrives. The controller sends
// the next line when it is acknowledged, and a line comes in over several
// reads at the wire's pace: each line is acknowledged once, as soon as its
// first bytes are in, so that the next one follows it without a gap and no
// surplus acknowledgement crowds the line to the controller.
class LineStarts {
public:
    // How many lines begin in this text.
    int count(std::string_view text)
    {
        int n = 0;
        for (char c : text) {
            const bool end = c == '\r' || c == '\n';
            if (!end && !open_) ++n;
            open_ = !end;
        }
        return n;
    }
    // What arrives next begins a line of its own.
    void restart() { open_ = false; }

private:
    bool open_ = false;
};

std::string repeated(std::string_view text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// ---- The main memory -------------------------------------------------------------

// The lines of the main memory as they arrive in chunks.
class MainLines {
public:
    explicit MainLines(ImageFile& file) : file_(file) {}

    bool ended() const { return ended_ || count_ >= kMainTransferMaximum; }

    // Writes every complete line of the buffer up to the end of the data.
    void take(const std::string& chunk)
    {
        buffer_ += chunk;
        std::size_t start = 0;
        while (!ended()) {
            const std::size_t eol = buffer_.find_first_of("\r\n", start);
            if (eol == std::string::npos) break;
            const std::string_view line(buffer_.data() + start, eol - start);
            start = eol + 1;
            if (line.empty()) continue;  // the LF of a CR LF, or a blank line
            if (isEnd(line)) {
                ended_ = true;
                break;
            }
            file_.write(line);
            file_.write("\r\n");
            ++count_;
            if (count_ < kMainTransferMaximum) progressWindow().setValue(count_);
            store().UpdateCheckTimer = 0;
        }
        buffer_.erase(0, start);
        if (!ended_ && isEnd(buffer_)) ended_ = true;
    }

private:
    static bool isEnd(std::string_view text)
    {
        return text.find(kComplete) != std::string_view::npos || text.find('+') != std::string_view::npos;
    }

    ImageFile& file_;
    std::string buffer_;
    int count_ = -1;
    bool ended_ = false;
};

} // namespace

std::int16_t TarvokDownload()
{
    Frame f("TarvokDownload", "Error downloading settings from controller:");
    try {
        if (f.openPort()) {
            ImageFile image(memoryImagePaths().Memfile);
            f.showProgress("Downloading From Tarvok", kMainTransferMaximum);
            f.startTimers(true);
            f.step = "Flush buffer";
            SendStr("OK\r");
            clock().sleep(50);
            readInput();
            f.step = "Send eram query command";
            MainLines lines(image);
            LineStarts starts;
            SendStr("\r\r");
            clock().sleep(50);
            SendStr("1SendEram\r");
            clock().sleep(100);
            for (;;) {
                f.step = "Get buffer contents";
                const std::string chunk = readInput();
                f.step = "Test buffer contents for end of data";
                if (lines.ended()) {
                    image.finish();
                    f.succeed();
                    break;
                }
                clock().pump();
                if (f.timedOut("Data from the Tarvok did not successfully download. Please try again. Press OK to "
                               "continue.",
                               360))
                    break;
                if (!chunk.empty()) {
                    lines.take(chunk);
                    if (const int begun = starts.count(chunk)) SendStr(repeated("OK\r", begun));
                }
                if (f.cancelled()) break;
                if (chunk.empty()) serialPort().waitForInput(kInputWaitMs);
            }
        }
    } catch (...) {
        f.fail();
    }
    f.close(false);
    return f.result;
}

// ---- The option memories ------------------------------------------------------------

namespace {

// The points of an option transfer that set a step text.
enum Stage { OpenPort, OpenFile, SetTimers, Flush, Request, GetBuffer, TestEnd, TestTimer, TestTimer2, TestData,
             TestMinus, TestCancel, LoopEnd, StageCount };

// How the two option transfers differ.
struct OptionTransfer {
    const char* procedure;
    const char* extra;
    const char* caption;
    int maximum;
    const char* request;
    const char* ack;
    const char* timeoutText;
    // Chunks that are neither written nor acknowledged.
    bool (*dropped)(std::string_view chunk);
    bool drainBeforeRequest;
    int ackDelayMs;            // before the acknowledgement of the records begun in a read
    bool pumpBeforeAck;
    bool resendOnMinus;        // "-" or "Timeout": the request again
    int completeDelayMs;       // before "Complete" is appended
    int cycleWaitMs;
    const char* steps[StageCount];  // nullptr keeps the step text
};

bool rtcDropped(std::string_view c)
{
    return c.empty() || startsWith(c, "+SENDR") || startsWith(c, "+SendR") || startsWith(c, "T3C");
}

bool apDropped(std::string_view c) { return c.empty() || startsWith(c, "+SendA") || startsWith(c, "-"); }

const OptionTransfer kRTC{
    "RTCDownload", "Error in downloading RTC data from controller", "Downloading From RTC", kRTCTransferMaximum,
    "1SendRTCEram\r", "r\r",
    "Data from the RTC did not successfully download. Please try again. Press OK to continue.", rtcDropped,
    false, 100, false, true, 100, 100,
    {"open port", "open output file and set progress bar", "set timers", nullptr, "Send RTC eram query command",
     "Get buffer contents", "Test buffer contents for end of data", "test download timer", "test download timer2",
     "test buffer contents for data", "test for - or timeout", "test for cancel operation", "loop end"}};

const OptionTransfer kAP{
    "APDownload", "Error in downloading Autopatch data from controller", "Downloading From Autopatch",
    kAPTransferMaximum, "1SendAPEram\r", "o\r",
    "Data from the Nalto did not successfully download. Please try again. Press OK to continue.", apDropped,
    true, 0, true, false, 0, 250,
    {nullptr, nullptr, nullptr, "Flush buffer", "Send AP eram query command", "Get buffer contents",
     "Test buffer contents for end of data", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};

std::int16_t optionDownload(const OptionTransfer& t, const std::string& path)
{
    Frame f(t.procedure, t.extra);
    Declarations& s = store();
    auto at = [&](Stage stage) {
        if (t.steps[stage]) f.step = t.steps[stage];
    };
    try {
        at(OpenPort);
        if (f.openPort()) {
            at(OpenFile);
            ImageFile image(path);
            f.showProgress(t.caption, t.maximum);
            at(SetTimers);
            f.startTimers(true);
            at(Flush);
            if (t.drainBeforeRequest) drainInput();
            at(Request);
            SendStr(t.request);
            // The last characters written, so that a "Complete" split over
            // two chunks is still seen.
            std::string tail;
            int count = 0;
            LineStarts records;
            for (;;) {
                at(GetBuffer);
                const std::string chunk = readInput();
                at(TestEnd);
                const std::string seen = tail + chunk;
                const std::size_t end = seen.find(kComplete);
                if (end != std::string::npos) {
                    if (end >= tail.size()) {
                        // Records in front of "Complete" in the same chunk.
                        const std::string_view records = std::string_view(chunk).substr(0, end - tail.size());
                        if (!t.dropped(records)) image.write(records);
                        clock().sleep(t.completeDelayMs);
                        image.write(kComplete);
                    } else {
                        // The rest of a "Complete" begun in the last chunk.
                        image.write(std::string_view(chunk).substr(0, end + kComplete.size() - tail.size()));
                    }
                    image.finish();
                    f.succeed();
                    break;
                }
                clock().pump();
                at(TestTimer);
                if (s.UpdateCheckTimer < 5) at(TestTimer2);
                if (f.timedOut(t.timeoutText, 180)) break;
                at(TestData);
                if (!t.dropped(chunk)) {
                    image.write(chunk);
                    tail = seen.substr(seen.size() - std::min(seen.size(), kComplete.size() - 1));
                    // The rest of a record already acknowledged is written
                    // and keeps the transfer alive, but asks for nothing.
                    const int begun = records.count(chunk);
                    if (begun) clock().sleep(t.ackDelayMs);
                    s.UpdateCheckTimer = 0;
                    if (begun) {
                        count += begun;
                        if (t.pumpBeforeAck) clock().pump();
                        SendStr(repeated(t.ack, begun));
                        progressWindow().setValue(std::min(count, t.maximum));
                    }
                }
                at(TestMinus);
                if (t.resendOnMinus && (startsWith(chunk, "-") || chunk == "Timeout")) {
                    // Asked again, the controller starts its answer afresh.
                    SendStr(t.request);
                    records.restart();
                }
                at(TestCancel);
                if (f.cancelled()) break;
                at(LoopEnd);
                clock().sleep(t.cycleWaitMs);
            }
        }
    } catch (...) {
        f.fail();
    }
    f.close(true);
    return f.result;
}

} // namespace

std::int16_t RTCDownload() { return optionDownload(kRTC, memoryImagePaths().RTCMemfile); }

std::int16_t APDownload() { return optionDownload(kAP, memoryImagePaths().APMemfile); }

// ---- The firmware version ------------------------------------------------------------

std::int16_t VersionDownload()
{
    Frame f("VersionDownload", "Error in downloading version number");
    Declarations& s = store();
    try {
        f.step = "Proc Begin";
        s.FirmwareVersion.clear();
        f.step = "Open Port";
        if (f.openPort()) {
            f.step = "Send version query command";
            f.startTimers(false);
            SendStr("\r");
            SendStr("\r");
            // The answer to the lock text of the transfer before must not
            // pass for the version's "+".
            drainInput();
            SendStr("1GetVersion\r");
            clock().sleep(100);
            std::string reply;
            for (;;) {
                f.step = "Get buffer contents";
                reply += readInput();
                f.step = "Test buffer contents";
                const std::size_t plus = reply.find('+');
                if (plus != std::string::npos) {
                    std::string digits;
                    for (char c : reply.substr(0, plus))
                        if (c >= '0' && c <= '9') digits += c;
                    if (digits.empty()) {
                        // A "+" without a version before it is a late answer to
                        // what was sent before the query: the version follows.
                        reply.erase(0, plus + 1);
                        continue;
                    }
                    clock().sleep(100);
                    s.FirmwareVersion = digits;
                    f.result = 0;
                    break;
                }
                clock().pump();
                f.step = "Test download timer";
                if (s.UpdateCheckTimer >= 4) {
                    s.UpdateCheckTimer = 0;
                    break;
                }
                f.step = "ACK to controller";
                SendStr("OK\r");
                clock().sleep(100);
            }
        }
    } catch (...) {
        f.fail();
    }
    f.close(true);
    return f.result;
}

} // namespace pelix
