#include <cstdlib>

#include "app/AppMain.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Blocks of a megabyte and more (decoded pictures and sounds, made and freed at scene changes)
  // get mappings of their own, given back to the system when freed instead of kept in the heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  return peeklet::AppMain(argc, argv);
}
