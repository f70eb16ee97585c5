#pragma once
// Pictures by name, decoded once while they are in use: built-in resources ("sprites/ui/panel") and
// files in the data folder (downloaded backgrounds). A picture is shared while anything holds it;
// once nothing does, it stays decoded while it is among the most recently used that fit the byte
// budget (a setting), so a menu shown again or a level replayed finds its pictures ready. The
// one used longest ago goes first.
// Evict drops an entry at once (a downloaded background when its level ends, a file written anew).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/render/Texture.h"

namespace platform {

class TextureCache {
 public:
  // What the menus and a level draw besides their full-screen pictures (8 MB each at 1920x1080) and
  // one of those, so that going from one to the other decodes little more than the new level's
  // background and foreground, and a session stays small.
  static constexpr std::int64_t kDefaultBudgetBytes = std::int64_t(16) << 20;

  // Bytes of decoded pictures kept with nothing else holding them (held ones are not counted).
  static std::int64_t BudgetBytes();
  static void SetBudgetBytes(std::int64_t bytes);

  // A built-in picture resource; null when there is none (logged once per name).
  static TexturePtr Resource(std::string_view name);
  // A picture file in the data folder; null when it is missing or not a picture (error: why).
  static TexturePtr DataFile(std::string_view fileName, std::string* error = nullptr);

  static bool EvictResource(std::string_view name);
  static bool EvictDataFile(std::string_view fileName);
  static void Clear();
  // Entries that hold a decoded picture now.
  static std::size_t Count();
  // Bytes of the pictures kept only for being recent, nobody else holding them (at most the budget).
  static std::int64_t IdleBytes();
};

}  // namespace platform
