// The engine's presentation services as the worlds call them: speech cloud, effect overlay,
// light, intro and particles. The services do the work (RoomFx); the engine forwards.
#include "room/DolmTest.h"

namespace room {

using platform::Value;

void DolmTest::makeTxt(const std::string& text, double x, double y, int seconds) {
    if (fx_) fx_->cloud().makeTxt(text, x, y, seconds);
}

void DolmTest::setOverLay(int mode, int ms) {
    if (fx_) fx_->overlay().setOverLay(mode, ms);
}

void DolmTest::setLight(int n) {
    if (fx_) fx_->light().setLight(n);
}

void DolmTest::createParticle(const Value& type, double x, double y, bool unread, const std::string& action) {
    if (fx_ && !removed_) fx_->particles().createParticle(type, x, y, unread, action);
}

void DolmTest::makeIntro(int n) {
    if (fx_) fx_->intro().makeIntro(n);
}

void DolmTest::killIntro() {
    if (fx_) fx_->intro().killIntro();
}

void DolmTest::removeIntro(int n) {
    if (fx_) fx_->intro().removeIntro(n);
}

}  // namespace room
