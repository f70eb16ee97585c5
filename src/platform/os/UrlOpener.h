#pragma once
// Opens a link in the system browser or store. Only http, https and store schemes (market,
// amzn, itms-apps, itms-appss) are opened; anything else is refused and logged.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class UrlOpener {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  static bool IsAllowed(std::string_view url);
  // Returns whether the link was handed to the system.
  static bool Open(std::string_view url);
  // Replaces how allowed links are opened (SDL_OpenURL by default); tests record them instead.
  // Returns the previous opener.
  static Opener SetOpener(Opener opener);
};

}  // namespace platform
