/*
 * Inflates one zlib stream with libdeflate, using a decompressor that lives only for the call.
 */
#include <libdeflate.h>

#include <memory>

#include "platform/image/ZlibInflate.h"

namespace platform {

bool InflateWholeZlib(std::span<const std::uint8_t> in, std::uint8_t* out, std::size_t outBytes) {
  std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) return false;
  std::size_t read = 0, written = 0;
  const libdeflate_result result =
      libdeflate_zlib_decompress_ex(inflater.get(), in.data(), in.size(), out, outBytes, &read, &written);
  // libdeflate can succeed with input left over, so bytes after the stream make read smaller than
  // in.size() and the answer false.
  return result == LIBDEFLATE_SUCCESS && read == in.size() && written == outBytes;
}

}  // namespace platform
