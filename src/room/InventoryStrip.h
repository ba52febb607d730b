#pragma once
// The inventory strip down the right edge of the room: slot frames, the two scroll arrows, the
// collected item clips, the selection and the scroll position. It knows nothing of worlds, saving
// or sounds: the room engine owns it, decides what a tap means and saves what it holds.
//
// Slot 0 is no slot of the strip; the strip shows 6 slots at a time from `inventoryPos`.

#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/value/Array.h"
#include "tween/Ease.h"

namespace room {

class InventoryStrip {
public:
    // `saved` is the level's saved inventory list (null: nothing held).
    explicit InventoryStrip(platform::ArrayRef saved);

    // Puts the strip at `x` on the engine's clip with its slot frames and scroll arrows, and
    // fills it from the saved list without animation.
    void create(platform::DisplayObjectContainer& engineClip, double x);
    // Fills slots from a list of item numbers (slot -> number); entries that are not whole positive
    // numbers are skipped, and an item in slot 0 moves to a free slot.
    void load(const platform::ArrayRef& list);

    // Whether a pick-up finds a free slot (the usual slots only, not a grown list).
    bool hasFreeSlot() const;
    // What became of an item handed to the strip.
    enum class Added {
        shown,           // in its slot, popping in
        slotTaken,       // the asked slot holds another item: nothing changed
        keptInSlotZero,  // no slot left: kept in the saved slot 0 until the level opens again
        refused,         // no slot left and slot 0 taken: nothing changed
    };
    // Puts item `number` into `slot`, or into the first free slot when `slot` is below 0 (past the
    // usual slots the list grows, up to what the save holds), with its pop-in animation.
    Added add(int number, int slot);
    // Empties a slot and flashes its frame; false when it holds nothing.
    bool empty(int slot);

    // The slot under a point of the stage's height (it may be past either end).
    int slotAt(double stageY) const;
    bool hasFrame(int slot) const;
    bool hasItem(int slot) const;
    // The item number a slot holds (0 when empty).
    int numberIn(int slot) const;

    // The slot a finger went down on (-1: none yet).
    void pressSlot(int slot) { inventDown_ = slot; }
    int pressedSlot() const { return inventDown_; }
    // Makes the item in a slot the selected one and marks its frame; an empty slot changes nothing.
    void select(int slot);
    // Unmarks a slot and selects nothing (-1).
    void deselect(int slot);
    // The selected item was used or moved: nothing is selected (0), the frame stays as it is.
    void dropSelection();
    // The slot the selected item lies in (-1 when nothing is selected).
    int selectedSlot() const;
    // Puts a slot frame back to its rest frame when it shows the selection mark.
    void unmarkFrame(int slot);

    // Dragging: the finger went down at `stageY`; it is now at `stageY`.
    void startDrag(double stageY);
    void dragTo(double stageY);
    // After a release: the strip settles on the whole slot it shows.
    void settle();
    // The scroll arrows: one slot down or up, or a bounce at the end.
    void scrollDown();
    void scrollUp();
    // Slides the strip to its scroll position.
    void scroll(const tween::EaseRef& ease = nullptr);

    const platform::SpriteRef& inventory() const { return inventory_; }
    const std::vector<platform::MovieClipRef>& inventArray() const { return inventArray_; }
    // Slot -> item number: the level's inventory list as it is saved.
    const platform::ArrayRef& inventNumArray() const { return inventNumArray_; }
    const std::vector<platform::MovieClipRef>& inventVakjesArray() const { return inventVakjesArray_; }
    int inventoryPos() const { return inventoryPos_; }
    double inventHeight() const { return inventHeight_; }
    const platform::MovieClipRef& selectedItem() const { return selectedItem_; }
    int selectedNum() const { return selectedNum_; }
    int selectedPos() const { return selectedPos_; }

private:
    // The first free slot, from the one below the top of the view; `growing` also gives places
    // past the usual slots. -1 when none.
    int freeSlot(bool growing) const;
    void growStrip(int slots);
    // Keeps an item the full strip cannot show in the saved slot 0; false when that is taken too.
    bool keepInSlotZero(int number);
    void addSlotFrame(int slot);
    // A new clip for item `number` in `slot`, put on the strip and recorded there.
    platform::MovieClipRef placeItem(int number, int slot);
    // The largest slot index the strip may scroll to.
    int lastScrollPos() const;

    platform::SpriteRef inventory_;
    // Slot -> item clip (null when empty), slot -> item number, slot -> slot frame.
    std::vector<platform::MovieClipRef> inventArray_;
    platform::ArrayRef inventNumArray_;
    platform::ArrayRef inventLoadArray_;
    std::vector<platform::MovieClipRef> inventVakjesArray_;
    double inventHeight_ = 480.0 / 7;
    double inventY_ = 0;
    int inventoryPos_ = 0;
    int inventNum_ = 17;
    int inventDown_ = -1;
    platform::MovieClipRef selectedItem_;
    int selectedNum_ = -1;
    int selectedPos_ = -1;
    double downY_ = -1, inventStartY_ = -1;
};

}  // namespace room
