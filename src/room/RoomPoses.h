#pragma once
// The poses of the room box: the tilt previews a press starts (up, down, left, right), the pose a
// move arrives in, the zoom into a close-up and the turn back to rest. In depth the box tilts and
// the world slides a little inside it; in the flat layout both slide; with high performance
// nothing moves. The room engine owns it and hands it the world of the view on show at each call.

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"

namespace room {

// How the room is drawn: flat (the box slides) or in depth (it tilts); with high performance no
// pose moves at all.
struct RoomLayout {
    bool flat = true;
    bool highPerformance = false;
};

class RoomPoses {
public:
    // The engine's room box; its place at construction is its rest place.
    RoomPoses() = default;
    explicit RoomPoses(platform::MovieClipRef walls);

    int placeX() const { return placeX_; }
    int placeY() const { return placeY_; }
    // The box's scale at rest for the view on show, taken at every view build.
    void setStartScale(double scale) { startScale_ = scale; }

    // Tilt previews, over `time` seconds.
    void turnUp(double time, const platform::DisplayObjectRef& world, RoomLayout layout);
    void turnDown(double time, const platform::DisplayObjectRef& world, RoomLayout layout);
    void turnLeft(double time, const platform::DisplayObjectRef& world, RoomLayout layout);
    void turnRight(double time, const platform::DisplayObjectRef& world, RoomLayout layout);
    // Arrival poses, at once.
    void setDown(const platform::DisplayObjectRef& world, RoomLayout layout);
    void setLeft(const platform::DisplayObjectRef& world, RoomLayout layout);
    void setUp(const platform::DisplayObjectRef& world, RoomLayout layout);
    void setRight(const platform::DisplayObjectRef& world, RoomLayout layout);
    void setZoom(const platform::DisplayObjectRef& world, RoomLayout layout);
    // Back to rest over `time` seconds; a wall or ceiling view (`roomView`) rests slightly tilted.
    void turnBack(double time, bool roomView, const platform::DisplayObjectRef& world, RoomLayout layout);

private:
    platform::MovieClipRef walls_;
    int placeX_ = 0, placeY_ = 0;
    double startScale_ = 1;
};

}  // namespace room
