#pragma once
// A stand-in for the room engine as the presentation services see it: an engine clip with a room
// box, a world clip beside it (the flat layout), a black layer, item clips and a world-state grid.

#include <map>
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/time/Timer.h"
#include "room/RoomFxHost.h"

namespace roomtest {

class FakeRoomHost : public room::RoomFxHost, public std::enable_shared_from_this<FakeRoomHost> {
public:
    FakeRoomHost();

    platform::DisplayObjectContainer& engineClip() override { return *engine; }
    platform::DisplayObject* roomBox() const override { return walls.get(); }
    int placeX() const override { return restX; }
    int placeY() const override { return restY; }
    platform::DisplayObjectContainer* worldClip() const override { return world.get(); }
    double currentPos() const override { return view; }
    int levelNum() const override { return level; }
    bool gameEnded() const override { return ended; }
    platform::DisplayObject* blackLayer() const override { return black.get(); }
    // A one-shot timer ends the newest lock (and, with reset, the overlay mode), as the engine's does.
    void startLock(int ms, bool reset) override;
    void setGameLocked(bool locked) override { gameLocked = locked; }
    int overlayMode() const override { return mode; }
    void setOverlayMode(int m) override { mode = m; }
    double fingerX() const override { return fingerPointX; }
    double fingerY() const override { return fingerPointY; }
    double worldInfo(int view, int index) const override;
    void saveWorldInfo(int index, const platform::Value& value, int view = -1) override;

    // Replaces the world clip as a view build does: the old one leaves the engine.
    void newWorld();

    platform::MovieClipRef engine;
    platform::MovieClipRef walls;
    platform::MovieClipRef world;
    platform::MovieClipRef black;
    int restX = 95, restY = 50;
    double view = 1;
    int level = 1;
    bool ended = false;
    double fingerPointX = 0, fingerPointY = 0;
    bool gameLocked = false;
    int mode = 0;
    platform::TimerRef lockTimer;
    std::map<std::pair<int, int>, double> grid;
};

}  // namespace roomtest
