// Locked containers: the combination chest, the cabinet and the drawer. Each call is one tap; the
// lasting state is the container's stored frame and, for a cabinet, the taken items in the view's
// row of the world-state grid.
#include <cmath>
#include <string>

#include "platform/core/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "room/WorldHost.h"
#include "shell/Sounds.h"
#include "shell/WorldStateGrid.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "worlds/ClipFields.h"
#include "worlds/ObjectsClass.h"

namespace key = tween::key;

namespace worlds {

using platform::DisplayObject;
using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;

namespace {

// Only children cijfer0 to cijfer9 are turned, so a chest has at most ten strips.
constexpr int kStrips = 10;
// Cabinet items are children ding1 to ding99 when handed out; the hiding pass reads grid columns 0
// to 99.
constexpr int kCabinetItems = 100;

void playSound(const char* name) {
    shell::Sounds::current().playSound(name, 1, 0, nullptr);
}

// The rest height of a drawer part, taken at the first tap.
double restY(DisplayObject& part) {
    // Stores the current y only when no number is stored yet, so later taps measure from where the
    // part first rested, not from the middle of a slide.
    if (!part.get("startY").isNumber()) part.set("startY", Value(part.y()));
    // The fallback covers a stored NaN or infinity, which isNumber lets through.
    return clips::number(part, "startY", part.y());
}

}  // namespace

void ObjectsClass::setChest(const MovieClipRef& chest, int max, const std::vector<int>& code, int item,
                            std::function<void()> onOpen) {
    auto engine = this->engine();
    if (!engine || !chest) return;
    // Chest frames: below 2 the code is being set, 2 unlocked, 3 open, 4 and above emptied; each
    // tap moves 2 to 3, then 3 to 4.
    const int frame = chest->currentFrame();
    if (frame == 2) {
        playSound("clickSound");
        engine->setFrame(chest, 3);
        return;
    }
    if (frame == 3) {
        engine->setFrame(chest, 4);
        // An item below 1 leaves the chest empty.
        if (item >= 1) engine->setInventory(item, true);
        return;
    }
    if (frame >= 4) return;

    if (auto handle = chest->child<MovieClip>("klink"); handle && clickedOn(handle)) {
        playSound("lockedDoor");
        handle->play();
    }
    // A tap on the flat face ends the call before any strip turns or the code is checked.
    if (auto flat = chest->child<DisplayObject>("vlak"); flat && clickedOn(flat)) return;

    for (int g = 0; g < kStrips; ++g) {
        auto strip = chest->child<MovieClip>("cijfer" + std::to_string(g));
        if (!strip) continue;
        // Strips get a numeric pos before the hit test, so the code check below reads a number
        // even for strips never tapped.
        if (!strip->get("pos").isNumber()) strip->set("pos", Value(0));
        if (!clickedOn(strip)) continue;
        auto column = strip->requireChild<DisplayObject>("reeks");
        if (!column) continue;
        double pos = clips::number(*strip, "pos", 0) + 1;
        // Wraps past max back to 1, not 0, snapping the column to the top first: with max 9 the
        // position runs 1 to 9, then 1 again.
        if (pos > max) {
            pos = 1;
            column->setY(0);
        }
        strip->set("pos", Value(pos));
        // Moves the column up by pos/(max+1) of its height: pos 3, max 9 and height 500 give y
        // -150.
        tween::Tween::to(column, 0.3, {key::y(-(pos * column->height()) / (max + 1))});
        playSound("slideSound");
    }

    std::size_t right = 0;
    for (std::size_t u = 0; u < code.size(); ++u) {
        auto strip = chest->child<MovieClip>("cijfer" + std::to_string(u));
        if (!strip) continue;
        double value = clips::number(*strip, "pos", 0);
        // A position of 10 or more counts as that minus 10, so pos 10 matches a code digit 0.
        if (value >= 10) value -= 10;
        // A missing strip adds nothing to right, so a code longer than the chest's strips never
        // opens it.
        if (value == code[u]) ++right;
    }
    // Checked on every tap below frame 2, so the chest opens on the tap that completes the code;
    // an empty code matches at once.
    if (right == code.size()) {
        playSound("unlockDoor");
        // Frame 2 makes later taps return early above, so onOpen runs once per opening.
        engine->setFrame(chest, 2);
        if (onOpen) {
            platform::trace("open door");
            onOpen();
        }
    }
}

void ObjectsClass::setKastje(const MovieClipRef& cabinet, double held, double key, bool unlockAndTakeOnly) {
    auto engine = this->engine();
    if (!engine || !cabinet) return;
    const int frame = cabinet->currentFrame();
    bool changed = false;
    // Opens to frame 3 and marks the tap as used, so the closing step below leaves the cabinet
    // open.
    auto open = [&] {
        playSound("clickSound");
        cabinet->gotoAndStop(3);
        changed = true;
    };

    // A key of 0 or less means not locked: the first tap opens straight to frame 3.
    if (frame == 1 && key <= 0 && !unlockAndTakeOnly) {
        open();
    } else if (frame == 1 && held == key && held > 0) {
        playSound("unlockDoor");
        engine->setFrame(cabinet, 2);
        engine->useItem(cabinet);
    } else if (frame == 1 && !unlockAndTakeOnly) {
        playSound("lockedDoor");
        engine->makeTxt("locked");
    } else if (frame == 2 && !unlockAndTakeOnly) {
        open();
    } else if (frame == 3) {
        // Item 0 is no item: a "ding0" is never handed out.
        for (int n = 1; n < kCabinetItems && !changed; ++n) {
            auto thing = cabinet->child<DisplayObject>("ding" + std::to_string(n));
            if (!thing || !thing->visible()) continue;
            engine->setInventory(n, true);
            engine->saveWorldInfo(n, Value(engine->currentPos()));
            changed = true;
        }
    }

    // Read after the branches: an open cabinet where this tap took nothing closes to frame 2,
    // while one opened or emptied this tap stays open.
    if (cabinet->currentFrame() == 3 && !unlockAndTakeOnly && !changed) {
        playSound("clickSound");
        cabinet->gotoAndStop(2);
    }
    // Runs on every tap: any item with a cell above 0 in the current view's row is hidden, so
    // items taken earlier stay hidden.
    shell::WorldStateGrid grid(engine->worldInfoArray());
    for (int n = 0; n < kCabinetItems; ++n) {
        if (grid.at(engine->currentPos(), n) <= 0) continue;
        if (auto thing = cabinet->child<DisplayObject>("ding" + std::to_string(n)); thing && thing->visible())
            thing->setVisible(false);
    }
}

void ObjectsClass::clickLade(const MovieClipRef& drawer, int content, int held, int key, int step) {
    auto engine = this->engine();
    if (!engine || !drawer) return;
    auto lower = drawer->child<DisplayObject>("onderLa");
    // An emptied drawer (frame 3) hides its lower part on every tap.
    if (drawer->currentFrame() == 3 && lower) lower->setVisible(false);

    if (drawer->currentFrame() == 1) {
        // A key below 0 means not locked: the first tap only moves to frame 2 and then falls
        // through to the slide below.
        if (key >= 0) {
            if (held == key) {
                playSound("unlockDoor");
                engine->setFrame(drawer, 2);
                engine->useItem(drawer);
            } else {
                playSound("lockedDoor");
                engine->makeTxt("locked");
            }
        } else {
            engine->setFrame(drawer, 2);
        }
    }

    auto upper = drawer->requireChild<DisplayObject>("bovenLa");
    auto shadow = drawer->requireChild<DisplayObject>("schaduw");
    if (!upper || !shadow) return;
    const double upperRest = restY(*upper);
    const double shadowRest = restY(*shadow);
    const double lowerRest = lower ? restY(*lower) : 0;
    const int frame = drawer->currentFrame();

    // Unlocked and at rest or above: slides all parts down by step while the shadow fades out.
    if (frame >= 2 && upper->y() <= upperRest) {
        tween::Tween::to(upper, 0.7, {key::y(upperRest + step)});
        if (lower) tween::Tween::to(lower, 0.7, {key::y(lowerRest + step)});
        tween::Tween::to(shadow, 0.7, {key::y(shadowRest + step), key::alpha(0)});
    } else if (frame == 2 && upper->y() >= upperRest + step - 10 && clickedOn(lower) && lower->visible()) {
        lower->setVisible(false);
        engine->setFrame(drawer, 3);
        // Item 0 is no item: an empty drawer hands nothing over.
        if (content >= 1) engine->setInventory(content, true);
    } else if (frame >= 2 && upper->y() > upperRest) {
        tween::Tween::to(upper, 0.5, {key::y(upperRest)});
        if (lower) tween::Tween::to(lower, 0.5, {key::y(lowerRest)});
        tween::Tween::to(shadow, 0.5, {key::y(shadowRest), key::alpha(1)});
    }
}

}  // namespace worlds
