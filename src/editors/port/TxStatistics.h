#pragma once
// The controller's transmit statistics: per port the total time its
// transmitter has been active and the number of key-ups. Refresh reads all
// three ports ("1GetTXStats"), Reset clears one port's two counters
// (p "*212799", then p "*212999"). Serial cable only: in DTMF mode no port
// opens and both end with the time-out.
//
// The results land in the store's TotalTxUptime and NumberOfKeyUps. The
// boxes a command shows are the caller's: the functions below only report
// what happened.

#include <string>

namespace pelix {

enum class StatsResult {
    Done,      // Refresh: the statistics were stored; Reset: acknowledged
    TooShort,  // Refresh: a reply of fewer than 8 characters; nothing stored
    TimedOut,  // no reply (Reset: no acknowledgement) within 4 seconds
    Busy,      // another statistics command is running: nothing was done
};

// How long a command waits for the reply, and how often it looks.
inline constexpr int StatsTimeoutMs = 4000;
inline constexpr int StatsPollMs = 50;

// Stores the fields of a statistics reply: total time and key-ups of port
// 1, 2, 3, separated by "*"; a total time loses its fraction. A field the
// reply lacks leaves its value; line ends are no part of any field.
// TooShort (and nothing stored) for fewer than 8 characters.
StatsResult storeStatisticsReply(const std::string& reply);

// Sends the request and reads the reply (collected up to its line end).
// The port is closed at the end, except after a reply that is too short.
StatsResult refreshStatistics();

// Resets port p's counters in the controller and waits for the
// acknowledgement (a line beginning with "+"). The port is closed at the end.
StatsResult resetStatistics(int port);

// True while a statistics command runs (its waits let other events run).
bool statisticsBusy();

} // namespace pelix
