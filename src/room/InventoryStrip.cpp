/*
 * Keeps the room's inventory as three per-slot lists kept in step. `inventArray_` holds item
 * clips, `inventNumArray_` holds item numbers and is the list that gets saved, and
 * `inventVakjesArray_` holds slot frames. `create` puts the strip, its frames and its arrows on
 * the engine clip, then fills them from the saved list. `add` and `empty` change a clip and its
 * number together through `placeItem`, and the selection calls move frames between frame 1 (rest)
 * and frame 2 (marked). Scrolling keeps `inventoryPos_` as the slot at the top of the view, with
 * the strip resting at y = -inventoryPos_ * inventHeight_.
 */
#include "room/InventoryStrip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Trace.h"
#include "platform/library/ClassRegistry.h"
#include "shell/SaveBounds.h"
#include "tween/Elastic.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace room {

namespace key = tween::key;

using platform::MovieClipRef;
using platform::Value;

namespace {

// Both the clip list and the number list start with this many entries. A saved list passed to the
// constructor is kept as it stands.
constexpr int kInitialSlots = 16;
// The save holds this many slots at most; the strip never grows past them.
constexpr int kMaxSlots = static_cast<int>(shell::SaveBounds::kMaxListLength);

// Falls back to an empty MovieClip when the registry gives nothing or something other than a
// MovieClip, so callers never get null.
MovieClipRef newClip(const char* symbol) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::ClassRegistry::current().createDisplayObject(symbol));
    return clip ? clip : std::make_shared<platform::MovieClip>();
}

// Reads the "place" field that `placeItem` writes; a null clip or a non-number field gives -1.
int placeOf(const MovieClipRef& clip) {
    const Value place = clip ? clip->get("place") : Value();
    return place.isNumber() ? platform::toInt32(place.asNumber()) : -1;
}

// A whole item number from a saved entry; 0 for anything else.
int savedItemNumber(const Value& entry) {
    if (!entry.isNumber()) return 0;
    const double n = entry.asNumber();
    // For example, 7 gives 7, while 3.5, 0 and a negative number give 0, which `load` skips.
    return n >= 1 && n <= shell::SaveBounds::kMaxItemNumber && n == std::floor(n) ? static_cast<int>(n) : 0;
}

}  // namespace

InventoryStrip::InventoryStrip(platform::ArrayRef saved)
    : inventory_(std::make_shared<platform::Sprite>()),
      inventArray_(kInitialSlots),
      inventNumArray_(platform::Array::filled(kInitialSlots, Value(0))),
      inventLoadArray_(saved ? std::move(saved) : platform::Array::filled(kInitialSlots, Value(0))) {}

// Expects to run once on a fresh strip, since `load` places clips without checking what a slot
// already holds.
void InventoryStrip::create(platform::DisplayObjectContainer& engineClip, double x) {
    inventory_->setX(x);
    engineClip.addChild(inventory_);
    inventoryPos_ = 0;
    // Entry 0 of the frame list stays null: slot 0 gets no frame.
    inventVakjesArray_.assign(1, nullptr);
    // With `inventNum_` at 17 this makes frames for slots 1 to 16.
    for (int k = 1; k < inventNum_; ++k) addSlotFrame(k);
    const int stripIndex = engineClip.getChildIndex(inventory_);
    // The first arrow is flipped and placed at the top (y 10), the second at the bottom (y 470).
    // Both sit 45 left of the strip and go just above it in the engine's child order.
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
        engineClip.addChildAt(arrow, stripIndex + 1);
    }
    load(inventLoadArray_);
}

