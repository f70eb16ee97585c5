/*
 * Finds a picture's format and size from its bytes, without decoding a pixel, and refuses what is
 * over the limits. ProbePicture picks ProbePng or ProbeJpeg by signature; each steps over
 * length-prefixed pieces, and the pixel limit is applied to the size they return.
 * ProbeWholePicture also checks that the file reaches its end, using PngChunkFault for the CRCs
 * that ProbePng leaves unchecked. The default limits are one value shared by the whole process.
 */
#include "platform/image/PictureProbe.h"

#include <fmt/format.h>
#include <zlib.h>

#include <cstring>

namespace platform {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A local static is built on first use, so the limits can be read or set even during static
// initialisation.
PictureLimits& Limits() {
  static PictureLimits limits;
  return limits;
}

// Each byte is widened before its shift, since p[0] << 24 as an int could run into the sign bit.
// 00 00 01 00 reads as 256.
std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint16_t Be16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

std::optional<PictureHeader> Refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

// Expects a matched signature, so pos starts within the bytes. The checks below keep it there, and
// b.size() - pos cannot wrap.
std::optional<PictureHeader> ProbePng(std::span<const std::uint8_t> b, std::string* error) {
  PictureHeader h{PictureFormat::Png, 0, 0};
  std::size_t pos = sizeof kPngSignature;
  bool first = true;
  while (true) {
    if (b.size() - pos < 8) return Refuse(error, "PNG ends before its IEND chunk");
    const std::uint32_t length = Be32(&b[pos]);
    char type[5] = {};
    std::memcpy(type, &b[pos + 4], 4);
    // The 4 is the CRC behind the data: an IHDR of 13 bytes needs 17 after its type.
    if (length > 0x7FFFFFFFu || b.size() - pos - 8 < std::size_t{length} + 4)
      return Refuse(error, fmt::format("PNG chunk {} claims {} bytes; {} are present", type, length,
                                       b.size() - pos - 8));
    if (first) {
      if (std::strcmp(type, "IHDR") != 0 || length != 13)
        return Refuse(error, "PNG does not start with IHDR");
      const std::uint32_t w = Be32(&b[pos + 8]), hgt = Be32(&b[pos + 12]);
      // A larger value would not fit the int it is cast to.
      if (w > 0x7FFFFFFFu || hgt > 0x7FFFFFFFu) return Refuse(error, "PNG size out of range");
      h.width = static_cast<int>(w);
      h.height = static_cast<int>(hgt);
      first = false;
    }
    // Length, type and CRC take 12 bytes, so an IHDR moves pos from 8 to 33.
    pos += 12 + std::size_t{length};
    // Success needs IEND, so a file cut off before it is refused although its size is known. Bytes
    // after IEND are not looked at.
    if (std::strcmp(type, "IEND") == 0) return h;
  }
}

// C4, C8 and CC lie in the range but start no frame: C4 holds Huffman tables, CC arithmetic coding
// settings, and C8 is reserved.
bool IsStartOfFrame(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// The decoder skips stray bytes to the next marker, so it may read a frame header that a walk over
// the segments never meets. Every byte pair that could be one is checked against the limit.
std::optional<PictureHeader> HiddenJpegFrame(std::span<const std::uint8_t> b, const PictureLimits& limits) {
  // Nine bytes reach from the marker through length, precision and height to the end of the width.
  for (std::size_t i = 0; i + 9 <= b.size(); ++i) {
    if (b[i] != 0xFF || !IsStartOfFrame(b[i + 1])) continue;
    const PictureHeader h{PictureFormat::Jpeg, Be16(&b[i + 7]), Be16(&b[i + 5])};
    // Smaller matches are passed over, so an embedded thumbnail's frame does no harm.
    if (std::uint64_t(h.width) * std::uint64_t(h.height) > limits.maxPixels) return h;
  }
  return std::nullopt;
}

std::optional<PictureHeader> ProbeJpeg(std::span<const std::uint8_t> b, std::string* error) {
  // Skips FF D8, which DetectPictureFormat has already matched.
  std::size_t pos = 2;
  while (true) {
    while (pos < b.size() && b[pos] == 0xFF) ++pos;  // marker prefix and fill bytes
    if (pos >= b.size()) return Refuse(error, "JPEG ends before its frame header");
    const std::uint8_t marker = b[pos++];
    // Reading a length after one of these would take the next marker for a number.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return Refuse(error, "JPEG has no frame header before its data");
    if (b.size() - pos < 2) return Refuse(error, "JPEG ends inside a segment");
    const std::size_t length = Be16(&b[pos]);
    // The length counts its own two bytes, so less than 2 is malformed, and 0 would leave pos
    // where it is.
    if (length < 2 || b.size() - pos < length)
      return Refuse(error, fmt::format("JPEG segment {:02X} claims {} bytes; {} are present", marker, length,
                                       b.size() - pos));
    if (IsStartOfFrame(marker)) {
      if (length < 8) return Refuse(error, "JPEG frame header too short");
      // Height is stored before width: 00 11 08 01 E0 02 80 gives 640 by 480.
      return PictureHeader{PictureFormat::Jpeg, Be16(&b[pos + 5]), Be16(&b[pos + 3])};
    }
    pos += length;
  }
}

}  // namespace

const char* ToString(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return "PNG";
    case PictureFormat::Jpeg:
      return "JPEG";
    case PictureFormat::Unknown:
      break;
  }
  return "unknown";
}

