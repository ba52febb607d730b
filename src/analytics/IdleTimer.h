#pragma once
// Ends the analytics session when the pointer has not moved over the stage for a long time: a
// repeating check starts a one-shot session timer once the pointer has been still for the
// inactivity period; any movement stops it; when it runs out the store ends the session.

#include <memory>

#include "analytics/Buffer.h"
#include "analytics/Configuration.h"
#include "analytics/DebugConfiguration.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Timer.h"

namespace analytics {

class IdleTimer : public std::enable_shared_from_this<IdleTimer> {
public:
    // `stage` is the source of the pointer's mouse-move events.
    static std::shared_ptr<IdleTimer> make(const Configuration& config, DebugConfigurationRef debug,
                                           platform::EventDispatcherRef stage,
                                           std::shared_ptr<Buffer> buffer);
    ~IdleTimer();

    void checkForIdle();
    void onMouseMove();
    void endSession();

    bool sessionTimerRunning() const { return session_->running(); }

private:
    IdleTimer(const Configuration& config, DebugConfigurationRef debug, platform::EventDispatcherRef stage,
              std::shared_ptr<Buffer> buffer);
    void listen();

    platform::EventDispatcherRef stage_;
    platform::TimerRef loop_;
    platform::TimerRef session_;
    int lastMove_;
    double inactivity_;
    DebugConfigurationRef debug_;
    std::shared_ptr<Buffer> buffer_;
    platform::FunctionRef onTick_, onComplete_, onMove_;
};

}  // namespace analytics
