#pragma once
// The promo catalogue, "cp.json": the base URL of its pictures and its groups.
#include <string>
#include <vector>

#include "promo/PromoGroupModel.h"

namespace Kibero::Promo {

struct PromoAppModel {
  std::string baseUrl;
  std::vector<PromoGroupModel> groups;

  // Where a picture is fetched: baseUrl, one "/" when it has none, then the picture's id with
  // each segment percent-encoded ("", "." and ".." segments left out).
  std::string ImageUrl(const PromoImageModel& image) const;
  // Runs PromoGroupModel::Update on every group.
  void Update(const std::vector<PromoModel>& promos);
};
PEEKLET_JSON_RECORD(PromoAppModel, baseUrl, groups)

}  // namespace Kibero::Promo
