#pragma once

#include <cstddef>

// Blocks at least this large (a frame, its filtered rows, an encoded file) get a mapping of
// their own, which free() unmaps at once.
inline constexpr std::size_t kProcessMappedBlockThreshold = std::size_t(1) << 20;
// Free space above this at the top of a heap is given back to the system on free().
inline constexpr std::size_t kProcessTrimThreshold = std::size_t(4) << 20;

// Sets the C library allocator so that memory a capture used returns to the system once freed,
// instead of staying in glibc's heaps and per-thread arenas (glibc raises its mapping threshold
// after each large free, so later frames would come from the heap and stay there). Call first in
// main, before any other thread starts. False when the allocator refused a setting (an allocator
// other than glibc's, such as a sanitizer's, may ignore them).
bool configureProcessAllocator();
