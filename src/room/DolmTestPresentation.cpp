// The engine's presentation services as the worlds call them: speech cloud, effect overlay,
// light, intro and particles.
#include "platform/core/Trace.h"
#include "room/DolmTest.h"
#include "room/GridCells.h"
#include "room/ViewNumber.h"
#include "shell/Sounds.h"

namespace room {

using platform::Value;

void DolmTest::makeTxt(const std::string& text, double x, double y, int seconds) {
    (void)text, (void)x, (void)y, (void)seconds;
}

void DolmTest::setOverLay(int mode, int ms) {
    overlayMode = mode;
    startLock(ms, true);
    if (mode == 5) shell::Sounds::current().playSound("beachShort", 1);
    if (mode == 4) shell::Sounds::current().playSound("operaBack", 1);
}

void DolmTest::setLight(int n) {
    if (n >= 0)
        saveWorldInfo(0, Value(n), view::kLevelRow);
    else if (levelNum != 2 && currentPos < 100)
        saveWorldInfo(0, Value(3), view::kLevelRow);
    if (lightOver) lightOver->gotoAndStop(static_cast<int>(grid::read(worldInfoArray, view::kLevelRow, 0)));
}

void DolmTest::createParticle(const Value& type, double x, double y, bool flag, const std::string& action) {
    (void)type, (void)x, (void)y, (void)flag, (void)action;
    // Particles live in the world clip: without a world there is nowhere to put one.
    if (!wereld || removed_) return;
}

void DolmTest::makeIntro(int n) {
    (void)n;
}

void DolmTest::killIntro() {}

void DolmTest::removeIntro(int n) {
    (void)n;
    gameLocked = false;
}

}  // namespace room
