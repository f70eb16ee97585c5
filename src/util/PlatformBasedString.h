#pragma once
// The iOS, Google Play and Amazon variants of one value (scene data).
#include <string>

#include "util/PlatformChecker.h"

namespace Kibero {

struct PlatformBasedString {
  PlatformBasedString() = default;
  PlatformBasedString(std::string ios_, std::string google_, std::string amazon_)
      : ios(std::move(ios_)), google(std::move(google_)), amazon(std::move(amazon_)) {}

  const std::string& Get() const {
    PlatformChecker checker;
    if (checker.IsIos()) return ios;
    return checker.IsGoogle() ? google : amazon;
  }

  std::string ios;
  std::string google;
  std::string amazon;
};

}  // namespace Kibero
