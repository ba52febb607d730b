// The box bed and the old woman in it (views 4 and 14). The key unlocks the bed; in its close-up
// the woman takes a knitting needle and wool, asks for a dish in her speech bubble, eats it,
// chews, and knits an oven glove, a net and a strong rope in return.
#include "platform/time/RandomSource.h"
#include "platform/value/Value.h"
#include "room/WorldHost.h"
#include "tween/TweenKeys.h"
#include "tween/TweenPlus.h"
#include "worlds/ClipFields.h"
#include "worlds/Items.h"
#include "worlds/PuzzleTimer.h"
#include "worlds/wereld6.h"

namespace key = tween::key;

namespace worlds {

using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;
using namespace items;

namespace {

// Row 14 of the world-state grid holds the woman: her hair (1), her hands (2 and 3) and the lock
// of the bed (20).
constexpr int kWomanRow = 14;
// The hair cell holds 1 before the cut and 2 after it; setVrouw shows that value as the woman's
// frame until story progress reaches 10.
constexpr int kHairCell = 1;
constexpr int kHand1 = 2;
// The second hand's cell tracks the knitting: 2 needle only, 3 needle and wool, 4, 6 or 8 a dish
// just given, 5, 7 or 9 a finished piece in her hand.
constexpr int kHand2 = 3;
constexpr int kLock = 20;

// What she knits after each dish (bed frame after the knitting -> inventory item).
int knitted(int frame) {
    // Example: after dish 4 the knitting leaves the bed on frame 5, which yields the oven glove.
    // Any frame other than 5, 7 or 9 gives 0, which clickBedStee reads as nothing to hand over.
    return frame == 5 ? kOvenGlove : frame == 7 ? kNet : frame == 9 ? kStrongRope : 0;
}

// These are the dish values clickBedStee writes into the bed frame, each one frame before the
// piece knitted from it.
bool fedFrame(int frame) {
    return frame == 4 || frame == 6 || frame == 8;
}

// A frame below 1, such as an unset cell reading 0, leaves the clip where it is.
void goTo(const MovieClipRef& clip, double frame) {
    if (clip && frame >= 1) clip->gotoAndStop(platform::toInt32(frame));
}

}  // namespace

// Redraws the woman from the world-state cells. clickBedStee and endMove call it after every
// change, so the clips always follow the stored values rather than keeping their own state.
void wereld6::setVrouw(const MovieClipRef& bed) {
    auto woman = bed ? bed->child<MovieClip>("vrouw") : nullptr;
    if (!woman) return;
    if (storyProgress() >= 10)
        woman->gotoAndStop(20);
    else
        goTo(woman, worldInfo(kWomanRow, kHairCell));
    if (auto hand = woman->child<MovieClip>("hand1")) goTo(hand, worldInfo(kWomanRow, kHand1));
    if (auto hand = woman->child<MovieClip>("hand2")) goTo(hand, worldInfo(kWomanRow, kHand2));
}

// Handles a press on the bed. Frame 1 is the closed bed and frame 2 the open one; higher frames
// follow the dishes and the knitting.
void wereld6::clickBedStee(const MovieClipRef& bed, int selected) {
    auto engine = this->engine();
    if (!engine || !bed) return;
    const int frame = bed->currentFrame();
    // From frame 20 on the bed ignores every press.
    if (frame >= 20) return;
    const int view = engine->currentPos();

    // Views 4 and 14 always store the same frame for the bed.
    auto store = [&] {
        if (auto e = this->engine()) {
            // The frame is read when store runs, so a setFrame made earlier in the same press is
            // the one that gets stored.
            e->setOtherFrame(1, bed->currentFrame(), 14);
            e->setOtherFrame(1, bed->currentFrame(), 4);
        }
    };
    auto common = [&] {
        store();
        // The woman is redrawn only while an engine is still present after the press's steps.
        if (this->engine()) setVrouw(bed);
    };

    // One press does one thing: the lock, the doors and the woman form one chain.
    if (frame == 1) {
        // The key only sets the lock cell to 2 and leaves the bed on frame 1. The next press
        // without the key finds the lock at 2 and opens the bed to frame 2.
        if (selected == kCeilingKey) {
            playSound("unlockDoor");
            setWorldInfo(kWomanRow, kLock, 2);
            engine->useItem(bed);
        } else if (worldInfo(kWomanRow, kLock) >= 2) {
            playSound("tokWood2");
            engine->setFrame(bed, 2);
        } else {
            playSound("lockedDoor");
            engine->makeTxt("locked");
        }
        // On frame 1 only the stored frame is written; the woman is not redrawn.
        store();
        return;
    }
    // Outside the close-up only view 4 reacts. A door press closes an open bed (frame 2 to 1), and
    // any other press moves to view 14.
    if (view != 14) {
        if (view == 4) {
            auto door1 = bed->child<MovieClip>("vlak1");
            auto door2 = bed->child<MovieClip>("vlak2");
            const bool onDoor1 = door1 && clickedOn(door1);
            // Door 2 counts only when door 1 was not hit, so overlapping doors give one sound.
            const bool onDoor2 = !onDoor1 && door2 && clickedOn(door2);
            if (onDoor1 || onDoor2) {
                if (frame == 2) {
                    playSound(onDoor1 ? "tokWood1" : "tokWood3");
                    engine->setFrame(bed, 1);
                }
            } else {
                engine->moveRoom(14);
            }
        }
        store();
        return;
    }
    store();

    auto bubble = bed->requireChild<MovieClip>("praatWolk");
    // A bubble left on a speaking frame but with a horizontal scale of 0 or less goes back to
    // frame 1, so it can't count as open.
    if (bubble && bubble->currentFrame() >= 2 && bubble->scaleX() <= 0) bubble->gotoAndStop(1);
    const bool bubbleOpen = bubble && bubble->currentFrame() >= 2 && bubble->scaleX() > 0;
    auto woman = bed->requireChild<MovieClip>("vrouw");
    auto face = woman ? woman->child<MovieClip>("gezicht") : nullptr;
    auto hand1 = woman ? woman->child<MovieClip>("hand1") : nullptr;
    auto hand2 = woman ? woman->child<MovieClip>("hand2") : nullptr;
    const bool onWoman = woman && clickedOn(woman);
    const bool onFace = face && clickedOn(face);
    const bool moving = clips::flag(*bed, "moving");
    const double hands = worldInfo(kWomanRow, kHand2);

    // Each dish is accepted only on its own frame: 2 gives 4, 5 gives 6, and 7 gives 8, each with
    // the item number checked for that frame.
    int dish = 0;
    if (frame == 7 && selected == 63) dish = 8;
    if (frame == 2 && selected == 78) dish = 4;
    if (frame == 5 && selected == 25) dish = 6;

    // Only the first matching branch runs. Feeding therefore wins over closing the bubble, and a
    // plain click on the bubble closes it and returns before common().
    if (onWoman && bubbleOpen && dish > 0) {
        // Both the hand cell and the bed frame become the dish. For example, frame 2 with item 78
        // gives 4 for both.
        setWorldInfo(kWomanRow, kHand2, dish);
        engine->useItem(bed);
        engine->setFrame(bed, dish);
        closePraat(bed);
    } else if (bubbleOpen && clickedOn(bubble)) {
        closePraat(bed);
        return;
    } else if (selected == kScissors && onWoman && worldInfo(kWomanRow, kHairCell) <= 1) {
        playSound("scissors");
        engine->setInventory(kHair, true);
        setWorldInfo(kWomanRow, kHairCell, 2);
    } else if (selected == kKnittingNeedle && onWoman) {
        setWorldInfo(kWomanRow, kHand1, 2);
        setWorldInfo(kWomanRow, kHand2, 2);
        engine->useItem(bed);
    } else if (selected == kWool && onWoman && hands == 2) {
        setWorldInfo(kWomanRow, kHand2, 3);
        engine->useItem(bed);
    } else if (onFace && face->currentFrame() == 1 && engine->itemState(24, 1) <= 1) {
        face->gotoAndStop(2);
    } else if (onFace && face->currentFrame() == 2) {
        engine->moveRoom(24, -1, true);
    } else if (onWoman && hand2 && knitted(hand2->currentFrame()) > 0 && !moving) {
        const int holding = hand2->currentFrame();
        engine->setFrame(bed, holding);
        setWorldInfo(kWomanRow, kHand2, 3);
        engine->setInventory(knitted(holding), true);
    } else if (frame >= 3 && onWoman && hands >= 4 && !moving) {
        if (auto mouth = face ? face->child<MovieClip>("binnen") : nullptr) {
            playSound("chewing");
            mouth->play();
        }
        setWorldInfo(kWomanRow, kHand2, 3);
    } else if (fedFrame(frame) && onWoman && hands == 3 && !moving) {
        // Knitting: the hands go up and down for 2.2 s, then she holds what she made.
        bed->set("moving", Value(true));
        // A repeat of 21 with yoyo gives 22 legs of 0.1 s, matching the 2.2 s timer.
        if (hand1)
            tween::TweenPlus::to(
                hand1, 0.1, {key::rotation(10), key::y(hand1->y() + 20), key::repeat(21), key::yoyo(true)});
        if (hand2)
            tween::TweenPlus::to(
                hand2, 0.1, {key::rotation(-10), key::y(hand2->y() - 20), key::repeat(21), key::yoyo(true)});
        // The timer holds only a weak pointer, so a bed that is gone by then reaches endMove as
        // null and is ignored.
        std::weak_ptr<MovieClip> weakBed = bed;
        startTimer(2.2, connections_.guard([this, weakBed] { endMove(weakBed.lock(), true); }));
        playSound("breien");
        if (auto knitting = woman->child<MovieClip>("breien")) knitting->play();
    } else if (onWoman && !moving && hand1) {
        // Talking: once she holds needle and wool, her bubble says which dish she wants next.
        if (hands == 3) {
            // Which bubble she shows depends on the bed frame; any other frame gives 0, and she
            // talks without a bubble.
            const int wish = frame == 2 ? 3 : frame == 5 ? 4 : frame == 7 ? 2 : 0;
            if (wish > 0) makePraat(bed, wish);
        }
        if (auto mouth = face ? face->child<MovieClip>("binnen") : nullptr) mouth->gotoAndPlay(100);
        // While "moving" is set, the chewing, knitting and hand-over branches are blocked until
        // endMove clears it after 1 s.
        bed->set("moving", Value(true));
        tween::TweenPlus::to(hand1, 0.5, {key::rotation(-3), key::repeat(1), key::yoyo(true)});
        if (hand2) tween::TweenPlus::to(hand2, 0.5, {key::rotation(20), key::repeat(1), key::yoyo(true)});
        playSound(platform::random() < 0.5 ? "old_woman" : "old_woman2");
        std::weak_ptr<MovieClip> weakBed = bed;
        startTimer(1, connections_.guard([this, weakBed] { endMove(weakBed.lock(), false); }));
    } else {
        // A press that matches nothing changes nothing, so nothing is stored either.
        return;
    }
    common();
}

// Ends a knitting or talking move. Nothing happens if the bed has no parent any more or there is
// no engine.
void wereld6::endMove(const MovieClipRef& bed, bool done) {
    auto engine = this->engine();
    if (!bed || !bed->parent() || !engine) return;
    bed->set("moving", Value(false));
    // Only knitting passes done as true. Example: bed frame 6 becomes 7, and the hand cell becomes
    // 7 too, which the next click hands over as the net.
    if (done && fedFrame(bed->currentFrame())) {
        playSound("bing");
        const int holding = bed->currentFrame() + 1;
        setWorldInfo(kWomanRow, kHand2, holding);
        engine->setFrame(bed, holding);
    }
    setVrouw(bed);
    if (auto e = this->engine()) {
        e->setOtherFrame(1, bed->currentFrame(), 14);
        e->setOtherFrame(1, bed->currentFrame(), 4);
    }
}

}  // namespace worlds
