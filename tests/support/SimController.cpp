/*
 * Simulates the controller in three layers: ControllerModel splits received bytes into commands
 * and answers each with timed reply pieces, ControllerLine queues those pieces and releases them
 * by time, optionally paced byte by byte, and SimController is the serial port that feeds writes
 * to the line and reads due bytes back on the virtual clock. A fault picked by command number or
 * text replaces the normal answer after that answer is computed, and the download memories go out
 * chunk by chunk through one shared sending state.
 */
#include "support/SimController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelix::test {

// ---- ControllerModel ------------------------------------------------------------

void ControllerModel::clearFaults()
{
    byText_.clear();
    byNumber_.clear();
    chunks_.clear();
}

void ControllerModel::reset()
{
    // Configuration fields such as accessCode, the statistics and the memory lines are kept.
    clearFaults();
    partial_.clear();
    commands_.clear();
    receptions_.clear();
    bareReturns_ = 0;
    sending_.reset();
    sent_.clear();
}

// ---- The download side ------------------------------------------------------------

namespace {

struct MemoryProtocol {
    ControllerModel::Memory memory;
    const char* request;
    const char* ack;
};
// The acknowledgements differ per memory, so "OK" only advances the main memory and "r" or "o"
// only the other two.
const MemoryProtocol kMemories[] = {
    {ControllerModel::Memory::Main, "1SendEram", "OK"},
    {ControllerModel::Memory::RTC, "1SendRTCEram", "r"},
    {ControllerModel::Memory::AP, "1SendAPEram", "o"},
};

} // namespace

std::vector<std::string> ControllerModel::chunksOf(Memory memory) const
{
    // An override from setChunks is returned as given; otherwise mainImage {"0,12", "1,7"} gives
    // "0,12" CR LF, "1,7" CR LF and "Complete", the last without a line end.
    if (auto it = chunks_.find(memory); it != chunks_.end()) return it->second;
    const std::vector<std::string>& lines =
        memory == Memory::Main ? mainImage : memory == Memory::RTC ? rtcRecords : apRecords;
    std::vector<std::string> chunks;
    for (const std::string& line : lines) chunks.push_back(line + "\r\n");
    chunks.push_back("Complete");
    return chunks;
}

int ControllerModel::chunksSent(Memory memory) const
{
    auto it = sent_.find(memory);
    return it == sent_.end() ? 0 : it->second;
}

std::optional<std::string> ControllerModel::memoryAnswer(const std::string& command)
{
    // A command that is neither this memory's request nor its acknowledgement moves on; nullopt
    // after the loop sends the command to answer() instead.
    for (const MemoryProtocol& m : kMemories) {
        const bool sendingThis = sending_ && sending_->memory == m.memory;
        // A request for a memory not being sent starts it, replacing any other memory's send, and
        // falls through to the first chunk.
        if (command == m.request && !sendingThis) {
            sending_ = Sending{m.memory, chunksOf(m.memory), 0};
        } else if (command == m.request || (command == m.ack && !sendingThis)) {
            return std::string();
        } else if (command != m.ack) {
            continue;
        }
        // With chunks "0,1" CR LF and "Complete", the request returns the first, "OK" returns
        // "Complete" and ends the send, and a further "OK" gets nothing.
        if (sending_->next >= sending_->chunks.size()) return std::string();
        ++sent_[m.memory];
        std::string chunk = sending_->chunks[sending_->next++];
        if (sending_->next == sending_->chunks.size()) sending_.reset();
        return chunk;
    }
    return std::nullopt;
}

std::string ControllerModel::answer(const std::string& command) const
{
    // Padding turns "NO" into "NO "; a longer reply is cut to three characters.
    if (command == "1" + accessCode) {
        std::string reply = accessReply;
        reply.resize(3, ' ');
        return reply;
    }
    if (command == "1*20990") return "+";
    if (command == "1GetVersion") return firmwareVersion + "+";
    if (command == "1GetRTCVersion") return rtcVersion;
    if (command == "1GetTXStats") {
        std::string stats;
        // With txTime {"1.5","0","0"} and txKeyups {"3","0","0"} this gives "1.5*3*0*0*0*0"
        // followed by CR LF.
        for (int p = 0; p < 3; ++p) stats += (p ? "*" : "") + txTime[p] + "*" + txKeyups[p];
        return stats + "\r\n";
    }
    // rfind at position 0 tests for a "999" prefix; an empty answer queues no reply.
    if (command == "2*195055" || command == "1*2*195055" || command.rfind("999", 0) == 0) return {};
    if (clockBoardCommand && clockBoardCommand(command)) return "G";
    return "+\r\n";
}

