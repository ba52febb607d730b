#pragma once
// An allocator that keeps freed blocks on a per-thread free list and hands them out again, for
// objects made and dropped in large numbers (tweens, their vars, objects' slot indexes) so that
// churn does not go through the general heap. Requests of up to `Block` elements share one size
// class of `Block` elements; larger ones go to the heap. The list holds at most kMaxFree blocks
// (the high-water mark of a burst stays reserved) and returns them to the heap at thread exit.

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

template <class T, std::size_t Block = 1>
class RecyclingAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kMaxFree = 65536;
    template <class U>
    struct rebind {
        using other = RecyclingAllocator<U, Block>;
    };

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U, Block>&) {}

    T* allocate(std::size_t n) {
        if (n > Block) return std::allocator<T>().allocate(n);
        FreeList& list = freeList();
        if (!list.blocks.empty()) {
            T* p = list.blocks.back();
            list.blocks.pop_back();
            return p;
        }
        return std::allocator<T>().allocate(Block);
    }
    void deallocate(T* p, std::size_t n) {
        if (n > Block) return std::allocator<T>().deallocate(p, n);
        FreeList& list = freeList();
        if (list.alive && list.blocks.size() < kMaxFree) {
            list.blocks.push_back(p);
            return;
        }
        std::allocator<T>().deallocate(p, Block);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U, Block>&) const {
        return true;
    }

private:
    struct FreeList {
        std::vector<T*> blocks;
        bool alive = true;
        ~FreeList() {
            alive = false;  // blocks freed after this go straight back to the heap
            for (T* p : blocks) std::allocator<T>().deallocate(p, Block);
            blocks.clear();
        }
    };
    static FreeList& freeList() {
        thread_local FreeList list;
        return list;
    }
};

}  // namespace platform
