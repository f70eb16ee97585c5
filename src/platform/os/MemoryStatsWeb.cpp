// In the browser the heap is the wasm memory: reserved is its size (it only grows), allocated what
// malloc handed out of it.
#include <emscripten/heap.h>
#include <malloc.h>

#include "platform/os/MemoryStats.h"

namespace platform {

MemoryStats MemoryStats::Read() {
  MemoryStats s;
  const struct mallinfo mi = mallinfo();
  s.reserved = emscripten_get_heap_size();
  s.allocated = static_cast<std::uint32_t>(mi.uordblks);
  return s;
}

}  // namespace platform
