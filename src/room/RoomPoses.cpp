/*
 * Moves the room box (walls_) and the view's world into tilt, arrival, zoom and rest poses, either
 * over time with Tween::to or at once with setters. Every pose returns at once when
 * highPerformance is set. In depth the world gets small fixed offsets such as -10 or 20, while in
 * the flat layout it is placed from placeX_ and placeY_ like the box. placeX_, placeY_ and
 * startScale_ are the rest pose every move is measured against, and startScale_ stays 1 until
 * setStartScale is called.
 */
#include "room/RoomPoses.h"

#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace room {

namespace key = tween::key;

// The rest place is the box's position at construction, cut to whole numbers by toInt32; with no
// box it is (0, 0).
RoomPoses::RoomPoses(platform::MovieClipRef walls)
    : walls_(std::move(walls)),
      placeX_(walls_ ? platform::toInt32(walls_->x()) : 0),
      placeY_(walls_ ? platform::toInt32(walls_->y()) : 0) {}

void RoomPoses::turnUp(double time, const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        // Depth: the box tips back and drops 200, so with placeY_ 100 it ends at y 300, while the
        // world eases to y -10.
        tween::Tween::to(walls_, time, {key::rotationX(-15), key::y(placeY_ + 200)});
        if (world) tween::Tween::to(world, time, {key::y(-10), key::x(0)});
    } else {
        // Flat: box and world slide down together, 40 below the rest line.
        tween::Tween::to(walls_, time, {key::y(placeY_ + 40)});
        if (world) tween::Tween::to(world, time, {key::y(placeY_ + 40)});
    }
}

void RoomPoses::turnDown(double time, const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        // Looking down only tips the box and shrinks it to 95% of the rest scale; its position
        // stays.
        tween::Tween::to(
            walls_, time,
            {key::rotationX(10), key::scaleX(startScale_ * 0.95), key::scaleY(startScale_ * 0.95)});
        if (world) tween::Tween::to(world, time, {key::y(10), key::x(0)});
    } else {
        tween::Tween::to(walls_, time, {key::y(placeY_ - 40)});
        if (world) tween::Tween::to(world, time, {key::y(placeY_ - 40)});
    }
}

void RoomPoses::turnLeft(double time, const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        tween::Tween::to(walls_, time, {key::rotationY(12), key::x(placeX_ + 40)});
        if (world) tween::Tween::to(world, time, {key::x(-10), key::y(0)});
    } else {
        // Flat sideways moves are unequal: with placeX_ 400 the box goes to 415 and the world to
        // 420.
        tween::Tween::to(walls_, time, {key::x(placeX_ + 15)});
        if (world) tween::Tween::to(world, time, {key::x(placeX_ + 20)});
    }
}

void RoomPoses::turnRight(double time, const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        tween::Tween::to(walls_, time, {key::rotationY(-15), key::x(placeX_ - 40)});
        if (world) tween::Tween::to(world, time, {key::x(10), key::y(0)});
    } else {
        tween::Tween::to(walls_, time, {key::x(placeX_ - 15)});
        if (world) tween::Tween::to(world, time, {key::x(placeX_ - 20)});
    }
}

void RoomPoses::setDown(const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        // The depth down pose sets y, tilt and a 90% scale on the box only; the world keeps its
        // position.
        walls_->setY(placeY_);
        walls_->setRotationX(30);
        walls_->setScaleX(startScale_ * 0.9);
        walls_->setScaleY(startScale_ * 0.9);
    } else {
        walls_->setY(placeY_ - 40);
        if (world) world->setY(placeY_ - 40);
    }
}

void RoomPoses::setLeft(const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        walls_->setX(placeX_ + 40);
        walls_->setRotationY(12);
        // The world is offset twice as far as the left preview's -10.
        if (world) world->setX(-20);
    } else {
        walls_->setX(placeX_ + 15);
        if (world) world->setX(placeX_ + 20);
    }
}

void RoomPoses::setUp(const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        walls_->setY(placeY_ + 200);
        walls_->setRotationX(-20);
        walls_->setScaleX(startScale_ * 0.9);
        walls_->setScaleY(startScale_ * 0.9);
    } else {
        walls_->setY(placeY_ + 40);
        if (world) world->setY(placeY_ + 40);
    }
}

void RoomPoses::setRight(const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        walls_->setX(placeX_ - 40);
        walls_->setRotationY(-15);
        if (world) world->setX(20);
    } else {
        walls_->setX(placeX_ - 15);
        if (world) world->setX(placeX_ - 20);
    }
}

void RoomPoses::setZoom(const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    // Both layouts zoom the box to 105% of the rest scale; only the flat one also resets positions
    // and passes the scale to the world.
    walls_->setScaleX(startScale_ * 1.05);
    walls_->setScaleY(startScale_ * 1.05);
    if (!layout.flat) return;
    walls_->setX(placeX_);
    walls_->setY(placeY_);
    if (world) {
        // The world takes the box's x scale on both axes.
        world->setScaleX(walls_->scaleX());
        world->setScaleY(walls_->scaleX());
        world->setX(placeX_);
        world->setY(placeY_);
    }
}

void RoomPoses::turnBack(double time, bool roomView, const platform::DisplayObjectRef& world,
                         RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        // Depth rest clears the sideways tilt, sets rotationX to -5 or 0, restores position and
        // scale and brings the world back to (0, 0).
        tween::Tween::to(walls_, time,
                         {key::rotationY(0), key::rotationX(roomView ? -5 : 0), key::x(placeX_),
                          key::y(placeY_), key::scaleX(startScale_), key::scaleY(startScale_)});
        if (world) tween::Tween::to(world, time, {key::x(0), key::y(0)});
        return;
    }
    if (roomView) {
        tween::Tween::to(
            walls_, time,
            {key::y(placeY_), key::x(placeX_), key::scaleX(startScale_), key::scaleY(startScale_)});
        if (world)
            tween::Tween::to(
                world, time,
                {key::y(placeY_), key::x(placeX_), key::scaleX(startScale_), key::scaleY(startScale_)});
    } else {
        // Without roomView the flat turn back restores positions only, so a scale set by setZoom
        // is kept.
        tween::Tween::to(walls_, time, {key::y(placeY_), key::x(placeX_)});
        if (world) tween::Tween::to(world, time, {key::y(placeY_), key::x(placeX_)});
    }
}

}  // namespace room
