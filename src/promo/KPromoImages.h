#pragma once
// Authoring side: the promo pictures by folder, with the authoring view's selection. The game
// never reads it.
#include <vector>

#include "promo/SubFolder.h"

namespace Kibero::Promo {

struct KPromoImages {
  std::vector<SubFolder> subFolders;
  int selectedSubfolder = -1;
  int selectedImg = -1;

  // Every folder's pictures, in order.
  std::vector<PromoImageModel> PromoModels() const {
    std::vector<PromoImageModel> all;
    for (const SubFolder& f : subFolders) all.insert(all.end(), f.data.begin(), f.data.end());
    return all;
  }
};
PEEKLET_JSON_RECORD(KPromoImages, subFolders, selectedSubfolder, selectedImg)

}  // namespace Kibero::Promo
