#pragma once
// Buffers of large pictures (full-screen backgrounds) kept for the next decode of the same size
// instead of being handed back to the system: a level's new background then reuses the pages of the
// last one, with no zero fill and no page faults. At most kKeptBytes are kept.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class PixelBuffers {
 public:
  // Buffers this size and larger are kept when returned.
  static constexpr std::size_t kLargeBytes = std::size_t(1) << 20;
  // One full-screen picture of a wide phone (2340x1080 RGBA).
  static constexpr std::size_t kKeptBytes = std::size_t(2340) * 1080 * 4;

  // A buffer of exactly bytes bytes, its contents unspecified (zero only when newly allocated).
  static std::vector<std::uint8_t> Take(std::size_t bytes);
  // Gives a picture's buffer back when it is done with it.
  static void Return(std::vector<std::uint8_t>&& buffer);
  // Bytes kept now.
  static std::size_t KeptBytes();
  static void Clear();
};

}  // namespace platform
