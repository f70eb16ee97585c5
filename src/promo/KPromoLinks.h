#pragma once
// Authoring side: the promoted apps being edited, with the authoring view's selection.
#include <vector>

#include "promo/PromoModel.h"

namespace Kibero::Promo {

struct KPromoLinks {
  std::vector<PromoModel> links;
  int selectedLink = -1;
};
PEEKLET_JSON_RECORD(KPromoLinks, links, selectedLink)

}  // namespace Kibero::Promo
