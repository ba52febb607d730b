#pragma once
// An allocator that keeps freed blocks on a per-thread free list and hands them out again, for
// objects made and dropped in large numbers (tweens, their vars, objects' slot indexes) so that
// churn does not go through the general heap. Requests of up to `Block` elements share one size
// class of `Block` elements; larger ones go to the heap. The list holds at most kMaxFree blocks
// (the high-water mark of a burst stays reserved) and returns them to the heap at thread exit.
// `Align` (0: the heap's own) aligns the blocks, for objects that place their fields on cache lines.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace platform {

template <class T, std::size_t Block = 1, std::size_t Align = 0>
class RecyclingAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kMaxFree = 65536;
    template <class U>
    struct rebind {
        using other = RecyclingAllocator<U, Block, Align>;
    };

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U, Block, Align>&) {}

    T* allocate(std::size_t n) {
        if (n > Block) return heapAllocate(n);
        FreeList& list = freeList();
        if (!list.blocks.empty()) {
            T* p = list.blocks.back();
            list.blocks.pop_back();
            return p;
        }
        return heapAllocate(Block);
    }
    void deallocate(T* p, std::size_t n) {
        if (n > Block) return heapDeallocate(p, n);
        FreeList& list = freeList();
        if (list.alive && list.blocks.size() < kMaxFree) {
            list.blocks.push_back(p);
            return;
        }
        heapDeallocate(p, Block);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U, Block, Align>&) const {
        return true;
    }

private:
    static T* heapAllocate(std::size_t n) {
        if constexpr (Align == 0)
            return std::allocator<T>().allocate(n);
        else
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(Align)));
    }
    static void heapDeallocate(T* p, std::size_t n) {
        if constexpr (Align == 0)
            std::allocator<T>().deallocate(p, n);
        else
            // The unsized form: sized deallocation is not on by default in every compiler we build with.
            ::operator delete(p, std::align_val_t(Align));
    }

    struct FreeList {
        std::vector<T*> blocks;
        bool alive = true;
        ~FreeList() {
            alive = false;  // blocks freed after this go straight back to the heap
            for (T* p : blocks) heapDeallocate(p, Block);
            blocks.clear();
        }
    };
    static FreeList& freeList() {
        thread_local FreeList list;
        return list;
    }
};

}  // namespace platform
