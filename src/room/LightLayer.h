#pragma once
// The level-wide light layer (`lightOver`, `setLight`): a clip whose frame is the light value, kept
// in row 100 of the level's world-state grid (entry 0). Hidden on special scenes (views above 100).

#include <memory>

#include "room/RoomFxHost.h"
#include "room/lightOverMC.h"

namespace room {

class LightLayer {
public:
    static constexpr double kLayerY = 280;
    // The world-state row of level-wide values and the light's entry in it.
    static constexpr int kLevelRow = 100;
    static constexpr int kLightIndex = 0;
    static constexpr int kDefaultLight = 3;

    explicit LightLayer(std::weak_ptr<RoomFxHost> host) : host_(std::move(host)) {}

    // Makes the layer clip at y 280; the engine places it among its layers.
    const std::shared_ptr<lightOverMC>& makeLayer();
    const std::shared_ptr<lightOverMC>& lightOver() const { return lightOver_; }

    // n >= 0 stores n; n < 0 stores the default light except on level 2 and on special scenes.
    // Then the layer shows the stored value.
    void setLight(int n = -1);
    // A view build: hidden above view 100, shown below it, left alone at 100.
    void showForView(double view);

private:
    std::weak_ptr<RoomFxHost> host_;
    std::shared_ptr<lightOverMC> lightOver_;
};

}  // namespace room
