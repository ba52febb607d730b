#pragma once
// The shared mechanics a world hands its items to: paintings whose torn pieces are hung, dragged
// and snapped into place, a combination chest, a cabinet that hands out what lies in it, and a
// drawer. Every world makes one with the document, the engine and the level and lets go of it in
// its `remove`, so it lives for one view; what must last goes into the item's stored frame or the
// view's row of the world-state grid.

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/Connections.h"
#include "platform/value/Array.h"

namespace shell {
class Document;
}
namespace room {
class WorldHost;
}

namespace worlds {

class ObjectsClass {
public:
    ObjectsClass(std::weak_ptr<shell::Document> document, std::weak_ptr<room::WorldHost> engine, int level);

    // Lets go of the document and the engine; late slides and strip turns then do nothing.
    void remove();

    // --- containers ---
    // One tap on a drawer: `content` lies in it, `held` is the selected item, `key` unlocks it
    // (below 0: not locked), `step` is how far it slides.
    void clickLade(const platform::MovieClipRef& drawer, int content, int held, int key = -1, int step = 80);
    // One tap on a cabinet: `held` the selected item, `key` the item that unlocks it (0 or less: not
    // locked); `unlockAndTakeOnly` limits the call to unlocking and taking.
    void setKastje(const platform::MovieClipRef& cabinet, double held = -1, double key = -1,
                   bool unlockAndTakeOnly = false);
    // One tap on a combination chest: `max` is a strip's highest position, `code` the wanted
    // positions (strip 0 first), `item` the content, `onOpen` called once the code is right.
    void setChest(const platform::MovieClipRef& chest, int max, const std::vector<int>& code, int item = -1,
                  std::function<void()> onOpen = nullptr);

    // --- paintings ---
    // Hangs the piece that the held item stands for under the finger, then saves.
    void placePainting(const platform::MovieClipRef& painting, double held, double offset, int key);
    // Starts dragging the visible piece under the finger.
    void setPainting(const platform::MovieClipRef& painting, int key);
    // Snaps pieces near their spots, stores their positions and completes the painting.
    void savePainting(const platform::MovieClipRef& painting, int key, bool snap = true);
    // Hides the pieces not hung yet (recording their spots) and puts the hung ones back.
    void loadPainting(const platform::MovieClipRef& painting, int key);

    // Whether the finger lies on the drawn shapes of a clip. Without a clip: "NO ITEM TO CLICK".
    bool clickedOn(const platform::DisplayObjectRef& clip) const;

    std::shared_ptr<room::WorldHost> engine() const { return thisWorld.lock(); }
    std::shared_ptr<shell::Document> document() const { return thisStage.lock(); }

    int levelNum = 0;

private:
    // The game's own names: `thisWorld` is the room engine, `thisStage` the document.
    std::weak_ptr<room::WorldHost> thisWorld;
    std::weak_ptr<shell::Document> thisStage;
    // Late calls (slides, strip turns); they end with `remove`.
    platform::Connections connections_;
};

}  // namespace worlds
