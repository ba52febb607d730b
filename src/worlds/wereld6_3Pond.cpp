// The fish under the water and the hatch of wall 2, and the duck on the pond of wall 1.
#include "platform/core/Trace.h"
#include "room/WorldHost.h"
#include "shell/Sounds.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "worlds/ClipFields.h"
#include "worlds/Items.h"
#include "worlds/wereld6_3.h"

namespace key = tween::key;

namespace worlds {

using platform::DisplayObject;
using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;

namespace {
// The reservoir's level from which the fish shows.
constexpr double kFishLevel = 50;
// The fish swims between x 200 and x -200, one side per click.
constexpr double kFishPath = 200;
}  // namespace

// --- fish ---

void wereld6_3::makeVis(const MovieClipRef& fish, bool) {
    const double level = waterLevel();
    // Below the fish level the fish is hidden; at or above it, its visibility is left as it is.
    if (level < kFishLevel) fish->setVisible(false);
    // Traces the reservoir level on each call.
    platform::trace(platform::numberToString(level));
    // Puts the fish at the water item's y plus 200; without item 6 the position is left unchanged
    // and requiredItem traces the gap once.
    if (auto water = requiredItem(6, "water")) fish->setY(water->y() + 200);
}

void wereld6_3::clickVis(const MovieClipRef& fish, int selected) {
    auto engine = this->engine();
    if (!engine) return;
    auto body = fish->child<DisplayObject>("binnen");
    // With the net selected and the fish still on frame 1, the fish is caught: frame 2, the net is
    // used up and the fish goes into the inventory.
    if (selected == items::kNet && fish->currentFrame() == 1) {
        engine->setFrame(fish, 2);
        engine->useItem(fish);
        engine->setInventory(items::kFish, true);
    } else if (fish->x() < 0) {
        if (body) body->setScaleX(1);
        tween::Tween::to(fish, 4, {key::x(kFishPath)});
    } else if (fish->x() > 0) {
        if (body) body->setScaleX(-1);
        tween::Tween::to(fish, 4, {key::x(-kFishPath)});
    }
    // The bubble plays on every click, whether or not the fish was caught or moved.
    playSound("bubble");
}

// --- hatch ---

void wereld6_3::clickLuik(const MovieClipRef& hatch, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine) return;
    auto wheel = hatch->child<DisplayObject>("wiel");
    // Only a click on the wheel child works the hatch; a click elsewhere on it does nothing.
    if (!clickedOn(wheel)) return;
    auto plate = hatch->requireChild<DisplayObject>("luik");
    // Frame 2 is what stepWater reads as an open hatch: opening raises the plate from 50 to 0 and
    // turns the wheel 500 degrees back, and closing does the reverse.
    if (hatch->currentFrame() == 1) {
        engine->setFrame(hatch, 2);
        // The running-water sound plays only on opening.
        shell::Sounds::current().playRadio("waterRun", 0.5);
        if (plate) {
            plate->setY(50);
            tween::Tween::to(plate, 1, {key::y(0)});
        }
        tween::Tween::to(wheel, 1, {key::rotation(wheel->rotation() - 500)});
    } else if (hatch->currentFrame() == 2) {
        engine->setFrame(hatch, 1);
        if (plate) {
            plate->setY(0);
            tween::Tween::to(plate, 1, {key::y(50)});
        }
        tween::Tween::to(wheel, 1, {key::rotation(wheel->rotation() + 500)});
    }
}

// --- duck ---

void wereld6_3::clickEend(const MovieClipRef& duck, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine) return;
    // A duck on frame 4 is picked up as the fat duck and set to frame 5; its swimming is not
    // toggled then.
    if (duck->currentFrame() == 4) {
        engine->setInventory(items::kFatDuck, true);
        engine->setFrame(duck, 5);
        return;
    }
    auto body = duck->requireChild<MovieClip>("binnen");
    auto feet = body ? body->requireChild<MovieClip>("pootjes") : nullptr;
    // Feet on frame 1 start swimming by going to frame 2, which stepDuck reads to move the duck;
    // feet on frame 2 go back to 1 and stop it.
    if (feet && feet->currentFrame() == 1) {
        // Every start but the first after a view build turns the duck round.
        if (clips::flag(duck, "moved")) body->setScaleX(-body->scaleX());
        feet->gotoAndStop(2);
        playSound("woosh3");
    } else if (feet && feet->currentFrame() == 2) {
        feet->gotoAndStop(1);
        playSound("woosh4");
    }
    // The flag is set only after the turn check above, so the first toggle always reads it as
    // unset.
    if (!clips::isSet(duck, "moved")) duck->set("moved", Value(true));
}

}  // namespace worlds
