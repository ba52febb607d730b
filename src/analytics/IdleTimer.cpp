/*
 * Wires the idle timer's three listeners (the repeating check, the session timer's completion and
 * the stage's mouse moves) to its methods through weak references. Pointer movement records a
 * time. The repeating check compares that time with the inactivity period and starts the session
 * timer. When the session timer completes, the record store ends the session.
 */
#include "analytics/IdleTimer.h"

#include "platform/time/Clock.h"
#include "platform/time/TimerEvent.h"
#include "platform/value/Value.h"

namespace analytics {

namespace {
constexpr const char* kMouseMove = "mouseMove";
}

// The constructor is private so that the object is always owned by a shared_ptr before listen
// calls weak_from_this.
std::shared_ptr<IdleTimer> IdleTimer::make(const Configuration& config, DebugConfigurationRef debug,
                                           platform::EventDispatcherRef stage,
                                           std::shared_ptr<Buffer> buffer) {
    std::shared_ptr<IdleTimer> timer(
        new IdleTimer(config, std::move(debug), std::move(stage), std::move(buffer)));
    timer->listen();
    return timer;
}

// Configuration values are seconds and are turned into milliseconds. The check loop repeats
// indefinitely, while the session timer fires once.
IdleTimer::IdleTimer(const Configuration& config, DebugConfigurationRef debug,
                     platform::EventDispatcherRef stage, std::shared_ptr<Buffer> buffer)
    : stage_(std::move(stage)),
      loop_(platform::Timer::make(config.idleLoop * 1000, 0)),
      session_(platform::Timer::make(config.sessionTimeout * 1000, 1)),
      lastMove_(platform::getTimer()),
      inactivity_(config.idleTimeout * 1000),
      debug_(std::move(debug)),
      buffer_(std::move(buffer)) {
    if (debug_)
        debug_->info("delay: " + platform::numberToString(config.idleLoop) +
                         "sec , inactivity: " + platform::numberToString(config.idleTimeout) +
                         "sec, sessionTimeout: " + platform::numberToString(config.sessionTimeout),
                     &VisualDebugMode::geek);
}

void IdleTimer::listen() {
    // The listeners hold this object weakly: a running timer is kept by the timer queue, and must
    // not keep the idle timer (and the record store) alive after the tracker is gone.
    std::weak_ptr<IdleTimer> weak = weak_from_this();
    onTick_ = platform::Function::make([weak] {
        if (auto self = weak.lock()) self->checkForIdle();
    });
    onComplete_ = platform::Function::make([weak] {
        if (auto self = weak.lock()) self->endSession();
    });
    onMove_ = platform::Function::make([weak] {
        if (auto self = weak.lock()) self->onMouseMove();
    });
    // Only the repeating check is started here; the session timer starts from checkForIdle.
    loop_->addEventListener(platform::TimerEvent::TIMER, onTick_);
    session_->addEventListener(platform::TimerEvent::TIMER_COMPLETE, onComplete_);
    if (stage_) stage_->addEventListener(kMouseMove, onMove_);
    loop_->start();
}

// Stops both timers and detaches the stage listener, so no tick or move arrives during
// destruction.
IdleTimer::~IdleTimer() {
    loop_->stop();
    session_->stop();
    if (stage_) stage_->removeEventListener(kMouseMove, onMove_);
}

void IdleTimer::checkForIdle() {
    const int now = platform::getTimer();
    // With an idleTimeout of 60, the session timer starts once 60000 ms pass without a move and it
    // is not already running. The session then ends a further sessionTimeout later, give or take
    // one loop interval.
    if (inactivity_ <= now - lastMove_ && !session_->running()) {
        if (debug_) debug_->info("session timer start", &VisualDebugMode::geek);
        session_->start();
    }
}

void IdleTimer::onMouseMove() {
    lastMove_ = platform::getTimer();
    // A move while the session timer runs resets it, which restarts the whole wait; a move while
    // it is idle only records the time.
    if (session_->running()) {
        if (debug_) debug_->info("session timer reset", &VisualDebugMode::geek);
        session_->reset();
    }
}

void IdleTimer::endSession() {
    // The completion listener is detached while the timer is reset and the session is ended, and
    // it is attached again afterwards. Because lastMove_ is unchanged, the next tick starts the
    // session timer again if the pointer is still idle.
    session_->removeEventListener(platform::TimerEvent::TIMER_COMPLETE, onComplete_);
    if (debug_) debug_->info("session timer end session", &VisualDebugMode::geek);
    session_->reset();
    buffer_->resetCurrentSession();
    // The debug texts describe the ended session without making new, empty session records: those
    // would make the next hit continue a session that has ended.
    if (debug_) {
        debug_->info(buffer_->hasUTMB() ? buffer_->utmb().toString() : "UTMB {}", &VisualDebugMode::geek);
        debug_->info(buffer_->hasUTMC() ? buffer_->utmc().toString() : "UTMC {}", &VisualDebugMode::geek);
    }
    session_->addEventListener(platform::TimerEvent::TIMER_COMPLETE, onComplete_);
}

}  // namespace analytics
