#include "support/SimController.h"

#include <algorithm>
#include <cmath>

namespace pelix::test {

// ---- ControllerModel ------------------------------------------------------------

void ControllerModel::clearFaults()
{
    byText_.clear();
    byNumber_.clear();
}

void ControllerModel::reset()
{
    clearFaults();
    partial_.clear();
    commands_.clear();
    receptions_.clear();
    bareReturns_ = 0;
}

std::string ControllerModel::answer(const std::string& command) const
{
    if (command == "1" + accessCode) {
        std::string reply = accessReply;
        reply.resize(3, ' ');
        return reply;
    }
    if (command == "1*20990") return "+";
    if (command == "1GetVersion") return firmwareVersion + "+";
    if (command == "1GetRTCVersion") return rtcVersion;
    if (command == "2*195055" || command == "1*2*195055" || command.rfind("999", 0) == 0) return {};
    if (clockBoardCommand && clockBoardCommand(command)) return "G";
    return "+\r\n";
}

ControllerModel::Outcome ControllerModel::receive(const std::string& bytes)
{
    Outcome out;
    for (char c : bytes) {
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
        out.replies.insert(out.replies.end(), one.replies.begin(), one.replies.end());
        out.portGone = out.portGone || one.portGone;
    }
    return out;
}

ControllerModel::Outcome ControllerModel::handle(const std::string& command)
{
    commands_.push_back(command);
    const int number = static_cast<int>(commands_.size());
    const int reception = ++receptions_[command];  // 1 for the first, 2 for the first resend, ...

    std::optional<Fault> fault;
    if (auto it = byNumber_.find(number); it != byNumber_.end()) fault = it->second;
    else if (auto t = byText_.find(command); t != byText_.end()) fault = t->second;

    Outcome out;
    const std::string normal = answer(command);
    auto reply = [&](const std::string& text, std::int64_t delay) {
        if (!text.empty()) out.replies.push_back({text, delay});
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
        if (reception > fault->count) reply(normal.empty() ? "+\r\n" : normal, latencyMs);
        break;
    case Fault::Kind::Late: reply(fault->text.empty() ? normal : fault->text, latencyMs + fault->delayMs); break;
    case Fault::Kind::PortGone: out.portGone = true; break;
    }
    return out;
}

// ---- SimController ------------------------------------------------------------------

SimController::SimController() : previous_(platform().serial) { platform().serial = this; }

SimController::~SimController()
{
    if (platform().serial == this) platform().serial = previous_;
}

std::int64_t SimController::clockNow() { return clock().nowMs(); }

void SimController::line(const std::string& what) { lines_.push_back({clockNow(), what}); }

void SimController::inject(const std::string& bytes, std::int64_t atMs) { pending_.push_back({atMs, bytes}); }

void SimController::loseDevice()
{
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

void SimController::schedule(const ControllerModel::Reply& reply, std::int64_t commandEndMs)
{
    double at = static_cast<double>(commandEndMs + reply.delayMs);
    if (paced) at += ByteMs * static_cast<double>(reply.text.size());
    pending_.push_back({static_cast<std::int64_t>(std::ceil(at)), reply.text});
}

bool SimController::write(const std::string& bytes)
{
    if (!open_ || lost_) return false;
    const std::int64_t now = clockNow();
    received_.push_back({now, bytes});
    std::int64_t end = now;
    if (paced) {
        wireFreeMs_ = std::max(wireFreeMs_, static_cast<double>(now)) + ByteMs * static_cast<double>(bytes.size());
        end = static_cast<std::int64_t>(std::ceil(wireFreeMs_));
    }
    ControllerModel::Outcome out = model.receive(bytes);
    for (const auto& r : out.replies) schedule(r, end);
    if (out.portGone) loseDevice();
    return true;
}

std::string SimController::readAll()
{
    if (!open_ || lost_) return {};
    const std::int64_t now = clockNow();
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.atMs < b.atMs; });
    std::string out;
    auto due = std::find_if(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.atMs > now; });
    for (auto it = pending_.begin(); it != due; ++it) out += it->bytes;
    pending_.erase(pending_.begin(), due);
    return out;
}

void SimController::waitForInput(int ms)
{
    const std::int64_t now = clockNow();
    std::int64_t until = now + std::max(ms, 0);
    if (open_ && !lost_)
        for (const Pending& p : pending_) until = std::min(until, std::max(p.atMs, now));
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
    dtr_ = rts_ = false;
    pending_.clear();
    line("close");
}

} // namespace pelix::test
