/*
 * Forwards each presentation-service query and command to the engine that owns it, reading and
 * writing `DolmTest`'s private fields directly as its friend. The finger position comes from the
 * stage pointer rather than from the engine. World state is read through a `WorldStateGrid` view
 * over the engine's world-state array, the same array the document saves. `setGameLocked` and
 * `setOverlayMode` write the bare field, while `startLock` goes through the engine's own call.
 */
#include "room/DolmTestFxHost.h"

#include "platform/display/Stage.h"
#include "room/DolmTest.h"
#include "shell/WorldStateGrid.h"

namespace room {

platform::DisplayObjectContainer& DolmTestFxHost::engineClip() {
    return engine_;
}
platform::DisplayObject* DolmTestFxHost::roomBox() const {
    return engine_.walls_.get();
}
int DolmTestFxHost::placeX() const {
    return engine_.placeX();
}
int DolmTestFxHost::placeY() const {
    return engine_.placeY();
}
platform::DisplayObjectContainer* DolmTestFxHost::worldClip() const {
    return engine_.wereld_.get();
}
// The view number is an int in the engine and is widened to double for the services.
double DolmTestFxHost::currentPos() const {
    return engine_.currentPos_;
}
int DolmTestFxHost::levelNum() const {
    return engine_.levelNum_;
}
bool DolmTestFxHost::gameEnded() const {
    return engine_.gameEnded_;
}
void DolmTestFxHost::startLock(int ms, bool reset) {
    engine_.startLock(ms, reset);
}
void DolmTestFxHost::setGameLocked(bool locked) {
    engine_.gameLocked_ = locked;
}
int DolmTestFxHost::overlayMode() const {
    return engine_.overlayMode_;
}
void DolmTestFxHost::setOverlayMode(int mode) {
    engine_.overlayMode_ = mode;
}
platform::DisplayObject* DolmTestFxHost::blackLayer() const {
    return engine_.blackLayer_.get();
}
double DolmTestFxHost::fingerX() const {
    return platform::Stage::pointerX();
}
double DolmTestFxHost::fingerY() const {
    return platform::Stage::pointerY();
}
double DolmTestFxHost::worldInfo(int view, int index) const {
    return shell::WorldStateGrid(engine_.worldInfoArray_).at(view, index);
}
void DolmTestFxHost::saveWorldInfo(int index, const platform::Value& value, int view) {
    engine_.saveWorldInfo(index, value, view);
}

}  // namespace room
