// Picture bytes as a download or a cached file brings them: probe, then decode.
#include <cstddef>
#include <cstdint>

#include "platform/image/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  const auto header = platform::ProbePicture(bytes, &error);
  const auto picture = platform::DecodePicture(bytes, &error);
  if (picture && (!header || picture->width != header->width || picture->height != header->height ||
                  picture->rgba.size() != static_cast<std::size_t>(picture->width) * picture->height * 4))
    __builtin_trap();  // a decoded picture always matches the header that let it through
  return 0;
}
