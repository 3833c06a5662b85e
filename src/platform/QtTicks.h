#pragma once
// The tick seam on the main window's two QTimers (PelixMainSerialTimer and
// PelixMainSerialTimer2), whose own timeout handlers advance the counters.

#include "platform/Platform.h"

#include <QPointer>
#include <QTimer>

namespace pelix {

class QtTicks final : public Ticks {
public:
    void setEnabled(int timer, bool on) override;
    bool isEnabled(int timer) const override;
    void attach(QTimer* timer1, QTimer* timer2);

private:
    QPointer<QTimer> timers_[2];
};

// Hands the main window's timers to the installed Qt tick seam (nothing
// when the tick seam in force is not the Qt one, as in tests).
void attachSerialTimers(QTimer* timer1, QTimer* timer2);

} // namespace pelix
