// The inventory strip down the right edge: slot frames, scroll arrows, the collected items, their
// selection, moves between slots and their use by the worlds. Every change is saved at once in
// memory and written to disk one second later.
#include <cmath>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/library/ClassRegistry.h"
#include "platform/time/RandomSource.h"
#include "room/DolmTest.h"
#include "shell/Document.h"
#include "shell/SaveBounds.h"
#include "shell/Sounds.h"
#include "tween/Elastic.h"
#include "tween/Tween.h"

namespace room {

using platform::MovieClipRef;
using platform::Value;

namespace {

MovieClipRef newClip(const char* symbol) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::ClassRegistry::global().createDisplayObject(symbol));
    return clip ? clip : std::make_shared<platform::MovieClip>();
}

int placeOf(const MovieClipRef& clip) {
    const Value place = clip ? clip->get("place") : Value();
    return place.isNumber() ? platform::toInt32(place.asNumber()) : -1;
}

// The save holds this many slots at most; the strip never grows past them.
constexpr int kMaxSlots = static_cast<int>(shell::SaveBounds::kMaxListLength);

// A whole item number from a saved entry; 0 for anything else.
int savedItemNumber(const Value& entry) {
    if (!entry.isNumber()) return 0;
    const double n = entry.asNumber();
    return n >= 1 && n <= shell::SaveBounds::kMaxItemNumber && n == std::floor(n) ? static_cast<int>(n) : 0;
}

}  // namespace

void DolmTest::createInventory() {
    inventoryPos_ = 0;
    inventVakjesArray_.assign(1, nullptr);
    for (int k = 1; k < inventNum_; ++k) addSlotFrame(k);
    const int stripIndex = getChildIndex(inventory_);
    for (int i = 0; i < 2; ++i) {
        auto arrow = newClip("inventPijl");
        arrow->gotoAndStop(1);
        arrow->setX(inventory_->x() - 45);
        if (i == 0) {
            arrow->setScaleY(-1);
            arrow->setY(10);
        } else {
            arrow->setY(470);
        }
        addChildAt(arrow, stripIndex + 1);
    }
    loadInventory(inventLoadArray_);
    menuKnop_ = newClip("menuKnop2MC");
    menuKnop_->setX(40);
    menuKnop_->setY(40);
    addChild(menuKnop_);
}

void DolmTest::addSlotFrame(int slot) {
    if (static_cast<std::size_t>(slot) >= inventVakjesArray_.size()) inventVakjesArray_.resize(slot + 1);
    auto frame = newClip("inventVakje");
    frame->gotoAndStop(1);
    frame->setX(0);
    frame->setY(slot * inventHeight_ + inventY_);
    frame->setScaleY(1.3);
    frame->setScaleX(1.1);
    inventory_->addChild(frame);
    inventVakjesArray_[slot] = frame;
}

void DolmTest::growStrip(int slots) {
    slots = std::min(slots, kMaxSlots);
    if (slots <= static_cast<int>(inventArray_.size())) return;
    const int before = static_cast<int>(inventArray_.size());
    inventArray_.resize(slots);
    for (int i = static_cast<int>(inventNumArray_->length()); i < slots; ++i)
        inventNumArray_->put(i, Value(0));
    // Slots past the usual ones get their frame too, so what they hold can be selected.
    for (int k = std::max(before, inventNum_); k < slots; ++k)
        if (static_cast<std::size_t>(k) >= inventVakjesArray_.size() || !inventVakjesArray_[k])
            addSlotFrame(k);
}

