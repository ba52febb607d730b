#pragma once
// The effect overlay (`overLayerMC`, `setOverLay`): a full-screen layer animated every frame in one
// of five modes (the engine's `overlayMode`) while input is locked; when the lock ends the mode
// returns to 0 and the next frame hides the layer. Modes 1 and 2 shake the whole engine clip; the engine is
// put back at its rest position on the first frame without a shake, so no offset remains.
//   1 shake with flicker, 2 tremble with flicker, 3 white blinks only,
//   4 forest picture with flicker ("operaBack"), 5 beach picture with flicker ("beachShort").

#include <memory>
#include <optional>

#include "platform/display/MovieClip.h"
#include "room/RoomFxHost.h"

namespace room {

class EffectOverlay {
public:
    static constexpr const char* kSymbol = "overLayerMC";
    static constexpr double kStageWidth = 800;
    static constexpr double kStageHeight = 480;

    explicit EffectOverlay(std::weak_ptr<RoomFxHost> host) : host_(std::move(host)) {}

    // Makes the overlay clip (`overLayer`); the engine places it among its layers.
    const platform::MovieClipRef& makeLayer();
    const platform::MovieClipRef& overLayer() const { return overLayer_; }

    // Starts a mode for `ms` thousandths of a second with input locked.
    void setOverLay(int mode = 1, int ms = 2000);

    // The per-frame step of the overlay.
    void update();

private:
    void hidePictures(std::initializer_list<const char*> names) const;
    void setPictureAlpha(const char* name, double alpha) const;
    void flicker() const;
    void shake(RoomFxHost& host, double amplitude);
    void settle(RoomFxHost& host);

    std::weak_ptr<RoomFxHost> host_;
    platform::MovieClipRef overLayer_;
    // Where the engine clip stood before the running shake moved it.
    std::optional<std::pair<double, double>> shakeRest_;
};

}  // namespace room
