// Moves between views, tilt previews, arrival poses and the scale tweens of item clips.
#include "room/DolmTest.h"
#include "room/ViewNumber.h"
#include "tween/Back.h"
#include "tween/Tween.h"

namespace room {

using platform::MovieClipRef;
using platform::Value;

namespace {

constexpr int kStageValueNoCeiling = 10;

double numberField(const platform::Object& object, std::string_view name, double fallback) {
    const Value v = object.get(name);
    return v.isNumber() ? v.asNumber() : fallback;
}

}  // namespace

void DolmTest::moveRoom(int pos, int dir, bool keep, int extra) {
    if (removed_ || !blackLayer_) return;
    const int target = view::moveTarget(pos, dir, keep, currentPos_);
    // A newer request takes the fade over from an older one still running: only the newest builds.
    tween::Tween::to(blackLayer_, basicTime_ * fadeTime_,
                     {{"alpha", 1}, {"onComplete", guarded([target, dir, extra, keep](DolmTest& e) {
                                         e.makePos(target, dir, extra, keep);
                                     })}});
}

void DolmTest::toCeiling(int pos, int dir) {
    if (removed_ || !blackLayer_) return;
    if (stageValue() >= kStageValueNoCeiling) return;
    if (auto* parent = blackLayer_->parent()) parent->setChildIndex(blackLayer_, parent->numChildren() - 1);
    tween::Tween::to(
        blackLayer_, basicTime_ * fadeTime_,
        {{"alpha", 1}, {"onComplete", guarded([pos, dir](DolmTest& e) { e.makePos(pos, dir, -1, false); })}});
}

void DolmTest::turnUp(double time) {
    if (highPerformance() || stageValue() >= kStageValueNoCeiling) return;
    if (!flatLayout()) {
        tween::Tween::to(walls_, time, {{"rotationX", -15}, {"y", placeY_ + 200}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"y", -10}, {"x", 0}});
    } else {
        tween::Tween::to(walls_, time, {{"y", placeY_ + 40}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"y", placeY_ + 40}});
    }
}

void DolmTest::turnDown(double time) {
    if (highPerformance()) return;
    if (!flatLayout()) {
        tween::Tween::to(
            walls_, time,
            {{"rotationX", 10}, {"scaleX", wallsStartScale_ * 0.95}, {"scaleY", wallsStartScale_ * 0.95}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"y", 10}, {"x", 0}});
    } else {
        tween::Tween::to(walls_, time, {{"y", placeY_ - 40}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"y", placeY_ - 40}});
    }
}

void DolmTest::turnLeft(double time) {
    if (highPerformance()) return;
    if (!flatLayout()) {
        tween::Tween::to(walls_, time, {{"rotationY", 12}, {"x", placeX_ + 40}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"x", -10}, {"y", 0}});
    } else {
        tween::Tween::to(walls_, time, {{"x", placeX_ + 15}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"x", placeX_ + 20}});
    }
}

void DolmTest::turnRight(double time) {
    if (highPerformance()) return;
    if (!flatLayout()) {
        tween::Tween::to(walls_, time, {{"rotationY", -15}, {"x", placeX_ - 40}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"x", 10}, {"y", 0}});
    } else {
        tween::Tween::to(walls_, time, {{"x", placeX_ - 15}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"x", placeX_ - 20}});
    }
}

void DolmTest::setDown() {
    if (highPerformance()) return;
    if (!flatLayout()) {
        walls_->setY(placeY_);
        walls_->setRotationX(30);
        walls_->setScaleX(wallsStartScale_ * 0.9);
        walls_->setScaleY(wallsStartScale_ * 0.9);
    } else {
        walls_->setY(placeY_ - 40);
        if (wereld_) wereld_->setY(placeY_ - 40);
    }
}

void DolmTest::setLeft() {
    if (highPerformance()) return;
    if (!flatLayout()) {
        walls_->setX(placeX_ + 40);
        walls_->setRotationY(12);
        if (wereld_) wereld_->setX(-20);
    } else {
        walls_->setX(placeX_ + 15);
        if (wereld_) wereld_->setX(placeX_ + 20);
    }
}

