// The farm of the second world: the top wheel of wall 3, the spinning wheel (view 12) that turns
// hair into wool, the parrot (view 13), the flower pot (views 2 and 32), the cow (wall 1) and its
// udder (view 11).
#include <string>

#include "platform/display/Stage.h"
#include "platform/time/RandomSource.h"
#include "room/WorldHost.h"
#include "shell/Sounds.h"
#include "tween/Linear.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "tween/TweenPlus.h"
#include "worlds/ClipFields.h"
#include "worlds/Items.h"
#include "worlds/wereld6_2.h"

namespace key = tween::key;

namespace worlds {

using platform::DisplayObject;
using platform::DisplayObjectRef;
using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;
using namespace items;

namespace {

constexpr int kTopWheelTeeth = 8;
// Teeth sit 25 apart (200 / 8), so tooth i rests at x = 25 * i: tooth 1 at 25, tooth 8 at 200.
constexpr double kToothSpacing = 200.0 / kTopWheelTeeth;
// The teat code of the udder: the last six pulls, oldest first.
constexpr int kTeatCode[] = {4, 2, 1, 2, 3, 4};
// The flower pot's row of the world-state grid: entry 1 fertilised, entry 2 watered (2: given).
constexpr int kPotRow = 32;

}  // namespace

// --- top wheel ---

void wereld6_2::makeTopWheel(const MovieClipRef& wheel) {
    if (!wheel) return;
    for (int i = 1; i <= kTopWheelTeeth; ++i) {
        auto tooth = wheel->child<MovieClip>("tand" + std::to_string(i));
        if (!tooth) continue;
        tooth->setX(kToothSpacing * i);
        tooth->setY(0);
        // The scale narrows away from tooth 4: teeth 1 to 3 get 0.25, 0.5 and 0.75, teeth 5 to 8
        // get 0.75, 0.5, 0.25 and 0, and tooth 4 keeps the scale it already has.
        if (i < 4) tooth->setScaleX(i / 4.0);
        if (i > 4) tooth->setScaleX(1 - (i - 4) / 4.0);
        tooth->set("num", Value(i));
        // Stored only on the first build, so every later step of moveBack starts again from this
        // first scale and not from a half-tweened one.
        if (!clips::isSet(tooth, "startScale")) tooth->set("startScale", Value(tooth->scaleX()));
        // A wheel on frame 2 or later runs. Each tooth is put one spacing back because moveBack
        // first adds a spacing, so the tooth starts at 25 * i and slides to 25 * (i - 1).
        if (wheel->currentFrame() >= 2) {
            tooth->setX(tooth->x() - kToothSpacing);
            moveBack(wheel, tooth);
        }
    }
}

void wereld6_2::moveBack(const MovieClipRef& wheel, const MovieClipRef& tooth) {
    auto engine = this->engine();
    if (!engine || !engine->onStage() || !wheel || !tooth || !clips::running(wheel)) return;
    wheel->set("moving", Value(nullptr));
    // Each step jumps the tooth one spacing forward and back to its start scale, then slides it
    // one spacing back over a second. Tooth 1 goes from x 25 at scale 0.25 to x 0 at scale 0.
    // Tooth 5 goes from x 125 at 0.75 to x 100 at 1.
    tooth->setX(tooth->x() + kToothSpacing);
    const double scale = tooth->get("startScale").toNumber();
    tooth->setScaleX(scale);
    const int i = static_cast<int>(tooth->get("num").toNumber());
    std::weak_ptr<MovieClip> weakWheel = wheel, weakTooth = tooth;
    // The next step runs only while this world is current; `remove` ends the chain.
    auto next = connections_.guard([this, weakWheel, weakTooth] {
        auto w = weakWheel.lock();
        auto t = weakTooth.lock();
        if (w && t) moveBack(w, t);
    });
    tween::Tween::to(tooth, 1,
                     {key::scaleX(i <= 4 ? scale - 0.25 : scale + 0.25), key::x(tooth->x() - kToothSpacing),
                      key::ease(tween::Linear::easeNone), key::onComplete(next)});
}

// --- spinning wheel ---

void wereld6_2::clickWiel(const MovieClipRef& wheel, int selected) {
    auto engine = this->engine();
    if (!engine || clips::flag(wheel, "moving")) return;
    const int frame = wheel->currentFrame();
    const bool onFlat = clickedOn(wheel->child<DisplayObject>("vlak"));

    if (selected == kHair && frame == 1) {
        engine->useItem(wheel);
        engine->setFrame(wheel, 2);
        return;
    }
    // A loaded wheel clicked on its flat shows the wool at full alpha and fades it out over 5
    // seconds while the ball grows from nothing to full size. The code then falls through and
    // spins the wheel.
    if (frame == 2 && onFlat) {
        engine->setFrame(wheel, 3);
        auto wool = wheel->requireChild<DisplayObject>("wol");
        auto ball = wheel->requireChild<DisplayObject>("bol");
        if (wool) wool->setAlpha(1);
        if (ball) {
            ball->setScaleX(0);
            ball->setScaleY(0);
            tween::Tween::to(ball, 5, {key::scaleX(1), key::scaleY(1)});
        }
        if (wool) tween::Tween::to(wool, 5, {key::alpha(0)});
    } else if (frame == 3) {
        auto wool = wheel->requireChild<DisplayObject>("wol");
        if (!wool || wool->alpha() <= 0) {
            engine->setFrame(wheel, 4);
            return;
        }
    } else if (frame == 4) {
        // The spun wool comes off the wheel once; the wheel is empty again.
        engine->setInventory(kWool, true);
        engine->setFrame(wheel, 1);
        return;
    }
    if (!onFlat) return;

    auto wiel = wheel->requireChild<DisplayObject>("wiel");
    auto spool = wheel->requireChild<DisplayObject>("klos");
    auto plank = wheel->requireChild<DisplayObject>("plank");
    if (!wiel) return;
    wheel->set("moving", Value(true));
    if (plank) plank->setRotation(0);
    shell::Sounds::current().playRadio("reel", 1);
    std::weak_ptr<MovieClip> weakWheel = wheel;
    auto endMove = connections_.guard([weakWheel] {
        if (auto w = weakWheel.lock()) w->set("moving", Value(nullptr));
        shell::Sounds::current().stopRadio();
    });
    // The wheel turns a full circle each second under key::repeat(5). Only this tween's onComplete
    // clears the moving flag and stops the reel sound, so it ends the spin and unblocks clicks.
    tween::TweenPlus::to(wiel, 1,
                         {key::rotation(wiel->rotation() + 360), key::repeat(5), key::onComplete(endMove)});
    if (spool) tween::TweenPlus::to(spool, 1, {key::rotation(wiel->rotation() + 1000), key::repeat(5)});
    if (plank) tween::TweenPlus::to(plank, 1, {key::rotation(4), key::repeat(5), key::yoyo(true)});
}

// --- parrot ---

void wereld6_2::clickParrot(const MovieClipRef& parrot, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine) return;
    // Frame 1 wakes the parrot to frame 3. On frame 3, a click on its flat gives the bird shit and
    // leaves it on frame 4. Any other click only plays the body and the call.
    const int frame = parrot->currentFrame();
    if (frame == 1) {
        if (auto inner = parrot->requireChild<MovieClip>("binnen")) inner->play();
        engine->setFrame(parrot, 3);
        // The body of the new frame hops.
        if (auto inner = parrot->child<MovieClip>("binnen")) engine->makeBump(inner);
        playSound("parrot");
    } else if (frame == 3 && clickedOn(parrot->child<DisplayObject>("vlak"))) {
        engine->setFrame(parrot, 4);
        engine->setInventory(kBirdShit, true);
    } else {
        if (auto inner = parrot->requireChild<MovieClip>("binnen")) inner->play();
        playSound("parrot");
    }
    // Runs after every branch, passing the parrot's current frame on to item 3 of view 3.
    engine->setOtherFrame(3, parrot->currentFrame(), 3);
}

