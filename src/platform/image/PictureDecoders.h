#pragma once
// The PNG (libpng) and JPEG (libjpeg) decoders behind DecodePicture. Each writes width * height
// RGBA pixels, rows top first, into out; the size must be the one the picture's header gives.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

struct DecodeResult {
  bool ok = false;
  std::string message;  // why it failed, or the first warning
  int warnings = 0;     // corrupt data the decoder reported and worked past (a premature end)
};

// A PNG is decoded only when every chunk up to IEND is whole and its CRC right. out holds outBytes
// (at least the pixels): a plain 8-bit RGBA PNG is inflated in one call when out has room for its
// rows with their filter bytes (height more), else libpng decodes it row by row.
DecodeResult DecodePngInto(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* out,
                           std::size_t outBytes);
DecodeResult DecodeJpegInto(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* out);

}  // namespace platform
