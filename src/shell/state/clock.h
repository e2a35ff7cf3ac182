#pragma once
// Time as the interface's timers see it. The shell's deadlines (toasts, the loading screen) go
// through a Clock so tests can move time by hand instead of waiting for it.

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace kalidora {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale.
    virtual qint64 now() const = 0;
    // Runs `fn` once, `ms` milliseconds from now, unless `context` is gone by then.
    virtual void after(int ms, QObject* context, std::function<void()> fn) = 0;
};

// Real time on the interface thread's event loop.
Clock& systemClock();

// Time that moves only when told to; due callbacks run in deadline order, ties in the order
// they were scheduled.
class ManualClock final : public Clock {
public:
    qint64 now() const override { return now_; }
    void after(int ms, QObject* context, std::function<void()> fn) override;
    // Moves time forward by `ms`, running everything that falls due on the way.
    void advance(qint64 ms);
    int pending() const { return int(timers_.size()); }

private:
    struct Timer {
        qint64 due;
        quint64 order;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> fn;
    };
    qint64 now_ = 0;
    quint64 nextOrder_ = 0;
    std::vector<Timer> timers_;
};

} // namespace kalidora
