#pragma once
// The room's input lock (`gameLocked`, `startLock`): input is ignored for a number of thousandths of
// a second, ended by a one-shot timer. A newer lock replaces a running one: the older timer is
// detached and can no longer end the lock. A lock started with `reset` also calls the reset
// handler when it ends (the effect overlay goes back to mode 0).

#include <functional>
#include <memory>

#include "platform/time/Timer.h"

namespace room {

class InputLock : public std::enable_shared_from_this<InputLock> {
public:
    static std::shared_ptr<InputLock> create() { return std::make_shared<InputLock>(); }

    // Called at the end of a lock started with reset true.
    void setResetHandler(std::function<void()> handler) { onReset_ = std::move(handler); }

    void startLock(int ms = 5000, bool reset = false);
    // `gameLocked`.
    bool locked() const { return gameLocked_; }
    // The intro frees input early.
    void setLocked(bool locked) { gameLocked_ = locked; }
    // The timer of the running lock, or null (`lockTimer`).
    const platform::TimerRef& lockTimer() const { return lockTimer_; }
    // Stops and detaches a running lock timer (the engine is going away); the lock state stays.
    void remove();

private:
    void detach();

    bool gameLocked_ = false;
    platform::TimerRef lockTimer_;
    platform::FunctionRef unlock_;
    std::function<void()> onReset_;
};

}  // namespace room
