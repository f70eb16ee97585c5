#pragma once
// Settings of the cross-promotion: where the promo store is and how its files are named.
#include <string>

#include "content/Settings.h"

namespace Velgra::Promo {

struct AppSettings {
  // Base of the promo content store, ending with "/" (below the content server, --content-url).
  static std::string CPBaseS3Url() { return Velgra::Hog::Settings::PromoUrl(); }
  // Root of the promo server's API (authoring side: uploads); the same server here.
  static std::string CPRootApiUrl() { return Velgra::Hog::Settings::PromoUrl(); }
  static constexpr const char* CPFullResourcePath = "Assets/merrimake_cross_promo/Resources";
  static constexpr const char* CPResourcePath = "";
  static constexpr const char* CPAppJsonFilename = "cp.json";
  static constexpr const char* CPImgFolder = "imgs";
};

}  // namespace Velgra::Promo
