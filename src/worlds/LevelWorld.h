#pragma once
// What the three level worlds share: the fields every world keeps (its companion of shared
// mechanics, the drag and drawing slots, its own item list and frame counter), the item-name
// table, the hit test at the finger and the engine's item clips by number. A world lives for one
// view: `remove` lets go of the document, the engine and the companion, and every late call the
// world made through `connections_` does nothing from then on.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/Connections.h"
#include "room/World.h"

namespace worlds {

class ObjectsClass;

// An item of a view: the view's number and the item's.
struct ViewItem {
    int view, item;
};

class LevelWorld : public room::World {
public:
    explicit LevelWorld(std::string_view symbol) : room::World(symbol) {}

    // The constructor's arguments: keeps them, fills the item names, makes the companion and
    // listens for its own arrival on the stage.
    void construct(int level, std::weak_ptr<shell::Document> document,
                   std::weak_ptr<room::WorldHost> engine) override;
    void remove() override;

    // Whether the finger (the document's pointer) lies on the drawn shapes of a clip. Without a
    // clip: "NO ITEM TO CLICK" and false.
    bool clickedOn(const platform::DisplayObjectRef& clip) const;

    // The engine's clip of item `n` on the view on show; null when the view has none or the world
    // is no longer current.
    platform::MovieClipRef item(int n) const;
    // The item number an item clip carries (its `num`); -1 when it carries none.
    static int numberOf(const platform::MovieClipRef& item);
    // A cell of the level's world-state grid (0 where never written) and its write.
    double worldInfo(int view, int index) const;
    void setWorldInfo(int view, int index, double value) const;
    // Story progress: entry 7 of the document's progress (0 without a document).
    int storyProgress() const;
    void setStoryProgress(int value) const;

    // The world's own list (the rules read the engine's list, not this one).
    room::ItemList itemArray;
    std::shared_ptr<ObjectsClass> objectClass;
    // The piece of a painting being dragged (set by the companion), and a drawing slot no rule reads.
    platform::DisplayObjectRef dragThing;
    platform::DisplayObjectRef drawThing;
    // Frames since the world was made; raised by the world's update.
    int tel = 0;

protected:
    // The item-name table of this world (121 entries).
    virtual std::vector<std::string> itemNames() const = 0;
    // Plays a sound effect at volume 1.
    static void playSound(const std::string& name, double volume = 1);

    // Listeners and late calls of this world; all of them end with `remove`.
    platform::Connections connections_;

private:
    void addedToStage();
    // The one listener for the world's own arrival, taken off when it fires.
    platform::Connections arrival_;
};

}  // namespace worlds
