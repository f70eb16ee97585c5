/*
 * Picks one of four unit ids by platform and test mode: test mode on iOS gives testIdIOS, with
 * surrounding whitespace trimmed.
 */
#include "ads/KAdmobUnitModel.h"

#include "util/PlatformChecker.h"
#include "util/StringExt.h"

namespace Kibero::Ads {

std::string KAdmobUnitModel::GetUnitId(bool isTestMode) const {
  const bool ios = PlatformChecker().IsIos();
  const std::string& id =
      ios ? (isTestMode ? testIdIOS : unitIdIOS) : (isTestMode ? testIdAndroid : unitIdAndroid);
  return StringExt::Trim(id);
}

}  // namespace Kibero::Ads
