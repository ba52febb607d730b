#pragma once
// What the room's presentation services (speech cloud, effect overlay, light layer, intro,
// particles) read of the room engine and call back on it.
// The engine implements it. The services hold it weakly: a late tween, timer or particle step that
// fires after the engine was destroyed finds it gone and does nothing.

#include "platform/display/DisplayObjectContainer.h"
#include "platform/value/Value.h"

namespace room {

class RoomFxHost {
public:
    virtual ~RoomFxHost() = default;

    // The engine's own clip: the speech cloud and the intro go on it, the overlay's shake moves it,
    // and a particle step ends once it is off the stage.
    virtual platform::DisplayObjectContainer& engineClip() = 0;
    // The room box (`walls`), or null before the engine has one.
    virtual platform::DisplayObject* roomBox() const = 0;
    // The room box's rest position (`placeX`, `placeY`): the world clip's origin on the stage.
    virtual int placeX() const = 0;
    virtual int placeY() const = 0;
    // The current world clip, where particles live; null while no world is shown.
    virtual platform::DisplayObjectContainer* worldClip() const = 0;
    // The view on show (`currentPos`) and the level (`levelNum`).
    virtual double currentPos() const = 0;
    virtual int levelNum() const = 0;
    // Set once the player leaves the level.
    virtual bool gameEnded() const = 0;
    // The input lock (`gameLocked`, `startLock`) and the overlay mode (`overlayMode`, set back to 0
    // by the end of a lock started with reset).
    virtual void startLock(int ms, bool reset) = 0;
    virtual void setGameLocked(bool locked) = 0;
    virtual int overlayMode() const = 0;
    virtual void setOverlayMode(int mode) = 0;
    // The black fade layer, or null.
    virtual platform::DisplayObject* blackLayer() const = 0;
    // The finger on the stage.
    virtual double fingerX() const = 0;
    virtual double fingerY() const = 0;
    // One cell of the level's world-state grid (out of range and non-numbers read 0), and a write
    // (view below 0: the current view).
    virtual double worldInfo(int view, int index) const = 0;
    virtual void saveWorldInfo(int index, const platform::Value& value, int view = -1) = 0;
};

}  // namespace room
