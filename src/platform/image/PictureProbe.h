#pragma once
// What a picture file is before it is decoded: its format by signature, its size from its header,
// and whether its structure fits the bytes present. Cheap (no pixel is decoded), so downloads and
// cached files are checked with it before any decoder sees them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

enum class PictureFormat { Unknown, Png, Jpeg };

const char* ToString(PictureFormat format);

// The largest picture the game decodes. A setting: SetPictureLimits changes the default that
// ProbePicture and DecodePicture use.
struct PictureLimits {
  std::uint64_t maxPixels = 4096ull * 4096ull;
  std::uint64_t maxFileBytes = 32ull << 20;  // a cached file over it is refused from its size, unread
};
const PictureLimits& DefaultPictureLimits();
void SetPictureLimits(const PictureLimits& limits);

struct PictureHeader {
  PictureFormat format = PictureFormat::Unknown;
  int width = 0;
  int height = 0;
};

// PNG or JPEG by the first bytes; Unknown for anything else.
PictureFormat DetectPictureFormat(std::span<const std::uint8_t> bytes);

// The header of a PNG or JPEG that may be decoded: a known signature, a size of at least 1x1 and
// at most limits.maxPixels, and (PNG) every chunk length within the bytes present up to IEND, or
// (JPEG) every segment before the frame header within them. nullopt and an error otherwise.
std::optional<PictureHeader> ProbePicture(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                          const PictureLimits& limits = DefaultPictureLimits());

// ProbePicture, and the file is whole to its end: a PNG's chunks all carry the right CRC up to
// IEND, a JPEG ends with its end-of-image marker. Still no pixel is decoded (cached pictures are
// checked with it before they are used; damage inside a JPEG shows only when it is decoded).
std::optional<PictureHeader> ProbeWholePicture(std::span<const std::uint8_t> bytes,
                                               std::string* error = nullptr,
                                               const PictureLimits& limits = DefaultPictureLimits());

// Empty when every chunk of the PNG is whole and its CRC right up to IEND; otherwise why not.
std::string PngChunkFault(std::span<const std::uint8_t> bytes);

}  // namespace platform
