#pragma once
// Authoring side: the catalogue of one app being edited, with the authoring view's selection.
#include <string>

#include "promo/PromoAppModel.h"

namespace Kibero::Promo {

struct KPromoApp {
  std::string id;
  PromoAppModel model;
  int selectedGroup = -1;
};
PEEKLET_JSON_RECORD(KPromoApp, id, model, selectedGroup)

}  // namespace Kibero::Promo
