#pragma once
// Allocator of objects' dynamic-slot index (the vector of slot references). Most objects with
// dynamic properties have a handful of them and many are short-lived (a tween's vars), so small
// indexes share one size class that is recycled through a per-thread free list instead of the
// general heap; larger ones go to the heap.

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class SlotIndexAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kSmall = 8;       // elements of the recycled size class
    static constexpr std::size_t kMaxFree = 65536;  // blocks kept per thread

    SlotIndexAllocator() = default;
    template <class U>
    SlotIndexAllocator(const SlotIndexAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n > kSmall) return std::allocator<T>().allocate(n);
        FreeList& list = freeList();
        if (!list.blocks.empty()) {
            T* p = list.blocks.back();
            list.blocks.pop_back();
            return p;
        }
        return std::allocator<T>().allocate(kSmall);
    }
    void deallocate(T* p, std::size_t n) {
        if (n > kSmall) return std::allocator<T>().deallocate(p, n);
        FreeList& list = freeList();
        if (list.alive && list.blocks.size() < kMaxFree) {
            list.blocks.push_back(p);
            return;
        }
        std::allocator<T>().deallocate(p, kSmall);
    }

    template <class U>
    bool operator==(const SlotIndexAllocator<U>&) const {
        return true;
    }

private:
    struct FreeList {
        std::vector<T*> blocks;
        bool alive = true;
        ~FreeList() {
            alive = false;  // blocks freed after this go straight back to the heap
            for (T* p : blocks) std::allocator<T>().deallocate(p, kSmall);
            blocks.clear();
        }
    };
    static FreeList& freeList() {
        thread_local FreeList list;
        return list;
    }
};

}  // namespace platform
