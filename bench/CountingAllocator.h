#pragma once
// Counts heap allocations: the benchmark executable that links CountingAllocator.cpp replaces the
// global operator new.

#include <cstddef>

std::size_t allocationCount();