void DolmTest::loadInventory(const platform::ArrayRef& list) {
    if (!list) return;
    std::vector<int> misplaced;
    if (list->length() > static_cast<std::size_t>(kMaxSlots))
        platform::trace("inventory: the saved list has " + std::to_string(list->length()) +
                        " slots, at most " + std::to_string(kMaxSlots) + " are restored");
    for (std::size_t i = 0; i < std::min(list->length(), static_cast<std::size_t>(kMaxSlots)); ++i) {
        const int number = savedItemNumber(list->at(i));
        if (number <= 0) continue;
        if (i == 0) {
            // Slot 0 is not a slot of the strip: its item goes to a free one below.
            misplaced.push_back(number);
            continue;
        }
        growStrip(static_cast<int>(i) + 1);
        auto clip = newClip("inventItem");
        clip->setX(0);
        clip->setY(static_cast<double>(i) * inventHeight_ + inventY_);
        clip->gotoAndStop(number);
        clip->set("place", Value(static_cast<double>(i)));
        inventory_->addChild(clip);
        inventArray_[i] = clip;
        inventNumArray_->put(i, Value(number));
    }
    for (int number : misplaced) {
        const int slot = freeSlot(true);
        if (slot < 0) {
            keepInSlotZero(number);
            continue;
        }
        platform::trace("inventory: item " + std::to_string(number) + " of slot 0 moved to a free slot");
        growStrip(slot + 1);
        auto clip = newClip("inventItem");
        clip->setY(slot * inventHeight_ + inventY_);
        clip->gotoAndStop(number);
        clip->set("place", Value(slot));
        inventory_->addChild(clip);
        inventArray_[slot] = clip;
        inventNumArray_->put(slot, Value(number));
    }
}

int DolmTest::freeSlot(bool growing) {
    const int last = static_cast<int>(inventArray_.size()) - 1;
    for (int k = inventoryPos_ + 1; k < last; ++k)
        if (k >= 1 && !inventArray_[k]) return k;
    for (int k = 1; k < last; ++k)
        if (!inventArray_[k]) return k;
    if (!growing) return -1;
    // A full strip still takes what a world hands over: the next free place, growing the list up
    // to what the save holds.
    for (int k = std::max(1, last); k < static_cast<int>(inventArray_.size()); ++k)
        if (!inventArray_[k]) return k;
    return static_cast<int>(inventArray_.size()) < kMaxSlots ? static_cast<int>(inventArray_.size()) : -1;
}

bool DolmTest::keepInSlotZero(int number) {
    // Slot 0 is no slot of the strip but is saved: an item kept there goes to a free slot the next
    // time the level opens.
    const std::string full =
        "inventory full (" + std::to_string(kMaxSlots) + " slots): item " + std::to_string(number);
    if (platform::toInt32(inventNumArray_->at(0).toNumber()) != 0) {
        platform::trace(full + " cannot be kept, slot 0 is taken");
        return false;
    }
    inventNumArray_->put(0, Value(number));
    platform::trace(full + " kept in slot 0 until the level opens again");
    return true;
}

bool DolmTest::hasFreeSlot() const {
    const int last = static_cast<int>(inventArray_.size()) - 1;
    for (int k = 1; k < last; ++k)
        if (!inventArray_[k]) return true;
    return false;
}

void DolmTest::setInventory(int a, bool add, int slot) {
    if (removed_) return;
    if (add && (a < 1 || a > shell::SaveBounds::kMaxItemNumber)) {
        platform::trace("setInventory: no item " + std::to_string(a));
        return;
    }
    const int target = !add ? -1 : slot >= 0 ? slot : freeSlot(true);
    if (add && (target < 0 || target >= kMaxSlots)) {
        if (!keepInSlotZero(a)) return;
    } else if (add) {
        growStrip(target + 1);
        if (!inventArray_[target]) {
            auto clip = newClip("inventItem");
            clip->setX(0);
            clip->setY(target * inventHeight_ + inventY_);
            clip->gotoAndStop(a);
            clip->set("place", Value(target));
            clip->setScaleX(0);
            clip->setScaleY(0);
            inventory_->addChild(clip);
            tween::Tween::to(clip, 1, {{"scaleX", 1}, {"scaleY", 1}, {"ease", tween::Elastic::easeOut}});
            inventArray_[target] = clip;
            inventNumArray_->put(target, Value(a));
            if (wereld_ && a >= 0 && static_cast<std::size_t>(a) < wereld_->itemNameArray.size() &&
                !wereld_->itemNameArray[a].empty())
                makeTxt(wereld_->itemNameArray[a], 380, 30, 2);
        }
    } else {
        if (a < 0 || a >= static_cast<int>(inventArray_.size()) || !inventArray_[a]) {
            platform::trace("setInventory: slot " + std::to_string(a) + " holds no item");
            return;
        }
        inventory_->removeChild(inventArray_[a].get());
        inventArray_[a] = nullptr;
        inventNumArray_->put(a, Value(0));
        if (static_cast<std::size_t>(a) < inventVakjesArray_.size() && inventVakjesArray_[a])
            inventVakjesArray_[a]->gotoAndPlay(3);
    }
    if (auto doc = document())
        doc->saveGame(levelNum_, setItemArray_, worldInfoArray_, inventNumArray_, currentPos_);
    tween::Tween::to(self<DolmTest>(), 1, {{"onComplete", guarded([](DolmTest& e) { e.savingProgress(); })}});
    if (add) shell::Sounds::current().playSound(platform::random() * 2 < 1 ? "ting" : "tong", 1);
}