// Returns the live value, so a later SetPictureLimits shows through a reference kept from here.
const PictureLimits& DefaultPictureLimits() { return Limits(); }
void SetPictureLimits(const PictureLimits& limits) { Limits() = limits; }

PictureFormat DetectPictureFormat(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= sizeof kPngSignature &&
      std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
    return PictureFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return PictureFormat::Jpeg;
  return PictureFormat::Unknown;
}

std::optional<PictureHeader> ProbePicture(std::span<const std::uint8_t> bytes, std::string* error,
                                          const PictureLimits& limits) {
  std::optional<PictureHeader> h;
  // Tested first, so an oversized file is refused without being scanned.
  if (bytes.size() > limits.maxFileBytes)
    return Refuse(error, fmt::format("picture file of {} bytes is over the limit of {}", bytes.size(),
                                     limits.maxFileBytes));
  switch (DetectPictureFormat(bytes)) {
    case PictureFormat::Png:
      h = ProbePng(bytes, error);
      break;
    case PictureFormat::Jpeg:
      h = ProbeJpeg(bytes, error);
      break;
    case PictureFormat::Unknown:
      return Refuse(error, "not a PNG or JPEG picture");
  }
  if (!h) return h;
  if (h->format == PictureFormat::Jpeg) {
    if (auto hidden = HiddenJpegFrame(bytes, limits))
      return Refuse(error, fmt::format("JPEG holds a frame header of {}x{}, over the limit of {} pixels",
                                       hidden->width, hidden->height, limits.maxPixels));
  }
  if (h->width <= 0 || h->height <= 0)
    return Refuse(error,
                  fmt::format("{} picture of {}x{} has no pixels", ToString(h->format), h->width, h->height));
  // Two sides of up to 0x7FFFFFFF multiply to just under 2^62, which fits 64 bits. A picture of
  // exactly maxPixels passes.
  const std::uint64_t pixels = std::uint64_t(h->width) * std::uint64_t(h->height);
  if (pixels > limits.maxPixels)
    return Refuse(error, fmt::format("{} picture of {}x{} is over the limit of {} pixels",
                                     ToString(h->format), h->width, h->height, limits.maxPixels));
  return h;
}

// Returns the first fault found, or an empty string when the chunks up to IEND are whole. It steps
// over the signature without comparing it.
std::string PngChunkFault(std::span<const std::uint8_t> bytes) {
  std::size_t at = sizeof kPngSignature;
  if (bytes.size() < at) return "too short for a PNG";
  while (bytes.size() - at >= 12) {
    const std::uint32_t length = Be32(bytes.data() + at);
    // The loop has made sure of 12 bytes, so this subtraction cannot wrap.
    if (length > bytes.size() - at - 12) return "a chunk runs past the end of the file (it ends early)";
    const std::uint8_t* type = bytes.data() + at + 4;
    // The CRC covers type and data but not the length field, hence the start at type and the 4
    // added.
    const auto crc = static_cast<std::uint32_t>(crc32(0, type, static_cast<uInt>(length) + 4));
    const std::string name(reinterpret_cast<const char*>(type), 4);
    if (crc != Be32(type + 4 + length)) return "chunk " + name + " has a wrong CRC";
    if (name == "IEND") return {};
    at += 12 + length;
  }
  return "no IEND chunk (the file ends early)";
}

std::optional<PictureHeader> ProbeWholePicture(std::span<const std::uint8_t> bytes, std::string* error,
                                               const PictureLimits& limits) {
  std::optional<PictureHeader> h = ProbePicture(bytes, error, limits);
  if (!h) return h;
  if (h->format == PictureFormat::Png) {
    if (std::string fault = PngChunkFault(bytes); !fault.empty())
      return Refuse(error, "damaged PNG: " + fault);
    return h;
  }
  // a JPEG's last marker is its end of image (some writers pad after it)
  std::size_t end = bytes.size();
  while (end > 2 && bytes[end - 1] == 0) --end;
  // FF D9 00 00 is trimmed to FF D9 and passes; padding other than zeros is refused. Four bytes
  // are the least that hold both a start and an end marker.
  if (end < 4 || bytes[end - 2] != 0xFF || bytes[end - 1] != 0xD9)
    return Refuse(error, "damaged JPEG: no end-of-image marker (the file ends early)");
  return h;
}

}  // namespace platform
