#pragma once
// A decoded picture in memory: 8-bit RGBA rows, top row first.
#include <cstdint>
#include <vector>

namespace platform {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool Empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
};

}  // namespace platform
