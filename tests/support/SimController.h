#pragma once
// The simulated controller that every test talking to the controller uses.
// It answers the serial protocol as the controller does:
//   - a bare carriage return: nothing;
//   - the access command ("1" and accessCode, "1706219848"): "YES" or "NO "
//     (accessReply, padded to three characters);
//   - "1*20990": "+";
//   - "1GetVersion": the five digits of firmwareVersion and "+";
//   - "1GetRTCVersion": rtcVersion ("5.1");
//   - "1GetTXStats": the transmit statistics, total time and key-ups of
//     ports 1 to 3 separated by "*", then CR LF; "p*212799" and "p*212999"
//     clear port p's total time and key-up count (and answer "+");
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
    // One answer, due delayMs after the command's carriage return arrived;
    // endByte is where that carriage return lies in the bytes received.
    struct Reply {
        std::string text;
        std::int64_t delayMs = 0;
        std::size_t endByte = 0;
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
    // The transmit statistics by port (index 0 is port 1): total time, as
    // the controller counts it with a fraction, and key-ups.
    std::string txTime[3] = {"0", "0", "0"};
    std::string txKeyups[3] = {"0", "0", "0"};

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

    // ---- The memories the download reads -----------------------------------
    // "1SendEram", "1SendRTCEram" and "1SendAPEram" start sending a memory:
    // its first chunk at the request, one more per acknowledgement ("OK",
    // "r" or "o"), the last being "Complete". An acknowledgement with no
    // memory being sent, or after the last chunk, gets no answer; nor does
    // the request again while its memory is being sent. Normally a chunk
    // is one line with CR LF; a form feed splits a chunk into pieces that
    // arrive PieceGapMs apart, in reads of their own (an echo before a
    // record).
    static constexpr std::int64_t PieceGapMs = 300;
    enum class Memory { Main, RTC, AP };
    std::vector<std::string> mainImage;   // "index,value" lines
    std::vector<std::string> rtcRecords;  // "T1..", "T2..", "T3.." records
    std::vector<std::string> apRecords;   // "RA..", "RT..", "RS..", "RR..", "RI.." records
    // The chunks of a memory in place of its lines (split lines, several
    // lines in one chunk, a late or missing "Complete", records the PC
    // drops, ...); clearFaults() forgets them.
    void setChunks(Memory memory, std::vector<std::string> chunks) { chunks_[memory] = std::move(chunks); }
    // The chunks a request for the memory sends.
    std::vector<std::string> chunksOf(Memory memory) const;
    // How many chunks of the memory have been sent.
    int chunksSent(Memory memory) const;
    // Abandons the memory being sent (the PC closed the port).
    void stopSending() { sending_.reset(); }

    // Every command received, without its CR, in order (bare CRs left out).
    const std::vector<std::string>& commands() const { return commands_; }
    // How many bare carriage returns arrived.
    int bareReturns() const { return bareReturns_; }
    // How many times this exact command arrived.
    int count(const std::string& command) const
    {
        auto it = receptions_.find(command);
        return it == receptions_.end() ? 0 : it->second;
    }

private:
    Outcome handle(const std::string& command);

    std::string partial_;
    std::vector<std::string> commands_;
    std::map<std::string, int> receptions_;
    int bareReturns_ = 0;
    std::map<std::string, Fault> byText_;
    std::map<int, Fault> byNumber_;

    // The download side.
    std::optional<std::string> memoryAnswer(const std::string& command);
    std::map<Memory, std::vector<std::string>> chunks_;
    struct Sending {
        Memory memory;
        std::vector<std::string> chunks;
        std::size_t next = 0;
    };
    std::optional<Sending> sending_;
    std::map<Memory, int> sent_;
};

// The two directions of the cable as the controller sees them, on a time
// in milliseconds that the transport keeps. The controller acts on a
// command once its carriage return has arrived, and answers latencyMs
// later; its answers leave one after another in the order it gave them
// (an answer never overtakes an earlier one). Paced at 19200 baud 8N1,
// every byte takes ByteMs in either direction: what the computer writes
// arrives byte by byte behind what it wrote before, and an answer comes
// out byte by byte, so that a line is read in pieces as on a real port.
class ControllerLine {
public:
    static constexpr double ByteMs = 10.0 * 1000.0 / 19200.0;

    bool paced = false;

    // Bytes the computer wrote at nowMs: the model hears them and its
    // answers are queued.
    ControllerModel::Outcome receive(ControllerModel& model, const std::string& bytes, double nowMs);
    // The answer bytes that have arrived by nowMs, in order.
    std::string take(double nowMs);
    // When the next answer byte arrives; +infinity when none is queued.
    double nextArrival() const;
    // Forgets the queued answers (the port was closed).
    void clear();

    // Bytes that crossed the cable each way (answers as they are taken).
    std::size_t bytesReceived = 0;
    std::size_t bytesSent = 0;

private:
    struct Answer {
        double dueMs;
        std::string bytes;
        double startMs = -1;  // when its first byte went out, once known
        std::size_t taken = 0;
    };
    double startOf(const Answer& a) const;
    std::vector<Answer> queue_;
    double inFreeMs_ = 0;   // the computer-to-controller line is free again
    double outFreeMs_ = 0;  // the controller's line is free again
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
    // The cable: its pacing and the bytes that crossed it.
    ControllerLine wire;
    // Pace the bytes at 19200 baud 8N1 (10 bits a byte) both ways.
    bool& paced = wire.paced;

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

    static constexpr double ByteMs = ControllerLine::ByteMs;

private:
    static std::int64_t clockNow();
    void line(const std::string& what);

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
};

} // namespace pelix::test
