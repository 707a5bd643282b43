// The test binary's replaced operator new and delete, which count allocations while counting is on.
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace allocation_counter {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace allocation_counter

// Every allocation of the test binary goes through these; they count only while counting is on, so that
// a test sees exactly what the game and the host allocate between two points of a run.
namespace {

using allocation_counter::allocations;
using allocation_counter::counting;

void* counted_allocation(std::size_t size_bytes) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size_bytes == 0 ? 1 : size_bytes);
}

void* counted_aligned_allocation(std::size_t size_bytes, std::align_val_t alignment) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size_bytes + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

}  // namespace

void* operator new(std::size_t size_bytes) {
    if (void* p = counted_allocation(size_bytes)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size_bytes) {
    if (void* p = counted_allocation(size_bytes)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size_bytes, const std::nothrow_t& /*tag*/) noexcept {
    return counted_allocation(size_bytes);
}
void* operator new[](std::size_t size_bytes, const std::nothrow_t& /*tag*/) noexcept {
    return counted_allocation(size_bytes);
}
void* operator new(std::size_t size_bytes, std::align_val_t alignment) {
    if (void* p = counted_aligned_allocation(size_bytes, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size_bytes, std::align_val_t alignment) {
    if (void* p = counted_aligned_allocation(size_bytes, alignment)) return p;
    throw std::bad_alloc();
}
// The replacements pair malloc with free on purpose; g++ sees free after an inlined operator new and warns.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size_bytes*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size_bytes*/) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t /*alignment*/) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t /*alignment*/) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size_bytes*/, std::align_val_t /*alignment*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size_bytes*/, std::align_val_t /*alignment*/) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace allocation_counter {

bool sees_allocations() {
    allocations = 0;
    counting = true;
    void* volatile probe = ::operator new(64);
    counting = false;
    ::operator delete(probe);
    return allocations.load() == 1;
}

}  // namespace allocation_counter
