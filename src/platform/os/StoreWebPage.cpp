#include "platform/os/StoreWebPage.h"

#include <array>
#include <utility>

namespace platform {

std::string StoreWebPage(std::string_view url) {
  // scheme and host (or path) of the app link, and the web page that takes the same query
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPages = {{
      {"market://details?", "https://play.google.com/store/apps/details?"},
      {"amzn://apps/android?", "https://www.amazon.com/gp/mas/dl/android?"},
      {"itms-apps://", "https://"},
      {"itms-appss://", "https://"},
      {"market://search?", "https://play.google.com/store/search?"},
  }};
  for (const auto& [link, page] : kPages) {
    if (url.size() > link.size() && url.substr(0, link.size()) == link)
      return std::string(page) + std::string(url.substr(link.size()));
  }
  return std::string(url);
}

}  // namespace platform
