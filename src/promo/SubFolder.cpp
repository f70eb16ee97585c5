/*
 * Adds a picture to a folder or raises the version of the one already there.
 */
#include "promo/SubFolder.h"

#include "util/StringExt.h"

namespace Kibero::Promo {

bool SubFolder::AddImage(const PromoImageModel& im) {
  for (PromoImageModel& own : data) {
    if (!StringExt::CompareStandard(own.id, im.id)) continue;
    // The version in im is ignored: a stored 3 becomes 4.
    ++own.ver;
    return false;
  }
  data.push_back(im);
  return true;
}

}  // namespace Kibero::Promo
