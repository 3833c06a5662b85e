/*
 * Turns the two tick timers, numbered 1 and 2, on and off through the QTimers given to attach;
 * other numbers, or timers never attached or since destroyed, do nothing and read as off.
 */
#include "platform/QtTicks.h"

namespace pelix {

void QtTicks::setEnabled(int timer, bool on)
{
    if (timer != 1 && timer != 2) return;
    QTimer* t = timers_[timer - 1];
    if (!t) return;
    // Enabling starts only an idle timer, so a running one keeps its current interval instead of
    // restarting.
    if (!on) t->stop();
    else if (!t->isActive()) t->start();
}

bool QtTicks::isEnabled(int timer) const
{
    if (timer != 1 && timer != 2) return false;
    const QTimer* t = timers_[timer - 1];
    return t && t->isActive();
}

void QtTicks::attach(QTimer* timer1, QTimer* timer2)
{
    timers_[0] = timer1;
    timers_[1] = timer2;
}

void attachSerialTimers(QTimer* timer1, QTimer* timer2)
{
    if (auto* qt = dynamic_cast<QtTicks*>(platform().ticks)) qt->attach(timer1, timer2);
}

} // namespace pelix
