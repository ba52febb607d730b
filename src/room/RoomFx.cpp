#include "room/RoomFx.h"

namespace room {

RoomFx::RoomFx(const std::weak_ptr<RoomFxHost>& host)
    : lock_(InputLock::create()),
      overlay_(std::make_shared<EffectOverlay>(host, lock_)),
      light_(host),
      cloud_(host),
      intro_(std::make_shared<LevelIntro>(host, lock_, overlay_)),
      particles_(host),
      parallax_(host),
      diskSave_(std::make_shared<DelayedDiskSave>(host)) {
    std::weak_ptr<EffectOverlay> overlay = overlay_;
    lock_->setResetHandler([overlay] {
        if (auto o = overlay.lock()) o->setOverlayMode(0);
    });
}

void RoomFx::update() {
    parallax_.update();
    overlay_->update();
}

void RoomFx::remove() {
    lock_->remove();
    cloud_.remove();
    intro_->remove();
    diskSave_->remove();
}

}  // namespace room
