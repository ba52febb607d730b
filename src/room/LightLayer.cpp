/*
 * Stores the level's light value through the host's world info and shows that value as the layer
 * clip's frame. `showForView` hides the layer above view 100.
 */
#include "room/LightLayer.h"

#include "platform/value/Value.h"

namespace room {

const std::shared_ptr<lightOverMC>& LightLayer::makeLayer() {
    lightOver_ = std::make_shared<lightOverMC>();
    lightOver_->setY(kLayerY);
    return lightOver_;
}

void LightLayer::setLight(int n) {
    auto host = host_.lock();
    if (!host) return;
    if (n >= 0)
        host->saveWorldInfo(kLightIndex, n, kLevelRow);
    else if (host->levelNum() != 2 && host->currentPos() < kLevelRow)
        host->saveWorldInfo(kLightIndex, kDefaultLight, kLevelRow);
    // The frame is read back from the world info, so when nothing is stored, such as on level 2,
    // the earlier value shows.
    if (lightOver_) lightOver_->gotoAndStop(platform::toInt32(host->worldInfo(kLevelRow, kLightIndex)));
}

void LightLayer::showForView(double view) {
    if (!lightOver_) return;
    if (view > kLevelRow && lightOver_->visible()) lightOver_->setVisible(false);
    if (view < kLevelRow && !lightOver_->visible()) lightOver_->setVisible(true);
}

}  // namespace room
