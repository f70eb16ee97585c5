#pragma once
// Pictures by name, decoded once per run: built-in resources ("sprites/ui/panel") and files in the
// data folder (downloaded backgrounds). Pictures up to kKeepPixels are kept for the run; larger ones
// (full-screen backgrounds) are shared while anything holds them, and the most recently used of
// them stay decoded within kRecentBytes, so a scene loaded again (a level replayed) finds its
// background ready.
// Evict drops an entry at once (a downloaded background when its level ends, a file written anew).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/render/Texture.h"

namespace platform {

class TextureCache {
 public:
  static constexpr std::int64_t kKeepPixels = 1024 * 1024;
  // One full-screen RGBA picture: the background asked for last.
  static constexpr std::int64_t kRecentBytes = std::int64_t(1920) * 1080 * 4;

  // A built-in picture resource; null when there is none (logged once per name).
  static TexturePtr Resource(std::string_view name);
  // A picture file in the data folder; null when it is missing or not a picture.
  static TexturePtr DataFile(std::string_view fileName);

  static bool EvictResource(std::string_view name);
  static bool EvictDataFile(std::string_view fileName);
  static void Clear();
  // Entries that hold a decoded picture now.
  static std::size_t Count();
  // Bytes of the large pictures kept only for being recent (at most kRecentBytes).
  static std::int64_t RecentBytes();
};

}  // namespace platform
