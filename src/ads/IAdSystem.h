#pragma once
#include <functional>

#include "ads/AdType.h"
#include "util/KObservable.h"

namespace Kibero::Ads {

class IAdSystem {
 public:
  virtual ~IAdSystem() = default;
  virtual Generic::KObservable<bool>& IsDisabled() = 0;
  // Shows the best loaded ad of that kind; false when there is none or ads are disabled.
  virtual bool Show(AdType type, std::function<void()> onComplete) = 0;
  virtual bool IsAvailable(AdType type) const = 0;
};

}  // namespace Kibero::Ads
