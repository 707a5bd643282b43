// A fixed-capacity first-in first-out buffer that never allocates, for queues of keys and sound entries.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace base {

template <typename T, std::size_t Capacity>
class RingBuffer {
public:
    static constexpr std::size_t capacity = Capacity;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == Capacity; }

    // The element at index from the oldest on.
    const T& operator[](std::size_t index) const {
        assert(index < count_);
        return items_[(first_ + index) % Capacity];
    }
    const T& front() const { return (*this)[0]; }

    // False, and nothing stored, when the buffer is full.
    bool push_back(const T& item) {
        if (full()) return false;
        items_[(first_ + count_) % Capacity] = item;
        ++count_;
        return true;
    }

    T pop_front() {
        assert(!empty());
        const T item = items_[first_];
        first_ = (first_ + 1) % Capacity;
        --count_;
        return item;
    }

    void clear() {
        first_ = 0;
        count_ = 0;
    }

private:
    std::array<T, Capacity> items_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace base
