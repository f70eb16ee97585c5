#pragma once
// The unit ids of one ad, per platform, real and test.
#include <string>

#include "platform/json/JsonRecord.h"

namespace Kibero::Ads {

struct KAdmobUnitModel {
  std::string unitIdIOS;
  std::string unitIdAndroid;
  std::string testIdIOS;
  std::string testIdAndroid;

  // The iOS id on iOS, the Android id everywhere else; trimmed.
  std::string GetUnitId(bool isTestMode) const;
};
PEEKLET_JSON_RECORD(KAdmobUnitModel, unitIdIOS, unitIdAndroid, testIdIOS, testIdAndroid)

}  // namespace Kibero::Ads
