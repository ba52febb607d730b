#include "room/SpeechCloud.h"

#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace key = tween::key;

namespace room {

using tween::Tween;

void SpeechCloud::makeTxt(const std::string& text, double x, double y, double seconds) {
    auto host = host_.lock();
    if (!host) return;
    auto& engine = host->engineClip();
    if (txtWolk_ && txtWolk_->parent()) txtWolk_->parent()->removeChild(txtWolk_.get());
    txtWolk_ = std::make_shared<txtWolkMC>();
    if (seconds > kLongCloudSeconds) txtWolk_->gotoAndStop(txtWolkMC::kLongFrame);
    engine.addChild(txtWolk_);
    txtWolk_->setX(x);
    txtWolk_->setY(y);
    auto field = txtWolk_->textField();
    if (field) field->setText(text);
    txtWolk_->setAlpha(0);
    // The back is sized from the measured text, so it fits what is drawn.
    if (auto back = txtWolk_->back(); back && field) back->setWidth(2 * field->textWidth());
    openTxtWolk(txtWolk_, false, seconds);
    if (auto* black = host->blackLayer()) {
        const int index = engine.getChildIndex(black);
        if (index >= 0) engine.setChildIndex(txtWolk_, index - 1);
    }
}

void SpeechCloud::openTxtWolk(const std::shared_ptr<txtWolkMC>& cloud, bool close, double seconds) {
    if (!cloud) return;
    // The completion holds the cloud only weakly: once the tween engine lets go of it, the
    // cloud is gone and nothing is left to take off.
    std::weak_ptr<txtWolkMC> weak = cloud;
    auto fadeOutDone = [weak] { deleteTxtWolk(weak.lock()); };
    if (close) {
        Tween::to(cloud, kFadeSeconds, {key::alpha(0), key::onComplete(fadeOutDone)});
        return;
    }
    Tween::to(cloud, kFadeSeconds, {key::alpha(1)});
    Tween::to(cloud, kFadeSeconds, {key::delay(seconds), key::alpha(0), key::onComplete(fadeOutDone)});
}

void SpeechCloud::deleteTxtWolk(const std::shared_ptr<txtWolkMC>& cloud) {
    if (cloud && cloud->parent()) cloud->parent()->removeChild(cloud.get());
}

void SpeechCloud::takeOff() {
    if (!txtWolk_ || !txtWolk_->parent()) return;
    txtWolk_->parent()->removeChild(txtWolk_.get());
    txtWolk_ = nullptr;
}

void SpeechCloud::remove() {
    if (txtWolk_) Tween::killTweensOf(txtWolk_);
    takeOff();
    txtWolk_ = nullptr;
}

}  // namespace room
