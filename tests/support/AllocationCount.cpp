/*
 * Replaces the global operator new and delete with malloc and free that report each block to the
 * calling thread's innermost count. Live counts form a stack through `outer`, so they must end in
 * reverse order of their making. The bookkeeping stays in a fixed array, since allocating here
 * would call operator new again.
 */
#include "support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace test {

namespace {
thread_local AllocationCount* current = nullptr;
}

// While this count lives, the outer one sees nothing of what it counts.
AllocationCount::AllocationCount() : outer(current) { current = this; }

AllocationCount::~AllocationCount() { current = outer; }

void AllocationCount::Allocated(void* block) {
    AllocationCount* count = current;
    if (count == nullptr) return;
    ++count->allocations;
    // With the array full, a block still counts as allocated, but its release goes unnoticed.
    if (count->liveCount < count->live.size()) count->live[count->liveCount++] = block;
}

void AllocationCount::Freed(void* block) {
    AllocationCount* count = current;
    if (count == nullptr || block == nullptr) return;
    for (std::size_t i = count->liveCount; i-- > 0;) {
        if (count->live[i] != block) continue;
        // The last entry fills the gap, so the array stays dense but unordered.
        count->live[i] = count->live[--count->liveCount];
        ++count->freedAgain;
        return;
    }
}

}  // namespace test

// The test binary's own global operator new and delete: malloc and free, counted. The
// array, nothrow and sized forms of the standard library call these.
void* operator new(std::size_t size) {
    // malloc(0) may return null, which would look like failure.
    void* block = std::malloc(size != 0 ? size : 1);
    if (block == nullptr) throw std::bad_alloc();
    test::AllocationCount::Allocated(block);
    return block;
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a whole number of alignments, at least one.
    const std::size_t rounded = size > align ? (size + align - 1) / align * align : align;
    // With alignment 64, 100 bytes become 128 and 0 bytes become 64.
    void* block = std::aligned_alloc(align, rounded);
    if (block == nullptr) throw std::bad_alloc();
    test::AllocationCount::Allocated(block);
    return block;
}

void operator delete(void* block) noexcept {
    test::AllocationCount::Freed(block);
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete(void* block, std::align_val_t) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { operator delete(block); }
