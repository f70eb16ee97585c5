#include <cstdlib>

#include "app/AppMain.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Blocks of 128 KiB and more (decoded pictures, a hidden object's too, and sounds, made and freed
  // at scene changes) get mappings of their own, given back to the system when freed instead of
  // kept in a heap that fragments and does not shrink.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
  return peeklet::AppMain(argc, argv);
}
