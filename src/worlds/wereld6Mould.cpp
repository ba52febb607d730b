// The mould (view 31), the turning wheels (view 2) and the teeth puzzle (view 24).
#include <algorithm>
#include <string>

#include "platform/display/Stage.h"
#include "platform/value/Value.h"
#include "room/WorldHost.h"
#include "tween/Linear.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "tween/TweenPlus.h"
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

// A turning wheel has eight teeth, 25 points apart.
constexpr int kWheelTeeth = 8;
constexpr double kMargin = 200.0 / kWheelTeeth;

// The dentures: teeth "t0" to "t20", 0 to 10 the upper row, 11 to 20 the lower; tooth 10 is the
// check button. The value of each tooth; both rows add up to 28.
constexpr int kLastTooth = 20;
constexpr int kCheckTooth = 10;
constexpr double kToothValues[kLastTooth + 1] = {0, 2, 5, 3,  4, 3, 2, 1, 6, 2, 0,
                                                 4, 1, 2, 10, 1, 2, 1, 5, 1, 1};
constexpr int kSolvedAt = 19;

bool upperRow(int tooth) {
    return tooth <= kCheckTooth;
}

platform::ArrayRef listField(const MovieClipRef& clip, const char* name) {
    if (auto list = clip->get(name).asArray()) return list;
    auto list = std::make_shared<platform::Array>();
    clip->set(name, Value(list));
    return list;
}

void removeNumber(platform::Array& list, int n) {
    auto& items = list.items();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [n](const Value& v) { return v.isNumber() && v.asNumber() == n; }),
                items.end());
}

}  // namespace

// Works as a step machine on the mould's frame. Frame 1 opens to 2. In frame 2, liquid gold fills
// it to 3 and clicking the flap closes it back to 1. In frame 3 the flap leads to 4, and 4 goes on
// to 5. Frame 5 returns to 2 and adds the golden key. Any other frame ignores the click.
void wereld6::clickMal(const MovieClipRef& mould, int selected) {
    auto engine = this->engine();
    if (!engine || !mould) return;
    auto flap = mould->child<MovieClip>("klep");
    // Without a "klep" child the name still goes through requireChild, whose result is dropped,
    // and the click never counts as being on the flap.
    auto onFlap = [&] { return flap ? clickedOn(flap) : (mould->requireChild<MovieClip>("klep"), false); };
    switch (mould->currentFrame()) {
        case 1:
            engine->setFrame(mould, 2);
            playSound("woosh2");
            break;
        case 2:
            // The gold test comes before the flap test, so a click with liquid gold selected fills
            // the mould even when it lands on the flap.
            if (selected == kLiquidGold) {
                engine->setFrame(mould, 3);
                engine->useItem(mould);
                playSound("woosh1");
            } else if (onFlap()) {
                engine->setFrame(mould, 1);
                playSound("woosh3");
            }
            break;
        case 3:
            if (onFlap()) {
                engine->setFrame(mould, 4);
                playSound("woosh4");
            }
            break;
        case 4:
            engine->setFrame(mould, 5);
            playSound("woosh2");
            break;
        case 5:
            engine->setFrame(mould, 2);
            engine->setInventory(kGoldenKey, true);
            playSound("woosh1");
            break;
        default:
            break;
    }
}

// Lays the teeth out 25 points apart, so tooth i sits at 25·i, and narrows them towards both ends.
// With half = 4, tooth 2 gets scale 2/4 = 0.5 and tooth 6 gets 1 − 2/4 = 0.5. Tooth 4 matches
// neither branch and keeps its scale.
void wereld6::makeTopWheel(const MovieClipRef& wheel) {
    if (!wheel) return;
    const double half = kWheelTeeth * 0.5;
    for (int i = 1; i <= kWheelTeeth; ++i) {
        auto tooth = wheel->child<MovieClip>("tand" + std::to_string(i));
        if (!tooth) continue;
        tooth->setX(kMargin * i);
        tooth->setY(0);
        if (i < half) tooth->setScaleX(i / half);
        if (i > half) tooth->setScaleX(1 - (i - half) / half);
        tooth->set("num", Value(i));
        // The first scale is stored only once, so a later call does not save a scale that a tween
        // has left half done.
        if (!clips::hasNumber(*tooth, "startScale")) tooth->set("startScale", Value(tooth->scaleX()));
        if (wheel->currentFrame() >= 2) {
            // The tooth is moved back one step here because moveBack first adds the step again
            // before it tweens.
            tooth->setX(tooth->x() - kMargin);
            moveBack(tooth);
        }
    }
}

