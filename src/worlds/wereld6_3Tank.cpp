// The tank of wall 4 (item 1): it takes a dolm only while it holds water; putting a dolm in and
// throwing the switch drops it. The white dolm gives a burst of light and story step 6, the black
// dolm the end music, the darkness of every later view and story step 10: the dark ending.
#include "room/WorldHost.h"
#include "shell/Sounds.h"
#include "tween/Back.h"
#include "tween/Elastic.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "tween/TweenPlus.h"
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

// Tank frames (frame 1: dry).
constexpr int kWater = 2;
constexpr int kWhiteIn = 3;
constexpr int kWhiteDropped = 4;
constexpr int kBlackIn = 13;
constexpr int kBlackDropped = 14;
// How far the dolm jumps up before it falls.
constexpr double kJump = 135;

void resetSwitch(const MovieClipRef& tank) {
    if (auto lever = tank->requireChild<DisplayObject>("schakel"))
        tween::TweenPlus::to(lever, 0.5, {key::rotation(0)});
}

}  // namespace

void wereld6_3::clickTank(const MovieClipRef& tank, int selected) {
    auto engine = this->engine();
    if (!engine) return;
    const int frame = tank->currentFrame();
    const bool moving = clips::flag(tank, "moving");
    if (frame == kWater && selected == items::kWhiteDolm) {
        engine->setFrame(tank, kWhiteIn);
        engine->useItem(tank);
        playSound("tokWood3");
    } else if (frame == kWhiteIn) {
        throwSwitch(tank, kWhiteDropped, false);
    } else if (frame == kWhiteDropped && !moving) {
        engine->setFrame(tank, kWater);
        resetSwitch(tank);
    } else if (frame == kWater && selected == items::kBlackDolm) {
        engine->setFrame(tank, kBlackIn);
        engine->useItem(tank);
        playSound("tokWood3");
    } else if (frame == kBlackIn) {
        throwSwitch(tank, kBlackDropped, true);
    } else if (frame == kBlackDropped && !moving) {
        engine->setFrame(tank, kWater);
        resetSwitch(tank);
        playSound("woosh3");
    } else if (frame <= kWater) {
        if (auto lever = tank->requireChild<DisplayObject>("schakel"))
            tween::TweenPlus::to(lever, 0.2, {key::rotation(-10), key::repeat(1), key::yoyo(true)});
        playSound("woosh2");
    }
}

void wereld6_3::throwSwitch(const MovieClipRef& tank, int frame, bool dark) {
    auto engine = this->engine();
    engine->setFrame(tank, frame);
    auto dolm = tank->requireChild<DisplayObject>("dolm");
    if (dolm) dolm->setY(dolm->y() - kJump);
    tank->set("moving", Value(true));
    if (dolm) dolm->setAlpha(1);
    playSound("metalRattle");
    playSound("bubble");
    engine->setOverLay(1, 5000);
    std::weak_ptr<MovieClip> weakTank = tank;
    // The fall ends while this world is current (the input lock covers it); after `remove` nothing
    // is done, and the next build of wall 4 shows the story step anyway.
    auto end = connections_.guard([this, weakTank] {
        if (auto t = weakTank.lock()) endMove(t);
    });
    if (dolm) {
        tween::Tween::to(
            dolm, 5, {key::y(dolm->y() + kJump), key::ease(tween::Elastic::easeOut), key::onComplete(end)});
        tween::Tween::to(dolm, 2, {key::delay(3), key::alpha(0)});
    } else {
        tween::Tween::to(tank, 5, {key::onComplete(end)});
    }
    if (auto lever = tank->requireChild<DisplayObject>("schakel"))
        tween::Tween::to(lever, 1, {key::rotation(-100), key::ease(tween::Back::easeOut)});
    if (dark) {
        if (storyProgress() < 10) setStoryProgress(10);
    } else if (storyProgress() < 6) {
        setStoryProgress(6);
    }
}

void wereld6_3::endMove(const MovieClipRef& tank) {
    auto engine = this->engine();
    if (!engine) return;
    tank->set("moving", Value(false));
    auto playWater = [&] {
        if (auto inner = tank->childPath<MovieClip>("water.binnen")) inner->play();
    };
    if (tank->currentFrame() == kWhiteDropped) {
        playWater();
        playSound("beam");
        if (auto indicator = item(5)) engine->setFrame(indicator, 6);
        engine->createParticle(Value("particleFlash"), 600, 600, true, "fadeOut");
    }
    if (tank->currentFrame() == kBlackDropped) {
        playWater();
        shell::Sounds::current().playMusic("brok_end_music", 1);
        if (auto indicator = item(5)) engine->setFrame(indicator, 10);
        engine->createParticle(Value("particleBlack"), 600, 600, true, "fadeOut");
    }
}

void wereld6_3::switchWater(bool flowing) {
    auto engine = this->engine();
    if (!engine) return;
    const int v = flowing ? 2 : 1;
    if (flowing && storyProgress() == 4) setStoryProgress(5);
    if (!flowing && storyProgress() == 5) setStoryProgress(4);
    const double tank = engine->itemState(4, 1);
    // A dolm waiting in the tank stays there whatever the water does.
    if (tank != kWhiteIn && tank != kBlackIn) engine->setOtherFrame(1, v, 4);
    engine->setOtherFrame(2, v, 4);
    engine->setOtherFrame(3, v, 4);
    engine->setOtherFrame(3, v, 14);
}

}  // namespace worlds
