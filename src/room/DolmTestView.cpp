// View building: a fresh world for every view, the faces of the room box, the arrows, the arrival
// pose and the save of the view.
#include <cmath>

#include "platform/core/Trace.h"
#include "platform/library/ClassRegistry.h"
#include "platform/time/RandomSource.h"
#include "room/DolmTest.h"
#include "room/ViewNumber.h"
#include "shell/Document.h"
#include "shell/Sounds.h"
#include "shell/WorldStateGrid.h"
#include "tween/Tween.h"

namespace room {

using platform::MovieClipRef;
using platform::Value;

namespace {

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

MovieClipRef plane(const MovieClipRef& walls, const char* name) {
    return walls ? walls->child<platform::MovieClip>(name) : nullptr;
}

void showFace(const MovieClipRef& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

// A side face past the fourth wall wraps round to the first.
void wrapFace(const MovieClipRef& clip) {
    if (clip && clip->currentFrame() > 4) clip->gotoAndStop(clip->currentFrame() - 4);
}

// Ambient fluff by level: (count, particle type).
std::pair<int, int> ambientParticles(int level) {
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
    if (wereld) {
        tween::Tween::killTweensOf(wereld);
        auto old = wereld;
        wereld = nullptr;
        old->remove();
        if (auto* parent = old->parent()) parent->removeChild(old.get());
    }

    int target = pos;
    if (lastPos > 0 && !keep) {
        target = lastPos;
        lastPos = -1;
    }
    if (extra >= 0 && !trueLevel) lastPos = extra;
    trueLevel = keep;
    currentPos = target;

    auto doc = document();
    const int gameID = doc ? doc->gameID() : 6;
    const std::string name = worldClassName(gameID, levelNum);
    if (gameID != 1 && levelNum >= 2) gotoAndStop(levelNum);

    auto made = platform::hasDefinition(name) ? platform::ClassRegistry::global().create(name) : nullptr;
    auto world = std::dynamic_pointer_cast<World>(made);
    if (!world) {
        platform::trace("WORLD NOT AVAILABLE");
        return;
    }
    wereld = world;
    world->construct(levelNum, main, self<DolmTest>());
    if (removed_ || wereld != world) return;
    placeWorld();
    clickedItem = nullptr;

    if (lightOver) {
        if (currentPos > 100 && lightOver->visible())
            lightOver->setVisible(false);
        else if (currentPos < 100 && !lightOver->visible())
            lightOver->setVisible(true);
    }

    if (blackLayer)
        tween::Tween::to(blackLayer, basicTime * fadeTime,
                         {{"alpha", 0}, {"onComplete", guarded([](DolmTest& e) { e.newTurn(); })}});
    tween::Tween::killTweensOf(walls);
    tween::Tween::killTweensOf(world);

    setPlanes(currentPos);

    wallsStartScale_ = walls->scaleX();
    walls->set("startScale", Value(wallsStartScale_));
    if (wallsStartScale_ > 1 && !flatLayout() && !highPerformance()) {
        walls->setScaleX(wallsStartScale_ * 0.92);
        walls->setScaleY(wallsStartScale_ * 0.92);
    }

    world->gotoAndStop(currentPos);
    fillItemArray(world);
    world->makeTurning(currentPos, itemArray);
    if (wereld != world) return;
    world->createWereld(currentPos, itemArray, shell::WorldStateGrid(worldInfoArray).row(currentPos));
    // A world may have asked for another view or the engine may have gone meanwhile: the rest
    // belongs to this build only while it is still the current one.
    if (removed_ || wereld != world) return;

    setArrows(currentPos);
    walls->setRotationX(view::isRoomView(currentPos) && !flatLayout() && !highPerformance() ? -5 : 0);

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
    turnBack(basicTime);

    const auto [count, type] = ambientParticles(levelNum);
    for (int i = 0; i < count; ++i) {
        const double x = platform::random() * 800 - placeX;
        const double y = platform::random() * 480 - placeY;
        createParticle(type, x, y, true, "none");
    }
    if (view::isRoomView(currentPos)) shell::Sounds::current().stopRadio();
    scheduleDiskSave();
    if (auto current = document())
        current->saveGame(levelNum, std::nullopt, std::nullopt, std::nullopt, currentPos);
}

void DolmTest::placeWorld() {
    if (!flatLayout() && !highPerformance()) {
        walls->addChild(wereld);
        return;
    }
    addChildAt(wereld, getChildIndex(walls) + 1);
    wereld->setX(walls->x());
    wereld->setY(walls->y());
}

void DolmTest::setPlanes(int v) {
    auto wall0 = plane(walls, "wall0"), wall1 = plane(walls, "wall1"), wall2 = plane(walls, "wall2");
    auto wall3 = plane(walls, "wall3"), wallBase = plane(walls, "wallBase");
    const bool wallView = v < 5;
    const bool ceilingView = v >= 5 && v < 10;
    double scale = 1;
    if (!wallView && !ceilingView) {
        scale = wereld->getScaleWereld(v);
        // A zoom the room cannot show (0, negative, not a number) leaves the box at rest size.
        if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
        if (!flatLayout() && !highPerformance()) {
            wereld->setScaleX(1 / scale);
            wereld->setScaleY(1 / scale);
        }
    }
    walls->setScaleX(scale);
    walls->setScaleY(scale);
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
        levelNum == kLevelWithOwnCeilingFaces) {
        for (const auto& face : {wall3, wall1, wall0, wall2})
            if (face) face->gotoAndStop(face->currentFrame() + kOwnCeilingFaceShift);
    }

    for (const auto& face : {wall1, wall2, wall3, wall0, wallBase}) {
        if (!face) continue;
        if (auto inner = face->child<platform::MovieClip>("binnen")) inner->gotoAndStop(levelNum);
    }
    if (stageValue() > kStageValueDark && v <= 4) showFace(wallBase, kDarkFrontFace);
}

void DolmTest::setArrows(int v) {
    auto show = [](const MovieClipRef& arrow, bool on) {
        if (arrow) arrow->setVisible(on);
    };
    if (v < 5) {
        show(pijlD, false);
        show(pijlU, true);
    } else if (v > 10) {
        show(pijlD, true);
        show(pijlU, false);
    } else if (v < 10) {
        show(pijlD, true);
        show(pijlU, true);
    }
    const bool navigation = v <= 100;
    show(pijlR, navigation);
    show(pijlL, navigation);
    if (!navigation) {
        show(pijlD, false);
        show(pijlU, false);
    }
    if (stageValue() > kStageValueDark) {
        show(pijlU, false);
        show(pijlR, false);
        show(pijlL, false);
    }
}

void DolmTest::scheduleDiskSave() {
    if (saveIval > kSaveEveryBuilds || currentPos >= 100) {
        saveIval = 0;
        tween::Tween::to(self<DolmTest>(), 1,
                         {{"onComplete", guarded([](DolmTest& e) { e.savingProgress(); })}});
    } else {
        ++saveIval;
    }
}

}  // namespace room
