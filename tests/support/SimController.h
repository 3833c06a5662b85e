#pragma once
// The simulated controller that every test talking to the controller uses.
// It answers the serial protocol as the controller does:
//   - a bare carriage return: nothing;
//   - the access command ("1" and accessCode, "1706219848"): "YES" or "NO "
//     (accessReply, padded to three characters);
//   - "1*20990": "+";
//   - "1GetVersion": the five digits of firmwareVersion and "+";
//   - "1GetRTCVersion": rtcVersion ("5.1");
//   - the reset commands ("2*195055", "1*2*195055") and manual commands
//     ("999..."): nothing;
//   - any other command: "+" CR LF, or "G" for a command that
//     clockBoardCommand() accepts.
// Faults can be set per command text or for the n-th command received.
//
// ControllerModel is that behaviour alone (text in, timed replies out).
// Two transports carry it:
//   - SimController: an in-process port on the virtual clock (install a
//     TestPlatform first). It records every byte received with its time
//     and the DTR/RTS history, so push-to-talk keying is tested here:
//         TestPlatform tp;
//         SimController sim;                    // installed as serialPort()
//         sim.model.faultOn("1*2060", Fault::silence());
//         ... run the code ...
//         EXPECT_EQ(sim.model.commands(), (std::vector<std::string>{"1*2060", ...}));
//   - PtyController (SimPty.h): the same model behind a pseudo-terminal, for
//     end-to-end runs of the real serial port layer.

#include "platform/Platform.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pelix::test {

// What a command gets instead of its normal answer.
struct Fault {
    enum class Kind {
        Silence,          // no answer
        Reply,            // `text` instead of the answer ("-", "$", "B", "x+", ...)
        Split,            // `text` at once, `second` gapMs later (two reads)
        AckAfterResends,  // silent until the count-th resend, which is acknowledged
        Late,             // the normal answer (or `text`) only delayMs later
        PortGone,         // the device vanishes on this command
    };
    Kind kind = Kind::Silence;
    std::string text;
    std::string second;
    int count = 0;
    int delayMs = 0;

    static Fault make(Kind kind, std::string text = {}, std::string second = {}, int count = 0, int delayMs = 0)
    {
        Fault f;
        f.kind = kind;
        f.text = std::move(text);
        f.second = std::move(second);
        f.count = count;
        f.delayMs = delayMs;
        return f;
    }
    static Fault silence() { return make(Kind::Silence); }
    static Fault reply(std::string text) { return make(Kind::Reply, std::move(text)); }
    static Fault split(std::string first, std::string second, int gapMs = 30)
    {
        return make(Kind::Split, std::move(first), std::move(second), 0, gapMs);
    }
    static Fault ackAfterResends(int k) { return make(Kind::AckAfterResends, {}, {}, k); }
    static Fault late(int delayMs, std::string text = {}) { return make(Kind::Late, std::move(text), {}, 0, delayMs); }
    static Fault portGone() { return make(Kind::PortGone); }
};

class ControllerModel {
public:
    // One answer, due delayMs after the command's carriage return arrived.
    struct Reply {
        std::string text;
        std::int64_t delayMs = 0;
    };
    struct Outcome {
        std::vector<Reply> replies;
        bool portGone = false;
    };

    // Feeds received bytes; every complete command (up to CR) is answered.
    Outcome receive(const std::string& bytes);

    // ---- Configuration --------------------------------------------------
    std::string accessCode = "706219848";
    std::string accessReply = "YES";     // "YES" or "NO"
    std::string firmwareVersion = "80000";
    std::string rtcVersion = "5.1";
    // Commands answered "G" as the clock board does; none by default.
    std::function<bool(const std::string& command)> clockBoardCommand;
    int latencyMs = 2;  // from the command's CR to the answer

    // A fault for every reception of this exact command text.
    void faultOn(const std::string& command, Fault fault) { byText_[command] = std::move(fault); }
    // A fault for the n-th command received (1-based; bare CRs do not count).
    void faultOnNth(int n, Fault fault) { byNumber_[n] = std::move(fault); }
    void clearFaults();
    // Forgets the faults and every command received (a controller fresh
    // from power-up).
    void reset();

    // The normal answer to a command ("" for none).
    std::string answer(const std::string& command) const;

    // Every command received, without its CR, in order (bare CRs left out).
    const std::vector<std::string>& commands() const { return commands_; }
    // How many bare carriage returns arrived.
    int bareReturns() const { return bareReturns_; }

private:
    Outcome handle(const std::string& command);

    std::string partial_;
    std::vector<std::string> commands_;
    std::map<std::string, int> receptions_;
    int bareReturns_ = 0;
    std::map<std::string, Fault> byText_;
    std::map<int, Fault> byNumber_;
};

// The in-process transport: a serial port on virtual time. Constructing it
// installs it as the platform's serial port (a TestPlatform must already
// be installed); destroying it puts the previous one back.
class SimController final : public SerialPort {
public:
    SimController();
    ~SimController() override;
    SimController(const SimController&) = delete;
    SimController& operator=(const SimController&) = delete;

    ControllerModel model;

    // ---- Configuration -------------------------------------------------
    // Ports that fail to open, with the reason given ("no such device").
    std::map<int, std::string> openFailures;
    // Pace the bytes at 19200 baud 8N1 (10 bits a byte) both ways.
    bool paced = false;

    // Bytes that arrive unasked at the given virtual time (a stale "+").
    void inject(const std::string& bytes, std::int64_t atMs);
    void inject(const std::string& bytes) { inject(bytes, clockNow()); }
    // The device vanishes now.
    void loseDevice();

    // ---- What happened ---------------------------------------------------
    struct Received {
        std::int64_t ms;
        std::string bytes;  // one write
    };
    const std::vector<Received>& received() const { return received_; }
    // All bytes received, in order.
    std::string receivedText() const;
    // Port and line events with their virtual time: "open COM2", "DTR 1",
    // "RTS 0", "close", "lost". Opening raises both lines, as on Linux.
    struct LineEvent {
        std::int64_t ms;
        std::string what;
    };
    const std::vector<LineEvent>& lineEvents() const { return lines_; }
    // The events alone, joined by ", ".
    std::string lineHistory() const;
    bool dtr() const { return dtr_; }
    bool rts() const { return rts_; }
    int opens() const { return opens_; }
    void clearLogs();

    // ---- SerialPort ------------------------------------------------------
    bool open(int port, const std::string& device) override;
    std::string openError() const override { return error_; }
    bool isOpen() const override { return open_; }
    bool isLost() const override { return open_ && lost_; }
    int portNumber() const override { return number_; }
    bool write(const std::string& bytes) override;
    std::string readAll() override;
    // Advances the virtual clock to the next arrival, or by ms when none
    // comes sooner.
    void waitForInput(int ms) override;
    void setDtr(bool on) override;
    void setRts(bool on) override;
    void close() override;

    static constexpr double ByteMs = 10.0 * 1000.0 / 19200.0;

private:
    static std::int64_t clockNow();
    void line(const std::string& what);
    void schedule(const ControllerModel::Reply& reply, std::int64_t commandEndMs);

    struct Pending {
        std::int64_t atMs;
        std::string bytes;
    };
    std::vector<Pending> pending_;
    std::vector<Received> received_;
    std::vector<LineEvent> lines_;
    SerialPort* previous_ = nullptr;
    std::string error_;
    int number_ = 0;
    int opens_ = 0;
    bool open_ = false;
    bool lost_ = false;
    bool dtr_ = false;
    bool rts_ = false;
    double wireFreeMs_ = 0;  // when the line from the PC is free again (paced)
};

} // namespace pelix::test
