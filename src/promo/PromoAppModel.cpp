/*
 * Builds picture addresses from baseUrl and hands app data down to each group.
 */
#include "promo/PromoAppModel.h"

#include "content/WebRequestExt.h"

namespace Kibero::Promo {

std::string PromoAppModel::ImageUrl(const PromoImageModel& image) const {
  std::string url = baseUrl;
  // The empty check must come before back(); an empty baseUrl becomes "/".
  if (url.empty() || url.back() != '/') url += '/';
  return url + WebRequestExt::EscapePath(image.id);
}

void PromoAppModel::Update(const std::vector<PromoModel>& promos) {
  for (PromoGroupModel& group : groups) group.Update(promos);
}

}  // namespace Kibero::Promo
