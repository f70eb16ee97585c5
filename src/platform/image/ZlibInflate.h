#pragma once
// Inflates a whole zlib stream in one call, for the PNG decoder's plain-RGBA path.
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// True when in is one whole zlib stream (checksum right, nothing after it) that inflates to exactly
// outBytes bytes into out. False otherwise, and always in the browser build, which has no whole-
// buffer inflater: there libpng decodes every PNG.
bool InflateWholeZlib(std::span<const std::uint8_t> in, std::uint8_t* out, std::size_t outBytes);

}  // namespace platform
