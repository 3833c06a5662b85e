#include "editors/port/TxStatistics.h"

#include "database/Store.h"
#include "link/SerialLink.h"
#include "platform/Platform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pelix {

namespace {

bool gBusy = false;

class BusyScope {
public:
    BusyScope() { gBusy = true; }
    ~BusyScope() { gBusy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string withoutLineEnds(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (!isLineEnd(c)) out += c;
    return out;
}

// Collects what the controller sends until `done` finds what it waits for
// in the text so far, or 4 seconds have passed since the request. Polls
// every 50 ms and lets other events run in between.
template <class Done>
std::optional<std::string> collect(std::int64_t since, Done done)
{
    Clock& c = clock();
    std::string text;
    for (;;) {
        text += readInput();
        if (auto found = done(text)) return found;
        c.pump();
        if (c.nowMs() - since >= StatsTimeoutMs) return std::nullopt;
        c.sleep(StatsPollMs);
    }
}

void openIfClosed()
{
    if (!serialPortOpen()) OpenSerialPort();
}

} // namespace

bool statisticsBusy() { return gBusy; }

StatsResult storeStatisticsReply(const std::string& reply)
{
    const std::string line = withoutLineEnds(reply);
    if (line.size() < 8) return StatsResult::TooShort;
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto star = line.find('*', start);
        fields.push_back(line.substr(start, star == std::string::npos ? std::string::npos : star - start));
        if (star == std::string::npos) break;
        start = star + 1;
    }
    Declarations& s = store();
    for (std::size_t k = 0; k < fields.size() && k < 6; ++k) {
        const int port = static_cast<int>(k / 2) + 1;
        if (k % 2 == 0)
            s.TotalTxUptime(port) = fields[k].substr(0, fields[k].find('.'));
        else
            s.NumberOfKeyUps(port) = fields[k];
    }
    return StatsResult::Done;
}

StatsResult refreshStatistics()
{
    if (gBusy) return StatsResult::Busy;
    BusyScope busy;
    Clock& c = clock();
    openIfClosed();
    c.sleep(50);
    SendStr("\r");
    c.sleep(50);
    // What is still arriving (a late acknowledgement) is not the reply.
    drainInput();
    SendStr("1GetTXStats\r");
    const std::int64_t sent = c.nowMs();
    // The reply is the first line that holds anything; a reply that never
    // ends is taken as it stands when the time is up.
    std::string partial;
    auto reply = collect(sent, [&partial](const std::string& text) -> std::optional<std::string> {
        const auto first = text.find_first_not_of("\r\n");
        partial = first == std::string::npos ? std::string() : text.substr(first);
        const auto end = partial.find_first_of("\r\n");
        if (end == std::string::npos) return std::nullopt;
        return partial.substr(0, end);
    });
    if (!reply) {
        if (partial.empty()) {
            closeSerialPort();
            return StatsResult::TimedOut;
        }
        reply = partial;
    }
    const StatsResult result = storeStatisticsReply(*reply);
    if (result == StatsResult::TooShort) return result;  // the port stays open
    closeSerialPort();
    return result;
}

StatsResult resetStatistics(int port)
{
    if (gBusy) return StatsResult::Busy;
    BusyScope busy;
    Clock& c = clock();
    const std::string p = std::to_string(port);
    openIfClosed();
    c.sleep(50);
    SendStr("\r");
    drainInput();
    SendStr(p + "*212799\r");
    c.sleep(100);
    SendStr(p + "*212999\r");
    const std::int64_t sent = c.nowMs();
    auto ack = collect(sent, [](const std::string& text) -> std::optional<std::string> {
        // A line that begins with "+" acknowledges; anything else is passed over.
        std::string::size_type start = 0;
        while (start < text.size()) {
            const auto end = text.find_first_of("\r\n", start);
            if (text[start] == '+') return std::string("+");
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return std::nullopt;
    });
    closeSerialPort();
    return ack ? StatsResult::Done : StatsResult::TimedOut;
}

} // namespace pelix
