#pragma once
// A group of promoted apps, shown together by the promo controllers.
#include <string>
#include <vector>

#include "promo/PromoGroupUnitModel.h"
#include "promo/PromoLinkModel.h"

namespace Kibero::Promo {

struct PromoGroupModel {
  std::string id;
  std::vector<PromoGroupUnitModel> units;

  // Sorts units by priority (ascending, equal priorities keep their order), then one link per
  // app and picture: apps in that order, each app's pictures in list order.
  std::vector<PromoLinkModel> Links();
  // False for an app whose id (trimmed, any case) is already there; else a copy is appended.
  bool AddPromo(const PromoModel* p);
  // Units take the data of the app with the same id; units not in the list are removed.
  void Update(const std::vector<PromoModel>& promoModels);
};
PEEKLET_JSON_RECORD(PromoGroupModel, id, units)

}  // namespace Kibero::Promo
