#pragma once
// Authoring side: one folder of promo pictures of one type.
#include <string>
#include <vector>

#include "promo/PromoImageModel.h"

namespace Kibero::Promo {

struct SubFolder {
  std::string type;
  std::vector<PromoImageModel> data;

  // A picture with the same id (trimmed, any case) gets its version raised, false; else appended.
  bool AddImage(const PromoImageModel& im);
};
PEEKLET_JSON_RECORD(SubFolder, type, data)

}  // namespace Kibero::Promo
