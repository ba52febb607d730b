// The frame step of the third world: the wheel of wall 3 and the foam of its outflow, the flicker
// of the water surfaces, the duck on the pond, the reservoir's level (one tick every ten frames),
// the water to the tank and the surfaces that follow the water.
#include <cmath>

#include "platform/time/RandomSource.h"
#include "room/Nearest.h"
#include "room/WorldHost.h"
#include "worlds/ClipFields.h"
#include "worlds/wereld6_3.h"

namespace worlds {

using platform::DisplayObject;
using platform::MovieClip;
using platform::MovieClipRef;
using room::nearest;

namespace {

// The world-info row of the reservoir level; the level is entry 1.
constexpr int kWaterRow = 2;
// Inflow can raise the level only below 120.
constexpr double kHighWater = 120;
// Outflow can lower the level only above 50.
constexpr double kLowWater = 50;
// The level from which water runs over the outflow.
constexpr double kOutflowLevel = 60;
// Item numbers of the duck's food on wall 1; a piece is uneaten on frame 1 and set to frame 2 when
// eaten.
constexpr int kFood[] = {4, 5, 7};

}  // namespace

void wereld6_3::update() {
    // tel counts frame steps: flicker acts at remainder 0 of ten and stepWater at remainder 1, so
    // the two fall on different frames.
    ++tel;
    auto engine = this->engine();
    if (!engine) return;
    const int view = engine->currentPos();
    if (view == 3) turnWheel();
    flicker();
    if (view == 1) stepDuck();
    if (view >= 1 && view <= 4) stepWater(view);
    // The outflow step runs only if an engine is still present after the steps before it.
    if (view == 3 && this->engine()) stepOutflow();
    // Runs for every view, but only views 2 and 4 have a surface to move.
    followWater(view);
}

void wereld6_3::turnWheel() {
    auto wheel = item(1);
    if (!clips::running(wheel)) return;
    // The wheel turns one degree back per frame while it runs; a rotation of 0 or less is first
    // raised by 360, so 0 becomes 360 and then 359.
    if (wheel->rotation() <= 0) wheel->setRotation(wheel->rotation() + 360);
    wheel->setRotation(nearest(wheel->rotation() - 1));
    auto outflow = item(8);
    auto foam = outflow ? outflow->child<DisplayObject>("schuim") : nullptr;
    if (!foam) return;
    // An outflow drawn at scale 0 has no foam to place.
    if (outflow->scaleX() == 0 || !std::isfinite(outflow->scaleX())) return;
    // Dividing by the outflow's x-scale turns the stage offset into the outflow's own units: level
    // 60 at scale 1.5 gives (265 - 60) / 1.5 ≈ 136.7.
    foam->setY((265 - waterLevel()) / outflow->scaleX());
}

void wereld6_3::flicker() {
    auto water = item(6);
    // On every tenth frame the surface gets an alpha of 0.7 plus a tenth of a random value and
    // turns a further 0.1.
    if (!water || tel % 10 != 0) return;
    if (auto inner = water->child<DisplayObject>("binnen")) {
        inner->setAlpha(0.7 + 0.1 * platform::random());
        inner->setRotation(inner->rotation() + 0.1);
    }
}

void wereld6_3::stepDuck() {
    auto duck = requiredItem(1, "duck");
    auto water = requiredItem(6, "water");
    if (!duck || !water) return;
    // The duck floats at the water item's y plus 180, so it follows the level on every frame.
    if (duck->y() != water->y() + 180) duck->setY(water->y() + 180);
    auto body = duck->child<MovieClip>("binnen");
    if (!body) return;
    // The body shows the same frame as the duck, so each meal makes it look fatter.
    if (body->currentFrame() != duck->currentFrame()) body->gotoAndStop(duck->currentFrame());
    auto feet = body->child<MovieClip>("pootjes");
    auto head = body->child<MovieClip>("hoofd");
    // While the feet are on frame 2 or later, the duck moves by its body's x-scale on each frame,
    // so its facing sets the direction; past ±250 it turns round.
    if (feet && feet->currentFrame() >= 2) duck->setX(duck->x() + body->scaleX());
    if (body->scaleX() > 0 && duck->x() > 250)
        body->setScaleX(-body->scaleX());
    else if (body->scaleX() < 0 && duck->x() < -250)
        body->setScaleX(-body->scaleX());

    // From frame 4 on, the duck no longer eats or looks for food.
    if (duck->currentFrame() > 3) return;
    auto level = [&](const MovieClipRef& food) {
        // Food is level with the duck when their y values differ by less than 20.
        return food->y() - 20 < duck->y() && duck->y() < food->y() + 20;
    };
    for (int n : kFood) {
        auto food = item(n);
        // Eaten food and food off the duck's level are passed over; the first piece within 30 in x
        // is eaten: the food goes to frame 2, the duck up one frame, the feet and head are reset,
        // and the duck bumps.
        if (!food || food->currentFrame() != 1 || !level(food)) continue;
        if (!(food->x() - 30 < duck->x() && duck->x() < food->x() + 30)) continue;
        auto engine = this->engine();
        engine->setFrame(food, 2);
        engine->setFrame(duck, duck->currentFrame() + 1);
        if (feet) feet->gotoAndStop(1);
        if (head) head->gotoAndStop(1);
        engine->makeBump(duck);
        playSound("duck");
        return;
    }
    bool seen = false;
    for (int n : kFood) {
        auto food = item(n);
        if (!food || food->currentFrame() != 1 || !level(food)) continue;
        // Food counts as ahead when it lies within 120 in front of the duck, in the direction it
        // faces; a body scale of 0 sees nothing.
        const bool ahead = body->scaleX() > 0
                               ? (food->x() - 120 < duck->x() && duck->x() < food->x())
                               : body->scaleX() < 0 && (food->x() < duck->x() && duck->x() < food->x() + 120);
        if (ahead) seen = true;
    }
    if (!head) return;
    // The head is raised to frame 2 while any food is ahead, and lowered only when it was raised.
    if (seen)
        head->gotoAndStop(2);
    else if (head->currentFrame() == 2)
        head->gotoAndStop(1);
}

void wereld6_3::stepWater(int view) {
    (void)view;
    auto water = item(6);
    auto engine = this->engine();
    // Every tenth frame, an open hatch (item 1 of view 2 at state 2 or more) adds 2 below 120, and
    // item 1 of view 3 at state 2 or more takes away 1 above 50: 58 with both becomes 59.
    if (!water || !engine || tel % 10 != 1) return;
    double level = waterLevel();
    if (level < kHighWater && engine->itemState(2, 1) >= 2) level += 2;
    if (level > kLowWater && engine->itemState(3, 1) >= 2) level -= 1;
    setWorldInfo(kWaterRow, 1, level);
    // The water item sits at y 120 minus the level, so a higher level draws it higher.
    water->setY(120 - level);
}

void wereld6_3::stepOutflow() {
    auto wheel = requiredItem(1, "wheel");
    auto outflow = requiredItem(8, "outflow");
    auto engine = this->engine();
    if (!wheel || !outflow || !engine) return;
    const double level = waterLevel();
    // Below 60, an open outflow (frame 2 or later) is shut and the water to the tank stops; at 60
    // or more, with the wheel running, a shut outflow opens and the water starts.
    if (level < kOutflowLevel && outflow->currentFrame() >= 2) {
        engine->setFrame(outflow, 1);
        switchWater(false);
    }
    if (level >= kOutflowLevel && outflow->currentFrame() <= 1 && clips::running(wheel)) {
        engine->setFrame(outflow, 2);
        switchWater(true);
    }
    // While item 1 of view 4 is at state 2 or more and the wheel stands still, the outflow is shut
    // and switchWater(false) is called again on every such frame.
    if (engine->itemState(4, 1) >= 2 && !clips::running(wheel)) {
        engine->setFrame(outflow, 1);
        switchWater(false);
    }
}

void wereld6_3::followWater(int view) {
    auto water = item(6);
    if (!water) return;
    // Wall 2 moves the surface of item 1 with an offset of 175, and wall 4 that of item 2 with an
    // offset of 200.
    const int n = view == 2 ? 1 : view == 4 ? 2 : 0;
    if (n == 0) return;
    auto clip = item(n);
    auto surface = clip ? clip->child<DisplayObject>("vlak") : nullptr;
    // Subtracting the clip's own y puts the surface at the water's y plus the offset in stage
    // terms.
    if (surface) surface->setY(water->y() - clip->y() + (view == 2 ? 175 : 200));
}

}  // namespace worlds
