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
    inventoryPos = 0;
    inventVakjesArray.assign(1, nullptr);
    for (int k = 1; k < inventNum; ++k) addSlotFrame(k);
    const int stripIndex = getChildIndex(inventory);
    for (int i = 0; i < 2; ++i) {
        auto arrow = newClip("inventPijl");
        arrow->gotoAndStop(1);
        arrow->setX(inventory->x() - 45);
        if (i == 0) {
            arrow->setScaleY(-1);
            arrow->setY(10);
        } else {
            arrow->setY(470);
        }
        addChildAt(arrow, stripIndex + 1);
    }
    loadInventory(inventLoadArray);
    menuKnop = newClip("menuKnop2MC");
    menuKnop->setX(40);
    menuKnop->setY(40);
    addChild(menuKnop);
}

void DolmTest::addSlotFrame(int slot) {
    if (static_cast<std::size_t>(slot) >= inventVakjesArray.size()) inventVakjesArray.resize(slot + 1);
    auto frame = newClip("inventVakje");
    frame->gotoAndStop(1);
    frame->setX(0);
    frame->setY(slot * inventHeight + inventY);
    frame->setScaleY(1.3);
    frame->setScaleX(1.1);
    inventory->addChild(frame);
    inventVakjesArray[slot] = frame;
}

void DolmTest::growStrip(int slots) {
    slots = std::min(slots, kMaxSlots);
    if (slots <= static_cast<int>(inventArray.size())) return;
    const int before = static_cast<int>(inventArray.size());
    inventArray.resize(slots);
    for (int i = static_cast<int>(inventNumArray->length()); i < slots; ++i) inventNumArray->put(i, Value(0));
    // Slots past the usual ones get their frame too, so what they hold can be selected.
    for (int k = std::max(before, inventNum); k < slots; ++k)
        if (static_cast<std::size_t>(k) >= inventVakjesArray.size() || !inventVakjesArray[k]) addSlotFrame(k);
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
        clip->setY(static_cast<double>(i) * inventHeight + inventY);
        clip->gotoAndStop(number);
        clip->set("place", Value(static_cast<double>(i)));
        inventory->addChild(clip);
        inventArray[i] = clip;
        inventNumArray->put(i, Value(number));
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
        clip->setY(slot * inventHeight + inventY);
        clip->gotoAndStop(number);
        clip->set("place", Value(slot));
        inventory->addChild(clip);
        inventArray[slot] = clip;
        inventNumArray->put(slot, Value(number));
    }
}

int DolmTest::freeSlot(bool growing) {
    const int last = static_cast<int>(inventArray.size()) - 1;
    for (int k = inventoryPos + 1; k < last; ++k)
        if (k >= 1 && !inventArray[k]) return k;
    for (int k = 1; k < last; ++k)
        if (!inventArray[k]) return k;
    if (!growing) return -1;
    // A full strip still takes what a world hands over: the next free place, growing the list up
    // to what the save holds.
    for (int k = std::max(1, last); k < static_cast<int>(inventArray.size()); ++k)
        if (!inventArray[k]) return k;
    return static_cast<int>(inventArray.size()) < kMaxSlots ? static_cast<int>(inventArray.size()) : -1;
}

bool DolmTest::keepInSlotZero(int number) {
    // Slot 0 is no slot of the strip but is saved: an item kept there goes to a free slot the next
    // time the level opens.
    const std::string full =
        "inventory full (" + std::to_string(kMaxSlots) + " slots): item " + std::to_string(number);
    if (platform::toInt32(inventNumArray->at(0).toNumber()) != 0) {
        platform::trace(full + " cannot be kept, slot 0 is taken");
        return false;
    }
    inventNumArray->put(0, Value(number));
    platform::trace(full + " kept in slot 0 until the level opens again");
    return true;
}

