#pragma once
// The word bar: one entry per object; a found object's word gets its check mark and sparkles. A
// tap on a word has it read aloud (through the controller's OnTapBarWord).
#include <memory>
#include <string>
#include <vector>

#include "hog/HogGameBarBase.h"
#include "hog/HogGameBarTextItem.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Links.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"
#include "ui/CTapHandler.h"

namespace Kibero::TwoDee {
class KParticlePool;
}

namespace Velgra::Hog {

class HogGameBarText : public HogGameBarBase {
 public:
  // Scene data.
  platform::Ref<platform::RectTransform> parentItem;
  platform::Template itemTemplate;  // builds an object whose root component is a HogGameBarTextItem
  std::string particleFound;

  void InitBar(HogGameController& gc, const std::vector<GameObjectModel>& items) override;
  bool EntryPosition(int id, platform::Vec3& out) const override;

  const std::vector<HogGameBarTextItem*>& Items() const { return _items; }

 private:
  void OnObjectFound(HogGameObject& obj);

  std::vector<platform::Child<HogGameBarTextItem>> _items;
  platform::Ref<Kibero::TwoDee::KParticlePool> _particlePool;
  std::vector<std::unique_ptr<Kibero::UI::CTapHandler>> _taps;
};

}  // namespace Velgra::Hog
