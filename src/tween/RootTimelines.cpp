// The engine's two root timelines and the ticker: made with the engine, started by the first
// animation, advanced on every enter-frame of the ticker.

#include <vector>

#include "platform/display/Shape.h"
#include "platform/events/Event.h"
#include "platform/time/Clock.h"
#include "platform/value/Function.h"
#include "tween/Animation.h"
#include "tween/SimpleTimeline.h"
#include "tween/TweenEngine.h"

namespace tween {

TweenEngine::TweenEngine()
    : root_(std::make_shared<SimpleTimeline>()),
      rootFrames_(std::make_shared<SimpleTimeline>()),
      ticker_(std::make_shared<platform::Shape>()),
      tickEvent_(std::make_shared<platform::Event>("tick")) {
    // The ticker is a display object so the frame loop's enter-frame broadcast drives it (the
    // registry is a part of a lower tier, so it outlives the engine when the session ends).
    updateHandler_ = platform::Function::make([] { TweenEngine::current().updateRoot(); });
    garbageHandler_ = platform::Function::make([] { TweenEngine::current().dumpGarbage(); });
}

void TweenEngine::ensureRoots() {
    if (rootsStarted_) return;
    rootsStarted_ = true;
    rootFrame_ = 0;
    for (SimpleTimeline* r : {rootFrames_.get(), root_.get()}) {
        r->_time = r->_totalTime = r->_rawPrevTime = 0;
        r->_timeScale = 1;
        r->_active = true;
    }
    root_->_startTime = platform::getTimer() / 1000.0;
    rootFrames_->_startTime = 0;
    if (!updateHandlerRegistered_) {
        updateHandlerRegistered_ = true;
        ticker_->addEventListener(platform::Event::ENTER_FRAME, updateHandler_, false, 0, true);
    }
}

void TweenEngine::updateRoot() {
    if (!rootsStarted_) return;
    rootFrame_ += 1;
    root_->render((platform::getTimer() / 1000.0 - root_->_startTime) * root_->_timeScale, false, false);
    rootFrames_->render((rootFrame_ - rootFrames_->_startTime) * rootFrames_->_timeScale, false, false);
    // Nothing in the game listens to "tick"; skip building the event when nobody does.
    if (ticker_->hasEventListener("tick")) ticker_->dispatchEvent(tickEvent_);
    releaseDisabled();
    // Animations removed during the walk may go now. Swapping keeps both buffers' capacity, so a
    // steady frame allocates nothing, and a destructor that removes more is harmless.
    std::vector<std::shared_ptr<Animation>> releasing;
    releasing.swap(released_);
    releasing.clear();
    if (released_.capacity() < releasing.capacity()) released_.swap(releasing);
}

void Animation::_updateRoot() {
    TweenEngine::current().updateRoot();
}

const platform::ShapeRef& Animation::ticker() {
    return TweenEngine::current().ticker();
}

}  // namespace tween
