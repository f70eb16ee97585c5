/*
 * Takes the heap figures from glibc's mallinfo2, which came with 2.33; in other builds both stay
 * 0.
 */
#include "platform/os/MemoryStats.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

MemoryStats MemoryStats::Read() {
  MemoryStats s;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  struct mallinfo2 mi = mallinfo2();
  // Blocks that malloc maps on their own count in neither arena nor uordblks, so hblkhd joins both
  // sums.
  s.reserved = mi.arena + mi.hblkhd;
  s.allocated = mi.uordblks + mi.hblkhd;
#endif
  return s;
}

}  // namespace platform