ControllerModel::Outcome ControllerModel::receive(const std::string& bytes)
{
    Outcome out;
    // Only CR ends a command; partial_ persists across calls, so a command may arrive over several
    // writes.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r') {
            partial_ += c;
            continue;
        }
        std::string command;
        command.swap(partial_);
        if (command.empty()) {
            ++bareReturns_;
            continue;
        }
        Outcome one = handle(command);
        // endByte is the CR's index within this write; ControllerLine times every piece of the
        // command from it.
        for (Reply& r : one.replies) r.endByte = i;
        out.replies.insert(out.replies.end(), one.replies.begin(), one.replies.end());
        out.portGone = out.portGone || one.portGone;
    }
    return out;
}

ControllerModel::Outcome ControllerModel::handle(const std::string& command)
{
    commands_.push_back(command);
    // Port p's statistics reset: "p*212799" the total time, "p*212999" the key-ups.
    if (command.size() == 8 && command[0] >= '1' && command[0] <= '3' && command.compare(1, 7, "*212799") == 0)
        txTime[command[0] - '1'] = "0";
    if (command.size() == 8 && command[0] >= '1' && command[0] <= '3' && command.compare(1, 7, "*212999") == 0)
        txKeyups[command[0] - '1'] = "0";
    const int number = static_cast<int>(commands_.size());
    const int reception = ++receptions_[command];  // 1 for the first, 2 for the first resend, ...

    std::optional<Fault> fault;
    // A fault for the command's number takes precedence over one for its text.
    if (auto it = byNumber_.find(number); it != byNumber_.end()) fault = it->second;
    else if (auto t = byText_.find(command); t != byText_.end()) fault = t->second;

    Outcome out;
    // Computed before any fault applies, so a faulted request or acknowledgement still advances
    // the send and counts in chunksSent.
    const std::optional<std::string> memory = memoryAnswer(command);
    const std::string normal = memory ? *memory : answer(command);
    auto reply = [&](const std::string& text, std::int64_t delay) {
        // A form feed splits an answer into pieces that arrive apart.
        std::size_t start = 0;
        // Empty pieces are dropped but still take a gap: "echo", a form feed and "T1.." with
        // latency 2 give "echo" at 2 ms and "T1.." at 302 ms.
        for (std::int64_t gap = 0;; gap += ControllerModel::PieceGapMs) {
            const std::size_t ff = text.find('\f', start);
            const std::string piece = text.substr(start, ff == std::string::npos ? ff : ff - start);
            if (!piece.empty()) out.replies.push_back({piece, delay + gap});
            if (ff == std::string::npos) break;
            start = ff + 1;
        }
    };
    if (!fault) {
        reply(normal, latencyMs);
        return out;
    }
    switch (fault->kind) {
    case Fault::Kind::Silence: break;
    case Fault::Kind::Reply: reply(fault->text, latencyMs); break;
    case Fault::Kind::Split:
        reply(fault->text, latencyMs);
        reply(fault->second, latencyMs + fault->delayMs);
        break;
    case Fault::Kind::AckAfterResends:
        // With count 2, receptions 1 and 2 get nothing and the third gets the normal answer, or
        // "+" CR LF if that is empty.
        if (reception > fault->count) reply(normal.empty() ? "+\r\n" : normal, latencyMs);
        break;
    case Fault::Kind::Late: reply(fault->text.empty() ? normal : fault->text, latencyMs + fault->delayMs); break;
    case Fault::Kind::PortGone: out.portGone = true; break;
    }
    return out;
}

// ---- ControllerLine -------------------------------------------------------------------

ControllerModel::Outcome ControllerLine::receive(ControllerModel& model, const std::string& bytes, double nowMs)
{
    bytesReceived += bytes.size();
    // The bytes follow what is still on its way to the controller.
    const double start = paced ? std::max(inFreeMs_, nowMs) : nowMs;
    if (paced) inFreeMs_ = start + ByteMs * static_cast<double>(bytes.size());
    ControllerModel::Outcome out = model.receive(bytes);
    for (const ControllerModel::Reply& r : out.replies) {
        const double arrived = paced ? start + ByteMs * static_cast<double>(r.endByte + 1) : nowMs;
        queue_.push_back({arrived + static_cast<double>(r.delayMs), r.text});
    }
    return out;
}

// An answer starts when it is due and the answers before it have gone out.
double ControllerLine::startOf(const Answer& a) const
{
    return a.startMs >= 0 ? a.startMs : std::max(a.dueMs, outFreeMs_);
}

std::string ControllerLine::take(double nowMs)
{
    std::string out;
    while (!queue_.empty()) {
        Answer& a = queue_.front();
        const double start = startOf(a);
        if (start > nowMs) break;
        a.startMs = start;
        // Unpaced, an answer arrives whole; paced, byte by byte.
        std::size_t arrived = a.bytes.size();
        // Whole ByteMs periods since the start, the 1e-9 absorbing rounding: start 106.17 and now
        // 107.5 give 2 bytes.
        if (paced) arrived = std::min(arrived, static_cast<std::size_t>((nowMs - start) / ByteMs + 1e-9));
        out.append(a.bytes, a.taken, arrived - std::min(arrived, a.taken));
        a.taken = std::max(a.taken, arrived);
        // A partly arrived answer stops the loop, so no later answer overtakes it.
        if (a.taken < a.bytes.size()) break;
        // Unpaced, the line is free once the answer starts, so only its due time holds back the
        // next one.
        outFreeMs_ = paced ? start + ByteMs * static_cast<double>(a.bytes.size()) : start;
        queue_.erase(queue_.begin());
    }
    bytesSent += out.size();
    return out;
}

