#include "platform/runtime/Runtime.h"

#include "platform/core/GameCall.h"
#include "platform/core/Session.h"
#include "platform/display/EnterFrameRegistry.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/runtime/FrameServices.h"

namespace platform {

Runtime::Runtime(std::shared_ptr<Clock> clock) : stage_(std::make_shared<Stage>()) {
    if (!clock) {
        auto v = std::make_shared<VirtualClock>();
        virtualClock_ = v.get();
        clock = std::move(v);
    } else {
        virtualClock_ = dynamic_cast<VirtualClock*>(clock.get());
    }
    setClock(std::move(clock));
    Stage::setPointer(0, 0);
}

Runtime::~Runtime() {
    // The run is over: the session tears down everything it holds before the stage goes.
    Session::current().end();
}

void Runtime::activate() {
    stage_->dispatchEvent(Event::ACTIVATE);
}
void Runtime::deactivate() {
    stage_->dispatchEvent(Event::DEACTIVATE);
}

void Runtime::frame() {
    // Each step is guarded on its own: whatever a step raises past the guards of the calls inside
    // it, the later steps still run and the clock still moves, so the next frame comes.
    auto step = [](const char* name, auto&& body) {
        callGameCode([name] { return std::string("frame step ") + name; }, body);
    };
    MovieClip::beginTick();
    step("input", [this] { deliverInput(); });
    step("services", [] { runFrameServices(); });
    for (auto& hook : onTimers)
        if (hook) step("onTimers hook", hook);
    step("enter-frame", [] { EnterFrameRegistry::broadcast(); });
    step("timelines", [this] { advanceTimelines(); });
    if (onRender) step("onRender hook", [this] { onRender(*stage_); });
    if (virtualClock_) virtualClock_->advanceFrame();
    ++frames_;
}

void Runtime::deliverInput() {
    // Events queued by listeners while delivering wait for the next frame.
    struct Clear {
        std::vector<Input>& inputs;
        ~Clear() { inputs.clear(); }
    } clearOnExit{delivering_};
    delivering_.swap(queue_);
    for (auto& in : delivering_) dispatchMouse(in);
    delivering_.clear();
}

void Runtime::dispatchMouse(const Input& in) {
    if (in.kind == InputKind::Key) {
        stage_->dispatchKeyDown(static_cast<unsigned>(in.x));
        return;
    }
    Stage::setPointer(in.x, in.y);
    if (in.kind == InputKind::Down) buttonDown_ = true;
    if (in.kind == InputKind::Up) buttonDown_ = false;
    std::shared_ptr<InteractiveObject> target = stage_->hitTarget(in.x, in.y);
    double lx = in.x, ly = in.y;
    target->globalToLocal(in.x, in.y, lx, ly);
    const char* type = in.kind == InputKind::Down ? MouseEvent::MOUSE_DOWN
                       : in.kind == InputKind::Up ? MouseEvent::MOUSE_UP
                                                  : MouseEvent::MOUSE_MOVE;
    target->dispatchEvent(std::make_shared<MouseEvent>(type, true, false, lx, ly, in.x, in.y, buttonDown_));
    if (in.kind == InputKind::Down) downTarget_ = target;
    if (in.kind == InputKind::Up) {
        bool same = downTarget_.lock() == target;
        downTarget_.reset();
        if (same) {
            target->dispatchEvent(
                std::make_shared<MouseEvent>(MouseEvent::CLICK, true, false, lx, ly, in.x, in.y, false));
            // A click on a link "event:..." of a text field sends the field a link event.
            if (auto field = std::dynamic_pointer_cast<TextField>(target))
                if (auto link = field->linkAt(lx, ly); link && link->rfind("event:", 0) == 0)
                    field->dispatchEvent(
                        std::make_shared<TextEvent>(TextEvent::LINK, true, false, link->substr(6)));
        }
    }
}

void Runtime::collectClips(const DisplayObjectRef& node) {
    if (node->asMovieClip()) clips_.push_back(std::static_pointer_cast<MovieClip>(node));
    if (node->isContainer())
        for (auto& c : static_cast<DisplayObjectContainer&>(*node).children()) collectClips(c);
}

void Runtime::advanceTimelines() {
    struct Clear {
        std::vector<MovieClipRef>& clips;
        ~Clear() { clips.clear(); }
    } clearOnExit{clips_};
    clips_.clear();
    collectClips(stage_);
    for (auto& c : clips_)
        if (c->stage()) c->advance();
    // Clips built by the advance (new timeline children) are found by the second walk.
    clips_.clear();
    collectClips(stage_);
    for (auto& c : clips_)
        if (c->scriptPending() && c->stage()) c->runPendingScript();
    clips_.clear();
}

}  // namespace platform
