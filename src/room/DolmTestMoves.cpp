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
    if (removed_ || !blackLayer) return;
    const int target = view::moveTarget(pos, dir, keep, currentPos);
    // A newer request takes the fade over from an older one still running: only the newest builds.
    tween::Tween::to(blackLayer, basicTime * fadeTime,
                     {{"alpha", 1}, {"onComplete", guarded([target, dir, extra, keep](DolmTest& e) {
                                         e.makePos(target, dir, extra, keep);
                                     })}});
}

void DolmTest::toCeiling(int pos, int dir) {
    if (removed_ || !blackLayer) return;
    if (stageValue() >= kStageValueNoCeiling) return;
    if (auto* parent = blackLayer->parent()) parent->setChildIndex(blackLayer, parent->numChildren() - 1);
    tween::Tween::to(
        blackLayer, basicTime * fadeTime,
        {{"alpha", 1}, {"onComplete", guarded([pos, dir](DolmTest& e) { e.makePos(pos, dir, -1, false); })}});
}

void DolmTest::turnUp(double time) {
    if (highPerformance() || stageValue() >= kStageValueNoCeiling) return;
    if (!flatLayout()) {
        tween::Tween::to(walls, time, {{"rotationX", -15}, {"y", placeY + 200}});
        if (wereld) tween::Tween::to(wereld, time, {{"y", -10}, {"x", 0}});
    } else {
        tween::Tween::to(walls, time, {{"y", placeY + 40}});
        if (wereld) tween::Tween::to(wereld, time, {{"y", placeY + 40}});
    }
}

void DolmTest::turnDown(double time) {
    if (highPerformance()) return;
    if (!flatLayout()) {
        tween::Tween::to(
            walls, time,
            {{"rotationX", 10}, {"scaleX", wallsStartScale_ * 0.95}, {"scaleY", wallsStartScale_ * 0.95}});
        if (wereld) tween::Tween::to(wereld, time, {{"y", 10}, {"x", 0}});
    } else {
        tween::Tween::to(walls, time, {{"y", placeY - 40}});
        if (wereld) tween::Tween::to(wereld, time, {{"y", placeY - 40}});
    }
}

void DolmTest::turnLeft(double time) {
    if (highPerformance()) return;
    if (!flatLayout()) {
        tween::Tween::to(walls, time, {{"rotationY", 12}, {"x", placeX + 40}});
        if (wereld) tween::Tween::to(wereld, time, {{"x", -10}, {"y", 0}});
    } else {
        tween::Tween::to(walls, time, {{"x", placeX + 15}});
        if (wereld) tween::Tween::to(wereld, time, {{"x", placeX + 20}});
    }
}

void DolmTest::turnRight(double time) {
    if (highPerformance()) return;
    if (!flatLayout()) {
        tween::Tween::to(walls, time, {{"rotationY", -15}, {"x", placeX - 40}});
        if (wereld) tween::Tween::to(wereld, time, {{"x", 10}, {"y", 0}});
    } else {
        tween::Tween::to(walls, time, {{"x", placeX - 15}});
        if (wereld) tween::Tween::to(wereld, time, {{"x", placeX - 20}});
    }
}

void DolmTest::setDown() {
    if (highPerformance()) return;
    if (!flatLayout()) {
        walls->setY(placeY);
        walls->setRotationX(30);
        walls->setScaleX(wallsStartScale_ * 0.9);
        walls->setScaleY(wallsStartScale_ * 0.9);
    } else {
        walls->setY(placeY - 40);
        if (wereld) wereld->setY(placeY - 40);
    }
}

void DolmTest::setLeft() {
    if (highPerformance()) return;
    if (!flatLayout()) {
        walls->setX(placeX + 40);
        walls->setRotationY(12);
        if (wereld) wereld->setX(-20);
    } else {
        walls->setX(placeX + 15);
        if (wereld) wereld->setX(placeX + 20);
    }
}

void DolmTest::setUp() {
    if (highPerformance()) return;
    if (!flatLayout()) {
        walls->setY(placeY + 200);
        walls->setRotationX(-20);
        walls->setScaleX(wallsStartScale_ * 0.9);
        walls->setScaleY(wallsStartScale_ * 0.9);
    } else {
        walls->setY(placeY + 40);
        if (wereld) wereld->setY(placeY + 40);
    }
}

void DolmTest::setRight() {
    if (highPerformance()) return;
    if (!flatLayout()) {
        walls->setX(placeX - 40);
        walls->setRotationY(-15);
        if (wereld) wereld->setX(20);
    } else {
        walls->setX(placeX - 15);
        if (wereld) wereld->setX(placeX - 20);
    }
}

void DolmTest::setZoom() {
    if (highPerformance()) return;
    walls->setScaleX(wallsStartScale_ * 1.05);
    walls->setScaleY(wallsStartScale_ * 1.05);
    if (!flatLayout()) return;
    walls->setX(placeX);
    walls->setY(placeY);
    if (wereld) {
        wereld->setScaleX(walls->scaleX());
        wereld->setScaleY(walls->scaleX());
        wereld->setX(placeX);
        wereld->setY(placeY);
    }
}

void DolmTest::turnBack(double time) {
    if (highPerformance()) return;
    const bool roomView = view::isRoomView(currentPos);
    if (!flatLayout()) {
        tween::Tween::to(walls, time,
                         {{"rotationY", 0},
                          {"rotationX", roomView ? -5 : 0},
                          {"x", placeX},
                          {"y", placeY},
                          {"scaleX", wallsStartScale_},
                          {"scaleY", wallsStartScale_}});
        if (wereld) tween::Tween::to(wereld, time, {{"x", 0}, {"y", 0}});
        return;
    }
    if (roomView) {
        tween::Tween::to(
            walls, time,
            {{"y", placeY}, {"x", placeX}, {"scaleX", wallsStartScale_}, {"scaleY", wallsStartScale_}});
        if (wereld)
            tween::Tween::to(
                wereld, time,
                {{"y", placeY}, {"x", placeX}, {"scaleX", wallsStartScale_}, {"scaleY", wallsStartScale_}});
    } else {
        tween::Tween::to(walls, time, {{"y", placeY}, {"x", placeX}});
        if (wereld) tween::Tween::to(wereld, time, {{"y", placeY}, {"x", placeX}});
    }
}

void DolmTest::bumpOut(const MovieClipRef& item, bool force) {
    if (!item) return;
    if (force) item->set("bumping", Value(false));
    if (!force || item == clickedItem) {
        if (mouseDown || item->get("bumping").toBoolean()) return;
    }
    const double rest = numberField(*item, "startScale", 1);
    tween::Tween::to(
        item, 0.5,
        {{"scaleX", rest}, {"scaleY", rest}, {"ease", tween::Back::easeOut}, {"overwrite", "none"}});
}

void DolmTest::pulse(const MovieClipRef& item, double scale, bool up) {
    if (!item || gameEnded) return;
    if (item != selectedItem) {
        item->setScaleX(1);
        item->setScaleY(1);
        const Value place = item->get("place");
        const int slot = place.isNumber() ? platform::toInt32(place.asNumber()) : -1;
        if (slot >= 0 && static_cast<std::size_t>(slot) < inventVakjesArray.size()) {
            if (auto& frame = inventVakjesArray[slot]; frame && frame->currentFrame() == 2)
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
