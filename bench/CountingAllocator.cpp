/*
 * Replaces the global allocation functions so that every operator new, plain or aligned, adds one
 * to a counter that allocationCount reads; the deletes free without counting.
 */
#include "CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t gAllocations = 0;
}  // namespace

std::size_t allocationCount() {
    return gAllocations;
}

void* operator new(std::size_t size) {
    ++gAllocations;
    // Zero bytes become one, so an empty request still gets its own pointer instead of a null that
    // would throw.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t align) {
    ++gAllocations;
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc needs a size that is a multiple of the alignment, so the size is rounded up:
    // 20 bytes at alignment 16 become 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
