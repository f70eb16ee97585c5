/*
 * Answers false for every stream, so callers need another way to inflate.
 */
#include "platform/image/ZlibInflate.h"

namespace platform {

bool InflateWholeZlib(std::span<const std::uint8_t>, std::uint8_t*, std::size_t) { return false; }

}  // namespace platform
