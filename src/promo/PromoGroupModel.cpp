/*
 * Flattens a group's units into links and keeps the units in step with a list of apps, matched by
 * id. Units are copies, so later edits to an app reach them only through Update.
 */
#include "promo/PromoGroupModel.h"

#include <algorithm>

#include "util/StringExt.h"

namespace Kibero::Promo {

std::vector<PromoLinkModel> PromoGroupModel::Links() {
  // Reorders the stored units themselves, so the order outlasts the call: priorities 2, 0, 1
  // become 0, 1, 2.
  std::stable_sort(
      units.begin(), units.end(),
      [](const PromoGroupUnitModel& a, const PromoGroupUnitModel& b) { return a.priority < b.priority; });
  std::vector<PromoLinkModel> links;
  for (const PromoGroupUnitModel& unit : units)
    for (const PromoImageModel& image : unit.images) links.emplace_back(unit, image);
  return links;
}

bool PromoGroupModel::AddPromo(const PromoModel* p) {
  if (!p) return false;
  for (const PromoGroupUnitModel& unit : units)
    if (StringExt::CompareStandard(unit.id, p->id)) return false;
  units.emplace_back(*p);
  return true;
}

void PromoGroupModel::Update(const std::vector<PromoModel>& promoModels) {
  std::erase_if(units, [&](PromoGroupUnitModel& unit) {
    // The first matching app wins and the unit keeps its priority; an empty list removes every
    // unit.
    for (const PromoModel& p : promoModels) {
      if (!StringExt::CompareStandard(p.id, unit.id)) continue;
      unit.Update(p);
      return false;
    }
    return true;
  });
}

}  // namespace Kibero::Promo
