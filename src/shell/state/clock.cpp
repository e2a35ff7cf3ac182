/*
 * Supplies two kinds of time: the real one hands its callbacks to Qt's event loop, while the
 * manual one keeps them in an unsorted vector that advance() searches for the earliest.
 */
#include "shell/state/clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace kalidora {

namespace {

class SystemClock final : public Clock {
public:
    SystemClock() { started_.start(); }
    qint64 now() const override { return started_.elapsed(); }
    void after(int ms, QObject* context, std::function<void()> fn) override {
        // A precise timer: the deadlines here are user-visible durations, not polling.
        if (context)
            QTimer::singleShot(std::max(0, ms), Qt::PreciseTimer, context, std::move(fn));
        else
            QTimer::singleShot(std::max(0, ms), Qt::PreciseTimer, std::move(fn));
    }

private:
    QElapsedTimer started_;
};

} // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

void ManualClock::after(int ms, QObject* context, std::function<void()> fn) {
    timers_.push_back({now_ + std::max(0, ms), nextOrder_++, context, context != nullptr, std::move(fn)});
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + std::max<qint64>(0, ms);
    for (;;) {
        // Callbacks may schedule more timers, so look for the next one afresh each time.
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == timers_.end() || next->due > target) break;
        // Moved out and erased before the call, since a callback that uses after() can reallocate
        // the vector and invalidate next.
        Timer timer = std::move(*next);
        timers_.erase(next);
        // A timer set inside the callback counts from this deadline: one that re-arms itself every
        // 100 ms from 0 runs at 100 and 200 during advance(250).
        now_ = timer.due;
        // hadContext tells a destroyed context from one that was never given.
        if (timer.hadContext && !timer.context) continue;
        timer.fn();
    }
    now_ = target;
}

} // namespace kalidora
