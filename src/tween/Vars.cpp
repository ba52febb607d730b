#include "tween/Vars.h"

#include <array>

#include "platform/value/RecyclingAllocator.h"

namespace tween {

namespace {

// Vars dictionaries are made and dropped with every tween: the object and a block of slots come
// from free lists. Up to kBlockSlots keys share one recycled block; longer ones get their own.
constexpr std::size_t kBlockSlots = 8;
struct SlotBlock {
    std::array<platform::DynamicSlot, kBlockSlots> slots;
};

}  // namespace

platform::ObjectRef makeVars(std::initializer_list<VarsEntry> entries) {
    auto vars = std::allocate_shared<platform::Object>(platform::RecyclingAllocator<platform::Object>());
    // All slots in one block: one allocation instead of one per key, and the engine's scans of
    // the keys read neighbouring memory. A repeated key keeps its first place and its last value.
    std::shared_ptr<void> owner;
    platform::DynamicSlot* block = nullptr;
    if (entries.size() <= kBlockSlots) {
        auto b = std::allocate_shared<SlotBlock>(platform::RecyclingAllocator<SlotBlock>());
        block = b->slots.data();
        owner = std::move(b);
    } else {
        auto b = std::make_shared<platform::DynamicSlot[]>(entries.size());
        block = b.get();
        owner = std::move(b);
    }
    std::size_t used = 0;
    for (const auto& e : entries) {
        platform::DynamicSlot* same = nullptr;
        for (std::size_t i = 0; i < used && !same; ++i)
            if (block[i].name == e.key) same = &block[i];
        if (same) {
            same->value = e.value;
        } else {
            block[used].name = e.key;
            block[used++].value = e.value;
        }
    }
    vars->reserveSlots(used);
    for (std::size_t i = 0; i < used; ++i) vars->adoptSlot(platform::DynamicSlotRef(owner, &block[i]));
    return vars;
}

}  // namespace tween