// A frame's y follows the same rule as an item's: slot 3 sits at 3 * 480/7 ≈ 205.7 plus
// `inventY_`.
void InventoryStrip::addSlotFrame(int slot) {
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

// Only grows, and never past `kMaxSlots`. New number entries read 0.
void InventoryStrip::growStrip(int slots) {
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

// The clip's frame is the item number, so item 12 shows frame 12. Both lists record the slot,
// overwriting what they held.
MovieClipRef InventoryStrip::placeItem(int number, int slot) {
    auto clip = newClip("inventItem");
    clip->setX(0);
    clip->setY(slot * inventHeight_ + inventY_);
    clip->gotoAndStop(number);
    clip->set("place", Value(slot));
    inventory_->addChild(clip);
    inventArray_[slot] = clip;
    inventNumArray_->put(slot, Value(number));
    return clip;
}

void InventoryStrip::load(const platform::ArrayRef& list) {
    if (!list) return;
    std::vector<int> misplaced;
    // Entries past `kMaxSlots` are traced once and dropped.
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
        placeItem(number, static_cast<int>(i));
    }
    // Slot-0 items are placed only after every other entry, so they cannot take a slot that a
    // later entry of the list fills.
    for (int number : misplaced) {
        const int slot = freeSlot(true);
        // Only the first item that finds no place can be kept in slot 0. Any later one is traced
        // and dropped, because slot 0 is then taken.
        if (slot < 0) {
            keepInSlotZero(number);
            continue;
        }
        platform::trace("inventory: item " + std::to_string(number) + " of slot 0 moved to a free slot");
        growStrip(slot + 1);
        placeItem(number, slot);
    }
}

// The usual slots are 1 to size-2; the last list entry is left out. For example, with size 16 and
// view top 3, the search checks 4 to 14 first, then 1 to 14.
int InventoryStrip::freeSlot(bool growing) const {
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

bool InventoryStrip::keepInSlotZero(int number) {
    // Slot 0 is no slot of the strip but is saved: an item kept there goes to a free slot the next
    // time the level opens.
    const std::string full =
        "inventory full (" + std::to_string(kMaxSlots) + " slots): item " + std::to_string(number);
    // Any non-zero number already in slot 0 means there is nowhere to keep the item.
    if (platform::toInt32(inventNumArray_->at(0).toNumber()) != 0) {
        platform::trace(full + " cannot be kept, slot 0 is taken");
        return false;
    }
    inventNumArray_->put(0, Value(number));
    platform::trace(full + " kept in slot 0 until the level opens again");
    return true;
}

// Covers the same range as the first passes of `freeSlot`, so a full set of usual slots reads as
// full even while the list could still grow.
bool InventoryStrip::hasFreeSlot() const {
    const int last = static_cast<int>(inventArray_.size()) - 1;
    for (int k = 1; k < last; ++k)
        if (!inventArray_[k]) return true;
    return false;
}

InventoryStrip::Added InventoryStrip::add(int number, int slot) {
    // A slot below 0 asks for the first free one, growing if needed.
    const int target = slot >= 0 ? slot : freeSlot(true);
    if (target < 0 || target >= kMaxSlots)
        return keepInSlotZero(number) ? Added::keptInSlotZero : Added::refused;
    // Grows before the taken check so that `inventArray_[target]` is a valid index.
    growStrip(target + 1);
    if (inventArray_[target]) return Added::slotTaken;
    auto clip = placeItem(number, target);
    // The clip starts at scale 0 and tweens elastically to 1 over 1 second.
    clip->setScaleX(0);
    clip->setScaleY(0);
    tween::Tween::to(clip, 1, {key::scaleX(1), key::scaleY(1), key::ease(tween::Elastic::easeOut)});
    return Added::shown;
}

// Frame 3 of the slot frame is played as the empty flash; the number entry goes back to 0.
bool InventoryStrip::empty(int slot) {
    if (!hasItem(slot)) return false;
    inventory_->removeChild(inventArray_[slot].get());
    inventArray_[slot] = nullptr;
    inventNumArray_->put(slot, Value(0));
    if (hasFrame(slot)) inventVakjesArray_[slot]->gotoAndPlay(3);
    return true;
}

int InventoryStrip::slotAt(double stageY) const {
    // This undoes slot y = slot * height + inventY_ + strip y, rounding halves up. For example,
    // with strip y -137.14, stageY 100 gives (100 + 137.14) / 68.57 + 0.5 ≈ 3.96, which floors to
    // slot 3.
    return static_cast<int>(std::floor((stageY - inventY_ - inventory_->y()) / inventHeight_ + 0.5));
}

bool InventoryStrip::hasFrame(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < inventVakjesArray_.size() &&
           inventVakjesArray_[slot];
}

bool InventoryStrip::hasItem(int slot) const {
    return slot >= 0 && slot < static_cast<int>(inventArray_.size()) && inventArray_[slot];
}

int InventoryStrip::numberIn(int slot) const {
    // A slot outside the number list reads 0.
    if (slot < 0 || static_cast<std::size_t>(slot) >= inventNumArray_->length()) return 0;
    return platform::toInt32(inventNumArray_->at(slot).toNumber());
}

void InventoryStrip::select(int slot) {
    if (!hasItem(slot)) return;
    // The previously selected frame goes back to rest before the new one is marked.
    if (hasFrame(selectedPos_)) inventVakjesArray_[selectedPos_]->gotoAndStop(1);
    selectedPos_ = slot;
    selectedItem_ = inventArray_[slot];
    selectedNum_ = numberIn(slot);
    if (hasFrame(slot)) inventVakjesArray_[slot]->gotoAndStop(2);
}

void InventoryStrip::deselect(int slot) {
    // `deselect` leaves `selectedNum_` at -1, while `dropSelection` leaves it at 0. Both keep
    // `selectedPos_`.
    selectedItem_ = nullptr;
    selectedNum_ = -1;
    if (hasFrame(slot)) inventVakjesArray_[slot]->gotoAndStop(1);
}

void InventoryStrip::dropSelection() {
    selectedItem_ = nullptr;
    selectedNum_ = 0;
}

int InventoryStrip::selectedSlot() const {
    return placeOf(selectedItem_);
}

void InventoryStrip::unmarkFrame(int slot) {
    // Only the selection mark (frame 2) is reset; a frame flashing on frame 3 is left alone.
    if (hasFrame(slot) && inventVakjesArray_[slot]->currentFrame() == 2)
        inventVakjesArray_[slot]->gotoAndStop(1);
}

void InventoryStrip::startDrag(double stageY) {
    downY_ = stageY;
    inventStartY_ = inventory_->y();
}

void InventoryStrip::dragTo(double stageY) {
    // The strip moves at 0.8 of the finger's movement: 50 down moves it 40.
    inventory_->setY(inventStartY_ + (stageY - downY_) * 0.8);
}

void InventoryStrip::settle() {
    // Takes the slot nearest the strip's y, rounding halves up. The position is clamped to
    // 0..lastScrollPos() only when it changed, and the strip tweens back only if it is not exactly
    // at rest.
    const int nearest = static_cast<int>(std::floor(-inventory_->y() / inventHeight_ + 0.5));
    if (nearest != inventoryPos_) inventoryPos_ = std::max(0, std::min(nearest, lastScrollPos()));
    if (inventory_->y() != -inventoryPos_ * inventHeight_) scroll();
}

void InventoryStrip::scrollDown() {
    if (inventoryPos_ < lastScrollPos()) {
        ++inventoryPos_;
    } else {
        // At the last position the strip is nudged 10 past its rest and tweens back, which reads
        // as a bounce.
        inventory_->setY(-10 - inventoryPos_ * inventHeight_);
    }
    scroll();
}

void InventoryStrip::scrollUp() {
    if (inventoryPos_ >= 1) {
        --inventoryPos_;
        scroll();
    } else {
        // At the top the strip is nudged 10 down and springs back with an elastic ease.
        inventory_->setY(10 - inventoryPos_ * inventHeight_);
        scroll(tween::Elastic::easeOut);
    }
}

int InventoryStrip::lastScrollPos() const {
    // This is the slot count less the 6 shown. Size 16 gives max(17, 17) - 6 = 11, and size 40
    // gives 41 - 6 = 35.
    const int slots = std::max(inventNum_, static_cast<int>(inventArray_.size()) + 1);
    return slots - 6;
}

void InventoryStrip::scroll(const tween::EaseRef& ease) {
    // The tween takes 0.6 s to reach y = -inventoryPos_ * inventHeight_. A null ease uses the
    // tween's default.
    if (ease)
        tween::Tween::to(inventory_, 0.6, {key::y(-inventoryPos_ * inventHeight_), key::ease(ease)});
    else
        tween::Tween::to(inventory_, 0.6, {key::y(-inventoryPos_ * inventHeight_)});
}

}  // namespace room
