/*
 * Implements the base script object. Named lookups try the class's declared PropertyTable first
 * and fall back to dynamic slots kept in insertion order. Once there are kIndexedSlots slots, a
 * hash index in the lazily made extras maps names to positions; slotsAppended and slotRemovedAt
 * keep it in step. keysVersion_ gets a new number on every slot addition or removal. Attachments
 * live in a small inline array of owned raw pointers, then in extras.
 */
#include "platform/value/Object.h"

#include <atomic>
#include <cassert>
#include <limits>

namespace platform {

// The root table is empty, so a chain of class tables ends here.
const PropertyTable& Object::classProperties() {
    static const PropertyTable table;
    return table;
}

Value Object::get(std::string_view name) const {
    // Declared properties shadow dynamic slots of the same name.
    if (auto* p = properties().find(name)) return p->get(*this);
    if (auto* s = findSlot(name)) return s->value;
    return Value();
}

void Object::set(std::string_view name, const Value& value) {
    if (auto* p = properties().find(name)) {
        // A declared property without a setter ignores the write and creates no slot.
        if (p->set) p->set(*this, value);
        return;
    }
    // slot() creates the slot with undefined when it is missing.
    slot(name)->value = value;
}

bool Object::has(std::string_view name) const {
    return properties().find(name) || findSlot(name);
}

namespace {
// The largest size_t, used as the "not found" position.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}  // namespace

const Object::SlotIndex* Object::slotIndex() const {
    // The index exists exactly when there are at least kIndexedSlots slots, so extras_ is present
    // whenever this dereferences it.
    return slots_.size() >= kIndexedSlots ? extras_->slotIndex.get() : nullptr;
}

std::size_t Object::slotPosition(std::string_view name) const {
    // With the index, the lookup hashes the name; without it, it scans the few slots linearly.
    if (const SlotIndex* index = slotIndex()) {
        const auto it = index->find(name);
        return it == index->end() ? kNoSlot : it->second;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->name == name) return i;
    return kNoSlot;
}

// Keeps the index in step after slots were appended at [from, size).
void Object::slotsAppended(std::size_t from) {
    keysVersion_ = nextKeysVersion();
    // Below the threshold no index is kept, and the linear scan serves lookups.
    if (slots_.size() < kIndexedSlots) return;
    auto& index = extras().slotIndex;
    if (!index) {
        index = std::make_unique<SlotIndex>();
        index->reserve(slots_.size());
        // On first crossing the threshold the index is built over every slot, not just the new
        // ones.
        from = 0;
    }
    for (std::size_t i = from; i < slots_.size(); ++i) index->emplace(slots_[i]->name, i);
}

void Object::slotRemovedAt(std::size_t at) {
    keysVersion_ = nextKeysVersion();
    if (!extras_ || !extras_->slotIndex) return;
    auto& index = *extras_->slotIndex;
    // Dropping below the threshold discards the index; it is rebuilt from position 0 when the
    // count rises again.
    if (slots_.size() < kIndexedSlots) {
        extras_->slotIndex.reset();
        return;
    }
    // Slots after the removed one shifted down by one, so their positions are rewritten. Removing
    // position 2 of 11 renumbers positions 2 to 9.
    for (std::size_t i = at; i < slots_.size(); ++i) index[slots_[i]->name] = i;
}

bool Object::remove(std::string_view name) {
    const std::size_t at = slotPosition(name);
    if (at == kNoSlot) return false;
    // The index views the name the slot owns: it goes before the slot may.
    if (slotIndex()) extras_->slotIndex->erase(slots_[at]->name);
    // Removal keeps the order of the other slots, so iteration stays in insertion order.
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(at));
    slotRemovedAt(at);
    return true;
}

DynamicSlot* Object::findSlot(std::string_view name) const {
    const std::size_t at = slotPosition(name);
    return at == kNoSlot ? nullptr : slots_[at].get();
}

DynamicSlotRef Object::slot(std::string_view name) {
    if (const std::size_t at = slotPosition(name); at != kNoSlot) return slots_[at];
    slots_.push_back(std::make_shared<DynamicSlot>(DynamicSlot{std::string(name), Value()}));
    slotsAppended(slots_.size() - 1);
    return slots_.back();
}

void Object::adoptSlot(DynamicSlotRef slot) {
    // The slot object is shared with whoever passed it; its name must not already exist here.
    assert(slot && !findSlot(slot->name));
    slots_.push_back(std::move(slot));
    slotsAppended(slots_.size() - 1);
}

void Object::adoptSlots(std::shared_ptr<void> owner, DynamicSlot* slots, std::size_t count) {
    if (count == 0) return;
#ifndef NDEBUG
    for (std::size_t i = 0; i < count; ++i) {
        assert(!findSlot(slots[i].name));
        for (std::size_t j = 0; j < i; ++j) assert(slots[j].name != slots[i].name);
    }
#endif
    const std::size_t from = slots_.size();
    slots_.reserve(from + count);
    // The aliasing shared_ptr constructor makes each slot pointer share ownership of owner while
    // pointing into the caller's array. The array then lives as long as any of these slots.
    for (std::size_t i = 0; i + 1 < count; ++i) slots_.emplace_back(owner, &slots[i]);
    // The last slot takes owner by move, saving one reference-count increment.
    slots_.emplace_back(std::move(owner), &slots[count - 1]);
    slotsAppended(from);
}

double Object::toNumber() const {
    // An object with no numeric conversion of its own converts to NaN.
    return std::numeric_limits<double>::quiet_NaN();
}

std::uint64_t Object::nextKeysVersion() {
    // Each thread takes its numbers from the shared counter in batches: objects are made in large
    // numbers (tweens and their vars), and one atomic operation each would cost more than the rest.
    constexpr std::uint64_t kBatch = 4096;
    static std::atomic<std::uint64_t> next{1};
    thread_local std::uint64_t current = 0, end = 0;
    // Both counters start at 0, so a thread's first call takes a batch. The shared counter starts
    // at 1, so 0 is never issued. Numbers left in a thread's batch at its end are never used.
    if (current == end) {
        current = next.fetch_add(kBatch, std::memory_order_relaxed);
        end = current + kBatch;
    }
    return current++;
}

int Object::registerAttachmentSlot() {
    // Each call hands out the next index from 0 for the whole process.
    static std::atomic<int> next{0};
    return next++;
}

Object::~Object() {
    // Inline attachments are owned through raw pointers and deleted here; out-of-line ones go with
    // extras_.
    for (ObjectAttachment* a : attachments_) delete a;
}

ObjectAttachment* Object::outOfLineAttachment(int slot) const {
    assert(slot >= kInlineAttachments);
    const auto index = static_cast<std::size_t>(slot - kInlineAttachments);
    // A slot past the stored attachments, or an object without extras, reads as null.
    return extras_ && index < extras_->attachments.size() ? extras_->attachments[index].get() : nullptr;
}

void Object::setAttachment(int slot, std::unique_ptr<ObjectAttachment> data) {
    assert(slot >= 0);
    if (slot < kInlineAttachments) {
        // (The old attachment goes after the new one is in place, as a unique pointer's reset does.)
        std::unique_ptr<ObjectAttachment> old(attachments_[slot]);
        attachments_[slot] = data.release();
        return;
    }
    auto& more = extras().attachments;
    const auto index = static_cast<std::size_t>(slot - kInlineAttachments);
    // Growing fills the skipped indices with null attachments.
    if (index >= more.size()) more.resize(index + 1);
    more[index] = std::move(data);
}

Object::Extras& Object::extras() {
    // Extras are made only on first need, so objects with few slots and no out-of-line attachments
    // do not carry them.
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

}  // namespace platform
