#include "Platform/ProcessMemory.h"

#include <malloc.h>

bool configureProcessAllocator()
{
#if defined(__GLIBC__)
    // A fixed value also switches off glibc's dynamic raising of both thresholds.
    const bool mapped = mallopt(M_MMAP_THRESHOLD, int(kProcessMappedBlockThreshold)) == 1;
    const bool trimmed = mallopt(M_TRIM_THRESHOLD, int(kProcessTrimThreshold)) == 1;
    return mapped && trimmed;
#else
    return false;
#endif
}
