#include "room/InputLock.h"

#include "platform/time/TimerEvent.h"

namespace room {

void InputLock::startLock(int ms, bool reset) {
    detach();
    lockTimer_ = platform::Timer::make(ms, 1);
    // Each lock has its own listener; it remembers `reset` and the timer it belongs to, so a
    // detached timer can never end a newer lock.
    std::weak_ptr<InputLock> weak = weak_from_this();
    std::weak_ptr<platform::Timer> timer = lockTimer_;
    unlock_ = platform::Function::make([weak, timer, reset] {
        auto lock = weak.lock();
        if (!lock || lock->lockTimer_ != timer.lock()) return;
        const bool resetMode = reset;
        lock->gameLocked_ = false;
        // Detaching may release this closure: nothing captured is read after it.
        lock->detach();
        if (resetMode && lock->onReset_) lock->onReset_();
    });
    lockTimer_->addEventListener(platform::TimerEvent::TIMER, unlock_);
    gameLocked_ = true;
    lockTimer_->start();
}

void InputLock::detach() {
    if (!lockTimer_) return;
    lockTimer_->removeEventListener(platform::TimerEvent::TIMER, unlock_);
    lockTimer_ = nullptr;
    unlock_ = nullptr;
}

void InputLock::remove() {
    if (lockTimer_) lockTimer_->stop();
    detach();
}

}  // namespace room
