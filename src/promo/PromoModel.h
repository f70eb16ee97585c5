#pragma once
// A promoted app: id, title, description, its three store links and its pictures.
#include <string>
#include <string_view>
#include <vector>

#include "promo/PromoImageModel.h"

namespace Kibero::Promo {

struct PromoModel {
  std::string id;
  std::string title;
  std::string desc;
  std::string iosUrl;
  std::string googleUrl;
  std::string amazonUrl;
  std::vector<PromoImageModel> images;

  PromoModel() = default;
  // id from other, the rest through Update.
  PromoModel(const PromoModel& other);
  PromoModel& operator=(const PromoModel&) = default;

  // The sprite of the first picture of that type (trimmed, any case), or null.
  platform::SpritePtr GetSpriteByType(std::string_view type) const;
  // The first picture of that type, or null.
  const PromoImageModel* GetImageByType(std::string_view type) const;
  // Same id (trimmed, any case) already there: its type and ver are updated, false. Else appended.
  bool AddImage(const PromoImageModel& im);
  // Everything but the id from other.
  void Update(const PromoModel& other);
  // Own pictures take type and ver from the first picture of the list with the same id.
  void UpdateImage(const std::vector<PromoImageModel>& imageModels);
};
PEEKLET_JSON_RECORD(PromoModel, id, title, desc, iosUrl, googleUrl, amazonUrl, images)

}  // namespace Kibero::Promo