double ControllerLine::nextArrival() const
{
    if (queue_.empty()) return std::numeric_limits<double>::infinity();
    const Answer& a = queue_.front();
    const double start = startOf(a);
    if (!paced) return start;
    return start + ByteMs * static_cast<double>(a.taken + 1);
}

void ControllerLine::clear()
{
    queue_.clear();
}

// ---- SimController ------------------------------------------------------------------

SimController::SimController() : previous_(platform().serial) { platform().serial = this; }

SimController::~SimController()
{
    // A port installed after this one is left in place.
    if (platform().serial == this) platform().serial = previous_;
}

std::int64_t SimController::clockNow() { return clock().nowMs(); }

void SimController::line(const std::string& what) { lines_.push_back({clockNow(), what}); }

void SimController::inject(const std::string& bytes, std::int64_t atMs) { pending_.push_back({atMs, bytes}); }

void SimController::loseDevice()
{
    // A second loss, or one on a closed port, logs nothing.
    if (!open_ || lost_) return;
    lost_ = true;
    line("lost");
}

std::string SimController::receivedText() const
{
    std::string all;
    for (const Received& r : received_) all += r.bytes;
    return all;
}

std::string SimController::lineHistory() const
{
    std::string all;
    for (const LineEvent& e : lines_) all += (all.empty() ? "" : ", ") + e.what;
    return all;
}

void SimController::clearLogs()
{
    received_.clear();
    lines_.clear();
}

bool SimController::open(int port, const std::string& device)
{
    if (open_) close();
    number_ = port;
    // number_ is set even when opening fails, and any port open before has already been closed.
    if (auto it = openFailures.find(port); it != openFailures.end()) {
        error_ = device + ": " + it->second;
        return false;
    }
    error_.clear();
    open_ = true;
    lost_ = false;
    ++opens_;
    line("open COM" + std::to_string(port));
    // A tty raises both modem lines when it opens.
    dtr_ = rts_ = true;
    line("DTR 1");
    line("RTS 1");
    return true;
}

bool SimController::write(const std::string& bytes)
{
    // A write that makes the device vanish is still recorded and returns true.
    if (!open_ || lost_) return false;
    const std::int64_t now = clockNow();
    received_.push_back({now, bytes});
    const ControllerModel::Outcome out = wire.receive(model, bytes, static_cast<double>(now));
    if (out.portGone) loseDevice();
    return true;
}

std::string SimController::readAll()
{
    if (!open_ || lost_) return {};
    const std::int64_t now = clockNow();
    // stable_sort keeps injections with equal times in order; they precede the line's answers in
    // the result.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.atMs < b.atMs; });
    std::string out;
    auto due = std::find_if(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.atMs > now; });
    for (auto it = pending_.begin(); it != due; ++it) out += it->bytes;
    pending_.erase(pending_.begin(), due);
    return out + wire.take(static_cast<double>(now));
}

void SimController::waitForInput(int ms)
{
    const std::int64_t now = clockNow();
    std::int64_t until = now + std::max(ms, 0);
    if (open_ && !lost_) {
        // An injection already due makes the wait zero.
        for (const Pending& p : pending_) until = std::min(until, std::max(p.atMs, now));
        const double next = wire.nextArrival();
        // Rounded up to whole milliseconds, the 1e-9 keeping an exact 105.0 at 105: now 100, ms 50
        // and an arrival at 104.17 sleep 5 ms.
        if (next < static_cast<double>(until)) until = std::max(now, static_cast<std::int64_t>(std::ceil(next - 1e-9)));
    }
    clock().sleep(static_cast<int>(until - now));
}

void SimController::setDtr(bool on)
{
    if (!open_) return;
    if (dtr_ != on) line(std::string("DTR ") + (on ? "1" : "0"));
    dtr_ = on;
}

void SimController::setRts(bool on)
{
    if (!open_) return;
    if (rts_ != on) line(std::string("RTS ") + (on ? "1" : "0"));
    rts_ = on;
}

void SimController::close()
{
    if (!open_) return;
    open_ = false;
    lost_ = false;
    // The lines drop without DTR or RTS events of their own, so the history shows only "close".
    dtr_ = rts_ = false;
    pending_.clear();
    wire.clear();
    model.stopSending();
    line("close");
}

} // namespace pelix::test
