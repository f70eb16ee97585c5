/*
 * Builds coloured text only in debug builds, where Write passes finished lines to the platform
 * log.
 */
#include "util/Print.h"

#include "platform/base/Log.h"

namespace Kibero {

void Print::Write([[maybe_unused]] std::string_view line) {
#ifndef NDEBUG
  platform::Log::Debug(line);
#endif
}

void Print::LogColor(std::string_view color, std::string_view msg) {
  if constexpr (Enabled()) Write(Txt(msg, std::string(color)).GetText());
}

void Print::Log(const std::vector<Txt>& texts) {
  if constexpr (Enabled()) {
    std::string line;
    // Pieces are joined without a space, unlike in the variadic Log.
    for (const Txt& t : texts) line += t.GetText();
    Write(line);
  }
}

}  // namespace Kibero
