#pragma once
// The room engine's presentation services, made and ended together: the effect overlay, the light
// layer, the speech cloud, the level intro and the particle factory. The engine makes one for a
// host that is owned by a shared pointer (the services hold it weakly), places the layer clips
// among its own layers, calls `update` from its per-frame step and `remove` from its own `remove`.

#include <memory>

#include "room/EffectOverlay.h"
#include "room/LevelIntro.h"
#include "room/LightLayer.h"
#include "room/ParticleFactory.h"
#include "room/RoomFxHost.h"
#include "room/SpeechCloud.h"

namespace room {

class RoomFx {
public:
    explicit RoomFx(const std::weak_ptr<RoomFxHost>& host);

    EffectOverlay& overlay() { return *overlay_; }
    LightLayer& light() { return light_; }
    SpeechCloud& cloud() { return cloud_; }
    LevelIntro& intro() { return *intro_; }
    ParticleFactory& particles() { return particles_; }

    // The presentation part of the engine's per-frame step: the overlay.
    void update();
    // Ends what could still fire late: the cloud and intro fades.
    void remove();

private:
    std::shared_ptr<EffectOverlay> overlay_;
    LightLayer light_;
    SpeechCloud cloud_;
    std::shared_ptr<LevelIntro> intro_;
    ParticleFactory particles_;
};

}  // namespace room
