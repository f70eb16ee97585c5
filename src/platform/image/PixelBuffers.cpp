#include "platform/image/PixelBuffers.h"

#include <mutex>

namespace platform {

namespace {

// Never destroyed: textures held by other statics give their buffers back during exit.
std::mutex& Mutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
std::vector<std::vector<std::uint8_t>>& Kept() {
  static auto* kept = new std::vector<std::vector<std::uint8_t>>;
  return *kept;
}
std::size_t BytesKept() {
  std::size_t n = 0;
  for (auto& b : Kept()) n += b.capacity();
  return n;
}

}  // namespace

std::vector<std::uint8_t> PixelBuffers::Take(std::size_t bytes) {
  if (bytes >= kLargeBytes) {
    std::lock_guard lock(Mutex());
    auto& kept = Kept();
    // a buffer that fits without wasting more than a quarter of itself
    for (auto it = kept.begin(); it != kept.end(); ++it)
      if (it->capacity() >= bytes && it->capacity() - bytes <= it->capacity() / 4) {
        std::vector<std::uint8_t> buffer = std::move(*it);
        kept.erase(it);
        buffer.resize(bytes);  // kept at its full capacity: this only shrinks, no fill
        return buffer;
      }
  }
  return std::vector<std::uint8_t>(bytes);
}

void PixelBuffers::Return(std::vector<std::uint8_t>&& buffer) {
  if (buffer.capacity() < kLargeBytes || buffer.capacity() > kKeptBytes) return;
  std::vector<std::uint8_t> gone = std::move(buffer);
  std::lock_guard lock(Mutex());
  auto& kept = Kept();
  // the newest buffer stays; the oldest go first when they would not fit beside it
  while (!kept.empty() && BytesKept() + gone.capacity() > kKeptBytes) kept.erase(kept.begin());
  gone.resize(gone.capacity());
  kept.push_back(std::move(gone));
}

std::size_t PixelBuffers::KeptBytes() {
  std::lock_guard lock(Mutex());
  return BytesKept();
}

void PixelBuffers::Clear() {
  std::lock_guard lock(Mutex());
  Kept().clear();
}

}  // namespace platform