bool DolmTest::hasFreeSlot() const {
    const int last = static_cast<int>(inventArray.size()) - 1;
    for (int k = 1; k < last; ++k)
        if (!inventArray[k]) return true;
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
        if (!inventArray[target]) {
            auto clip = newClip("inventItem");
            clip->setX(0);
            clip->setY(target * inventHeight + inventY);
            clip->gotoAndStop(a);
            clip->set("place", Value(target));
            clip->setScaleX(0);
            clip->setScaleY(0);
            inventory->addChild(clip);
            tween::Tween::to(clip, 1, {{"scaleX", 1}, {"scaleY", 1}, {"ease", tween::Elastic::easeOut}});
            inventArray[target] = clip;
            inventNumArray->put(target, Value(a));
            if (wereld && a >= 0 && static_cast<std::size_t>(a) < wereld->itemNameArray.size() &&
                !wereld->itemNameArray[a].empty())
                makeTxt(wereld->itemNameArray[a], 380, 30, 2);
        }
    } else {
        if (a < 0 || a >= static_cast<int>(inventArray.size()) || !inventArray[a]) {
            platform::trace("setInventory: slot " + std::to_string(a) + " holds no item");
            return;
        }
        inventory->removeChild(inventArray[a].get());
        inventArray[a] = nullptr;
        inventNumArray->put(a, Value(0));
        if (static_cast<std::size_t>(a) < inventVakjesArray.size() && inventVakjesArray[a])
            inventVakjesArray[a]->gotoAndPlay(3);
    }
    if (auto doc = document())
        doc->saveGame(levelNum, setItemArray, worldInfoArray, inventNumArray, currentPos);
    tween::Tween::to(self<DolmTest>(), 1, {{"onComplete", guarded([](DolmTest& e) { e.savingProgress(); })}});
    if (add) shell::Sounds::current().playSound(platform::random() * 2 < 1 ? "ting" : "tong", 1);
}

void DolmTest::selectInventory(bool up) {
    const double y = platform::Stage::pointerY();
    const int slot = static_cast<int>(std::floor((y - inventY - inventory->y()) / inventHeight + 0.5));
    const bool hasFrame =
        slot >= 0 && static_cast<std::size_t>(slot) < inventVakjesArray.size() && inventVakjesArray[slot];
    const bool hasItem = slot >= 0 && slot < static_cast<int>(inventArray.size()) && inventArray[slot];
    if (!up) {
        if (hasFrame && hasItem) inventDown = slot;
        return;
    }
    if (hasFrame && hasItem && inventDown == slot) {
        const int number = platform::toInt32(inventNumArray->at(slot).toNumber());
        if (inventArray[slot] != selectedItem) {
            if (selectedPos >= 0 && static_cast<std::size_t>(selectedPos) < inventVakjesArray.size() &&
                inventVakjesArray[selectedPos])
                inventVakjesArray[selectedPos]->gotoAndStop(1);
            selectedPos = slot;
            selectedItem = inventArray[slot];
            selectedNum = number;
            inventVakjesArray[slot]->gotoAndStop(2);
            if (wereld && number >= 0 && static_cast<std::size_t>(number) < wereld->itemNameArray.size() &&
                !wereld->itemNameArray[number].empty())
                makeTxt(wereld->itemNameArray[number], 380, 30, 2);
            shell::Sounds::current().playSound("slideSound", 0.2);
            const int v = wereld ? wereld->selectItem(number) : 0;
            if (v > 0) moveRoom(v, -1, true, currentPos);
        } else {
            const int v = wereld ? wereld->selectItem(number) : 0;
            if (v == currentPos && v > 0) moveRoom(v, -1, false, currentPos);
            selectedItem = nullptr;
            selectedNum = -1;
            inventVakjesArray[slot]->gotoAndStop(1);
        }
        return;
    }
    if (hasFrame && !hasItem && slot < static_cast<int>(inventArray.size()) && selectedNum >= 1) {
        const int from = placeOf(selectedItem);
        setInventory(selectedNum, true, slot);
        setInventory(from, false, -1);
        selectedItem = nullptr;
        selectedNum = 0;
    }
}

void DolmTest::useItem(const platform::DisplayObjectRef&) {
    if (!selectedItem) {
        platform::trace("useItem: no item selected");
        return;
    }
    setInventory(placeOf(selectedItem), false, -1);
    selectedItem = nullptr;
    selectedNum = 0;
}

}  // namespace room
