#include "tween/Vars.h"

#include <cstring>
#include <memory>

#include "platform/value/RecyclingAllocator.h"

namespace tween {

namespace {

using platform::DynamicSlot;

// Vars dictionaries are made and dropped with every tween: the object and a block of slots come
// from free lists. The block is the smallest of a few sizes that holds the keys (each size its
// own free list), so a tween's vars touch no more memory than its keys need; longer ones get a
// block of their own. Slots are built in place from the entries, and only the places used are
// built and destroyed.
template <std::size_t N>
struct SlotBlock {
    union {
        DynamicSlot slots[N];
    };
    std::size_t built = 0;
    SlotBlock() {}
    ~SlotBlock() { std::destroy_n(slots, built); }
    SlotBlock(const SlotBlock&) = delete;
    SlotBlock& operator=(const SlotBlock&) = delete;
};

struct HeapSlotBlock {
    explicit HeapSlotBlock(std::size_t n) : slots(std::allocator<DynamicSlot>().allocate(n)), capacity(n) {}
    ~HeapSlotBlock() {
        std::destroy_n(slots, built);
        std::allocator<DynamicSlot>().deallocate(slots, capacity);
    }
    HeapSlotBlock(const HeapSlotBlock&) = delete;
    HeapSlotBlock& operator=(const HeapSlotBlock&) = delete;
    DynamicSlot* slots;
    std::size_t capacity;
    std::size_t built = 0;
};

bool sameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

// Builds the entries' slots in order; a repeated key keeps its first place and its last value.
template <class Block>
void build(Block& block, std::initializer_list<VarsEntry> entries) {
    for (const auto& e : entries) {
        std::size_t at = 0;
        while (at < block.built && !sameKey(block.slots[at].name, e.key)) ++at;
        if (at < block.built) {
            block.slots[at].value = e.value;
        } else {
            new (&block.slots[block.built]) DynamicSlot{e.key, e.value};
            ++block.built;
        }
    }
}

template <class Block>
void adopt(platform::Object& vars, std::shared_ptr<Block> block, std::initializer_list<VarsEntry> entries) {
    build(*block, entries);
    DynamicSlot* slots = block->slots;
    const std::size_t count = block->built;
    vars.adoptSlots(std::move(block), slots, count);
}

template <std::size_t N>
void adoptBlock(platform::Object& vars, std::initializer_list<VarsEntry> entries) {
    adopt(vars, std::allocate_shared<SlotBlock<N>>(platform::RecyclingAllocator<SlotBlock<N>>()), entries);
}

}  // namespace

platform::ObjectRef makeVars(std::initializer_list<VarsEntry> entries) {
    auto vars = std::allocate_shared<platform::Object>(platform::RecyclingAllocator<platform::Object>());
    // All slots in one block: one allocation instead of one per key, and the engine's scans of
    // the keys read neighbouring memory.
    const std::size_t n = entries.size();
    if (n == 0) return vars;
    if (n <= 2)
        adoptBlock<2>(*vars, entries);
    else if (n <= 4)
        adoptBlock<4>(*vars, entries);
    else if (n <= 8)
        adoptBlock<8>(*vars, entries);
    else
        adopt(*vars, std::make_shared<HeapSlotBlock>(n), entries);
    return vars;
}

}  // namespace tween
