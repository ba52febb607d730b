// What a tap on the inventory strip means and what the engine does with what the strip holds:
// naming a selected or added item, asking the world about a selection, moving an item between
// slots, its use by the worlds. Every change is saved at once in memory and written to disk one
// second later.
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/library/ClassRegistry.h"
#include "platform/time/RandomSource.h"
#include "room/DolmTest.h"
#include "shell/Document.h"
#include "shell/SaveBounds.h"
#include "shell/Sounds.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace room {

namespace key = tween::key;

// The strip sits 47 pixels in from the right edge (x 753 on the 800-wide stage). When the library
// has no `menuKnop2MC` symbol, an empty clip stands in, so `menuKnop_` is never null after this
// call.
void DolmTest::createInventory() {
    strip_.create(*this, stageWidth_ - 47);
    menuKnop_ = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::ClassRegistry::current().createDisplayObject("menuKnop2MC"));
    if (!menuKnop_) menuKnop_ = std::make_shared<platform::MovieClip>();
    menuKnop_->setX(40);
    menuKnop_->setY(40);
    addChild(menuKnop_);
}

bool DolmTest::hasFreeSlot() const {
    return strip_.hasFreeSlot();
}

// Out-of-range numbers and empty names show nothing.
void DolmTest::nameItem(int number) {
    if (wereld_ && number >= 0 && static_cast<std::size_t>(number) < wereld_->itemNameArray.size() &&
        !wereld_->itemNameArray[number].empty())
        makeTxt(wereld_->itemNameArray[number], 380, 30, 2);
}

// Adding rejects item numbers outside 1 to `kMaxItemNumber`, and a refused add saves nothing.
// Emptying a slot that holds no item is traced and saves nothing. Every accepted change is saved
// in memory at once.
void DolmTest::setInventory(int a, bool add, int slot) {
    if (removed_) return;
    if (add && (a < 1 || a > shell::SaveBounds::kMaxItemNumber)) {
        platform::trace("setInventory: no item " + std::to_string(a));
        return;
    }
    if (add) {
        const auto added = strip_.add(a, slot);
        if (added == InventoryStrip::Added::refused) return;
        if (added == InventoryStrip::Added::shown) nameItem(a);
    } else if (!strip_.empty(a)) {
        platform::trace("setInventory: slot " + std::to_string(a) + " holds no item");
        return;
    }
    if (auto doc = document())
        doc->saveGame(levelNum_, setItemArray_, worldInfoArray_, strip_.inventNumArray(), currentPos_);
    // A one-second tween with no properties acts as a timer for the disk write. The guard drops it
    // once the engine is removed.
    tween::Tween::to(self<DolmTest>(), 1,
                     {key::onComplete(guarded([](DolmTest& e) { e.savingProgress(); }))});
    if (add) shell::Sounds::current().playSound(platform::random() * 2 < 1 ? "ting" : "tong", 1);
}

// The press only remembers a slot that has both a frame and an item. The release acts on the item
// only when it lands on that same pressed slot, so a drag across the strip selects nothing.
void DolmTest::selectInventory(bool up) {
    const int slot = strip_.slotAt(platform::Stage::pointerY());
    const bool hasFrame = strip_.hasFrame(slot);
    const bool hasItem = strip_.hasItem(slot);
    if (!up) {
        if (hasFrame && hasItem) strip_.pressSlot(slot);
        return;
    }
    if (hasFrame && hasItem && strip_.pressedSlot() == slot) {
        const int number = strip_.numberIn(slot);
        // A tap on a new item selects it and asks the world for a view to jump to. That move keeps
        // any pending return view and remembers the current one. A tap on the selected item
        // deselects it, and it only rebuilds when the world names the view already on show.
        if (strip_.inventArray()[slot] != strip_.selectedItem()) {
            strip_.select(slot);
            nameItem(number);
            shell::Sounds::current().playSound("slideSound", 0.2);
            const int v = wereld_ ? wereld_->selectItem(number) : 0;
            if (v > 0) moveRoom(v, -1, true, currentPos_);
        } else {
            const int v = wereld_ ? wereld_->selectItem(number) : 0;
            if (v == currentPos_ && v > 0) moveRoom(v, -1, false, currentPos_);
            strip_.deselect(slot);
        }
        return;
    }
    // A release on an empty slot moves the selected item there. The source slot is read before the
    // add, then emptied after it.
    if (hasFrame && !hasItem && slot < static_cast<int>(strip_.inventArray().size()) &&
        strip_.selectedNum() >= 1) {
        const int from = strip_.selectedSlot();
        setInventory(strip_.selectedNum(), true, slot);
        setInventory(from, false, -1);
        strip_.dropSelection();
    }
}

void DolmTest::selectSlot(int slot) {
    strip_.select(slot);
}

// Using an item empties its slot. With nothing selected, the call is only traced.
void DolmTest::useItem(const platform::DisplayObjectRef&) {
    if (!strip_.selectedItem()) {
        platform::trace("useItem: no item selected");
        return;
    }
    setInventory(strip_.selectedSlot(), false, -1);
    strip_.dropSelection();
}

}  // namespace room
