#pragma once

namespace Kibero::Ads {

// OpenAd is declared only: no pool or ad kind exists for it.
enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2, OpenAd = 3 };

}  // namespace Kibero::Ads
