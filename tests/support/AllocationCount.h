#pragma once
// The test binary's operator new counts: an AllocationCount counts the heap allocations
// that the thread which made it asks for while it lives (other threads, the sound
// library's say, are not counted), and how many of them that thread frees again before
// the count ends: memory taken and given back within a frame is work that frame did not
// need.

#include <array>
#include <cstddef>

namespace test {

class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // Every allocation so far.
    std::size_t Allocations() const { return allocations; }
    // Those of them already freed again.
    std::size_t FreedAgain() const { return freedAgain; }

    // For operator new and delete, on the calling thread.
    static void Allocated(void* block);
    static void Freed(void* block);

private:
    std::size_t allocations = 0;
    std::size_t freedAgain = 0;
    // The blocks allocated and not yet freed, as far as there is room to keep them.
    std::array<void*, 4096> live{};
    std::size_t liveCount = 0;
    AllocationCount* outer = nullptr;  // a count made before it goes on after it
};

}  // namespace test
