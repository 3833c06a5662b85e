/*
 * Implements the clock on Qt. sleep() waits in a nested event loop on the application's thread and
 * in a plain thread sleep elsewhere. nowMs() reads the monotonic steady clock, and pump() runs
 * pending events only on the application's thread.
 */
#include "platform/QtClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

namespace pelix {

namespace {

// False when no application exists yet, so every method then takes its non-Qt path.
bool onGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

} // namespace

void QtClock::sleep(int ms)
{
    if (ms <= 0) return;
    if (!onGuiThread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::int64_t QtClock::nowMs()
{
    using namespace std::chrono;
    // The steady clock's epoch is unspecified, so only differences between two readings mean
    // anything; changes to the wall clock do not affect them.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock::LocalTime QtClock::localTime()
{
    QDateTime now = QDateTime::currentDateTime();
    QDate d = now.date();
    QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

void QtClock::pump()
{
    if (onGuiThread()) QCoreApplication::processEvents();
}

} // namespace pelix
