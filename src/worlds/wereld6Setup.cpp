// View set-up, tilt marks, the frame step and the speech bubble of the first world.
#include <cmath>

#include "platform/time/RandomSource.h"
#include "room/WorldHost.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "worlds/ClipFields.h"
#include "worlds/wereld6.h"

namespace key = tween::key;

namespace worlds {

using platform::MovieClip;
using platform::MovieClipRef;

namespace {

// One tilt entry: the view and item index, a part with its x (and y only when hasY is set), and an
// optional second part that has only an x.
struct PartTurningMark {
    int view, item;
    const char* part;
    double x, y;
    bool hasY;
    const char* part2;
    double x2;
};

// The parts that follow the tilt of the room, by view and item.
constexpr PartTurningMark kLevel1TurningMarks[] = {
    {1, 4, "buiten", 5, 0, false, "wieken", 2}, {4, 5, "buiten", 1, 0, false, nullptr, 0},
    {4, 1, "buiten", 5, 0, false, "vrouw", 2},  {14, 1, "buiten", 5, 0, false, "vrouw", 2},
    {8, 1, "buiten", 3, 3, true, nullptr, 0},   {7, 1, "buiten", -3, -3, true, nullptr, 0},
    {5, 1, "buiten", 3, 3, true, nullptr, 0},   {6, 1, "buiten", -3, -3, true, nullptr, 0},
};

// Stores the part's name in the item's field and puts the turning offsets on that child. A missing
// child still goes through requireChild, and only the field is then set.
void markPart(const MovieClipRef& item, const char* field, const char* name, double x, double y, bool hasY) {
    item->set(field, platform::Value(name));
    if (auto part = item->requireChild<platform::DisplayObject>(name)) {
        part->set("turningX", platform::Value(x));
        if (hasY) part->set("turningY", platform::Value(y));
    }
}

}  // namespace

double wereld6::getScaleWereld(int view) {
    // For example, view 14 gets 1.7 and view 4 gets 1.5.
    return view > 10 ? 1.7 : 1.5;
}

int wereld6::whatClick(int view, const MovieClipRef& item) {
    return (void)view, (void)item, 2;
}

int wereld6::selectItem(int itemNumber) {
    return (void)itemNumber, 0;
}

// Each table row that matches the view marks its item. Rows whose item index falls outside the
// list, or whose clip is null, are skipped. View 4, for example, marks items 5 and 1.
void wereld6::makeTurning(int view, const room::ItemList& items) {
    for (const auto& mark : kLevel1TurningMarks) {
        if (mark.view != view || static_cast<std::size_t>(mark.item) >= items.size()) continue;
        const auto& clip = items[static_cast<std::size_t>(mark.item)];
        if (!clip) continue;
        markPart(clip, "turning1", mark.part, mark.x, mark.y, mark.hasY);
        // The second part is written to "turning2" and only ever gets an x offset.
        if (mark.part2) markPart(clip, "turning2", mark.part2, mark.x2, 0, false);
    }
}

void wereld6::createWereld(int view, const room::ItemList& items, const platform::ArrayRef& row) {
    (void)items, (void)row;
    auto engine = this->engine();
    if (!engine) return;
    const int story = storyProgress();

    // From story step 10 on, every view starts with the black shade particle.
    if (story >= 10) engine->createParticle(platform::Value("particleBlack"), 600, 600, true, "shade");

    // Story frames: these items show the story's step. Before the story has begun (progress 0)
    // there is no frame to show.
    auto followStory = [&](int n) {
        auto clip = item(n);
        // The frame is only set when it differs, so entering a view that already shows the step
        // does not set it again.
        if (clip && story >= 1 && clip->currentFrame() != story) engine->setFrame(clip, story);
    };
    if (view == 2)
        for (int n : {1, 2, 5}) followStory(n);
    if (view == 3) {
        followStory(2);
        if (story >= 10) followStory(9);
    }
    if (view == 1) followStory(4);
    // Setting frames goes through the engine. If the host no longer has the same engine
    // afterwards, the rest of the set-up is skipped.
    if (this->engine() != engine) return;

    if (view == 2)
        for (int n : {2, 5})
            if (auto wheel = item(n); clips::running(wheel, 4)) makeTopWheel(wheel);

    if (view == 4 || view == 14)
        if (auto bed = item(1)) setVrouw(bed);

    if (view >= 5 && view <= 8) {
        if (auto ceiling = item(1)) {
            static constexpr double kTurn[] = {0, 180, 270, 90};
            // The index is view − 5: view 5 turns 0 degrees, view 6 turns 180, view 7 turns 270
            // and view 8 turns 90. Items 1 and 2 get the same angle.
            const double rotation = kTurn[view - 5];
            if (auto second = item(2)) second->setRotation(rotation);
            ceiling->setRotation(rotation);
        }
    }

    if (view == 3) {
        if (auto piece = item(9); piece && piece->currentFrame() >= 3) {
            // From frame 3 on, the piece is placed at its fixed spot each time the view is built.
            piece->setX(-37);
            piece->setY(-111);
        }
        if (auto machine = item(8)) makeMachine(machine);
    }

    // This range includes view 9, which gets makePlafond but no rotation above.
    if (view >= 5 && view <= 9)
        if (auto ceiling = item(1)) makePlafond(ceiling);
}

void wereld6::update() {
    // tel counts every update, even when there is no engine; shakePiece uses it to time its
    // particles.
    ++tel;
    auto engine = this->engine();
    if (!engine) return;
    const int view = engine->currentPos();

    if (view == 2)
        if (auto wheel = item(1); clips::running(wheel, 4)) wheel->setRotation(wheel->rotation() + 0.2);

    if (view == 3) {
        // This wheel turns the other way from view 2's wheel and twice as fast: −0.4 against +0.2
        // degrees per update.
        if (auto wheel = item(2); clips::running(wheel, 4)) wheel->setRotation(wheel->rotation() - 0.4);
        stepMachine();
        shakePiece();
        steerPiece();
    }

    if (view == 1)
        if (auto mill = item(4); clips::running(mill, 4))
            if (auto sails = mill->child<platform::DisplayObject>("wieken"))
                sails->setRotation(sails->rotation() + 0.2);
}

void wereld6::stepMachine() {
    auto engine = this->engine();
    auto machine = item(8);
    if (!engine || !machine) return;
    // The switch to frame 3 returns at once, so the wheel and lamp only start on the next update.
    if (machine->currentFrame() == 2 && storyProgress() >= 4) {
        engine->setFrame(machine, 3);
        return;
    }
    if (!clips::running(machine, 3)) return;
    auto wheel = machine->child<platform::DisplayObject>("wiel");
    if (!wheel) return;
    wheel->setRotation(wheel->rotation() - 2);
    if (auto lamp = machine->requireChild<MovieClip>("lamp1"); lamp && lamp->currentFrame() == 1)
        lamp->gotoAndStop(2);
}

void wereld6::shakePiece() {
    auto engine = this->engine();
    auto piece = item(9);
    if (!engine || !clips::running(piece, 5)) return;
    // The first x is stored once, so each shake is measured from it and the piece does not drift
    // away.
    const platform::Value start = piece->get("startPos");
    if (!start.isNumber()) piece->set("startPos", platform::Value(piece->x()));
    const double startPos = piece->get("startPos").toNumber();
    // floor(random × 3) − 1 gives −1, 0 or 1 when random returns a value in [0, 1).
    piece->setX(startPos + std::floor(platform::random() * 3) - 1);
    if (tel % 30 == 0) engine->createParticle(platform::Value(1), piece->x() + 50, piece->y() + 80);
}

void wereld6::steerPiece() {
    auto piece = item(9);
    if (!piece) return;
    // Fields that are missing, not numbers or not finite count as 0, so they never move the piece.
    auto field = [&](const char* name) {
        const platform::Value v = piece->get(name);
        return v.isNumber() && std::isfinite(v.asNumber()) ? v.asNumber() : 0.0;
    };
    if (const double dx = field("moveX"); dx != 0) piece->setX(piece->x() + dx);
    if (const double dy = field("moveY"); dy != 0) piece->setY(piece->y() + dy);

    double x = piece->x(), y = piece->y();
    if (piece->currentFrame() >= 2) {
        // The target is below y = −175 with x between −60 and −10. A piece in frame 2 that enters
        // it moves on to frame 3, and otherwise lamp 2 shows whether the piece is inside.
        const bool inTarget = y > -175 && x > -60 && x < -10;
        if (inTarget && piece->currentFrame() == 2) {
            if (auto engine = this->engine()) engine->setFrame(piece, 3);
        } else if (auto machine = item(8)) {
            if (auto lamp = machine->requireChild<MovieClip>("lamp2")) {
                if (inTarget && lamp->currentFrame() == 1) lamp->gotoAndStop(2);
                if (!inTarget && lamp->currentFrame() == 2) lamp->gotoAndStop(1);
            }
        }
        // Each rule pushes the piece one point per update out of a narrow 5- or 10-point strip.
        // For example, x = 82 steps to 83, 84, 85 and then stops.
        if (y > -175) {
            if (x > 80 && x < 85) x += 1;
            if (x > -130 && x < -125) x -= 1;
            if (x > -10 && x < 0) x -= 1;
            if (x > -60 && x < -50) x += 1;
        }
        if (x > -130 && x < 85 && y > -100) y -= 1;
        // These bounds work one point per update, so a larger moveX or moveY can carry the piece
        // past them for a while before it is pushed back.
        if (x > 280) x -= 1;
        if (x < -280) x += 1;
        if (y > 60) y -= 1;
        if (y < -300) y += 1;
    } else {
        // Frame 1 uses its own edges lower down and allows y up to 320 instead of 60.
        if (y > 70) {
            if (x > 40 && x < 60) x += 1;
            if (x > -110 && x < -90) x -= 1;
            if (x > -110 && x < 60 && y < 90) y -= 1;
        }
        if (x > 280) x -= 1;
        if (x < -280) x += 1;
        if (y > 320) y -= 1;
        if (y < -300) y += 1;
    }
    piece->setX(x);
    piece->setY(y);
}

void wereld6::makePraat(const MovieClipRef& clip, int frame) {
    if (!clip) return;
    auto bubble = clip->requireChild<MovieClip>("praatWolk");
    // A bubble at frame 2 or higher counts as already open, so a second call does nothing.
    if (!bubble || bubble->currentFrame() >= 2) return;
    bubble->setAlpha(1);
    bubble->gotoAndStop(frame);
    auto flat = bubble->requireChild<platform::DisplayObject>("vlak");
    bubble->setScaleX(0);
    bubble->setScaleY(0);
    // Both axes grow to full size over 0.5 s, but only the height uses the Back overshoot. The
    // "vlak" part turns upright after the bubble has grown.
    tween::Tween::to(bubble, 0.5, {key::scaleX(1)});
    tween::Tween::to(bubble, 0.5, {key::scaleY(1), key::ease(tween::Back::easeOut)});
    if (flat) {
        flat->setRotation(-90);
        tween::Tween::to(flat, 0.3, {key::delay(0.5), key::rotation(0)});
    }
}

// The "vlak" part turns away in 0.1 s while the bubble swells to 1.1 and then drops to scale 0 in
// the swell's completion callback.
void wereld6::closePraat(const MovieClipRef& clip) {
    if (!clip) return;
    auto bubble = clip->requireChild<MovieClip>("praatWolk");
    if (!bubble) return;
    if (auto flat = bubble->requireChild<platform::DisplayObject>("vlak"))
        tween::Tween::to(flat, 0.1, {key::rotation(-90)});
    // The bubble vanishes when its swell ends. (A separate zero-length tween due at the same moment
    // could run first when the two times round apart, and the swell's last step would then show
    // the bubble again for good.)
    std::weak_ptr<MovieClip> weakBubble = bubble;
    tween::Tween::to(bubble, 0.5,
                     {key::scaleX(1.1), key::scaleY(1.1), key::ease(tween::Back::easeIn),
                      key::onComplete(connections_.guard([weakBubble] {
                          // A bubble that has already been removed is left alone.
                          if (auto shrunk = weakBubble.lock()) {
                              shrunk->setScaleX(0);
                              shrunk->setScaleY(0);
                          }
                      }))});
}

}  // namespace worlds
