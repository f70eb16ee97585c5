#pragma once
// The PNG (libpng) and JPEG (libjpeg) decoders behind DecodePicture. Each writes width * height
// RGBA pixels, rows top first, into out; the size must be the one the picture's header gives.
#include <cstdint>
#include <span>
#include <string>

namespace platform {

struct DecodeResult {
  bool ok = false;
  std::string message;  // why it failed, or the first warning
  int warnings = 0;     // corrupt data the decoder reported and worked past (a premature end)
};

// A PNG is decoded only when every chunk up to IEND is whole and its CRC right.
DecodeResult DecodePngInto(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* out);
DecodeResult DecodeJpegInto(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* out);

}  // namespace platform
