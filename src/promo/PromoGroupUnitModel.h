#pragma once
// A promoted app inside a group, with its place in the group's order (ascending priority).
#include "promo/PromoModel.h"

namespace Kibero::Promo {

struct PromoGroupUnitModel : PromoModel {
  int priority = 0;

  PromoGroupUnitModel() = default;
  // A copy of an app starts at priority 0.
  explicit PromoGroupUnitModel(const PromoModel& other) : PromoModel(other) {}
  PromoGroupUnitModel(const PromoGroupUnitModel&) = default;
  PromoGroupUnitModel& operator=(const PromoGroupUnitModel&) = default;
};
PEEKLET_JSON_RECORD(PromoGroupUnitModel, id, title, desc, iosUrl, googleUrl, amazonUrl, images, priority)

}  // namespace Kibero::Promo