// Each round puts the tooth one step further on at its stored start scale, then tweens it back to
// where it was while its scale shrinks (first half) or grows (second half) by 1/4. It then calls
// itself again. The loop stops when the engine is off stage or the wheel's frame leaves 4 to 9.
void wereld6::moveBack(const MovieClipRef& tooth) {
    auto engine = this->engine();
    if (!tooth || !engine || !engine->onStage()) return;
    auto* wheel = dynamic_cast<MovieClip*>(tooth->parent());
    if (!wheel || wheel->currentFrame() < 4 || wheel->currentFrame() >= 10) return;
    const double half = kWheelTeeth * 0.5;
    tooth->setX(tooth->x() + kMargin);
    tooth->setScaleX(clips::number(*tooth, "startScale", tooth->scaleX()));
    const double target =
        clips::number(*tooth, "num") <= half ? tooth->scaleX() - 1 / half : tooth->scaleX() + 1 / half;
    // The completion callback keeps only a weak reference. If the tooth is gone, lock gives null
    // and moveBack returns at its first check.
    std::weak_ptr<MovieClip> weakTooth = tooth;
    tween::Tween::to(tooth, 1,
                     {key::scaleX(target), key::x(tooth->x() - kMargin),
                      key::onComplete(connections_.guard([this, weakTooth] { moveBack(weakTooth.lock()); })),
                      key::ease(tween::Linear::easeNone)});
}

void wereld6::clickGebit(const MovieClipRef& dentures, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine || !dentures || dentures->currentFrame() > 1) return;
    auto tooth = [&](int n) {
        return dentures->child<MovieClip>(std::string("t").append(std::to_string(n)));
    };

    // The value list and both sums are built again on every click. The sums are worked out from
    // the teeth's frames further down, not carried over from the last click.
    auto numbers = std::make_shared<platform::Array>();
    for (double v : kToothValues) numbers->push(Value(v));
    dentures->set("numArray", Value(numbers));
    dentures->set("upNum", Value(0));
    dentures->set("downNum", Value(0));
    auto up = listField(dentures, "upArray");
    auto down = listField(dentures, "downArray");

    for (int z = 0; z <= kLastTooth; ++z) {
        auto t = tooth(z);
        // Teeth in frame 3 are locked, so only frames 1 and 2 toggle. Frame 1 means up and frame 2
        // means pressed.
        if (!t || t->currentFrame() > 3 || !clickedOn(t)) continue;
        auto& row = upperRow(z) ? *up : *down;
        if (t->currentFrame() == 1) {
            row.push(Value(z));
            // At most two pressed teeth per row: the oldest comes up again.
            auto& full = down->length() > 2 ? *down : *up;
            if (full.length() > 2) {
                const int oldest = platform::toInt32(full.at(0).toNumber());
                if (auto first = tooth(oldest)) first->gotoAndStop(1);
                full.items().erase(full.items().begin());
            }
            t->gotoAndStop(2);
            playSound("tokWood1");
        } else if (t->currentFrame() == 2) {
            playSound("tokWood2");
            t->gotoAndStop(1);
            removeNumber(row, z);
        }
    }

    // For example, pressed upper teeth 2 and 4 give 5 + 4 = 9, and pressed lower teeth 11 and 18
    // give 4 + 5 = 9, which is a match.
    double upNum = 0, downNum = 0;
    for (int j = 0; j <= kLastTooth; ++j)
        if (auto t = tooth(j); t && t->currentFrame() == 2)
            (upperRow(j) ? upNum : downNum) += kToothValues[j];
    dentures->set("upNum", Value(upNum));
    dentures->set("downNum", Value(downNum));

    int winNum = 0;
    for (int w = 0; w <= kLastTooth; ++w) {
        auto t = tooth(w);
        if (!t) continue;
        if (t->currentFrame() == 3) ++winNum;
        // On a nonzero match every pressed tooth locks into frame 3 and wobbles, and both lists
        // are emptied. winNum is read before the lock in the same pass, so teeth locked now are
        // only counted from the next click.
        if (t->currentFrame() == 2 && upNum == downNum && upNum != 0) {
            up->setLength(0);
            down->setLength(0);
            playSound("woosh4");
            playSound("tokWood3");
            t->gotoAndStop(3);
            wiebel(dentures, w);
        }
    }
    // Once enough teeth are locked, the check tooth wobbles as a hint.
    if (winNum >= kSolvedAt) wiebel(dentures, kCheckTooth);
    if (auto check = tooth(kCheckTooth); check && clickedOn(check)) {
        if (winNum < kSolvedAt)
            gebitReset(dentures);
        else
            gebitWin(dentures);
    }
}

// Only n > 0 is looked up, so tooth 0 never wobbles. The rest angle is stored the first time, so a
// new wobble always starts from it rather than from a tilted pose. The tween swings 10 degrees out
// and back, repeating 5 times.
void wereld6::wiebel(const MovieClipRef& dentures, int n) {
    auto t =
        n > 0 && dentures ? dentures->child<MovieClip>(std::string("t").append(std::to_string(n))) : nullptr;
    if (!t) return;
    if (!clips::hasNumber(*t, "startRot")) t->set("startRot", Value(t->rotation()));
    const double start = t->get("startRot").asNumber();
    t->setRotation(start);
    tween::TweenPlus::to(t, 0.1, {key::rotation(start + 10), key::repeat(5), key::yoyo(true)});
}

void wereld6::gebitWin(const MovieClipRef& dentures) {
    if (auto engine = this->engine()) {
        engine->setFrame(dentures, 3);
        engine->setInventory(kGoldenTooth, true);
    }
}

void wereld6::gebitReset(const MovieClipRef& dentures) {
    (void)dentures;
    // Moves to the view that is already showing, which sets the puzzle up again through the room's
    // normal entry.
    if (auto engine = this->engine()) engine->moveRoom(engine->currentPos(), -1, true);
}

}  // namespace worlds
