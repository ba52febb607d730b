#include "tween/Vars.h"

#include <array>

#include "platform/value/RecyclingAllocator.h"

namespace tween {

namespace {

// Vars dictionaries are made and dropped with every tween: the object and a block of slots come
// from free lists. The block is the smallest of a few sizes that holds the keys (each size its
// own free list), so a tween's vars touch no more memory than its keys need; longer ones get a
// block of their own.
template <std::size_t N>
struct SlotBlock {
    std::array<platform::DynamicSlot, N> slots;
};

template <std::size_t N>
platform::DynamicSlot* makeBlock(std::shared_ptr<void>& owner) {
    auto b = std::allocate_shared<SlotBlock<N>>(platform::RecyclingAllocator<SlotBlock<N>>());
    platform::DynamicSlot* slots = b->slots.data();
    owner = std::move(b);
    return slots;
}

platform::DynamicSlot* makeBlock(std::size_t n, std::shared_ptr<void>& owner) {
    if (n <= 2) return makeBlock<2>(owner);
    if (n <= 4) return makeBlock<4>(owner);
    if (n <= 8) return makeBlock<8>(owner);
    auto b = std::make_shared<platform::DynamicSlot[]>(n);
    platform::DynamicSlot* slots = b.get();
    owner = std::move(b);
    return slots;
}

}  // namespace

platform::ObjectRef makeVars(std::initializer_list<VarsEntry> entries) {
    auto vars = std::allocate_shared<platform::Object>(platform::RecyclingAllocator<platform::Object>());
    // All slots in one block: one allocation instead of one per key, and the engine's scans of
    // the keys read neighbouring memory. A repeated key keeps its first place and its last value.
    std::shared_ptr<void> owner;
    platform::DynamicSlot* block = makeBlock(entries.size(), owner);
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
    constexpr std::size_t kOnStack = 8;
    std::array<platform::DynamicSlotRef, kOnStack> onStack;
    std::vector<platform::DynamicSlotRef> more;
    platform::DynamicSlotRef* refs = onStack.data();
    if (used > kOnStack) {
        more.resize(used);
        refs = more.data();
    }
    for (std::size_t i = 0; i < used; ++i) refs[i] = platform::DynamicSlotRef(owner, &block[i]);
    vars->adoptSlots(refs, used);
    return vars;
}

}  // namespace tween
