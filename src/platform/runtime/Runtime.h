#pragma once
// The frame loop of the runtime stand-in. It owns the stage, the clock choice and the input queue.
// One frame, in order:
//   1. queued input events (the stage pointer is set before each is dispatched),
//   2. platform services (runFrameServices: timers, ended sounds, network), then the `onTimers` hooks,
//   3. enter-frame to every display object with an enter-frame listener, on the stage or not
//      (EnterFrameRegistry: by listener priority across objects, then registration order),
//   4. playing timelines on the stage advance one frame, then the scripts of the frames entered
//      run (parents before children, bottom child first),
//   5. the `onRender` hook (window front end).
// On the virtual clock the time advances 1000/60 ms after each frame, so the first frame runs at
// time 0. One runtime at a time: it owns the process's session (platform/core/Session.h), whose
// parts (enter-frame listeners, the pointer, timers, the library, ...) it uses, and ends it when it
// is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

namespace platform {

class Runtime {
public:
    // Without a clock the runtime installs a VirtualClock. Destruction ends the session: every
    // registry, service and engine of the run is torn down, in order, and starts fresh.
    explicit Runtime(std::shared_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const StageRef& stage() const { return stage_; }
    // The virtual clock in use, or null on a real clock.
    VirtualClock* virtualClock() const { return virtualClock_; }
    std::uint64_t frameCount() const { return frames_; }

    // Input at stage coordinates, delivered at the start of the next frame.
    void down(double x, double y) { queue_.push_back({InputKind::Down, x, y}); }
    void move(double x, double y) { queue_.push_back({InputKind::Move, x, y}); }
    void up(double x, double y) { queue_.push_back({InputKind::Up, x, y}); }
    // A key press (runtime key code), delivered to the stage's focus at the start of the next frame.
    void key(unsigned keyCode) { queue_.push_back({InputKind::Key, static_cast<double>(keyCode), 0}); }

    // Application focus changes, dispatched on the stage at once.
    void activate();
    void deactivate();

    void frame();
    void run(int frames) {
        for (int i = 0; i < frames; ++i) frame();
    }

    // Step 2 hooks (timers, network polls) and the step 5 hook.
    std::vector<std::function<void()>> onTimers;
    std::function<void(const Stage&)> onRender;

private:
    enum class InputKind { Down, Move, Up, Key };
    struct Input {
        InputKind kind;
        double x, y;
    };
    void deliverInput();
    void dispatchMouse(const Input& in);
    void advanceTimelines();
    void collectClips(const DisplayObjectRef& node);

    StageRef stage_;
    VirtualClock* virtualClock_ = nullptr;
    std::uint64_t frames_ = 0;
    std::vector<Input> queue_;
    std::vector<Input> delivering_;
    std::weak_ptr<InteractiveObject> downTarget_;
    bool buttonDown_ = false;
    std::vector<MovieClipRef> clips_;
};

}  // namespace platform
