#pragma once
// Picture files that lie about themselves, built in memory: a PNG or JPEG whose header claims a
// size far beyond what its few bytes hold, and a PNG that stops before its end.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/ImageCodec.h"

namespace testsupport {

inline void PutBe32(std::string& s, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
}

inline void PngChunk(std::string& png, const char* type, const std::string& data) {
  PutBe32(png, static_cast<std::uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  png += body;
  PutBe32(png, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A well-formed PNG header of w x h with one tiny IDAT and IEND: tens of bytes that would decode
// to w * h * 4 bytes.
inline std::string PngClaiming(std::uint32_t w, std::uint32_t h, bool withEnd = true) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  PutBe32(ihdr, w);
  PutBe32(ihdr, h);
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  PngChunk(png, "IHDR", ihdr);
  PngChunk(png, "IDAT", std::string("\x78\x9c\x63\x60\xa0\x0c\x00\x00\x00\x44\x00\x01", 12));
  if (withEnd) PngChunk(png, "IEND", "");
  return png;
}

// A real small JPEG whose frame header is rewritten to claim w x h.
inline std::string JpegClaiming(std::uint16_t w, std::uint16_t h) {
  platform::Picture p{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 90)};
  auto bytes = platform::EncodeJpeg(p);
  std::string jpg = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  for (std::size_t i = 2; i + 9 < jpg.size(); ++i) {
    const auto m = static_cast<std::uint8_t>(jpg[i + 1]);
    if (static_cast<std::uint8_t>(jpg[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
      jpg[i + 5] = static_cast<char>(h >> 8);
      jpg[i + 6] = static_cast<char>(h & 0xFF);
      jpg[i + 7] = static_cast<char>(w >> 8);
      jpg[i + 8] = static_cast<char>(w & 0xFF);
      break;
    }
  }
  return jpg;
}

}  // namespace testsupport
