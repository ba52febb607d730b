#include "platform/value/Object.h"

#include <atomic>
#include <cassert>
#include <limits>

namespace platform {

const PropertyTable& Object::classProperties() {
    static const PropertyTable table;
    return table;
}

Value Object::get(std::string_view name) const {
    if (auto* p = properties().find(name)) return p->get(*this);
    if (auto* s = findSlot(name)) return s->value;
    return Value();
}

void Object::set(std::string_view name, const Value& value) {
    if (auto* p = properties().find(name)) {
        if (p->set) p->set(*this, value);
        return;
    }
    slot(name)->value = value;
}

bool Object::has(std::string_view name) const {
    return properties().find(name) || findSlot(name);
}

bool Object::remove(std::string_view name) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
        if ((*it)->name == name) {
            slots_.erase(it);
            keysVersion_ = nextKeysVersion();
            return true;
        }
    }
    return false;
}

DynamicSlot* Object::findSlot(std::string_view name) const {
    for (auto& s : slots_)
        if (s->name == name) return s.get();
    return nullptr;
}

DynamicSlotRef Object::slot(std::string_view name) {
    for (auto& s : slots_)
        if (s->name == name) return s;
    slots_.push_back(std::make_shared<DynamicSlot>(DynamicSlot{std::string(name), Value()}));
    keysVersion_ = nextKeysVersion();
    return slots_.back();
}

void Object::adoptSlot(DynamicSlotRef slot) {
    assert(slot && !findSlot(slot->name));
    slots_.push_back(std::move(slot));
    keysVersion_ = nextKeysVersion();
}

void Object::adoptSlots(std::shared_ptr<void> owner, DynamicSlot* slots, std::size_t count) {
    if (count == 0) return;
    slots_.reserve(slots_.size() + count);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        assert(!findSlot(slots[i].name));
        slots_.emplace_back(owner, &slots[i]);
    }
    assert(!findSlot(slots[count - 1].name));
    slots_.emplace_back(std::move(owner), &slots[count - 1]);
    keysVersion_ = nextKeysVersion();
}

double Object::toNumber() const {
    return std::numeric_limits<double>::quiet_NaN();
}

std::uint64_t Object::nextKeysVersion() {
    // Each thread takes its numbers from the shared counter in batches: objects are made in large
    // numbers (tweens and their vars), and one atomic operation each would cost more than the rest.
    constexpr std::uint64_t kBatch = 4096;
    static std::atomic<std::uint64_t> next{1};
    thread_local std::uint64_t current = 0, end = 0;
    if (current == end) {
        current = next.fetch_add(kBatch, std::memory_order_relaxed);
        end = current + kBatch;
    }
    return current++;
}

int Object::registerAttachmentSlot() {
    static std::atomic<int> next{0};
    return next++;
}

Object::~Object() {
    for (ObjectAttachment* a : attachments_) delete a;
}

ObjectAttachment* Object::outOfLineAttachment(int slot) const {
    assert(slot >= kInlineAttachments);
    const auto index = static_cast<std::size_t>(slot - kInlineAttachments);
    return moreAttachments_ && index < moreAttachments_->size() ? (*moreAttachments_)[index].get() : nullptr;
}

void Object::setAttachment(int slot, std::unique_ptr<ObjectAttachment> data) {
    assert(slot >= 0);
    if (slot < kInlineAttachments) {
        // (The old attachment goes after the new one is in place, as a unique pointer's reset does.)
        std::unique_ptr<ObjectAttachment> old(attachments_[slot]);
        attachments_[slot] = data.release();
        return;
    }
    if (!moreAttachments_)
        moreAttachments_ = std::make_unique<std::vector<std::unique_ptr<ObjectAttachment>>>();
    const auto index = static_cast<std::size_t>(slot - kInlineAttachments);
    if (index >= moreAttachments_->size()) moreAttachments_->resize(index + 1);
    (*moreAttachments_)[index] = std::move(data);
}

}  // namespace platform
