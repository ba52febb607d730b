// Wall 4 of the second world: the television (wall 4 and view 34), the telephone (view 24) and the
// clock (view 14). The television keeps its state in the world-state grid (row 34, entry 1); the
// call on the phone moves it on; the woman on it makes the clock case tremble; the right time
// unlocks the case; the opened case lets the television finish, which opens the window of view 43.
#include <string>

#include "platform/core/Trace.h"
#include "platform/time/RandomSource.h"
#include "platform/value/Value.h"
#include "room/WorldHost.h"
#include "shell/Sounds.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "worlds/ClipFields.h"
#include "worlds/wereld6_2.h"

namespace key = tween::key;

namespace worlds {

using platform::DisplayObject;
using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;

namespace {

constexpr int kTvRow = 34;
// The hands' positions that unlock the clock case.
constexpr double kHour1 = 6, kHour2 = 2;

// Turns a knob to an absolute angle over one second, and a missing knob is ignored.
void turnKnob(const platform::DisplayObjectRef& knob, double rotation) {
    if (knob) tween::Tween::to(knob, 1, {key::rotation(rotation)});
}

}  // namespace

// --- television ---

void wereld6_2::makeTv(const MovieClipRef& tv) {
    // A stored 0 (never touched) or anything out of range shows a frame the clip has.
    tv->gotoAndStop(clips::clampFrame(tv, worldInfo(kTvRow, 1)));
    auto store = [&] { setWorldInfo(kTvRow, 1, tv->currentFrame()); };
    // A stored 3 or 4 is only passed through on a build: both end on 5, and 5 is what gets stored.
    if (tv->currentFrame() == 3) {
        tv->gotoAndStop(4);
        store();
    }
    if (tv->currentFrame() == 4) {
        tv->gotoAndStop(5);
        store();
    }
    auto engine = this->engine();
    const int frame = tv->currentFrame();
    // caseOpen means item 5 of view 4, the clock case, is in state 4 or more.
    const bool caseOpen = engine && engine->itemState(4, 5) >= 4;
    // States 11 to 14 move on one step per build, and 15 moves to 16 only once the case is open.
    // Repeated visits climb from 11 to 15 and wait there.
    if ((frame >= 11 && frame <= 15 && caseOpen) || (frame >= 11 && frame <= 14)) {
        tv->nextFrame();
        store();
    }
    if (tv->currentFrame() >= 2) shell::Sounds::current().playRadio("radioNoise", 0.01);
}

void wereld6_2::clickTv(const MovieClipRef& tv, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine) return;
    auto knob = tv->requireChild<DisplayObject>("knop");
    const bool onKnob = clickedOn(knob);
    // Only the knob changes the state. It goes 1 to 2 to 3 (5 on the next build) to 6 to 7, where
    // the phone is called, and 10, set by the phone, to 11. States 16 to 25 step by clicks with a
    // random knob angle, and 26 goes to 30, then 31. Other states keep their frame.
    if (onKnob) {
        const int frame = tv->currentFrame();
        if (frame == 1) {
            tv->gotoAndStop(2);
            turnKnob(knob, 100);
        } else if (frame == 2) {
            tv->gotoAndStop(3);
            turnKnob(knob, 200);
        } else if (frame == 5) {
            tv->gotoAndStop(6);
            turnKnob(knob, 100);
        } else if (frame == 6) {
            playSound("phoneRing");
            tv->gotoAndStop(7);
            turnKnob(knob, 200);
        } else if (frame == 10) {
            tv->gotoAndStop(11);
            playSound("scary4");
            // The woman puts item 5 of view 4 on frame 2, the clock case frame that trembles and
            // that makeClock checks.
            engine->setOtherFrame(5, 2, 4);
            if (auto woman = tv->requireChild<DisplayObject>("vrouw")) {
                woman->setY(-265);
                tween::Tween::to(woman, 5, {key::y(-430), key::ease(tween::Back::easeOut)});
            }
        } else if (frame >= 16 && frame <= 25) {
            tv->nextFrame();
            turnKnob(knob, platform::random() * 300);
        } else if (frame == 26) {
            engine->createParticle(Value("particleFlash"), 600, 600, true, "fadeOut");
            playSound("beam");
            tv->gotoAndStop(30);
            // The flash puts item 1 of view 43 on frame 2, and the set jumps to 30, skipping 27 to
            // 29.
            engine->setOtherFrame(1, 2, 43);
            turnKnob(knob, 0);
        } else if (frame == 30) {
            tv->gotoAndStop(31);
        }
        shell::Sounds::current().playRadio("radioNoise", 0.01);
    }
    // Stored after every click, knob or not, so the grid always holds the frame shown.
    setWorldInfo(kTvRow, 1, tv->currentFrame());
}

