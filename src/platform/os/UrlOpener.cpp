#include "platform/os/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/base/Log.h"

namespace platform {
namespace {

UrlOpener::Opener& Current() {
  static UrlOpener::Opener opener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
  return opener;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  static constexpr std::array<std::string_view, 6> kSchemes = {"http", "https", "market", "amzn", "itms-apps",
                                                               "itms-appss"};
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || url.size() == colon + 1) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warningf("refused to open link '{}'", url);
    return false;
  }
  bool ok = Current() && Current()(std::string(url));
  if (!ok) Log::Warningf("could not open link '{}': {}", url, SDL_GetError());
  return ok;
}

UrlOpener::Opener UrlOpener::SetOpener(Opener opener) { return std::exchange(Current(), std::move(opener)); }

}  // namespace platform