// --- flower pot ---

void wereld6_2::makeBloempot(const MovieClipRef& pot) {
    auto engine = this->engine();
    if (!engine) return;
    // The grass appears when the pot is built again after both entries reach 2, not on the click
    // that gives the second one. Both entries return to 0, and item 3 of views 32 and 2 show frame
    // 2 as well.
    if (worldInfo(kPotRow, 1) >= 2 && worldInfo(kPotRow, 2) >= 2 && pot->currentFrame() == 1) {
        // Fertilised and watered: the grass has grown since.
        engine->setFrame(pot, 2);
        engine->setOtherFrame(3, 2, 32);
        engine->setOtherFrame(3, 2, 2);
        setWorldInfo(kPotRow, 1, 0);
        setWorldInfo(kPotRow, 2, 0);
        return;
    }
    // The dung shows only once the pot is fertilised. The water always starts hidden and is seen
    // only during the 3-second fade after watering.
    if (worldInfo(kPotRow, 1) <= 0)
        if (auto dung = pot->child<DisplayObject>("mest")) dung->setVisible(false);
    if (auto water = pot->child<DisplayObject>("water")) water->setAlpha(0);
}

void wereld6_2::clickBloempot(const MovieClipRef& pot, int selected) {
    auto engine = this->engine();
    if (!engine) return;
    if (selected == kBirdShit) {
        setWorldInfo(kPotRow, 1, 2);
        engine->useItem(pot);
        if (auto dung = pot->requireChild<DisplayObject>("mest")) dung->setVisible(true);
    } else if (selected == kScissors && pot->currentFrame() == 2) {
        engine->setFrame(pot, 3);
        playSound("scissors");
        engine->setOtherFrame(3, 3, 2);
        engine->setInventory(kGrass, true);
    } else if ((selected == kPanWithWater || selected == kPanWithMilk || selected == kPanWithHotWater ||
                selected == kPanWithHotMilk) &&
               pot->currentFrame() == 1) {
        // Any of the four filled pans waters a pot that is still on frame 1. Entry 2 becomes 2,
        // the pan is used up and an empty pan comes back.
        setWorldInfo(kPotRow, 2, 2);
        if (auto water = pot->requireChild<DisplayObject>("water")) {
            water->setAlpha(1);
            tween::Tween::to(water, 3, {key::alpha(0)});
        }
        playSound("bubble");
        engine->useItem(pot);
        engine->setInventory(kPan, true);
    }
    // The hint names the first thing still missing, water before fertiliser. With both given it
    // says nothing, since the grass grows only on the next build.
    if (pot->currentFrame() <= 1) {
        if (worldInfo(kPotRow, 2) <= 1)
            engine->makeTxt("the soil is dry");
        else if (worldInfo(kPotRow, 1) <= 1)
            engine->makeTxt("the soil not fertile");
    }
}

