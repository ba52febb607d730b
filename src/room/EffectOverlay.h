#pragma once
// The effect overlay (`overLayerMC`, `overlayMode`, `setOverLay`): a full-screen layer animated every
// frame in one of five modes while input is locked; when the lock ends the mode returns to 0 and the
// next frame hides the layer. Modes 1 and 2 shake the whole engine clip; the engine is put back at
// its rest position on the first frame without a shake, so no offset remains.
//   1 shake with flicker, 2 tremble with flicker, 3 white flashes only,
//   4 forest picture with flicker ("operaBack"), 5 beach picture with flicker ("beachShort").

#include <memory>
#include <optional>

#include "platform/display/MovieClip.h"
#include "room/InputLock.h"
#include "room/RoomFxHost.h"

namespace room {

class EffectOverlay {
public:
    static constexpr const char* kSymbol = "overLayerMC";
    static constexpr double kStageWidth = 800;
    static constexpr double kStageHeight = 480;

    EffectOverlay(std::weak_ptr<RoomFxHost> host, std::shared_ptr<InputLock> lock)
        : host_(std::move(host)), lock_(std::move(lock)) {}

    // Makes the overlay clip (`overLayer`); the engine places it among its layers.
    const platform::MovieClipRef& makeLayer();
    const platform::MovieClipRef& overLayer() const { return overLayer_; }

    // Starts a mode for `ms` thousandths of a second with input locked.
    void setOverLay(int mode = 1, int ms = 2000);
    int overlayMode() const { return overlayMode_; }
    void setOverlayMode(int mode) { overlayMode_ = mode; }

    // The per-frame step of the overlay.
    void update();

private:
    void hidePictures(std::initializer_list<const char*> names) const;
    void setPictureAlpha(const char* name, double alpha) const;
    void flicker() const;
    void shake(double amplitude);
    void settle();

    std::weak_ptr<RoomFxHost> host_;
    std::shared_ptr<InputLock> lock_;
    platform::MovieClipRef overLayer_;
    int overlayMode_ = 0;
    // Where the engine clip stood before the running shake moved it.
    std::optional<std::pair<double, double>> shakeRest_;
};

}  // namespace room
