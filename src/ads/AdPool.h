#pragma once
// The loaded ads of one kind. The same ad may be listed more than once (it is added each time it
// reports loaded); that changes nothing in the choice.
#include <functional>
#include <vector>

#include "ads/IAd.h"

namespace Kibero::Ads {

class AdPool {
 public:
  explicit AdPool(AdType type) : Type(type) {}

  AdType Type;

  // Appends an ad of this pool's kind; false for another kind.
  bool Add(IAd& ad);
  // The first loaded ad in list order, or null.
  IAd* GetAvailableAd() const;
  // Shows the loaded ad with the best priority; equal priorities keep their list order.
  bool Show(std::function<void()> onDone);
  const std::vector<IAd*>& Ads() const { return _ads; }

 private:
  std::vector<IAd*> _ads;
};

}  // namespace Kibero::Ads
