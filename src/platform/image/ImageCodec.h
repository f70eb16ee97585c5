#pragma once
// PNG and JPEG to and from Pictures (SDL_image). Failures are values: nullopt plus an error text.
// DecodePicture is the one way bytes become pixels in the runtime (textures, downloads, caches).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/image/Picture.h"
#include "platform/image/PictureProbe.h"

namespace platform {

// Decodes PNG or JPEG bytes into RGBA. Only those two decoders run, chosen by signature, and only
// after ProbePicture accepts the bytes under limits; running out of memory is an error value. A
// picture is good only when the decoder reached its end without a warning (JPEG: no premature
// end, no corrupt data; PNG: every chunk's CRC right up to IEND).
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                     const PictureLimits& limits = DefaultPictureLimits());

std::optional<std::vector<std::uint8_t>> EncodePng(const Picture& picture, std::string* error = nullptr);
// Quality 0..100; 75 is the default.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Picture& picture, int quality = 75,
                                                    std::string* error = nullptr);

}  // namespace platform
