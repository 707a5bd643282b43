// Counting the heap allocations of the test binary, through its replaced operator new (allocation_counter.cpp).
#pragma once

#include <atomic>

namespace allocation_counter {

// While counting is on, every operator new of any thread adds one to allocations.
extern std::atomic<bool> counting;
extern std::atomic<long> allocations;

// Whether the replaced operator new sees allocations in this build: a sanitizer's runtime may take them first.
bool sees_allocations();

}  // namespace allocation_counter
