#pragma once
// The room engine's presentation services, made, wired and ended together: the input lock, the
// effect overlay, the light layer, the speech cloud, the level intro, the particle factory, the
// item parallax and the delayed disk save. The engine makes one after it is owned (the services
// hold it weakly), places the layer clips among its own layers, calls `update` from its per-frame
// step and `remove` from its own `remove`.

#include <memory>

#include "room/DelayedDiskSave.h"
#include "room/EffectOverlay.h"
#include "room/InputLock.h"
#include "room/ItemParallax.h"
#include "room/LevelIntro.h"
#include "room/LightLayer.h"
#include "room/ParticleFactory.h"
#include "room/RoomFxHost.h"
#include "room/SpeechCloud.h"

namespace room {

class RoomFx {
public:
    explicit RoomFx(const std::weak_ptr<RoomFxHost>& host);

    InputLock& lock() { return *lock_; }
    EffectOverlay& overlay() { return *overlay_; }
    LightLayer& light() { return light_; }
    SpeechCloud& cloud() { return cloud_; }
    LevelIntro& intro() { return *intro_; }
    ParticleFactory& particles() { return particles_; }
    ItemParallax& parallax() { return parallax_; }
    DelayedDiskSave& diskSave() { return *diskSave_; }

    // The presentation part of the engine's per-frame step: the item parallax, then the overlay.
    void update();
    // Ends what could still fire late: the lock timer, the cloud and intro fades, pending disk saves.
    void remove();

private:
    std::shared_ptr<InputLock> lock_;
    std::shared_ptr<EffectOverlay> overlay_;
    LightLayer light_;
    SpeechCloud cloud_;
    std::shared_ptr<LevelIntro> intro_;
    ParticleFactory particles_;
    ItemParallax parallax_;
    std::shared_ptr<DelayedDiskSave> diskSave_;
};

}  // namespace room
