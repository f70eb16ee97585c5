#pragma once
// Run-time heap figures: bytes reserved from the system and bytes handed out to the program.
#include <cstdint>

namespace platform {

struct MemoryStats {
  std::uint64_t reserved = 0;
  std::uint64_t allocated = 0;

  std::uint64_t ReservedUnallocated() const { return reserved > allocated ? reserved - allocated : 0; }
  static MemoryStats Read();
};

}  // namespace platform
