// Touch input of the room: the press and the release of the finger, divided into regions of the
// 800 x 480 stage (all bounds strict), checked in a fixed order.
#include <cmath>

#include "platform/display/Stage.h"
#include "room/DolmTest.h"
#include "room/ViewNumber.h"
#include "tween/Elastic.h"
#include "tween/Tween.h"

namespace room {

namespace {

bool inUpperScrollArrow(double x, double y) {
    return x > 670 && x < 720 && y > 0 && y < 50;
}
bool inLowerScrollArrow(double x, double y) {
    return x > 670 && x < 720 && y > 430 && y < 480;
}
bool inSideBand(double y) {
    return y > 140 && y < 340;
}

}  // namespace

void DolmTest::stageMouseDown() {
    if (gameLocked || removed_ || !wereld) return;
    mouseDown = true;
    const double x = platform::Stage::pointerX(), y = platform::Stage::pointerY();
    const bool ceiling = view::isCeilingView(currentPos);
    if (y > 400 && x > 100 && x < 700 && ceiling) {
        turnDown(basicTime);
    } else if (inUpperScrollArrow(x, y) || inLowerScrollArrow(x, y)) {
        // The scroll arrows act on the release.
    } else if (x > inventory->x() - 50) {
        downY = y;
        inventStartY = inventory->y();
        selectInventory(false);
    } else if (y < 50 && x > placeX - 50 && x < placeX + 50) {
        turnUp(basicTime);
    } else if (x > 650 && inSideBand(y) && currentPos < 100 && pijlR && pijlR->visible()) {
        turnRight(basicTime);
    } else if (x < 50 && inSideBand(y) && currentPos < 100 && pijlL && pijlL->visible()) {
        turnLeft(basicTime);
    } else if (y > 440 && x > placeX - 50 && x < placeX + 50 && pijlD && pijlD->visible()) {
        turnDown(basicTime);
    }
    clickItem(false);
}

void DolmTest::stageMouseUp() {
    if (removed_) return;
    if (intro) killIntro();
    if (gameLocked) {
        // A release during a lock still ends a strip drag, so the strip never stays off its slots.
        if (mouseDown) {
            mouseDown = false;
            scrollStrip();
        }
        return;
    }
    mouseDown = false;

    // The strip settles on a whole slot after every release.
    const int nearest = static_cast<int>(std::floor(-inventory->y() / inventHeight + 0.5));
    if (nearest != inventoryPos) inventoryPos = std::max(0, std::min(nearest, lastScrollPos()));
    if (inventory->y() != -inventoryPos * inventHeight) scrollStrip();

    const double x = platform::Stage::pointerX(), y = platform::Stage::pointerY();
    const bool ceiling = view::isCeilingView(currentPos);
    if (x < 50 && y < 50) {
        quit();
        return;
    }
    // Without a world only the way out works: nothing else of the room is on show.
    if (!wereld) return;
    if (inLowerScrollArrow(x, y)) {
        if (inventoryPos < lastScrollPos()) {
            ++inventoryPos;
        } else {
            inventory->setY(-10 - inventoryPos * inventHeight);
        }
        scrollStrip();
        return;
    }
    if (inUpperScrollArrow(x, y)) {
        if (inventoryPos >= 1) {
            --inventoryPos;
            scrollStrip();
        } else {
            inventory->setY(10 - inventoryPos * inventHeight);
            scrollStrip(tween::Elastic::easeOut);
        }
        return;
    }
    if (x > inventory->x() - 50) {
        selectInventory(true);
    } else if (y > 400 && x > 100 && x < 700 && ceiling) {
        moveRoom(currentPos - 4, 2);
    } else if (y < 50 && x > 100 && x < 700 && ceiling) {
        moveRoom(currentPos - 6, 2);
    } else if (x > 650 && x < 700 && ceiling) {
        moveRoom(currentPos - 3, 2);
    } else if (x < 100 && ceiling) {
        moveRoom(currentPos - 5, 2);
    } else if (y < 50 && x > placeX - 50 && x < placeX + 50 && currentPos < 10) {
        toCeiling(currentPos + 4, 0);
    } else if (x > 650 && inSideBand(y) && currentPos < 100 && pijlR && pijlR->visible()) {
        moveRoom(currentPos + 1, 1);
    } else if (x < 50 && inSideBand(y) && currentPos < 100 && pijlL && pijlL->visible()) {
        moveRoom(currentPos - 1, 3);
    } else if (y > 440 && x > placeX - 50 && x < placeX + 50 && pijlD && pijlD->visible()) {
        moveRoom(currentPos - 1, 5);
    } else {
        turnBack(basicTime);
    }

    if (removed_) return;
    if (clickedItem) clickItem(true);
    if (clickedItem) {
        bumpOut(clickedItem, false);
        clickedItem = nullptr;
    }
    createParticle(2, -1, -1, true, "none");
}

int DolmTest::lastScrollPos() const {
    const int slots = std::max(inventNum, static_cast<int>(inventArray.size()) + 1);
    return slots - 6;
}

void DolmTest::scrollStrip(const tween::EaseRef& ease) {
    if (ease)
        tween::Tween::to(inventory, 0.6, {{"y", -inventoryPos * inventHeight}, {"ease", ease}});
    else
        tween::Tween::to(inventory, 0.6, {{"y", -inventoryPos * inventHeight}});
}

}  // namespace room
