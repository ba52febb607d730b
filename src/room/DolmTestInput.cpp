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
    if (gameLocked_ || removed_ || !wereld_) return;
    mouseDown_ = true;
    const double x = platform::Stage::pointerX(), y = platform::Stage::pointerY();
    const bool ceiling = view::isCeilingView(currentPos_);
    if (y > 400 && x > 100 && x < 700 && ceiling) {
        turnDown(basicTime_);
    } else if (inUpperScrollArrow(x, y) || inLowerScrollArrow(x, y)) {
        // The scroll arrows act on the release.
    } else if (x > strip_.inventory()->x() - 50) {
        strip_.startDrag(y);
        selectInventory(false);
    } else if (y < 50 && x > poses_.placeX() - 50 && x < poses_.placeX() + 50) {
        turnUp(basicTime_);
    } else if (x > 650 && inSideBand(y) && currentPos_ < 100 && pijlR_ && pijlR_->visible()) {
        turnRight(basicTime_);
    } else if (x < 50 && inSideBand(y) && currentPos_ < 100 && pijlL_ && pijlL_->visible()) {
        turnLeft(basicTime_);
    } else if (y > 440 && x > poses_.placeX() - 50 && x < poses_.placeX() + 50 && pijlD_ &&
               pijlD_->visible()) {
        turnDown(basicTime_);
    }
    clickItem(false);
}

void DolmTest::stageMouseUp() {
    if (removed_) return;
    killIntro();
    if (gameLocked_) {
        // A release during a lock still ends a strip drag, so the strip never stays off its slots.
        if (mouseDown_) {
            mouseDown_ = false;
            strip_.scroll();
        }
        return;
    }
    mouseDown_ = false;

    // The strip settles on a whole slot after every release.
    strip_.settle();

    const double x = platform::Stage::pointerX(), y = platform::Stage::pointerY();
    const bool ceiling = view::isCeilingView(currentPos_);
    if (x < 50 && y < 50) {
        quit();
        return;
    }
    // Without a world only the way out works: nothing else of the room is on show.
    if (!wereld_) return;
    if (inLowerScrollArrow(x, y)) {
        strip_.scrollDown();
        return;
    }
    if (inUpperScrollArrow(x, y)) {
        strip_.scrollUp();
        return;
    }
    if (x > strip_.inventory()->x() - 50) {
        selectInventory(true);
    } else if (y > 400 && x > 100 && x < 700 && ceiling) {
        moveRoom(currentPos_ - 4, 2);
    } else if (y < 50 && x > 100 && x < 700 && ceiling) {
        moveRoom(currentPos_ - 6, 2);
    } else if (x > 650 && x < 700 && ceiling) {
        moveRoom(currentPos_ - 3, 2);
    } else if (x < 100 && ceiling) {
        moveRoom(currentPos_ - 5, 2);
    } else if (y < 50 && x > poses_.placeX() - 50 && x < poses_.placeX() + 50 && currentPos_ < 10) {
        toCeiling(currentPos_ + 4, 0);
    } else if (x > 650 && inSideBand(y) && currentPos_ < 100 && pijlR_ && pijlR_->visible()) {
        moveRoom(currentPos_ + 1, 1);
    } else if (x < 50 && inSideBand(y) && currentPos_ < 100 && pijlL_ && pijlL_->visible()) {
        moveRoom(currentPos_ - 1, 3);
    } else if (y > 440 && x > poses_.placeX() - 50 && x < poses_.placeX() + 50 && pijlD_ &&
               pijlD_->visible()) {
        moveRoom(currentPos_ - 1, 5);
    } else {
        turnBack(basicTime_);
    }

    if (removed_) return;
    if (clickedItem_) clickItem(true);
    if (clickedItem_) {
        bumpOut(clickedItem_, false);
        clickedItem_ = nullptr;
    }
    createParticle(2, -1, -1, true, "none");
}

}  // namespace room
