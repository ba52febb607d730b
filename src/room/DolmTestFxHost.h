#pragma once
// The room engine as its presentation services see it: a thin view of `DolmTest`'s fields and
// calls. The engine owns it through a shared pointer; the services hold it weakly, so it lives
// exactly as long as the engine.

#include "room/RoomFxHost.h"

namespace room {

class DolmTest;

class DolmTestFxHost : public RoomFxHost {
public:
    explicit DolmTestFxHost(DolmTest& engine) : engine_(engine) {}

    platform::DisplayObjectContainer& engineClip() override;
    platform::DisplayObject* roomBox() const override;
    int placeX() const override;
    int placeY() const override;
    platform::DisplayObjectContainer* worldClip() const override;
    double currentPos() const override;
    int levelNum() const override;
    bool gameEnded() const override;
    void startLock(int ms, bool reset) override;
    void setGameLocked(bool locked) override;
    int overlayMode() const override;
    void setOverlayMode(int mode) override;
    platform::DisplayObject* blackLayer() const override;
    double fingerX() const override;
    double fingerY() const override;
    double worldInfo(int view, int index) const override;
    void saveWorldInfo(int index, const platform::Value& value, int view = -1) override;

private:
    DolmTest& engine_;
};

}  // namespace room
