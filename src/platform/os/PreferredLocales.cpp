/*
 * Copies SDL's list in its order, without countries or merging: en_US and en_GB give "en" twice.
 */
#include "platform/os/PreferredLocales.h"

#include <SDL.h>

namespace platform {

std::vector<std::string> PreferredLanguages() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (SDL_Locale* l = locales; l->language; ++l) {
    std::string code;
    for (const char* c = l->language; *c; ++c)
      code += (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
    out.push_back(std::move(code));
  }
  // The entries and their strings share this one allocation, so it goes only after the copying.
  SDL_free(locales);
  return out;
}

}  // namespace platform