// --- cow and udder ---

void wereld6_2::clickKoe(const MovieClipRef& cow, int selected) {
    auto engine = this->engine();
    if (!engine) return;
    const int frame = cow->currentFrame();
    const bool onFlat = clickedOn(cow->child<DisplayObject>("vlak"));
    auto head = cow->requireChild<MovieClip>("hoofd");
    if (clickedOn(cow->child<DisplayObject>("uier"))) {
        engine->moveRoom(11);
    } else if (selected == kGrass && onFlat && frame == 1) {
        engine->setFrame(cow, 2);
        engine->useItem(cow);
    } else if (onFlat && frame == 2) {
        // Chewing puts item 1 of view 11 on frame 2, the udder frame at which clickUier counts
        // pulls.
        engine->setFrame(cow, 3);
        playSound("chewing");
        engine->setOtherFrame(1, 2, 11);
    } else if (onFlat && frame == 3) {
        engine->setFrame(cow, 4);
        playSound("gulp");
        if (head) head->play();
    } else if (frame == 1 || frame == 4) {
        // Clicks on frames 1 and 4 that match no branch above only moo. The test 2 * random() < 1
        // picks cow1 or cow2 about half the time each, at volume 0.5.
        if (head) head->play();
        playSound(2 * platform::random() < 1 ? "cow1" : "cow2", 0.5);
    }
}

void wereld6_2::clickUier(const MovieClipRef& udder, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine) return;
    auto pulls = udder->get("array").asArray();
    if (!pulls) {
        pulls = platform::Array::of({});
        udder->set("array", Value(pulls));
    }
    for (int i = 1; i <= 4; ++i) {
        auto teat = udder->child<MovieClip>("tepel" + std::to_string(i));
        if (!teat) continue;
        if (clickedOn(teat) && udder->currentFrame() == 2) {
            pulls->push(Value(i));
            if (pulls->length() > 6) pulls->splice(0, 1);
            // The code matches only when the six kept pulls equal kTeatCode in order. For example,
            // pulls 3, 4, 2, 1, 2, 3 followed by 4 become 4, 2, 1, 2, 3, 4 after the drop, and the
            // milk starts.
            bool code = pulls->length() == std::size(kTeatCode);
            for (std::size_t k = 0; code && k < std::size(kTeatCode); ++k)
                code = pulls->at(k).toNumber() == kTeatCode[k];
            if (code) {
                makeMilk(udder);
            } else {
                engine->makeBump(teat);
                playSound("woosh" + std::to_string(i));
            }
        } else if (udder->currentFrame() == 1) {
            engine->makeBump(teat, 5);
            if (i == 1) playSound("woosh2");
        }
    }
}

void wereld6_2::makeMilk(const MovieClipRef& udder) {
    auto engine = this->engine();
    if (!engine) return;
    auto place = item(2);
    for (int i = 1; i <= 4; ++i) {
        auto teat = udder->child<MovieClip>("tepel" + std::to_string(i));
        if (!teat) continue;
        engine->makeBump(teat);
        teat->gotoAndPlay(2);
        if (auto jet = teat->requireChild<MovieClip>("straal"))
            jet->gotoAndStop(clips::frameOf(place) == 1 ? 2 : 1);
    }
    playSound("milking");
    if (!place) return;
    const int frame = place->currentFrame();
    // Only a place on frame 2 or 4 takes milk, going to frame 3 or 5, and the milk fades in over
    // one second after half a second. Any other frame gets just the jets and the sound.
    if (frame != 2 && frame != 4) return;
    engine->setFrame(place, frame == 2 ? 3 : 5);
    if (auto milk = place->requireChild<DisplayObject>("melk")) {
        milk->setAlpha(0);
        tween::Tween::to(milk, 1, {key::delay(0.5), key::alpha(1)});
    }
}

}  // namespace worlds
