#pragma once
// The small parallax of item parts while the room box tilts or slides: parts named by an item's
// "turning1" to "turning3" fields, and items with their own `turningX` / `turningY` factors, follow
// the room box's rotation (3D layout) or its shift from rest (flat layout). Rest positions are
// taken on first use; a coordinate is written only while its driver is off rest.

#include <memory>

#include "room/RoomFxHost.h"

namespace room {

class ItemParallax {
public:
    // Items 1 to 19 of a view can carry marks.
    static constexpr int kLastItem = 19;
    static constexpr int kPartsPerItem = 3;

    explicit ItemParallax(std::weak_ptr<RoomFxHost> host) : host_(std::move(host)) {}

    // The per-frame step.
    void update();

private:
    std::weak_ptr<RoomFxHost> host_;
};

}  // namespace room
