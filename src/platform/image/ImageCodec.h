#pragma once
// PNG and JPEG to and from Pictures (SDL_image). Failures are values: nullopt plus an error text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/image/Picture.h"

namespace platform {

// Decodes PNG or JPEG bytes (any format SDL_image reads) into RGBA.
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

std::optional<std::vector<std::uint8_t>> EncodePng(const Picture& picture, std::string* error = nullptr);
// Quality 0..100; 75 is the default.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Picture& picture, int quality = 75,
                                                    std::string* error = nullptr);

}  // namespace platform
