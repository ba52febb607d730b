// Fire boxes, oven and stove of the kitchen range (view 11). Fire box 1 burns wood lit with
// matches and melts the golden tooth, whose liquid gold then lies in fire box 2; the fire heats
// the pan on the plate; the oven grills the duck and the fish.
#include <algorithm>

#include "platform/time/RandomSource.h"
#include "platform/value/Value.h"
#include "room/WorldHost.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "worlds/ClipFields.h"
#include "worlds/Items.h"
#include "worlds/wereld6.h"

namespace key = tween::key;

namespace worlds {

using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;
using namespace items;

namespace {

// Entry of the view's world-state row that holds the oven's content: 0 empty, 2 raw duck,
// 3 grilled duck, 4 raw fish, 5 grilled fish.
constexpr int kOvenEntry = 10;

// Plate frames: 3 empty, 2 pan, 1 pan with water, 4 hot water, 5 milk, 6 hot milk.
constexpr int kPlateEmpty = 3;

bool fireBurns(const MovieClipRef& box) {
    return box && (box->currentFrame() == 3 || box->currentFrame() == 6);
}

// The drawer of a fire box is closed at its rest height and open below it.
bool drawerOpen(const platform::DisplayObject& drawer) {
    return clips::number(drawer, "startY", drawer.y()) < drawer.y();
}

bool drawerMoved(const MovieClipRef& box) {
    auto drawer = box ? box->child<MovieClip>("bovenLa") : nullptr;
    return drawer && clips::hasNumber(*drawer, "startY") && drawer->get("startY").asNumber() != drawer->y();
}

void rememberRest(platform::DisplayObject& part) {
    if (!clips::hasNumber(part, "startY")) part.set("startY", Value(part.y()));
}

}  // namespace

void wereld6::clickVuurBak(const MovieClipRef& box, int selected, int step) {
    auto engine = this->engine();
    if (!engine || !box) return;
    auto drawer = box->requireChild<MovieClip>("bovenLa");
    auto shadow = box->requireChild<platform::DisplayObject>("schaduw");
    if (!drawer || !shadow) return;
    rememberRest(*drawer);
    rememberRest(*shadow);
    const int number = numberOf(box);

    // One drawer open at a time: opening this one first closes the other box's.
    if (drawer->y() == drawer->get("startY").asNumber()) {
        auto partner = item(number == 1 ? 2 : 1);
        if (partner && partner != box && drawerMoved(partner)) clickVuurBak(partner, -1, 80);
        if (this->engine() != engine) return;
    }

    playSound(platform::random() < 0.5 ? "woosh4" : "woosh2");
    if (box->currentFrame() == 6) engine->setFrame(box, 3);

    // A burning box heats the pan on the plate.
    if (auto plate = item(4); plate && box->currentFrame() == 3) {
        if (plate->currentFrame() == 1) {
            playSound("waterBubbles");
            engine->setFrame(plate, 4);
        } else if (plate->currentFrame() == 5) {
            playSound("waterBubbles");
            engine->setFrame(plate, 6);
        }
    }

    auto follow = [&] { drawer->gotoAndStop(box->currentFrame()); };
    const int frame = box->currentFrame();
    if (drawerOpen(*drawer)) {
        if (number == 1) {
            if (selected == kWood && (frame == 1 || frame == 4)) {
                playSound(frame == 1 ? "tokWood3" : "tokWood2");
                engine->setFrame(box, frame == 1 ? 2 : 5);
                follow();
                engine->useItem(box);
                return;
            }
            if (selected == kMatches && frame == 2) {
                playSound("matches");
                engine->setFrame(box, 3);
                follow();
                return;
            }
            if (selected == kMatches && frame == 5) {
                playSound("matches");
                if (auto second = item(2)) engine->setFrame(second, 3);
                engine->setFrame(box, 6);
                follow();
                return;
            }
            if (selected == kGoldenTooth && frame >= 1 && frame <= 3) {
                if (frame == 3)
                    if (auto second = item(2)) engine->setFrame(second, 3);
                engine->setFrame(box, frame == 1 ? 4 : frame == 2 ? 5 : 6);
                follow();
                engine->useItem(box);
                return;
            }
        } else if (number == 2 && frame >= 3) {
            engine->setFrame(box, 1);
            follow();
            engine->setInventory(kLiquidGold, true);
            return;
        }
    }

    if (box->currentFrame() >= 2) follow();
    const double drawerRest = drawer->get("startY").asNumber();
    const double shadowRest = shadow->get("startY").asNumber();
    if (!drawerOpen(*drawer)) {
        tween::Tween::to(drawer, 0.7, {key::y(drawerRest + step)});
        tween::Tween::to(shadow, 0.7, {key::y(shadowRest + step), key::alpha(0)});
    } else {
        tween::Tween::to(drawer, 0.5, {key::y(drawerRest)});
        tween::Tween::to(shadow, 0.5, {key::y(shadowRest), key::alpha(1)});
    }
    playSound("creak", 0.5);
}

void wereld6::clickOven(const MovieClipRef& oven, int selected) {
    auto engine = this->engine();
    if (!engine || !oven) return;
    const int view = engine->currentPos();
    int content = platform::toInt32(worldInfo(view, kOvenEntry));
    const bool open = oven->currentFrame() == 2;

    if (open && selected == kFatDuck && content <= 0) {
        content = 2;
        engine->useItem(oven);
    } else if (open && content == 3 && selected == kOvenGlove) {
        engine->setInventory(kGrilledDuck, true);
        content = 0;
    } else if (open && content == 3) {
        engine->makeTxt("too hot!");
        playSound("matches");
    } else if (open && selected == kFish && content <= 0) {
        content = 4;
        engine->useItem(oven);
    } else if (open && content == 5 && selected == kOvenGlove) {
        engine->setInventory(kGrilledFish, true);
        content = 0;
    } else if (open && content == 5) {
        engine->makeTxt("too hot!");
        playSound("matches");
    } else if (open && selected == kGrilledFish && content <= 0) {
        // Grilled fish is not put back: the door stays as it is.
    } else if (open) {
        oven->gotoAndStop(1);
        playSound("tokWood2");
    } else {
        oven->gotoAndStop(2);
        if (auto light = oven->requireChild<platform::DisplayObject>("light"))
            light->setVisible(fireBurns(item(1)));
        playSound("tokWood3");
        // Opening the door is what grills, fire or not.
        if (content == 2) content = 3;
        if (content == 4) content = 5;
    }
    if (this->engine() != engine) return;
    setWorldInfo(view, kOvenEntry, content);

    if (oven->currentFrame() == 2) {
        if (auto food = oven->requireChild<MovieClip>("food")) {
            food->gotoAndStop(std::max(1, content));
            if (food->currentFrame() == 2 || food->currentFrame() == 4) playSound("sizzle", 0.4);
        }
    }
}

void wereld6::clickFornuis(const MovieClipRef& plate, int selected) {
    auto engine = this->engine();
    if (!engine || !plate) return;
    const bool empty = plate->currentFrame() == kPlateEmpty;
    const bool fire = fireBurns(item(1));

    if (empty && selected == kPan) {
        engine->setFrame(plate, 2);
        engine->useItem(plate);
    } else if (empty && (selected == kPanWithWater || selected == kPanWithHotWater)) {
        if (fire) playSound("waterBubbles");
        engine->setFrame(plate, fire ? 4 : 1);
        engine->useItem(plate);
    } else if (empty && (selected == kPanWithMilk || selected == kPanWithHotMilk)) {
        if (fire) playSound("waterBubbles");
        engine->setFrame(plate, fire ? 6 : 5);
        engine->useItem(plate);
    } else {
        // The pan comes back as what the plate shows.
        static constexpr int kPanOf[] = {
            0, kPanWithWater, kPan, 0, kPanWithHotWater, kPanWithMilk, kPanWithHotMilk};
        const int frame = plate->currentFrame();
        const int pan = frame >= 1 && frame <= 6 ? kPanOf[frame] : 0;
        if (pan > 0) {
            engine->setFrame(plate, kPlateEmpty);
            engine->setInventory(pan, true);
        }
    }
    if (auto current = this->engine()) current->setOtherFrame(8, plate->currentFrame(), 1);
}

}  // namespace worlds
