#pragma once
// What the room engine asks of a world: the timeline clip of one level whose frame n shows view n
// and whose children named "d" followed by a number are that view's items. The engine makes a new
// world for every view build (by class name through the class registry), hands it the level, the
// document and itself, and drives it with the calls below. Every call has a default that does what
// a world without that operation did, so a world overrides only what it has.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/value/Array.h"
#include "room/WorldHost.h"

namespace shell {
class Document;
}

namespace room {

class World : public platform::MovieClip {
public:
    explicit World(std::string_view symbol) : platform::MovieClip(symbol) {}
    std::string className() const override { return "World"; }

    // The constructor's arguments, given once right after the world was made: the level, the
    // document and the engine. Neither reference is owned; both read as null after `remove`.
    virtual void construct(int level, std::weak_ptr<shell::Document> document,
                           std::weak_ptr<WorldHost> engine);

    // The zoom of the room box for a close-up view (asked for views 10 and above only).
    virtual double getScaleWereld(int view) { return (void)view, 1.0; }
    // Marks sub-clips of items that follow the room's tilt (fields "turning1".."turning3",
    // "turningX", "turningY" on the clips).
    virtual void makeTurning(int view, const ItemList& items) { (void)view, (void)items; }
    // Prepares the view from the saved states; `row` is the view's row of the world-state grid.
    virtual void createWereld(int view, const ItemList& items, const platform::ArrayRef& row) {
        (void)view, (void)items, (void)row;
    }
    // The world's step, once per frame while it is current.
    virtual void update() {}
    // The kind of press animation for an item (0 when the world gives none).
    virtual int whatClick(int view, const platform::MovieClipRef& item) { return (void)view, (void)item, 0; }
    // The puzzle rules for one press (up false) or release (up true) of an item; `selected` is the
    // selected inventory item number (-1 or 0 when none).
    virtual void hitItem(int view, const platform::MovieClipRef& item, bool up, int selected) {
        (void)view, (void)item, (void)up, (void)selected;
    }
    // A view to move to when an inventory item is selected; 0 or below: stay.
    virtual int selectItem(int itemNumber) { return (void)itemNumber, 0; }
    // Called before the next view is built: the world lets go of the document and the engine.
    // The engine takes the clip off its parent afterwards.
    virtual void remove();

    int levelNum = -1;
    // Item names by item number ("???" where an item has none); the engine shows the name of an
    // added or selected inventory item when it is not empty. Filled by the world's `construct`.
    std::vector<std::string> itemNameArray;
    // The document and the engine while the world is current; null after `remove`.
    std::shared_ptr<shell::Document> document() const { return thisStage.lock(); }
    std::shared_ptr<WorldHost> engine() const { return thisWorld.lock(); }

protected:
    // The game's own names: `thisStage` is the document, `thisWorld` the room engine.
    std::weak_ptr<shell::Document> thisStage;
    std::weak_ptr<WorldHost> thisWorld;
};

using WorldRef = std::shared_ptr<World>;

}  // namespace room
