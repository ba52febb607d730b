#pragma once
// The runtime clock. `getTimer()` is milliseconds since the runtime started. The clock is
// injectable: the window front end uses the steady real clock, tests and the headless runner a
// virtual clock that the frame loop advances by 1000/60 ms per frame.

#include <chrono>
#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started, with fractions.
    virtual double nowMs() const = 0;
    // Wall-clock time in ms since 1970 (the language's Date), for analytics records.
    virtual double epochMs() const = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    double nowMs() const override;
    double epochMs() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class VirtualClock : public Clock {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;
    explicit VirtualClock(double epochStartMs = 1.7e12) : epochStart_(epochStartMs) {}
    double nowMs() const override { return now_; }
    double epochMs() const override { return epochStart_ + now_; }
    void advance(double ms) { now_ += ms; }
    void advanceFrame() { now_ += kFrameMs; }

private:
    double now_ = 0;
    double epochStart_;
};

// The clock in use (a RealClock until one is installed).
Clock& clock();
// Installs a clock; returns the previous one.
std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> c);
// The language's getTimer(): whole milliseconds since start.
int getTimer();

}  // namespace platform
