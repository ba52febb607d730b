/*
 * A particle shows a library image or clip chosen by its type and, once on the stage, runs a
 * motion picked by its action name or type number. Each motion is one tween whose completion, set
 * up by step, calls a free function that starts the next motion, so a chain repeats until a check
 * fails. mayStep removes the particle when the host is gone, the game has ended, the engine is off
 * the stage, the view does not match or the particle has left the visible area. The dead flag, set
 * by remove or by leaving the stage, stops every later step.
 */
#include "room/particleMC.h"

#include "platform/core/Trace.h"
#include "platform/display/BitmapData.h"
#include "platform/events/Event.h"
#include "platform/library/ClassRegistry.h"
#include "platform/time/RandomSource.h"
#include "platform/value/Create.h"
#include "room/Nearest.h"
#include "room/ParticleType.h"
#include "tween/Back.h"
#include "tween/Bounce.h"
#include "tween/Linear.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace key = tween::key;

namespace room {

using platform::random;
using tween::makeVars;
using tween::Tween;

namespace {
// The next step of a chain, by motion.
void nextFladder(particleMC& p, int variant, int) {
    p.fladder(variant);
}
// Plain function pointers pass two ints to the next step; only stijg uses both, the kind and a
// rising step count.
void nextStijg(particleMC& p, int kind, int step) {
    p.stijg(kind, step);
}
void nextFade(particleMC& p, int kind, int) {
    p.fade(kind);
}
void nextSparkle(particleMC& p, int, int) {
    p.sparkle();
}
void nextShade(particleMC& p, int, int) {
    p.shade();
}
void nextRemove(particleMC& p, int, int) {
    p.remove();
}

// A view rule: moths and smoke belong to views 1 and 11, feathers to views 4 and 14.
bool inViews(double view, double a, double b) {
    return view == a || view == b;
}
}  // namespace

std::shared_ptr<particleMC> particleMC::create(const platform::Value& type, std::weak_ptr<RoomFxHost> engine,
                                               const std::string& action) {
    return platform::create<particleMC>(type, std::move(engine), action);
}

void particleMC::init() {
    // A particle whose class was not found never listens, so it never starts a motion.
    if (found_) connections_.listen(this, platform::Event::ADDED_TO_STAGE, this, &particleMC::addedToStage);
}

particleMC::particleMC(const platform::Value& type, std::weak_ptr<RoomFxHost> engine, std::string actionName)
    : thisWorld(std::move(engine)), action(std::move(actionName)) {
    nummer = type.toInt32();
    const std::string name = ParticleType::className(type);
    auto& registry = platform::ClassRegistry::current();
    if (!registry.hasDefinition(name)) {
        platform::trace(name + "  particle class not found");
        return;
    }
    if (ParticleType::isClip(name)) {
        auto clip = registry.createDisplayObject(name);
        if (clip) addChild(clip);
        found_ = clip != nullptr;
        return;
    }
    auto data = std::dynamic_pointer_cast<platform::BitmapData>(registry.create(name));
    if (!data) {
        // Only images and the two particle clips can be shown.
        platform::trace(name + "  particle class not found");
        return;
    }
    found_ = true;
    pic = std::make_shared<platform::Bitmap>(data, "auto", false);
    addChild(pic);
    // Anchors differ by name: the white circle is centred, blood is half wide and 1 to 4 times
    // tall, smoke halves the whole particle's alpha, and any other image is drawn up and left of
    // the point, so a 20 by 10 image sits at (-20, -10).
    if (name == "particleWhiteCircle") {
        pic->setX(-data->width() * 0.5);
        pic->setY(-data->height() * 0.5);
    } else if (name == "particleBlood") {
        pic->setScaleX(0.5);
        pic->setScaleY(random() * 3 + 1);
    } else if (name == "particleBlackSmoke" || name == "particleWhiteSmoke") {
        setAlpha(0.5);
    } else {
        pic->setX(-data->width());
        pic->setY(-data->height());
    }
}

void particleMC::addedToStage() {
    // The added listener is dropped first, so the chain starts at most once.
    connections_.unlisten(this, platform::Event::ADDED_TO_STAGE);
    // Taken off the stage (with its world, or with the engine), the particle ends its chain.
    connections_.listen(this, platform::Event::REMOVED_FROM_STAGE, this, &particleMC::endWithView);
    start();
}

void particleMC::start() {
    if (action == "drop") return drop();
    if (action == "damp") return damp();
    if (action == "sparkle") return sparkle();
    if (action == "fallOnFloor") return fallOnFloor();
    if (action == "swingToCenter") return swingToCenter();
    if (action == "fadeOut") return fadeOut();
    if (action == "shade") return shade();
    if (action == "stay") return;
    // Numbers are tried before the stijg action, so type 3 with action stijg still flutters with
    // variant 1, while types 21 and 22 rise.
    if (nummer == 0) return fladder(0);
    if (nummer == 2) return sonar();
    if (nummer == 3) return fladder(1);
    if (nummer == 4) return poef(4);
    if (action == "stijg" || nummer == 5 || nummer == 6 || nummer == 14 || nummer > 20)
        return stijg(nummer, 0);
    if (nummer == 11) return fall(11);
    if (nummer == 7) return poef(7);
    if (action == "fladder") return fladder(13);
    fladder(0);
}

bool particleMC::mayStep(const Checks& checks) {
    if (dead) return false;
    auto host = thisWorld.lock();
    bool ok = host && !host->gameEnded() && host->engineClip().stage();
    if (ok && checks.views != Views::Any) {
        const double view = host->currentPos();
        ok = checks.views == Views::OneAndEleven ? inViews(view, 1, 11) : inViews(view, 4, 14);
    }
    if (ok && checks.picture) ok = pic != nullptr;
    if (ok && checks.visibility) {
        // The world's origin sits at (placeX, placeY) on the stage, so with placeX 100 x must lie
        // between -100 and stageWidth - 100; the top edge counts only when asked for.
        const double left = -host->placeX(), top = -host->placeY();
        ok = alpha() > 0 && x() >= left && x() <= stageWidth + left && (!checks.topEdge || y() >= top) &&
             y() <= stageHeight + top;
    }
    // A failed check removes the particle, so a caller only has to return.
    if (!ok) remove();
    return ok;
}

void particleMC::step(double seconds, platform::ObjectRef vars, void (*next)(particleMC&, int, int), int a,
                      int b) {
    // The completion, wrapped by connections_.guard, calls next on this particle with a and b;
    // that call is how each motion chains to the next.
    vars->set("onComplete", connections_.guard([this, next, a, b] { next(*this, a, b); }));
    Tween::to(self<particleMC>(), seconds, vars);
}

void particleMC::sonar() {
    if (dead) return;
    // sonar grows from nothing to 80% of startScale while fading, then removes itself; it checks
    // only dead.
    setScaleX(0);
    setScaleY(0);
    step(0.5, makeVars({key::scaleX(startScale * 0.8), key::scaleY(startScale * 0.8), key::alpha(0)}),
         nextRemove);
}

void particleMC::fladder(int variant) {
    // Variant 4 lives only on views 1 and 11 and variant 7 only on 4 and 14; a view change ends it
    // at the next step.
    Views views = variant == 4 ? Views::OneAndEleven : variant == 7 ? Views::FourAndFourteen : Views::Any;
    if (!mayStep({views, false, true, true})) return;
    double turn = rotation() + random() * 360;
    if (turn > 360) turn -= 360;
    const bool small = variant == 1 || variant == 7;
    const double tx = x() + (small ? random() * 40 - 20 : random() * 200 - 100);
    const double ty = y() + (small ? random() * 40 - 20 : random() * 200 - 100);
    double seconds;
    switch (variant) {
        case 1:
            seconds = nearest(random() * 2);
            break;
        case 13:
            seconds = random() * 2;
            break;
        case 4:
            seconds = random() + 0.3;
            break;
        case 7:
            seconds = random() * 4 + 1;
            break;
        default:
            seconds = nearest(random() * 10) + 4;
            break;
    }
    // Variant 13 tweens to full alpha, 4 keeps its alpha and every other variant loses 0.2 per
    // step, so from alpha 1 it fades over about five steps until the alpha check removes it.
    const double fade = variant == 13 ? 1 : variant == 4 ? alpha() : alpha() - 0.2;
    step(seconds,
         makeVars({key::x(tx), key::y(ty), key::alpha(fade), key::rotation(turn),
                   key::ease(tween::Linear::easeNone)}),
         nextFladder, variant);
}

void particleMC::stijg(int kind, int stepNumber) {
    if (dead) return;
    // Music notes start at a tenth of their size and alpha 0.4, on the first step only.
    if (kind == 14 && stepNumber == 0) {
        setScaleX(0.1);
        setScaleY(0.1);
        setAlpha(0.4);
    }
    const bool smoke = kind == 5 || kind == 6;
    if (!mayStep({smoke ? Views::OneAndEleven : Views::Any, false, true, true})) return;
    const double tx = x() + random() * 50 - 25;
    double ty = y() - random() * 100;
    const double scale = random() * 0.5 + 0.5;
    const double turn = rotation() + random() * 90 - 45;
    double fade = alpha() - 0.5;
    const double seconds = nearest(random() * 3) + 3;
    // Smoke's first step tweens alpha to 0.8; later steps lose 0.5 each.
    if (smoke && stepNumber == 0) {
        platform::trace("smoke");
        fade = 0.8;
    }
    // Kind 14 gains 0.1 alpha and rises 100 further per step while below 0.8, then loses 0.5 like
    // the rest.
    if (kind == 14 && alpha() < 0.8) {
        fade = alpha() + 0.1;
        ty -= 100;
    }
    step(seconds,
         makeVars({key::x(tx), key::y(ty), key::scaleX(scale), key::scaleY(scale), key::rotation(turn),
                   key::alpha(fade), key::ease(tween::Linear::easeNone)}),
         nextStijg, kind, stepNumber + 1);
}

void particleMC::fall(int kind) {
    if (!mayStep({Views::Any, false, true, false})) return;
    const double view = thisWorld.lock()->currentPos();
    // View 42 drops to y 600, other views above 4 burst outward, and views up to 4 fall to the
    // floor at 320 to 370; the drop and the floor fall then fade.
    if (view == 42) {
        step(random() + 0.2, makeVars({key::y(600), key::ease(tween::Back::easeIn)}), nextFade, kind);
    } else if (view > 4) {
        setRotation(random() * 360);
        // The burst squashes y to a tenth, then doubles position and triples scale in 0.4 s: from
        // (50, -20) it flies to (100, -40).
        setScaleY(scaleY() / 10);
        step(0.4,
             makeVars(
                 {key::x(x() * 2), key::y(y() * 2), key::scaleX(scaleX() * 3), key::scaleY(scaleY() * 3)}),
             nextRemove);
    } else {
        const double seconds = random() + 0.2;
        step(seconds, makeVars({key::y(320 + random() * 50), key::ease(tween::Back::easeIn)}), nextFade,
             kind);
    }
}

void particleMC::fade(int kind) {
    // The repeated call after alpha reached 0 fails the alpha check and removes the particle.
    if (!mayStep({Views::Any, true, true, false})) return;
    pic->setScaleX(random() + 1);
    pic->setScaleY(0.1);
    step(random() + 2, makeVars({key::alpha(0), key::ease(tween::Back::easeIn)}), nextFade, kind);
}

void particleMC::poef(int kind) {
    if (!mayStep({Views::Any, false, true, true})) return;
    const double tx = x() + random() * 40 - 20;
    const double turn = rotation() + random() * 360;
    const double ty = kind == 7 ? y() + random() * 70 - 30 : y() - random() * 70 - 40;
    // After the 0.2 s jump the particle flutters with the same kind, so 4 and 7 keep their view
    // limits.
    step(0.2, makeVars({key::x(tx), key::rotation(turn), key::y(ty)}), nextFladder, kind);
}

void particleMC::drop() {
    if (!mayStep({})) return;
    step(0.5, makeVars({key::y(600), key::x(x() + random() * 60 - 30), key::ease(tween::Back::easeIn)}),
         nextRemove);
}

void particleMC::damp() {
    if (!mayStep({})) return;
    step(6,
         makeVars({key::y(-300), key::x(x() + random() * 300 - 150), key::alpha(0),
                   key::ease(tween::Back::easeIn)}),
         nextRemove);
}

void particleMC::sparkle() {
    if (!mayStep({})) return;
    // Each step jumps to a random spot (x -350 to 350, y -150 to 250), flashes and repeats while
    // mayStep holds.
    setX(random() * 700 - 350);
    setY(random() * 400 - 150);
    setAlpha(1);
    step(random() * 0.2 + 0.4, makeVars({key::alpha(0)}), nextSparkle);
}

void particleMC::swingToCenter() {
    if (!mayStep({})) return;
    step(6, makeVars({key::x(0), key::y(0), key::scaleX(0), key::scaleY(0), key::rotation(3000)}),
         nextRemove);
}

void particleMC::fallOnFloor() {
    if (!mayStep({})) return;
    const double scale = random() * 0.5 + 0.5;
    setScaleX(scale);
    setScaleY(scale);
    setRotation(random() * 360);
    const double seconds = random() + 1;
    // With no step there is no completion: the particle bounces to y 320 and stays there until
    // removed.
    Tween::to(self<particleMC>(), seconds,
              {key::y(320), key::x(x() + random() * 100 - 50), key::ease(tween::Bounce::easeOut)});
}

void particleMC::fadeOut() {
    if (!mayStep({})) return;
    setScaleX(2);
    setScaleY(2);
    setAlpha(0.5);
    step(random() * 5 + 5, makeVars({key::alpha(0)}), nextRemove);
}

void particleMC::shade() {
    if (!mayStep({})) return;
    setScaleX(2);
    setScaleY(2);
    // shade keeps pulsing between 0.3 and 0.7 alpha, so it ends only through mayStep or removal.
    if (alpha() >= 1) setAlpha(0.5);
    const double seconds = random() * 2 + 3;
    step(seconds, makeVars({key::alpha(random() * 0.4 + 0.3)}), nextShade);
}

void particleMC::remove() {
    // dead is set first, so a later endWithView or a second remove does nothing; killing the
    // tweens stops pending completions.
    if (dead) return;
    dead = true;
    Tween::killTweensOf(self<particleMC>());
    if (auto* parent = this->parent()) parent->removeChild(this);
}

void particleMC::endWithView() {
    if (dead) return;
    dead = true;
    // Leaving the stage only stops the motion; the particle is not taken off its parent.
    Tween::killTweensOf(self<particleMC>());
}

}  // namespace room
