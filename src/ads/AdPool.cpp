/*
 * Keeps pointers to ads it does not own and sorts them by priority when one is to be shown.
 */
#include "ads/AdPool.h"

#include <algorithm>

namespace Kibero::Ads {

bool AdPool::Add(IAd& ad) {
  if (ad.Type() != Type) return false;
  _ads.push_back(&ad);
  return true;
}

IAd* AdPool::GetAvailableAd() const {
  for (IAd* ad : _ads)
    if (ad->IsLoaded().Value()) return ad;
  return nullptr;
}

bool AdPool::Show(std::function<void()> onDone) {
  if (_ads.empty()) return false;
  // Sorting first makes GetAvailableAd's first loaded hit the one with the lowest number: 2, 0, 1
  // becomes 0, 1, 2.
  std::stable_sort(_ads.begin(), _ads.end(),
                   [](const IAd* a, const IAd* b) { return a->Priority() < b->Priority(); });
  IAd* ad = GetAvailableAd();
  if (!ad) return false;
  ad->ShowAd(std::move(onDone));
  return true;
}

}  // namespace Kibero::Ads
