// View building: a fresh world for every view, the faces of the room box, the arrows, the arrival
// pose and the save of the view.
#include <cmath>
#include <utility>

#include "platform/core/Trace.h"
#include "platform/library/ClassRegistry.h"
#include "platform/time/RandomSource.h"
#include "room/DolmTest.h"
#include "room/SavedView.h"
#include "room/ViewNumber.h"
#include "shell/Document.h"
#include "shell/Sounds.h"
#include "shell/WorldStateGrid.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace room {

namespace key = tween::key;

using platform::MovieClipRef;
using platform::Value;

namespace {

// makePos builds each view. It removes the old world, picks the target view (a stored return view
// may override), and creates the world class by name from the registry. It then constructs the
// world, places it and fades the black layer out. After setting the box's planes, scale, items and
// arrival pose, it adds ambient particles and saves. Each world callback may start another build
// or remove the engine, so makePos checks after each that its world is still current. setPlanes
// chooses the box faces by view range, setArrows the arrows, and scheduleDiskSave counts builds
// between disk saves.
constexpr int kSaveEveryBuilds = 10;
constexpr int kStageValueDark = 5;
constexpr int kDarkFrontFace = 23;
constexpr int kCeilingFace = 6;
constexpr int kFloorFace = 5;
// In this game the side planes of the second level's ceiling views show their own faces, ten
// frames on.
constexpr int kGameWithOwnCeilingFaces = 5;
constexpr int kLevelWithOwnCeilingFaces = 2;
constexpr int kOwnCeilingFaceShift = 10;

MovieClipRef plane(const MovieClipRef& box, const char* name) {
    return box ? box->child<platform::MovieClip>(name) : nullptr;
}

void showFace(const MovieClipRef& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

// A side face past the fourth wall wraps round to the first.
void wrapFace(const MovieClipRef& clip) {
    // Only one wrap is applied: frame 5 becomes 1 and frame 7 becomes 3.
    if (clip && clip->currentFrame() > 4) clip->gotoAndStop(clip->currentFrame() - 4);
}

// Ambient fluff by level: (count, particle type).
std::pair<int, int> ambientParticles(int level) {
    // Levels outside 1 to 4 make no ambient particles.
    switch (level) {
        case 1:
            return {1, 0};
        case 2:
            return {2, 0};
        case 3:
            return {3, 0};
        case 4:
            return {5, 1};
        default:
            return {0, 0};
    }
}

}  // namespace

void DolmTest::makePos(int pos, int dir, int extra, bool keep) {
    if (removed_) return;
    if (fx_) fx_->cloud().takeOff();
    if (wereld_) {
        tween::Tween::killTweensOf(wereld_);
        auto old = wereld_;
        wereld_ = nullptr;
        // wereld_ is cleared before remove runs, so anything reached during removal sees no
        // current world; the clip is then taken out of its parent.
        old->remove();
        if (auto* parent = old->parent()) parent->removeChild(old.get());
    }

    int target = pos;
    // A stored lastPos_ above 0 overrides pos once when keep is false, and is then cleared.
    if (lastPos_ > 0 && !keep) {
        target = lastPos_;
        lastPos_ = -1;
    }
    // extra becomes the return view only when the previous build was not kept. For example, extra
    // 7 after an unkept build makes the next unkept makePos open view 7, whatever pos it gets.
    if (extra >= 0 && !trueLevel_) lastPos_ = extra;
    trueLevel_ = keep;
    currentPos_ = target;
    // std::exchange reads the flag and clears it, so only this build checks the saved view.
    const bool savedView = std::exchange(openingSavedView_, false);

    auto doc = document();
    // Without a document the game id defaults to 6. The engine's own frame follows the level
    // except in game 1 or below level 2.
    const int gameID = doc ? doc->gameID() : 6;
    const std::string name = worldClassName(gameID, levelNum_);
    if (gameID != 1 && levelNum_ >= 2) gotoAndStop(levelNum_);

    auto made = platform::hasDefinition(name) ? platform::ClassRegistry::current().create(name) : nullptr;
    auto world = std::dynamic_pointer_cast<World>(made);
    // When the class is missing the build stops here, before the fade back from black is started.
    if (!world) {
        platform::trace("WORLD NOT AVAILABLE");
        return;
    }
    // A non-empty problem from the saved-view check sends the build to kFirstView instead.
    if (auto problem = savedView ? savedViewProblem(*world, currentPos_) : ""; !problem.empty()) {
        platform::trace("room: level " + std::to_string(levelNum_) + " cannot open at its saved view " +
                        std::to_string(currentPos_) + " (" + problem + "); opening view " +
                        std::to_string(kFirstView));
        currentPos_ = kFirstView;
    }
    // wereld_ is set before construct so the world is already the current one while it builds.
    wereld_ = world;
    world->construct(levelNum_, main_, self<DolmTest>());
    if (removed_ || wereld_ != world) return;
    placeWorld();
    clickedItem_ = nullptr;

    // At exactly view 100 the light overlay keeps whatever visibility it had.
    if (lightOver_) {
        if (currentPos_ > 100 && lightOver_->visible())
            lightOver_->setVisible(false);
        else if (currentPos_ < 100 && !lightOver_->visible())
            lightOver_->setVisible(true);
    }

    // The black layer fades back to 0 and newTurn runs once it is clear; earlier tweens on walls_
    // and the new world are then killed.
    if (blackLayer_)
        tween::Tween::to(blackLayer_, basicTime_ * fadeTime_,
                         {key::alpha(0), key::onComplete(guarded([](DolmTest& e) { e.newTurn(); }))});
    tween::Tween::killTweensOf(walls_);
    tween::Tween::killTweensOf(world);

    setPlanes(currentPos_);

    // setPlanes has just set the box scale. It is kept as the pose start scale and, in the 3D
    // layout above 1, shrunk by 0.92, so 1.25 becomes 1.15.
    const double startScale = walls_->scaleX();
    poses_.setStartScale(startScale);
    walls_->set("startScale", Value(startScale));
    if (startScale > 1 && !flatLayout() && !highPerformance()) {
        walls_->setScaleX(startScale * 0.92);
        walls_->setScaleY(startScale * 0.92);
    }

    world->gotoAndStop(currentPos_);
    fillItemArray(world);
    world->makeTurning(currentPos_, itemArray_);
    // makeTurning may start another build; this check keeps createWereld from running on a
    // replaced world.
    if (wereld_ != world) return;
    world->createWereld(currentPos_, itemArray_, shell::WorldStateGrid(worldInfoArray_).row(currentPos_));
    // A world may have asked for another view or the engine may have gone meanwhile: the rest
    // belongs to this build only while it is still the current one.
    if (removed_ || wereld_ != world) return;

    setArrows(currentPos_);
    // Only room views in the 3D layout get a -5 tilt; every other case resets rotationX to 0.
    walls_->setRotationX(view::isRoomView(currentPos_) && !flatLayout() && !highPerformance() ? -5 : 0);

    // dir 0 to 3 pick down, left, up and right, and 5 picks zoom; 4 and any other value set no
    // arrival pose before turnBack.
    switch (dir) {
        case 0:
            setDown();
            break;
        case 1:
            setLeft();
            break;
        case 2:
            setUp();
            break;
        case 3:
            setRight();
            break;
        case 5:
            setZoom();
            break;
        default:
            break;
    }
    turnBack(basicTime_);

    const auto [count, type] = ambientParticles(levelNum_);
    for (int i = 0; i < count; ++i) {
        // Each particle gets a position drawn across 800 by 480, minus the pose place.
        const double x = platform::random() * 800 - poses_.placeX();
        const double y = platform::random() * 480 - poses_.placeY();
        createParticle(type, x, y, true, "none");
    }
    if (view::isRoomView(currentPos_)) shell::Sounds::current().stopRadio();
    // Every build counts toward the disk save, and the document's game save records the level and
    // view each time.
    scheduleDiskSave();
    if (auto current = document())
        current->saveGame(levelNum_, std::nullopt, std::nullopt, std::nullopt, currentPos_);
}

// In the 3D layout the world is a child of walls_ and turns with the box; otherwise it sits just
// above walls_ at the same x and y.
void DolmTest::placeWorld() {
    if (!flatLayout() && !highPerformance()) {
        walls_->addChild(wereld_);
        return;
    }
    addChildAt(wereld_, getChildIndex(walls_) + 1);
    wereld_->setX(walls_->x());
    wereld_->setY(walls_->y());
}

// Views below 5 are walls, 5 to 9 ceilings, and the rest close-ups scaled by the world. View 2
// shows base 2, wall1 3, and wall3 5 wrapped to 1. Ceiling view 7 shows base 6, wall1 4, wall3 2,
// wall0 1 and wall2 3.
void DolmTest::setPlanes(int v) {
    auto wall0 = plane(walls_, "wall0"), wall1 = plane(walls_, "wall1"), wall2 = plane(walls_, "wall2");
    auto wall3 = plane(walls_, "wall3"), wallBase = plane(walls_, "wallBase");
    const bool wallView = v < 5;
    const bool ceilingView = v >= 5 && v < 10;
    double scale = 1;
    if (!wallView && !ceilingView) {
        // Close-ups need wereld_ set, as makePos ensures before calling.
        scale = wereld_->getScaleWereld(v);
        // A zoom the room cannot show (0, negative, not a number) leaves the box at rest size.
        if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
        if (!flatLayout() && !highPerformance()) {
            // The world gets the inverse scale because it is a child of walls_ here: at scale 2 it
            // sits at 0.5 inside a box at 2, net size 1.
            wereld_->setScaleX(1 / scale);
            wereld_->setScaleY(1 / scale);
        }
    }
    walls_->setScaleX(scale);
    walls_->setScaleY(scale);
    if (wall1) wall1->setRotationY(wallView || ceilingView ? 100 : 90);
    if (wall3) wall3->setRotationY(100);
    if (wall0) wall0->setRotationX(-100);
    if (wall2) wall2->setRotationX(-90);

    if (wallView) {
        showFace(wallBase, v);
        showFace(wall1, v + 1);
        showFace(wall3, v + 3);
        showFace(wall0, kCeilingFace);
        showFace(wall2, kFloorFace);
    } else if (ceilingView) {
        showFace(wallBase, kCeilingFace);
        showFace(wall1, v + 1 - 4);
        showFace(wall3, v + 3 - 4);
        showFace(wall0, v + 2 - 4);
        showFace(wall2, v - 4);
    } else {
        const int b = view::closeUpBase(v);
        showFace(wallBase, v - b);
        showFace(wall1, v + 1 - b);
        showFace(wall3, v + 3 - b);
        showFace(wall0, kCeilingFace);
        showFace(wall2, kFloorFace);
    }
    wrapFace(wall1);
    wrapFace(wall3);
    if (ceilingView) wrapFace(wall0);
    auto doc = document();
    if (ceilingView && doc && doc->gameID() == kGameWithOwnCeilingFaces &&
        levelNum_ == kLevelWithOwnCeilingFaces) {
        // The shift comes after the wraps, so a wrapped frame 1 becomes 11.
        for (const auto& face : {wall3, wall1, wall0, wall2})
            if (face) face->gotoAndStop(face->currentFrame() + kOwnCeilingFaceShift);
    }

    for (const auto& face : {wall1, wall2, wall3, wall0, wallBase}) {
        if (!face) continue;
        // Each plane's binnen child shows the level's frame.
        if (auto inner = face->child<platform::MovieClip>("binnen")) inner->gotoAndStop(levelNum_);
    }
    // In a dark stage the wall views' base face is replaced by frame 23 after all the choices
    // above.
    if (stageValue() > kStageValueDark && v <= 4) showFace(wallBase, kDarkFrontFace);
}

void DolmTest::setArrows(int v) {
    auto show = [](const MovieClipRef& arrow, bool on) {
        if (arrow) arrow->setVisible(on);
    };
    // Below 5 only up shows, above 10 only down, and 5 to 9 both; at 10 the up and down arrows
    // keep their earlier state.
    if (v < 5) {
        show(pijlD_, false);
        show(pijlU_, true);
    } else if (v > 10) {
        show(pijlD_, true);
        show(pijlU_, false);
    } else if (v < 10) {
        show(pijlD_, true);
        show(pijlU_, true);
    }
    // Above view 100 every arrow is hidden; a dark stage then hides all but the down arrow.
    const bool navigation = v <= 100;
    show(pijlR_, navigation);
    show(pijlL_, navigation);
    if (!navigation) {
        show(pijlD_, false);
        show(pijlU_, false);
    }
    if (stageValue() > kStageValueDark) {
        show(pijlU_, false);
        show(pijlR_, false);
        show(pijlL_, false);
    }
}

void DolmTest::scheduleDiskSave() {
    // With the counter reset to 0, eleven builds raise it to 11 and the twelfth saves; a view of
    // 100 or above saves at once. The save runs when a one-second tween on the engine completes.
    if (saveIval_ > kSaveEveryBuilds || currentPos_ >= 100) {
        saveIval_ = 0;
        tween::Tween::to(self<DolmTest>(), 1,
                         {key::onComplete(guarded([](DolmTest& e) { e.savingProgress(); }))});
    } else {
        ++saveIval_;
    }
}

}  // namespace room
