/*
 * Builds the presentation services on one weakly held host and relays the engine's frame and
 * teardown calls.
 */
#include "room/RoomFx.h"

namespace room {

RoomFx::RoomFx(const std::weak_ptr<RoomFxHost>& host)
    : overlay_(std::make_shared<EffectOverlay>(host)),
      light_(host),
      cloud_(host),
      intro_(std::make_shared<LevelIntro>(host, overlay_)),
      particles_(host) {}

void RoomFx::update() {
    overlay_->update();
}

void RoomFx::remove() {
    cloud_.remove();
    intro_->remove();
}

}  // namespace room
