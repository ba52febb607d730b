/*
 * Shows the level intro clip on the engine clip and fades it out. `makeIntro` schedules the fade
 * after 3 s, starts overlay mode 2 for 4000 ms and brings the overlay's layer to the top.
 * `killIntro` frees input and fades at once. Either fade, when it completes, calls `removeIntro`,
 * which takes the clip off and frees input again. `remove` cuts pending completions and kills the
 * tweens.
 */
#include "room/LevelIntro.h"

#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace key = tween::key;

namespace room {

using tween::Tween;

void LevelIntro::makeIntro(int n) {
    auto host = host_.lock();
    if (!host) return;
    auto& engine = host->engineClip();
    intro_ = std::make_shared<platform::MovieClip>(kSymbol);
    engine.addChild(intro_);
    dead_ = false;
    intro_->gotoAndStop(n);
    fadeOut(kShowSeconds);
    if (overlay_) {
        overlay_->setOverLay(kOverlayMode, kOverlayMs);
        // The overlay layer is raised only when the engine is its parent, so that it covers the
        // new intro.
        if (const auto& layer = overlay_->overLayer(); layer && layer->parent() == &engine)
            engine.setChildIndex(layer, engine.numChildren() - 1);
    }
}

void LevelIntro::killIntro() {
    if (!intro_ || dead_) return;
    freeInput();
    // Setting `dead_` before fading makes any later kill return early.
    dead_ = true;
    fadeOut(0);
}

void LevelIntro::removeIntro(int) {
    if (intro_) {
        if (auto* parent = intro_->parent()) parent->removeChild(intro_.get());
    }
    intro_ = nullptr;
    freeInput();
}

void LevelIntro::fadeOut(double delay) {
    // Only the intro this fade was made for is taken off: a later intro keeps its own fade.
    std::weak_ptr<platform::MovieClip> clip = intro_;
    // The completion is guarded by `connections_`, so `remove` can stop it from running.
    auto done = connections_.guard([this, clip] {
        if (intro_ && intro_ == clip.lock()) removeIntro();
    });
    if (delay > 0)
        Tween::to(intro_, kFadeSeconds, {key::alpha(0), key::delay(delay), key::onComplete(done)});
    else
        Tween::to(intro_, kFadeSeconds, {key::alpha(0), key::onComplete(done)});
}

void LevelIntro::freeInput() const {
    if (auto host = host_.lock()) host->setGameLocked(false);
}

void LevelIntro::remove() {
    connections_.disconnect();
    if (intro_) Tween::killTweensOf(intro_);
}

}  // namespace room
