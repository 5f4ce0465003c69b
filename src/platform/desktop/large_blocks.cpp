#include "platform/desktop/large_blocks.h"

#include <cstdlib>  // Before the test below: it tells which C library this is.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tavik {

#if defined(__GLIBC__)

namespace {

// A page of pictures is one to eight megabytes; the frame's own blocks (vertices, draw lists) are far
// smaller, so no frame maps and unmaps memory.
constexpr int kOwnMappingFrom = 1 << 20;
// What a heap may keep free at its top before it gives the rest back. Fixed, as the threshold above is.
constexpr int kKeptAtTop = 1 << 20;

}  // namespace

void KeepLargeBlocksApart() {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
}

#else

void KeepLargeBlocksApart() {}

#endif

}  // namespace tavik