// --- telephone ---

void wereld6_2::clickPhone(const MovieClipRef& phone, int selected) {
    (void)selected;
    // While it rings the receiver cannot be taken.
    if (phone->currentFrame() >= 2) return;
    auto receiver = phone->requireChild<MovieClip>("binnen");
    auto lines = phone->requireChild<MovieClip>("txt");
    if (!receiver || !lines) return;
    // A receiver on frame 1 is down, and the click only picks it up.
    if (receiver->currentFrame() <= 1) {
        receiver->play();
        return;
    }
    if (lines->currentFrame() >= lines->totalFrames()) {
        // The last line was heard: hang up, the television moves on.
        receiver->play();
        playSound("woosh2");
        lines->gotoAndStop(1);
        setWorldInfo(kTvRow, 1, 10);
        return;
    }
    // During the call (state 7) each click shows the next line with its voice. Line frames 2 to 9
    // map to kVoice[0] to kVoice[7], so frame 2 says phoneHello and frame 9 says phoneTaken.
    if (worldInfo(kTvRow, 1) == 7) {
        lines->nextFrame();
        lines->setAlpha(0);
        tween::Tween::to(lines, 1, {key::alpha(1)});
        static const char* const kVoice[] = {"phoneHello", "phoneJorv", "phoneYes",   "phoneTolv",
                                             "phoneWord",  "phoneFate", "phoneSorry", "phoneTaken"};
        const int frame = lines->currentFrame();
        if (frame >= 2 && frame <= 9) playSound(kVoice[frame - 2]);
        platform::trace(std::to_string(frame));
        return;
    }
    // With no call, a click off the text puts the receiver down again.
    if (!clickedOn(lines)) {
        receiver->play();
        playSound("woosh3");
    }
}

// --- clock ---

void wereld6_2::makeClock(const MovieClipRef& clock) {
    const int row = clockRow();
    // Each position is 30 degrees, twelve to a turn, so position 6 points at 180 and position 2 at
    // 60.
    if (auto hand = clock->requireChild<DisplayObject>("wijzer1")) hand->setRotation(worldInfo(row, 1) * 30);
    if (auto hand = clock->requireChild<DisplayObject>("wijzer2")) hand->setRotation(worldInfo(row, 2) * 30);
    auto engine = this->engine();
    if (!engine || engine->currentPos() != 4) return;
    if (auto clockCase = item(5); clockCase && clockCase->currentFrame() == 2) {
        platform::trace(platform::numberToString(worldInfo(row, 1)) + " " +
                        platform::numberToString(worldInfo(row, 2)));
        // The case is opened here when the clock is built with view 4 current and the case on its
        // trembling frame 2.
        if (worldInfo(row, 1) == kHour1 && worldInfo(row, 2) == kHour2) engine->setFrame(clockCase, 3);
    }
}

void wereld6_2::clickClock(const MovieClipRef& clock, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine) return;
    const int row = clockRow();
    const bool onKnob1 = clickedOn(clock->child<DisplayObject>("knop1"));
    const bool onKnob2 = !onKnob1 && clickedOn(clock->child<DisplayObject>("knop2"));
    auto step = [&](int index, const char* handName, const char* sound) {
        auto hand = clock->requireChild<DisplayObject>(handName);
        if (!hand) return;
        // Positions run from 0 to 11 and wrap, so 11 plus one gives 0.
        double position = worldInfo(row, index) + 1;
        if (position >= 12) position = 0;
        setWorldInfo(row, index, position);
        clock->set("moving", Value(true));
        playSound(sound);
        std::weak_ptr<MovieClip> weakClock = clock;
        auto endMove = connections_.guard([weakClock] {
            if (auto c = weakClock.lock()) c->set("moving", Value(nullptr));
        });
        // The hand turns 30 degrees from where it stands, so the wrap from 330 goes to 360, which
        // looks the same as 0. The moving flag blocks further steps for those 0.2 seconds.
        tween::Tween::to(hand, 0.2, {key::rotation(hand->rotation() + 30), key::onComplete(endMove)});
    };
    if (!clips::isSet(clock, "moving")) {
        if (onKnob1)
            step(1, "wijzer1", "woosh1");
        else if (onKnob2)
            step(2, "wijzer2", "woosh2");
    }
    // The sound is only a cue. It plays on any knob click while the hands show 6 and 2 and the
    // case has reached state 2, and the case itself opens in makeClock.
    if ((onKnob1 || onKnob2) && worldInfo(row, 1) == kHour1 && worldInfo(row, 2) == kHour2 &&
        engine->itemState(4, 5) >= 2)
        playSound("unlockDoor");
}

}  // namespace worlds
