// Moves between views, the room box's poses as the engine asks for them, and the scale tweens of
// item clips.
#include "room/DolmTest.h"
#include "room/ViewNumber.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace room {

namespace key = tween::key;

using platform::MovieClipRef;
using platform::Value;

namespace {

// Rebuilds of a view wait behind a fade to black: moveRoom and toCeiling tween blackLayer_ to
// alpha 1 and call makePos on completion. toCeiling also lifts the black layer above its siblings,
// and it refuses at a stage value of 10 or more. The turn and set methods pass the pose work to
// poses_, with the current world and a fresh layout. bumpUp and bumpDown call pulse, which tweens
// the selected strip item to 1.2 or 0.9 and starts the opposite bump when done; bumpOut tweens an
// item back to its startScale.
constexpr int kStageValueNoCeiling = 10;

// Reads a numeric field, or gives the fallback when the field is absent or not a number; so an
// item without startScale tweens back to 1.
double numberField(const platform::Object& object, std::string_view name, double fallback) {
    const Value v = object.get(name);
    return v.isNumber() ? v.asNumber() : fallback;
}

}  // namespace

void DolmTest::moveRoom(int pos, int dir, bool keep, int extra) {
    // Without the black layer nothing would call makePos, since the view is only rebuilt when the
    // fade to black completes.
    if (removed_ || !blackLayer_) return;
    const int target = view::moveTarget(pos, dir, keep, currentPos_);
    // A newer request takes the fade over from an older one still running: only the newest builds.
    tween::Tween::to(blackLayer_, basicTime_ * fadeTime_,
                     {key::alpha(1), key::onComplete(guarded([target, dir, extra, keep](DolmTest& e) {
                          e.makePos(target, dir, extra, keep);
                      }))});
}

void DolmTest::toCeiling(int pos, int dir) {
    if (removed_ || !blackLayer_) return;
    if (stageValue() >= kStageValueNoCeiling) return;
    // Moving the black layer to the last child index draws it over its siblings before it fades
    // in.
    if (auto* parent = blackLayer_->parent()) parent->setChildIndex(blackLayer_, parent->numChildren() - 1);
    // Passing extra -1 keeps makePos from storing a return view, and keep false lets a stored
    // lastPos_ above 0 replace pos.
    tween::Tween::to(blackLayer_, basicTime_ * fadeTime_,
                     {key::alpha(1),
                      key::onComplete(guarded([pos, dir](DolmTest& e) { e.makePos(pos, dir, -1, false); }))});
}

RoomLayout DolmTest::layout() const {
    return {flatLayout(), highPerformance()};
}

void DolmTest::turnUp(double time) {
    // turnUp shares toCeiling's stage limit; the other turns and sets have none.
    if (stageValue() >= kStageValueNoCeiling) return;
    poses_.turnUp(time, wereld_, layout());
}

void DolmTest::turnDown(double time) {
    poses_.turnDown(time, wereld_, layout());
}

void DolmTest::turnLeft(double time) {
    poses_.turnLeft(time, wereld_, layout());
}

void DolmTest::turnRight(double time) {
    poses_.turnRight(time, wereld_, layout());
}

void DolmTest::setDown() {
    poses_.setDown(wereld_, layout());
}

void DolmTest::setLeft() {
    poses_.setLeft(wereld_, layout());
}

void DolmTest::setUp() {
    poses_.setUp(wereld_, layout());
}

void DolmTest::setRight() {
    poses_.setRight(wereld_, layout());
}

void DolmTest::setZoom() {
    poses_.setZoom(wereld_, layout());
}

void DolmTest::turnBack(double time) {
    poses_.turnBack(time, view::isRoomView(currentPos_), wereld_, layout());
}

void DolmTest::bumpOut(const MovieClipRef& item, bool force) {
    if (!item) return;
    if (force) item->set("bumping", Value(false));
    // A forced bump of any item other than clickedItem_ always runs. Otherwise it waits while the
    // mouse is down or the item's bumping flag is true, and force has just cleared that flag.
    if (!force || item == clickedItem_) {
        if (mouseDown_ || item->get("bumping").toBoolean()) return;
    }
    const double rest = numberField(*item, "startScale", 1);
    tween::Tween::to(
        item, 0.5,
        {key::scaleX(rest), key::scaleY(rest), key::ease(tween::Back::easeOut), key::overwrite("none")});
}

void DolmTest::pulse(const MovieClipRef& item, double scale, bool up) {
    if (!item || gameEnded_) return;
    // Once another item is selected the chain ends here: the clip drops back to scale 1 and its
    // strip frame is unmarked, with -1 when place is not a number.
    if (item != strip_.selectedItem()) {
        item->setScaleX(1);
        item->setScaleY(1);
        const Value place = item->get("place");
        strip_.unmarkFrame(place.isNumber() ? platform::toInt32(place.asNumber()) : -1);
        return;
    }
    // The callback holds no ownership of the clip; if the clip is gone when the tween ends, lock
    // fails and no further bump starts. Otherwise bumpUp (1.2) and bumpDown (0.9) start each
    // other, so the selected item keeps swinging between the two scales.
    std::weak_ptr<platform::MovieClip> weakItem = item;
    tween::Tween::to(item, 0.2,
                     {key::scaleX(scale), key::scaleY(scale), key::ease(tween::Back::easeOut),
                      key::onComplete(guarded([weakItem, up](DolmTest& e) {
                          if (auto clip = weakItem.lock()) up ? e.bumpDown(clip) : e.bumpUp(clip);
                      }))});
}

void DolmTest::bumpUp(const MovieClipRef& item) {
    pulse(item, 1.2, true);
}

void DolmTest::bumpDown(const MovieClipRef& item) {
    pulse(item, 0.9, false);
}

}  // namespace room
