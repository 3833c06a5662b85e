#pragma once
// Time and the message pump on Qt.

#include "platform/Platform.h"

namespace pelix {

class QtClock final : public Clock {
public:
    // Waits ms milliseconds. Timers, painting and arriving serial data go on
    // during the wait; the user's input waits for the caller's next pump(),
    // as it would during a plain sleep.
    void sleep(int ms) override;
    std::int64_t nowMs() override;
    LocalTime localTime() override;
    void pump() override;
};

} // namespace pelix
