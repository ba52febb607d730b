// The frame step of the second world: the trembling clock case, the ringing phone, the turning
// wheel and sails, the shaking top wheel and the item that follows the room's tilt. Only display
// properties and timeline frames change here; nothing is saved.
#include <cmath>

#include "platform/time/RandomSource.h"
#include "room/WorldHost.h"
#include "worlds/ClipFields.h"
#include "worlds/wereld6_2.h"

namespace worlds {

using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;

namespace {
constexpr int kRingEvery = 300;
// The television's state in which the phone is called.
constexpr double kTvCalling = 7;
}  // namespace

void wereld6_2::update() {
    // tel counts every call, even when there is no engine. The ring and tremble steps run only on
    // its multiples.
    ++tel;
    auto engine = this->engine();
    if (!engine) return;
    const int view = engine->currentPos();

    trembleClockCase(view);
    ringPhone(view);

    // In views 4 and 24 a ringing phone (item 7 on frame 2) falls back to frame 1 once its inner
    // clip has played to the end, ready for the next ring.
    if (view == 4 || view == 24) {
        if (auto phone = item(7); phone && phone->currentFrame() == 2) {
            auto inner = phone->child<MovieClip>("binnen");
            if (inner && inner->currentFrame() >= inner->totalFrames()) phone->gotoAndStop(1);
        }
    }

    turnParts(view);
    shakeTopWheel(view);

    // Outside views 13 and 23, item 9 leans against the tilt. A tilt of 5 puts it at x = -10, and
    // a tilt of 0 leaves it where it is.
    if (view != 13 && view != 23)
        if (auto follower = item(9); follower && engine->roomTilt() != 0)
            follower->setX(-2 * engine->roomTilt());
}

void wereld6_2::trembleClockCase(int view) {
    if (view != 4 || tel % 4 != 0) return;
    auto clockCase = item(5);
    if (!clockCase || (clockCase->currentFrame() != 2 && clockCase->currentFrame() != 3)) return;
    // The first x is kept, so the jitter of -1, 0 or +1 (for random() in [0, 1)) stays around that
    // x instead of drifting.
    if (!clips::isSet(clockCase, "startPos")) clockCase->set("startPos", Value(clockCase->x()));
    const double start = clockCase->get("startPos").toNumber();
    clockCase->setX(start + std::floor(platform::random() * 3) - 1);
}

void wereld6_2::ringPhone(int view) {
    // This runs every 300 calls while the television is calling. Away from the phone only the ring
    // is heard, and at the phone it rings only while the receiver is down.
    if (tel % kRingEvery != 0 || worldInfo(34, 1) != kTvCalling) return;
    if (view != 24 && view != 4) {
        playSound("phoneRing");
        return;
    }
    auto phone = item(7);
    if (!phone) return;
    auto inner = phone->requireChild<MovieClip>("binnen");
    if (inner && inner->currentFrame() == 1) {
        playSound("phoneRing");
        phone->gotoAndStop(2);
    }
}

void wereld6_2::turnParts(int view) {
    if (view == 3)
        if (auto wheel = item(8); clips::running(wheel)) wheel->setRotation(wheel->rotation() + 0.2);
    if (view == 3 || view == 13 || view == 23)
        for (int n : {4, 5})
            if (auto mill = item(n); clips::running(mill))
                if (auto sails = mill->child<platform::DisplayObject>("wieken"))
                    sails->setRotation(sails->rotation() + 0.2);
}

void wereld6_2::shakeTopWheel(int view) {
    if (view != 3) return;
    auto wheel = item(2);
    if (!clips::running(wheel)) return;
    if (!clips::isSet(wheel, "startY")) wheel->set("startY", Value(wheel->y()));
    const double start = wheel->get("startY").toNumber();
    wheel->setY(start + 2 * platform::random() - 1);
    // The rim moves by the opposite amount, so on the stage it stays at the start height while the
    // rest of the wheel shakes.
    if (auto rim = wheel->child<platform::DisplayObject>("rand")) rim->setY(start - wheel->y());
}

}  // namespace worlds
