/*
 * Interface of an ad source: started with the ad system, asked for test mode.
 */
#pragma once

namespace Kibero::Ads {

class KAdSystem;

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;
  virtual bool IsTestMode() const = 0;
  virtual void InitAdsProvider(KAdSystem& adSystem) = 0;
};

}  // namespace Kibero::Ads
