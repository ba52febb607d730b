#pragma once
// An allocator that keeps freed single objects of its type on a free list and hands them out
// again, so that tweens made and finished every frame do not go through the general heap. The
// list holds at most kMaxFree blocks; it returns them to the heap at exit.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace tween {

template <class T>
class RecyclingAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kMaxFree = 65536;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}

    T* allocate(std::size_t n) {
        FreeList& list = freeList();
        if (n == 1 && !list.blocks.empty()) {
            void* p = list.blocks.back();
            list.blocks.pop_back();
            return static_cast<T*>(p);
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        FreeList& list = freeList();
        if (n == 1 && list.alive && list.blocks.size() < kMaxFree) {
            list.blocks.push_back(p);
            return;
        }
        std::allocator<T>().deallocate(p, n);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const {
        return true;
    }

private:
    struct FreeList {
        std::vector<void*> blocks;
        bool alive = true;
        ~FreeList() {
            alive = false;  // blocks freed after this go straight back to the heap
            for (void* p : blocks) std::allocator<T>().deallocate(static_cast<T*>(p), 1);
            blocks.clear();
        }
    };
    static FreeList& freeList() {
        static FreeList list;
        return list;
    }
};

}  // namespace tween
