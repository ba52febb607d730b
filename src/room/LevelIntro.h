#pragma once
// The level intro (`introMC`): a picture of the level over the room that fades out after 3 s, or
// at once on a release; the tremble overlay locks input meanwhile, and the intro frees it when it
// is killed or taken off.

#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/events/Connections.h"
#include "room/EffectOverlay.h"
#include "room/RoomFxHost.h"

namespace room {

class LevelIntro {
public:
    static constexpr const char* kSymbol = "introMC";
    static constexpr double kShowSeconds = 3;
    static constexpr double kFadeSeconds = 1;
    static constexpr int kOverlayMode = 2;
    static constexpr int kOverlayMs = 4000;

    LevelIntro(std::weak_ptr<RoomFxHost> host, std::shared_ptr<EffectOverlay> overlay)
        : host_(std::move(host)), overlay_(std::move(overlay)) {}

    void makeIntro(int n = -1);
    // Ends the intro early (every release does this); does nothing once it is fading.
    void killIntro();
    // Takes the intro off and frees input; `n` is not read.
    void removeIntro(int n = -1);

    const platform::MovieClipRef& intro() const { return intro_; }
    // The intro is fading after a kill (`dead`).
    bool dead() const { return dead_; }
    // The engine is going away: the intro's fades stop.
    void remove();

private:
    void fadeOut(double delay);
    void freeInput() const;

    std::weak_ptr<RoomFxHost> host_;
    std::shared_ptr<EffectOverlay> overlay_;
    platform::MovieClipRef intro_;
    bool dead_ = false;
    // The fades' completions; cut by `remove`.
    platform::Connections connections_;
};

}  // namespace room