void DolmTest::selectInventory(bool up) {
    const double y = platform::Stage::pointerY();
    const int slot = static_cast<int>(std::floor((y - inventY_ - inventory_->y()) / inventHeight_ + 0.5));
    const bool hasFrame =
        slot >= 0 && static_cast<std::size_t>(slot) < inventVakjesArray_.size() && inventVakjesArray_[slot];
    const bool hasItem = slot >= 0 && slot < static_cast<int>(inventArray_.size()) && inventArray_[slot];
    if (!up) {
        if (hasFrame && hasItem) inventDown_ = slot;
        return;
    }
    if (hasFrame && hasItem && inventDown_ == slot) {
        const int number = platform::toInt32(inventNumArray_->at(slot).toNumber());
        if (inventArray_[slot] != selectedItem_) {
            selectSlot(slot);
            if (wereld_ && number >= 0 && static_cast<std::size_t>(number) < wereld_->itemNameArray.size() &&
                !wereld_->itemNameArray[number].empty())
                makeTxt(wereld_->itemNameArray[number], 380, 30, 2);
            shell::Sounds::current().playSound("slideSound", 0.2);
            const int v = wereld_ ? wereld_->selectItem(number) : 0;
            if (v > 0) moveRoom(v, -1, true, currentPos_);
        } else {
            const int v = wereld_ ? wereld_->selectItem(number) : 0;
            if (v == currentPos_ && v > 0) moveRoom(v, -1, false, currentPos_);
            selectedItem_ = nullptr;
            selectedNum_ = -1;
            inventVakjesArray_[slot]->gotoAndStop(1);
        }
        return;
    }
    if (hasFrame && !hasItem && slot < static_cast<int>(inventArray_.size()) && selectedNum_ >= 1) {
        const int from = placeOf(selectedItem_);
        setInventory(selectedNum_, true, slot);
        setInventory(from, false, -1);
        selectedItem_ = nullptr;
        selectedNum_ = 0;
    }
}

void DolmTest::selectSlot(int slot) {
    const bool hasItem = slot >= 0 && slot < static_cast<int>(inventArray_.size()) && inventArray_[slot];
    if (!hasItem) return;
    if (selectedPos_ >= 0 && static_cast<std::size_t>(selectedPos_) < inventVakjesArray_.size() &&
        inventVakjesArray_[selectedPos_])
        inventVakjesArray_[selectedPos_]->gotoAndStop(1);
    selectedPos_ = slot;
    selectedItem_ = inventArray_[slot];
    selectedNum_ = platform::toInt32(inventNumArray_->at(slot).toNumber());
    if (static_cast<std::size_t>(slot) < inventVakjesArray_.size() && inventVakjesArray_[slot])
        inventVakjesArray_[slot]->gotoAndStop(2);
}

void DolmTest::useItem(const platform::DisplayObjectRef&) {
    if (!selectedItem_) {
        platform::trace("useItem: no item selected");
        return;
    }
    setInventory(placeOf(selectedItem_), false, -1);
    selectedItem_ = nullptr;
    selectedNum_ = 0;
}

}  // namespace room
