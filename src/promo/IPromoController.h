#pragma once
// A controller below the promo system (the popup, the sidebar) that shows the promoted apps.
namespace Velgra::Promo {

class VGPromoSystem;

class IPromoController {
 public:
  virtual ~IPromoController() = default;
  virtual void InitPromoController(VGPromoSystem& system) = 0;
  virtual void UpdatePromoController(float dt) = 0;
};

}  // namespace Velgra::Promo
