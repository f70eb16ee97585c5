#pragma once
// The kids picture bar: one picture per object; a found object's picture leaves the bar. On the
// first level of a gameplay a pointing hand rests on the first picture until a picture is tapped.
#include <memory>
#include <vector>

#include "anim/KAnimPingPong.h"
#include "hog/HogGameBarBase.h"
#include "kids/PLHogGameBarItem.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace Velgra::Peeklet::Hog {

class PLHogGameBar : public Velgra::Hog::HogGameBarBase {
 public:
  PLHogGameBar() { Bind(_animPulse); }
  // Scene data.
  platform::Ref<platform::RectTransform> parentItem;
  platform::Template itemTemplate;  // builds an object whose root component is a PLHogGameBarItem
  platform::Ref<platform::RectTransform> imgHand;

  void InitBar(Velgra::Hog::HogGameController& gc,
               const std::vector<Velgra::Hog::GameObjectModel>& items) override;
  void UpdateBar(float dt) override;
  bool EntryPosition(int id, platform::Vec3& out) const override;
  void PulseHandIndicator();

  const std::vector<PLHogGameBarItem*>& Items() const { return _items; }
  // The picture of an object, or null.
  PLHogGameBarItem* ItemOf(int id) const;

 private:
  std::vector<platform::Child<PLHogGameBarItem>> _items;
  platform::Child<platform::RectTransform> _rt = nullptr;
  std::unique_ptr<Kibero::Anim::KAnimPingPong> _animPulse;
  platform::Subscription _pulseSubs[2];
  bool _placeHand = false;
  bool _restartPulse = false;
};

}  // namespace Velgra::Peeklet::Hog
