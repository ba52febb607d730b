#include "room/RoomPoses.h"

#include "tween/Tween.h"

namespace room {

RoomPoses::RoomPoses(platform::MovieClipRef walls)
    : walls_(std::move(walls)),
      placeX_(walls_ ? platform::toInt32(walls_->x()) : 0),
      placeY_(walls_ ? platform::toInt32(walls_->y()) : 0) {}

void RoomPoses::turnUp(double time, const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        tween::Tween::to(walls_, time, {{"rotationX", -15}, {"y", placeY_ + 200}});
        if (world) tween::Tween::to(world, time, {{"y", -10}, {"x", 0}});
    } else {
        tween::Tween::to(walls_, time, {{"y", placeY_ + 40}});
        if (world) tween::Tween::to(world, time, {{"y", placeY_ + 40}});
    }
}

void RoomPoses::turnDown(double time, const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        tween::Tween::to(walls_, time,
                         {{"rotationX", 10}, {"scaleX", startScale_ * 0.95}, {"scaleY", startScale_ * 0.95}});
        if (world) tween::Tween::to(world, time, {{"y", 10}, {"x", 0}});
    } else {
        tween::Tween::to(walls_, time, {{"y", placeY_ - 40}});
        if (world) tween::Tween::to(world, time, {{"y", placeY_ - 40}});
    }
}

void RoomPoses::turnLeft(double time, const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        tween::Tween::to(walls_, time, {{"rotationY", 12}, {"x", placeX_ + 40}});
        if (world) tween::Tween::to(world, time, {{"x", -10}, {"y", 0}});
    } else {
        tween::Tween::to(walls_, time, {{"x", placeX_ + 15}});
        if (world) tween::Tween::to(world, time, {{"x", placeX_ + 20}});
    }
}

void RoomPoses::turnRight(double time, const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
        tween::Tween::to(walls_, time, {{"rotationY", -15}, {"x", placeX_ - 40}});
        if (world) tween::Tween::to(world, time, {{"x", 10}, {"y", 0}});
    } else {
        tween::Tween::to(walls_, time, {{"x", placeX_ - 15}});
        if (world) tween::Tween::to(world, time, {{"x", placeX_ - 20}});
    }
}

void RoomPoses::setDown(const platform::DisplayObjectRef& world, RoomLayout layout) {
    if (layout.highPerformance) return;
    if (!layout.flat) {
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
    walls_->setScaleX(startScale_ * 1.05);
    walls_->setScaleY(startScale_ * 1.05);
    if (!layout.flat) return;
    walls_->setX(placeX_);
    walls_->setY(placeY_);
    if (world) {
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
        tween::Tween::to(walls_, time,
                         {{"rotationY", 0},
                          {"rotationX", roomView ? -5 : 0},
                          {"x", placeX_},
                          {"y", placeY_},
                          {"scaleX", startScale_},
                          {"scaleY", startScale_}});
        if (world) tween::Tween::to(world, time, {{"x", 0}, {"y", 0}});
        return;
    }
    if (roomView) {
        tween::Tween::to(walls_, time,
                         {{"y", placeY_}, {"x", placeX_}, {"scaleX", startScale_}, {"scaleY", startScale_}});
        if (world)
            tween::Tween::to(
                world, time,
                {{"y", placeY_}, {"x", placeX_}, {"scaleX", startScale_}, {"scaleY", startScale_}});
    } else {
        tween::Tween::to(walls_, time, {{"y", placeY_}, {"x", placeX_}});
        if (world) tween::Tween::to(world, time, {{"y", placeY_}, {"x", placeX_}});
    }
}

}  // namespace room