void DolmTest::setUp() {
    if (highPerformance()) return;
    if (!flatLayout()) {
        walls_->setY(placeY_ + 200);
        walls_->setRotationX(-20);
        walls_->setScaleX(wallsStartScale_ * 0.9);
        walls_->setScaleY(wallsStartScale_ * 0.9);
    } else {
        walls_->setY(placeY_ + 40);
        if (wereld_) wereld_->setY(placeY_ + 40);
    }
}

void DolmTest::setRight() {
    if (highPerformance()) return;
    if (!flatLayout()) {
        walls_->setX(placeX_ - 40);
        walls_->setRotationY(-15);
        if (wereld_) wereld_->setX(20);
    } else {
        walls_->setX(placeX_ - 15);
        if (wereld_) wereld_->setX(placeX_ - 20);
    }
}

void DolmTest::setZoom() {
    if (highPerformance()) return;
    walls_->setScaleX(wallsStartScale_ * 1.05);
    walls_->setScaleY(wallsStartScale_ * 1.05);
    if (!flatLayout()) return;
    walls_->setX(placeX_);
    walls_->setY(placeY_);
    if (wereld_) {
        wereld_->setScaleX(walls_->scaleX());
        wereld_->setScaleY(walls_->scaleX());
        wereld_->setX(placeX_);
        wereld_->setY(placeY_);
    }
}

void DolmTest::turnBack(double time) {
    if (highPerformance()) return;
    const bool roomView = view::isRoomView(currentPos_);
    if (!flatLayout()) {
        tween::Tween::to(walls_, time,
                         {{"rotationY", 0},
                          {"rotationX", roomView ? -5 : 0},
                          {"x", placeX_},
                          {"y", placeY_},
                          {"scaleX", wallsStartScale_},
                          {"scaleY", wallsStartScale_}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"x", 0}, {"y", 0}});
        return;
    }
    if (roomView) {
        tween::Tween::to(
            walls_, time,
            {{"y", placeY_}, {"x", placeX_}, {"scaleX", wallsStartScale_}, {"scaleY", wallsStartScale_}});
        if (wereld_)
            tween::Tween::to(
                wereld_, time,
                {{"y", placeY_}, {"x", placeX_}, {"scaleX", wallsStartScale_}, {"scaleY", wallsStartScale_}});
    } else {
        tween::Tween::to(walls_, time, {{"y", placeY_}, {"x", placeX_}});
        if (wereld_) tween::Tween::to(wereld_, time, {{"y", placeY_}, {"x", placeX_}});
    }
}

void DolmTest::bumpOut(const MovieClipRef& item, bool force) {
    if (!item) return;
    if (force) item->set("bumping", Value(false));
    if (!force || item == clickedItem_) {
        if (mouseDown_ || item->get("bumping").toBoolean()) return;
    }
    const double rest = numberField(*item, "startScale", 1);
    tween::Tween::to(
        item, 0.5,
        {{"scaleX", rest}, {"scaleY", rest}, {"ease", tween::Back::easeOut}, {"overwrite", "none"}});
}

void DolmTest::pulse(const MovieClipRef& item, double scale, bool up) {
    if (!item || gameEnded_) return;
    if (item != selectedItem_) {
        item->setScaleX(1);
        item->setScaleY(1);
        const Value place = item->get("place");
        const int slot = place.isNumber() ? platform::toInt32(place.asNumber()) : -1;
        if (slot >= 0 && static_cast<std::size_t>(slot) < inventVakjesArray_.size()) {
            if (auto& frame = inventVakjesArray_[slot]; frame && frame->currentFrame() == 2)
                frame->gotoAndStop(1);
        }
        return;
    }
    std::weak_ptr<platform::MovieClip> weakItem = item;
    tween::Tween::to(item, 0.2,
                     {{"scaleX", scale},
                      {"scaleY", scale},
                      {"ease", tween::Back::easeOut},
                      {"onComplete", guarded([weakItem, up](DolmTest& e) {
                           if (auto clip = weakItem.lock()) up ? e.bumpDown(clip) : e.bumpUp(clip);
                       })}});
}

void DolmTest::bumpUp(const MovieClipRef& item) {
    pulse(item, 1.2, true);
}

void DolmTest::bumpDown(const MovieClipRef& item) {
    pulse(item, 0.9, false);
}

}  // namespace room
