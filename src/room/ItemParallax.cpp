/*
 * Each frame, moves item parts and whole items a little with the room box. It reads the box's
 * rotation, and its offset from the host's place position, into a `RoomPose`. Then, for items 1 to
 * 19 of the host, it moves the parts named in their "turning1" to "turning3" fields and the item
 * itself when it has its own factors. Rest positions are stored on each object as fields the first
 * time it is seen, and every move is an offset from them. The 3D layout scales rotation by the
 * factor; the flat layout, chosen by `onMobile`, scales the shift and reverses its sign.
 */
#include "room/ItemParallax.h"

#include <string>

#include "shell/Document.h"

namespace room {

using platform::DisplayObject;
using platform::Object;
using platform::Value;

namespace {

// A follow factor is set when it reads as true (absent, 0 and NaN are not).
bool isSet(const Object& o, const char* name) {
    return o.get(name).toBoolean();
}

double number(const Object& o, const char* name) {
    return o.get(name).toNumber();
}

// Takes a rest coordinate once: kept when present and neither null nor undefined.
void keepRest(Object& o, const char* name, double value) {
    if (o.get(name).isNullish()) o.set(name, value);
}

// `flat` picks which pair drives the movement: the rotations in 3D, the shifts from rest in flat.
struct RoomPose {
    bool flat;
    double rotationX, rotationY;
    double shiftX, shiftY;
};

void followPart(DisplayObject& part, const RoomPose& room) {
    keepRest(part, "startX", part.x());
    keepRest(part, "startY", part.y());
    if (!room.flat) {
        if (room.rotationX != 0 && isSet(part, "turningY"))
            part.setY(number(part, "startY") + room.rotationX * number(part, "turningY"));
        if (room.rotationY != 0 && isSet(part, "turningX"))
            part.setX(number(part, "startX") + room.rotationY * number(part, "turningX"));
    } else {
        if (room.shiftY != 0 && isSet(part, "turningY"))
            part.setY(number(part, "startY") + room.shiftY * number(part, "turningY") * -0.2);
        if (room.shiftX != 0 && isSet(part, "turningX"))
            part.setX(number(part, "startX") + room.shiftX * number(part, "turningX") * -0.2);
    }
}

// Items move twice as far as parts in 3D and by the full reversed shift in flat. For example,
// shiftX 20 with turningX 0.5 gives x = startTurningX - 10.
void followItem(DisplayObject& item, const RoomPose& room) {
    keepRest(item, "startTurningX", item.x());
    keepRest(item, "startTurningY", item.y());
    if (!room.flat) {
        if (room.rotationX != 0 && isSet(item, "turningY"))
            item.setY(number(item, "startTurningY") + 2 * room.rotationX * number(item, "turningY"));
        if (room.rotationY != 0 && isSet(item, "turningX"))
            item.setX(number(item, "startTurningX") + 2 * room.rotationY * number(item, "turningX"));
    } else {
        if (room.shiftY != 0 && isSet(item, "turningY"))
            item.setY(number(item, "startTurningY") - room.shiftY * number(item, "turningY"));
        if (room.shiftX != 0 && isSet(item, "turningX"))
            item.setX(number(item, "startTurningX") - room.shiftX * number(item, "turningX"));
    }
}

}  // namespace

// Nothing moves when the host is gone or has no room box or document.
void ItemParallax::update() {
    auto host = host_.lock();
    if (!host) return;
    auto* walls = host->roomBox();
    auto* document = host->document();
    if (!walls || !document) return;
    const int onMobile = document->onMobile();
    // The shift is the box's position minus the host's place position.
    RoomPose room{onMobile >= 1, walls->rotationX(), walls->rotationY(), walls->x() - host->placeX(),
                  walls->y() - host->placeY()};
    static const char* const kTurning[kPartsPerItem] = {"turning1", "turning2", "turning3"};
    for (int i = 1; i <= kLastItem; ++i) {
        auto* item = host->itemClip(i);
        if (!item) continue;
        for (const char* key : kTurning) {
            Value name = item->get(key);
            // Each "turning" field holds the name of a child field of the item. Empty names and
            // values that are not display objects are skipped.
            if (!name.toBoolean()) continue;
            Value part = item->get(name.toString());
            auto clip = part.isObject() ? std::dynamic_pointer_cast<DisplayObject>(part.asObject()) : nullptr;
            if (clip) followPart(*clip, room);
        }
        // Each axis still needs its own factor to read as true inside `followItem`.
        if (item->has("turningX") || item->has("turningY")) followItem(*item, room);
    }
}

}  // namespace room
